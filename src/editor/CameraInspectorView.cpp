/*
 * Edits the camera by reading its settings, adding this frame's input and writing the result back.
 * The arrow keys and the Shift-drag feed local copies first; then the two buttons are updated, and
 * they call onClick before update returns. A reset during that step makes updateContent drop its
 * copies, which would otherwise overwrite the restored settings. Without a camera the window still
 * runs and shows zeros.
 */
#include "editor/CameraInspectorView.h"

#include "app/Keyboard.h"
#include "background/Camera.h"
#include "editor/InspectorView.h"
#include "kit/draw.h"
#include "kit/input.h"
#include "kit/text.h"

namespace Editor {

CameraInspectorView::CameraInspectorView(Vec3f position)
    : changeButton(new Gui::Button("Change", {0.0f, 0.0f, 0.0f}, {150.0f, 30.0f, 0.0f}, PackColor(64, 64, 64),
                                   PackColor(32, 32, 32), this, CHANGE_BUTTON_ID)),
      resetButton(new Gui::Button("Reset", {0.0f, 0.0f, 0.0f}, {150.0f, 30.0f, 0.0f}, PackColor(64, 64, 64),
                                  PackColor(32, 32, 32), this, RESET_BUTTON_ID)) {
    setup(position, {350.0f, 800.0f, 0.0f}, "Camera Inspector");
    editTracker.setButtonMask(1);
}

CameraInspectorView::~CameraInspectorView() {
    delete changeButton;
    delete resetButton;
}

namespace {
// One step in the direction of the mouse's movement, whatever its distance.
float towards(int delta, float step) { return delta > 0 ? step : delta < 0 ? -step : 0.0f; }
}  // namespace

// The order matters here: read the camera, apply the input, update the buttons, write back. Code
// that changes the camera between the read and the write loses its change unless it also sets
// resetThisFrame.
void CameraInspectorView::updateContent() {
    editTracker.update();
    Keyboard& keyboard = Keyboard::getInstance();
    // While a text entry has the keyboard, both the arrows and the drag are ignored, but the
    // buttons still work.
    bool keys = !textEntryHasKeyboard();
    bool z = keyboard.getPressingCount(KEY_Z) > 0;
    bool up = keyFires(keyboard.getPressingCount(KEY_UP));
    bool right = keyFires(keyboard.getPressingCount(KEY_RIGHT));
    bool down = keyFires(keyboard.getPressingCount(KEY_DOWN));
    bool left = keyFires(keyboard.getPressingCount(KEY_LEFT));
    bool drag = keyboard.getPressingCount(KEY_LSHIFT) > 0 && editTracker.isPressed();

    Vec3f p{0.0f, 0.0f, 0.0f};
    float v = 0.0f, h = 0.0f, t = 0.0f;
    if (camera != nullptr) {
        p = camera->getPosition();
        v = camera->getAngleV();
        h = camera->getAngleH();
        t = camera->getAngleT();
    }
    int dx = editTracker.getDeltaX(), dy = editTracker.getDeltaY();
    // The key tests are independent, so up and right together move diagonally and opposite keys
    // cancel out. With Z held, right and left change z, and up and down do nothing.
    if (keys && mode == 0) {
        if (!z) {
            if (up) p.y += 1.0f;
            if (right) p.x += 1.0f;
            if (down) p.y -= 1.0f;
            if (left) p.x -= 1.0f;
        } else {
            if (right) p.z += 1.0f;
            if (left) p.z -= 1.0f;
        }
        if (drag) {
            if (!z) {
                p.x += static_cast<float>(dx);
                // The screen's y grows downwards: dragging 4 pixels down lowers p.y by 4.
                p.y -= static_cast<float>(dy);
            } else {
                p.z += static_cast<float>(dy);
            }
        }
    } else if (keys && mode == 1) {
        const float step = ANGLE_STEP;
        if (!z) {
            if (up) v += step;
            if (right) h += step;
            if (down) v -= step;
            if (left) h -= step;
        } else {
            if (right) t += step;
            if (left) t -= step;
        }
        if (drag) {
            if (!z) {
                // Only the sign of the movement counts: a drag of 7 pixels in one frame turns by
                // one ANGLE_STEP, the same as a drag of 1.
                h += towards(dx, step);
                v -= towards(dy, step);
            } else {
                t += towards(dy, step);
            }
        }
    }
    Vec3f o = getContentOrigin();
    // The buttons follow the window's content origin and must be placed before their update, which
    // tests the mouse against their position.
    changeButton->setPosition(o.x + 10.0f, o.y + 100.0f);
    resetButton->setPosition(o.x + 10.0f, o.y + 140.0f);
    // Cleared before the buttons run, since onClick may set it during resetButton->update().
    resetThisFrame = false;
    changeButton->update();
    resetButton->update();
    // On a reset frame the copies still hold the settings from before the reset plus this frame's
    // input, so they are discarded.
    if (camera != nullptr && !resetThisFrame) {
        camera->setPosition(p.x, p.y, p.z);
        camera->setAngle(v, h, t);
    }
}

void CameraInspectorView::drawContent() {
    Vec3f o = getContentOrigin();
    const unsigned int black = PackColor(0, 0, 0);
    Vec3f p{0.0f, 0.0f, 0.0f};
    float v = 0.0f, h = 0.0f, t = 0.0f;
    if (camera != nullptr) {
        p = camera->getPosition();
        v = camera->getAngleV();
        h = camera->getAngleH();
        t = camera->getAngleT();
    }
    int x = static_cast<int>(o.x + 10.0f);
    DrawFormattedTextDefault(x, static_cast<int>(o.y + 10.0f), black, "[Camera]");
    DrawFormattedTextDefault(x, static_cast<int>(o.y + 30.0f), black, "position x:%0.2f,y:%0.2f,z:%0.2f", p.x,
                             p.y, p.z);
    DrawFormattedTextDefault(x, static_cast<int>(o.y + 50.0f), black, "VHT      V:%0.2f,H:%0.2f,T:%0.2f", v,
                             h, t);
    DrawFormattedTextDefault(x, static_cast<int>(o.y + 200.0f), black, "%s",
                             mode == 0 ? "カメラ座標モード" : "角度調整モード");
    changeButton->draw();
    resetButton->draw();
}

void CameraInspectorView::onClose() { setVisible(false); }

void CameraInspectorView::onClick(Task* sender) {
    Window::onClick(sender);
    Gui::Button* button = dynamic_cast<Gui::Button*>(sender);
    if (button == nullptr) return;
    if (button->getId() == CHANGE_BUTTON_ID) {
        // The input above was already handled in the old mode, so the new mode takes effect from
        // the next update.
        mode = mode == 0 ? 1 : 0;
    } else if (button->getId() == RESET_BUTTON_ID && camera != nullptr) {
        // The first settings become the current ones too: the inspector writes the current settings
        // back every frame, so a reset that left them would last no longer than this frame.
        camera->reset();
        camera->current = camera->initial;
        camera->current.viewCenter.z = 0.0f;
        // Tells updateContent, which is still running further up the call stack, to skip its
        // write.
        resetThisFrame = true;
    }
}

}  // namespace Editor
