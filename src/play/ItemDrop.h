// The drop codes of ItemRegistable::registerItem and of the enemy script's item column.
#pragma once

namespace ItemDrop {
enum : int {
    PowerSmall = 0,        // one small power item
    PowerBig = 1,          // one big power item
    PowerBigAndSmall = 2,  // one big and five small power items
    PointSmall = 3,
    PointBig = 4,
    PointBigAndSmall = 5,
    MoneySmall = 6,
    MoneyBig = 7,
    MoneyBigAndSmall = 8,
    Bomb = 9,        // one whole bomb
    BombPiece = 10,  // a third of a bomb
};
constexpr int Count = 11;
}  // namespace ItemDrop
