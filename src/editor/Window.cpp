/*
 * Draws a framed window, moves it by its title bar and hosts the content of a subclass. While the
 * window is visible, update runs the close button, the drag states and then updateContent; draw
 * paints the frame first and the content last. The shared state is position: getContentOrigin
 * derives from it, so content placed after the drag step follows the window within the same
 * update. Visibility and alive are independent, and neither setup nor a click on "X" changes
 * visible.
 */
#include "editor/Window.h"

#include "kit/draw.h"
#include "kit/input.h"
#include "kit/text.h"

namespace Gui {

Window::Window() { setup({0.0f, 0.0f, 0.0f}, {640.0f, 480.0f, 0.0f}, "Empty Window"); }

Window::~Window() { delete closeButton; }

void Window::setup(Vec3f newPosition, Vec3f newSize, const std::string& newTitle) {
    position = newPosition;
    size = newSize;
    title = newTitle;
    bodyColour = PackColor(128, 128, 128);
    titleBarColour = PackColor(180, 180, 180);
    frameColour = PackColor(32, 32, 32);
    // On the first call, made by the base constructor, the pointer is still null and the delete
    // does nothing.
    delete closeButton;  // a subclass sets the window up again over the default one
    closeButton = new Button("X", {0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 0.0f}, PackColor(40, 40, 40),
                             PackColor(10, 10, 10), this, CLOSE_BUTTON_ID);
    alive = true;
    dragState = 0;
}

bool Window::update() {
    mouse.update();  // every frame, so a window shown again starts from fresh deltas
    if (!visible) return false;
    // Leaves 4 pixels to the right of the 20-pixel button: a window at x = 100 with width 330 has
    // it at 406.
    closeButton->setPosition(position.x + size.x - 20.0f - 4.0f, position.y + 4.0f);
    closeButton->update();
    // A drag passes through the states 0, 1, 2, 3 and back to 0, at most one step per update. The
    // window moves only in state 2, so the mouse movement of the update spent in state 1 is not
    // applied.
    switch (dragState) {
        case 0: {
            int x = 0, y = 0;
            ReadMousePosition(&x, &y);
            bool held = (ReadMouseButtons() & 1) != 0;
            if (held && contains(position, {size.x, 25.0f, 0.0f}, x, y)) dragState = 1;
            break;
        }
        case 1:
            dragState = 2;
            break;
        case 2:
            position.x += static_cast<float>(mouse.getDeltaX());
            position.y += static_cast<float>(mouse.getDeltaY());
            // Tested after the move, so the movement of the update that sees the release still
            // counts.
            if ((ReadMouseButtons() & 1) == 0) dragState = 3;
            break;
        default:
            dragState = 0;
            break;
    }
    updateContent();
    return alive;
}

void Window::draw() {
    if (!visible) return;
    int left = static_cast<int>(position.x), top = static_cast<int>(position.y);
    int right = static_cast<int>(position.x + size.x), bottom = static_cast<int>(position.y + size.y);
    // The frame colour fills the whole window first; the body, inset by 3 pixels, then leaves it
    // visible as a border.
    DrawRectShape(left, top, right, bottom, frameColour, 1);
    DrawRectShape(static_cast<int>(position.x + 3), static_cast<int>(position.y + 3),
                  static_cast<int>(position.x + size.x - 3), static_cast<int>(position.y + size.y - 3),
                  bodyColour, 1);
    DrawRectShape(static_cast<int>(position.x + 3), static_cast<int>(position.y + 3),
                  static_cast<int>(position.x + size.x - 3), static_cast<int>(position.y + 25),
                  titleBarColour, 1);
    DrawTextDefault(static_cast<int>(position.x + 5), static_cast<int>(position.y + 5), title.c_str(),
                    PackColor(0, 0, 0), 0);
    closeButton->draw();
    drawContent();
}

void Window::onClick(Task* sender) {
    Button* button = dynamic_cast<Button*>(sender);
    if (button != nullptr && button->getId() == CLOSE_BUTTON_ID) {
        // Nothing is deleted here: the owner learns of the close from update's return value.
        alive = false;
        onClose();
    }
}

}  // namespace Gui
