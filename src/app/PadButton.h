// The nine logical buttons of the game.
#pragma once

enum PadButton { Left = 0, Up = 1, Right = 2, Down = 3, Shot = 4, Bomb = 5, Slow = 6, Start = 7, Dress = 8 };
constexpr int PAD_BUTTON_COUNT = 9;
