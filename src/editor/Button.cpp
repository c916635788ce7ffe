/*
 * Turns the mouse's left button into one click and one release event per press. update() reads the
 * mouse, tests a new press against the box and calls the listener synchronously; draw() uses only
 * the state that update() saved. The owner must therefore place the button before it updates it.
 */
#include "editor/Button.h"

#include "kit/draw.h"
#include "kit/input.h"
#include "kit/text.h"

namespace Gui {

// A box at x 10 with width 150 covers 10 to 159, so boxes that touch never share a pixel.
bool contains(Vec3f position, Vec3f size, int x, int y) {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return fx >= position.x && fx < position.x + size.x && fy >= position.y && fy < position.y + size.y;
}

Button::Button(const std::string& label, Vec3f position, Vec3f size, unsigned int colour,
               unsigned int pressedColour, MouseClickEvent* listener, int id)
    : id(id),
      label(label),
      position(position),
      size(size),
      colour(colour),
      pressedColour(pressedColour),
      listener(listener) {}

bool Button::update() {
    down = (ReadMouseButtons() & 1) != 0;
    hit = false;
    // Only the change from up to down counts, so dragging a held button onto the box does not
    // click it.
    pressEdge = down && down != wasDown;
    if (pressEdge) {
        int x = 0, y = 0;
        ReadMousePosition(&x, &y);
        hit = contains(position, size, x, y);
    }
    wasDown = down;
    // Saved before the change below, so the pressed colour appears one update after onClick.
    shownState = state;
    if (state == 0 && hit) {
        state = 1;
        if (listener != nullptr) listener->onClick(this);
    } else if (state == 1 && !hit) {
        state = 0;
        if (listener != nullptr) listener->onRelease(this);
    }
    return true;
}

void Button::draw() {
    int left = static_cast<int>(position.x), top = static_cast<int>(position.y);
    int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    DrawRectShape(left, top, static_cast<int>(position.x + size.x), static_cast<int>(position.y + size.y),
                  shownState == 1 ? pressedColour : colour, 1);
    // Centred on 10 pixels per byte and 20 pixels of text height.
    int length = static_cast<int>(label.size());
    // "Change" on a 150 pixel button starts (150 - 60) / 2 = 45 pixels in.
    int x = static_cast<int>(position.x + static_cast<float>((width - 10 * length) / 2));
    int y = static_cast<int>(position.y + static_cast<float>((height - 20) / 2));
    DrawTextDefault(x, y, label.c_str(), PackColor(255, 255, 255), 0);
}

}  // namespace Gui
