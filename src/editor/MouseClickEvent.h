// Listener of push buttons: told when a button is clicked and, one frame later, released.
#pragma once

class Task;

namespace Gui {

class MouseClickEvent {
  public:
    virtual ~MouseClickEvent() = default;
    // sender: the button (a Gui::Button); a listener of several buttons tells them apart by id.
    virtual void onClick(Task* sender) { (void)sender; }
    virtual void onRelease(Task* sender) { (void)sender; }
};

}  // namespace Gui
