/*
 * Edits one object's transform and name, and hosts a panel chosen by the object's type. Each
 * update picks the vector that the mode selects, adds the input and writes it back, then runs the
 * name field and the panel. The name returns through onTextEntered, and setTarget ties the field
 * and the panel to a new object. The target is a plain pointer used on every update and draw, so
 * setTarget must be given another object or null before the target is deleted.
 */
#include "editor/InspectorView.h"

#include "app/Keyboard.h"
#include "background/ModelRenderer.h"
#include "background/Object.h"
#include "background/SpriteRenderer.h"
#include "editor/ModelReference.h"
#include "editor/SpriteRendererReference.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/text.h"

namespace Editor {

namespace {
constexpr int KEY_7 = 8, KEY_8 = 9, KEY_9 = 10;
}

// Counts 2 to 30 give false, so a short tap moves exactly one step before the repeat begins.
bool keyFires(int pressingCount) { return pressingCount == 1 || pressingCount > 30; }

bool textEntryHasKeyboard() { return GetActiveTextInput() != -1; }

InspectorView::InspectorView(Vec3f position)
    : nameField(new Gui::TextField({0.0f, 0.0f, 0.0f}, {120.0f, 30.0f, 0.0f}, "GameObject", this)) {
    setup(position, {350.0f, 800.0f, 0.0f}, "Inspector");
    editTracker.setButtonMask(1);
}

InspectorView::~InspectorView() {
    delete nameField;
    delete reference;
}

void InspectorView::updateContent() {
    editTracker.update();
    if (target == nullptr) return;
    Keyboard& keyboard = Keyboard::getInstance();
    // Taken before nameField->update(), so an entry that starts in this update blocks the keys
    // from the next one.
    bool keys = !nameField->isEditing() && !textEntryHasKeyboard();
    if (keys) {
        if (keyboard.getPressingCount(KEY_7) == 1) mode = 0;
        if (keyboard.getPressingCount(KEY_8) == 1) mode = 1;
        if (keyboard.getPressingCount(KEY_9) == 1) mode = 2;
    }
    // The mode keys were handled just above, so a switch and an arrow key in the same frame
    // already act on the new vector.
    Vec3f v = mode == 0 ? target->getPosition() : mode == 1 ? target->getAngle() : target->getScale();
    float step = mode == 0 ? POSITION_STEP : mode == 1 ? ANGLE_STEP : SCALE_STEP;
    if (keys) {
        if (keyboard.getPressingCount(KEY_Z) <= 0) {
            if (keyFires(keyboard.getPressingCount(KEY_UP))) v.y += step;
            if (keyFires(keyboard.getPressingCount(KEY_RIGHT))) v.x += step;
            if (keyFires(keyboard.getPressingCount(KEY_DOWN))) v.y -= step;
            if (keyFires(keyboard.getPressingCount(KEY_LEFT))) v.x -= step;
        } else {
            if (keyFires(keyboard.getPressingCount(KEY_RIGHT))) v.z += step;
            if (keyFires(keyboard.getPressingCount(KEY_LEFT))) v.z -= step;
        }
        // The drag works in position mode only and moves x and y even while Z is held. A drag of 5
        // right and 3 down adds 5 to x and takes 3 from y.
        if (mode == 0 && keyboard.getPressingCount(KEY_LSHIFT) > 0 && editTracker.isPressed()) {
            v.x += static_cast<float>(editTracker.getDeltaX());
            v.y -= static_cast<float>(editTracker.getDeltaY());  // the screen's y grows downwards
        }
    }
    // The mode has not changed since the vector was read, so it goes back to the property it came
    // from.
    if (mode == 0) {
        target->setPosition(v);
    } else if (mode == 1) {
        target->setAngle(v);
    } else {
        target->setScale(v);
    }
    nameField->update();
    if (reference != nullptr) reference->update();
}

void InspectorView::drawContent() {
    Vec3f o = getContentOrigin();
    const unsigned int black = PackColor(0, 0, 0), yellow = PackColor(255, 255, 0);
    auto at = [&o](float dx) { return static_cast<int>(o.x + dx); };
    auto atY = [&o](float dy) { return static_cast<int>(o.y + dy); };
    Vec3f p{0.0f, 0.0f, 0.0f}, a{0.0f, 0.0f, 0.0f}, s{0.0f, 0.0f, 0.0f};
    int id = 0;
    if (target != nullptr) {
        p = target->getPosition();
        a = target->getAngle();
        s = target->getScale();
        id = target->getObjectId();
    }
    DrawFormattedTextDefault(at(10), atY(10), black, "[Object]");
    DrawFormattedTextDefault(at(10), atY(30), black, "objectId %d", id);
    DrawFormattedTextDefault(at(10), atY(50), black, "position x:%0.2f,y:%0.2f,z:%0.2f", p.x, p.y, p.z);
    DrawFormattedTextDefault(at(10), atY(70), black, "angle    x:%0.2f,y:%0.2f,z:%0.2f", a.x, a.y, a.z);
    DrawFormattedTextDefault(at(10), atY(90), black, "scale    x:%0.2f,y:%0.2f,z:%0.2f", s.x, s.y, s.z);
    DrawFormattedTextDefault(at(10), atY(110), mode == 0 ? yellow : black, "7:Position");
    DrawFormattedTextDefault(at(10), atY(130), mode == 1 ? yellow : black, "8:Angle");
    DrawFormattedTextDefault(at(10), atY(150), mode == 2 ? yellow : black, "9:Scale");
    // The field is placed while drawing, so updateContent runs it at the position of the previous
    // draw.
    nameField->setPosition(o.x + 10.0f, o.y + 180.0f);
    nameField->draw();
    if (reference != nullptr) reference->draw();
}

// The entry is cancelled first, so the hidden window leaves no name entry running.
void InspectorView::onClose() {
    endNameEditing();
    setVisible(false);
}

// Renames the object when the field reports its text; without a target the text is dropped.
void InspectorView::onTextEntered(Task* sender) {
    Gui::TextField* field = dynamic_cast<Gui::TextField*>(sender);
    if (field != nullptr && target != nullptr) target->setName(field->getText());
}

// The running entry is cancelled before the target changes. The old panel is deleted and its
// pointer cleared, so a null object or one of another kind simply has no panel.
void InspectorView::setTarget(Object* object) {
    endNameEditing();
    target = object;
    delete reference;
    reference = nullptr;
    if (object == nullptr) return;
    nameField->setText(object->getName());
    // The cast also accepts derived classes, so an EditorSpriteRenderer gets the sprite panel. The
    // target is already set when the panel's constructor receives this inspector.
    if (dynamic_cast<SpriteRenderer*>(object) != nullptr) {
        reference = new SpriteRendererReference(this);
    } else if (dynamic_cast<ModelRenderer*>(object) != nullptr) {
        reference = new ModelReference(this);
    }
}

}  // namespace Editor
