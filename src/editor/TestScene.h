// A small 3D scene for trying models and the camera: a stage model turns on the spot and a blue square
// circles it, under a camera steered with the camera inspector.
#pragma once
#include <cstdint>
#include <vector>

#include "app/Scene.h"
#include "kit/draw3d.h"

class Camera;
class ScenePrmBase;
namespace Gui {
class Window;
class MouseCursor;
}  // namespace Gui

class TestScene : public Scene {
  public:
    static constexpr const char* MODEL_PATH = "dat/image/background/03/Object1.mqo";
    static constexpr float TURN_PER_FRAME = 0.026166668f;

    TestScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~TestScene() override;
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    bool update() override;
    void draw() override;

    // The square's corners as last drawn (world positions).
    const LitVertex3D* getDrawnSquare() const { return drawnSquare; }
    int getModel() const { return model; }

    std::vector<Gui::Window*> windows;  // the camera inspector; owned
    Camera* camera;                     // owned
    Gui::MouseCursor* cursor;           // owned
    Vec3f position{0.0f, 0.0f, 0.0f};
    Vec3f angle{0.0f, 0.0f, 0.0f};
    Vec3f scale{1.0f, 1.0f, 1.0f};
    Mat4f pivotMatrix = MakeIdentityMatrix();

  private:
    LitVertex3D drawnSquare[4];
    int model = -1;
};
