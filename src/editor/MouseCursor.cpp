/*
 * Reads the mouse position while drawing, so the disc needs no update.
 */
#include "editor/MouseCursor.h"

#include "kit/draw.h"
#include "kit/input.h"

namespace Gui {

void MouseCursor::draw() {
    int x = 0, y = 0;
    ReadMousePosition(&x, &y);
    DrawDisc(x, y, 5, PackColor(0, 255, 255), 1, 1);
}

}  // namespace Gui
