// Listener of a text field: told once each time an entry is committed.
#pragma once

class Task;

namespace Gui {

class TextFieldEventHandler {
  public:
    virtual ~TextFieldEventHandler() = default;
    // sender: the text field (a Gui::TextField).
    virtual void onTextEntered(Task* sender) { (void)sender; }
};

}  // namespace Gui
