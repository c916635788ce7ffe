// Follows the mouse from frame to frame: its position and its movement since the last update.
#pragma once

namespace Gui {

class MouseTracker {
  public:
    void update();
    bool isPressed() const;  // a button of the mask is down
    int getX() const { return x; }
    int getY() const { return y; }
    int getDeltaX() const { return deltaX; }
    int getDeltaY() const { return deltaY; }
    void setButtonMask(int mask) { buttonMask = mask; }

    int buttonMask = 1;  // left button
    int x = 0, y = 0;
    int previousX = 0, previousY = 0;
    int deltaX = 0, deltaY = 0;
};

}  // namespace Gui
