// The camera inspector: moves the 3D camera or turns it with the arrow keys and a Shift-drag; Change
// switches between moving and turning, Reset shows the camera's first settings again.
#pragma once
#include "editor/Button.h"
#include "editor/Window.h"

class Camera;

namespace Editor {

class CameraInspectorView : public Gui::Window {
  public:
    static constexpr int CHANGE_BUTTON_ID = 1000;
    static constexpr int RESET_BUTTON_ID = 1001;
    static constexpr float ANGLE_STEP = 0.013083334f;

    explicit CameraInspectorView(Vec3f position);
    ~CameraInspectorView() override;

    void updateContent() override;
    void drawContent() override;
    void onClose() override;
    void onClick(Task* sender) override;
    void setCamera(Camera* c) { camera = c; }

    int mode = 0;              // 0 camera position, 1 camera angles
    Camera* camera = nullptr;  // not owned
    Gui::MouseTracker editTracker;
    Gui::Button* changeButton;    // owned
    Gui::Button* resetButton;     // owned
    bool resetThisFrame = false;  // Reset was clicked in this update: the reset settings stand
};

}  // namespace Editor
