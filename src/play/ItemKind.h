// The nine kinds of item.
#pragma once

namespace ItemKind {
enum : int {
    PowerSmall = 0,
    PowerBig = 1,
    PointSmall = 2,
    PointBig = 3,
    MoneySmall = 4,
    MoneyBig = 5,
    Extra = 6,  // no drop makes one
    Bomb = 7,
    BombPiece = 8,
};
constexpr int Count = 9;
}  // namespace ItemKind
