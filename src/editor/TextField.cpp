/*
 * Runs a two-state machine around the kit's text entry. A click inside the idle field sets state
 * to 1; the next update activates the entry, and each editing update polls it until it reports an
 * end, when its string becomes the committed text. shownState trails state by one update, which
 * marks the first editing frame and keeps draw from showing the entry before it has been filled.
 */
#include "editor/TextField.h"

#include "editor/Button.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/text.h"

namespace Gui {

TextField::TextField(Vec3f position, Vec3f size, const std::string& text, TextFieldEventHandler* handler)
    : position(position),
      size{size.x, 30.0f, size.z},
      text(text),
      input(CreateTextInput(MAX_CHARS, 0, 0, 0, 0, 0)),
      handler(handler) {}

TextField::~TextField() {
    if (input != -1) DeleteTextInput(input);
}

bool TextField::update() {
    down = (ReadMouseButtons() & 1) != 0;
    // True only in the update where the button goes down, so a held button moved onto the field
    // does not start an entry.
    pressEdge = down && down != wasDown;
    int previous = shownState;
    shownState = state;
    if (state == 0) {
        if (pressEdge && input != -1) {
            int x = 0, y = 0;
            ReadMousePosition(&x, &y);
            if (contains(position, size, x, y)) state = 1;
        }
    } else if (state == 1) {
        if (previous != 1) {
            // First editing frame: the entry gets the keyboard, starting from the committed text.
            ActivateTextInput(input);
            SetTextInputString(input, text.c_str());
        }
        if (GetTextInputState(input) != 0) {
            state = 0;
            char buffer[BUFFER_SIZE];
            GetTextInputString(input, buffer, sizeof buffer);
            text = buffer;
            // Called after state and text are set, so the handler can already read the new text
            // through getText and sees isEditing as false.
            if (handler != nullptr) handler->onTextEntered(this);
        }
    }
    wasDown = down;
    return true;
}

void TextField::cancelEditing() {
    // The keyboard is given back only if this field's entry holds it; otherwise cancelling here
    // would take it from another field.
    if (state == 1 && input != -1 && GetActiveTextInput() == input) ActivateTextInput(-1);
    state = 0;
    // Makes draw show the committed text at once instead of after the next update.
    shownState = 0;
}

void TextField::draw() {
    int left = static_cast<int>(position.x), top = static_cast<int>(position.y);
    DrawRectShape(left, top, static_cast<int>(position.x + size.x), static_cast<int>(position.y + size.y),
                  PackColor(64, 64, 64), 1);
    if (shownState == 0) {
        DrawTextDefault(static_cast<int>(position.x + 3), static_cast<int>(position.y + 5), text.c_str(),
                        PackColor(0, 0, 0), 0);
    } else {
        DrawImeComposition(640, 480);
        DrawTextInput(static_cast<int>(position.x + 3), static_cast<int>(position.y + 5), input);
    }
}

}  // namespace Gui
