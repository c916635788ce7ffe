// The object inspector: shows one placed object, changes its position, angle or scale with the arrow
// keys (and its position with a Shift-drag), renames it through a text field, and shows a panel for
// the object's kind below.
#pragma once
#include "editor/TextField.h"
#include "editor/TextFieldEventHandler.h"
#include "editor/Window.h"

class Object;

namespace Editor {

class InspectorView : public Gui::Window, public Gui::TextFieldEventHandler {
  public:
    // The panel under the common fields; the inspector owns it and deletes it through this base.
    class ReferenceView {
      public:
        explicit ReferenceView(InspectorView* owner) : owner(owner) {}
        virtual ~ReferenceView() = default;
        virtual void update() {}
        virtual void draw() {}

        InspectorView* owner;
    };

    static constexpr float POSITION_STEP = 1.0f;
    static constexpr float ANGLE_STEP = 0.026166668f;
    static constexpr float SCALE_STEP = 0.008333334f;

    explicit InspectorView(Vec3f position);
    ~InspectorView() override;

    void updateContent() override;
    void drawContent() override;
    void onClose() override;
    void onTextEntered(Task* sender) override;

    // Shows the object (null: none). An entry in the name field that was running ends uncommitted, so a
    // rename always lands on the object it was started for.
    void setTarget(Object* object);
    Object* getTarget() const { return target; }
    bool isEditingName() const { return nameField->isEditing(); }
    void endNameEditing() { nameField->cancelEditing(); }

    Object* target = nullptr;  // not owned
    int mode = 0;              // 0 position, 1 angle, 2 scale
    Gui::MouseTracker editTracker;
    Gui::TextField* nameField;           // owned
    ReferenceView* reference = nullptr;  // owned
};

// A movement key fires on the frame it goes down and on every frame from the 31st it is held.
bool keyFires(int pressingCount);
// Whether the keyboard belongs to a text entry (the editors' key commands then do not act).
bool textEntryHasKeyboard();

}  // namespace Editor
