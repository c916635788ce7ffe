// The seventeen bullet kinds, each a sheet of eight colour cells.
#pragma once

namespace BulletType {
enum : int {
    Small = 0,
    Barrier = 1,
    SparkSmall = 2,
    Kome = 3,
    Umaibo = 4,
    SparkBig = 5,
    Kodama = 6,
    Yosei = 7,
    Ring = 8,
    Ame = 9,
    Tama = 10,
    Odama = 11,
    Laser = 12,
    Ofuda = 13,
    Star = 14,
    Rain = 15,
    Rainbow = 16,
};
constexpr int Count = 17;
}  // namespace BulletType

// Collision radius of each kind, in pixels (not derived from the cell size).
inline constexpr float bulletHitRadii[BulletType::Count] = {3,  4,  4,  4, 5, 5, 8, 6, 15,
                                                            11, 13, 24, 3, 9, 5, 5, 8};
