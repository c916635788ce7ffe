/*
 * Turns absolute mouse positions into movement per update; the first delta is measured from (0,
 * 0).
 */
#include "editor/MouseTracker.h"

#include "kit/input.h"

namespace Gui {

void MouseTracker::update() {
    ReadMousePosition(&x, &y);
    deltaX = x - previousX;
    deltaY = y - previousY;
    previousX = x;
    previousY = y;
}

bool MouseTracker::isPressed() const { return (ReadMouseButtons() & buttonMask) != 0; }

}  // namespace Gui
