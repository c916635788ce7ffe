// The nine logical buttons of the game. A namespace keeps the short names (Bomb, Left, ...) out of the
// global scope, where they would hide classes of the same name; PadButton::Shot still indexes arrays.
#pragma once

namespace PadButton {
enum Id : int { Left = 0, Up = 1, Right = 2, Down = 3, Shot = 4, Bomb = 5, Slow = 6, Start = 7, Dress = 8 };
}
constexpr int PAD_BUTTON_COUNT = 9;
