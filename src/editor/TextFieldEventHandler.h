// Listener of a text field: told once each time an entry is committed.
#pragma once

class Task;

namespace DxGUI {

class TextFieldEventHandler {
  public:
    virtual ~TextFieldEventHandler() = default;
    // sender: the text field (a DxGUI::TextField).
    virtual void onTextEntered(Task* sender) { (void)sender; }
};

}  // namespace DxGUI
