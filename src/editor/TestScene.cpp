/*
 * Shows a turning model and a square that orbits it, seen through a camera with its own inspector
 * window. The constructor creates everything and update passes control to the windows, the camera
 * and the cursor in that order. The motion itself happens in draw, which advances the angle, so
 * the speed depends on drawn frames and not on updates. The same angle drives the model's rotation
 * and the square's orbit, which keeps the two in step.
 */
#include "editor/TestScene.h"

#include "background/Camera.h"
#include "editor/CameraInspectorView.h"
#include "editor/MouseCursor.h"

namespace {
// The square, shared by every instance and filled by the constructor: 256 x 256 facing the camera.
LitVertex3D g_square[4];
// Two triangles, 0-1-2 and 3-0-2, which share the diagonal between corners 0 and 2.
const std::uint16_t SQUARE_INDICES[6] = {0, 1, 2, 3, 0, 2};
Mat4f g_squareMatrix;

void fillSquare() {
    static const float corners[4][4] = {{-128.0f, 128.0f, 0.0f, 0.0f},
                                        {128.0f, 128.0f, 1.0f, 0.0f},
                                        {128.0f, -128.0f, 1.0f, 1.0f},
                                        {-128.0f, -128.0f, 0.0f, 1.0f}};
    for (int i = 0; i < 4; i++) {
        LitVertex3D& v = g_square[i];
        v.pos = {corners[i][0], corners[i][1], 0.0f};
        v.norm = {0.0f, 0.0f, -1.0f};
        v.dif = MakeByteColor(255, 255, 255, 255);
        v.spc = MakeByteColor(0, 0, 0, 0);
        v.u = corners[i][2];
        v.v = corners[i][3];
        v.su = v.sv = 0.0f;
    }
}

// Scale x RotZ x RotY x RotX x Translate: scaled first, then turned about z, y and x, then moved.
Mat4f placement(Vec3f scale, Vec3f angle, Vec3f position) {
    Mat4f m = MakeScaleMatrix(scale);
    m = MultiplyMatrices(m, MakeRotationMatrixZ(angle.z));
    m = MultiplyMatrices(m, MakeRotationMatrixY(angle.y));
    m = MultiplyMatrices(m, MakeRotationMatrixX(angle.x));
    // The move comes last; placed earlier, it would itself be scaled and turned.
    return MultiplyMatrices(m, MakeTranslationMatrix(position));
}
}  // namespace

TestScene::TestScene(ISceneChangedListener* listener, const ScenePrmBase* prm) : Scene(listener) {
    (void)prm;
    camera = new Camera(1);
    auto* inspector = new Editor::CameraInspectorView({0.0f, 0.0f, 0.0f});
    inspector->setCamera(camera);
    inspector->setVisible(true);
    windows.push_back(inspector);
    cursor = new Gui::MouseCursor();
    // The square is drawn before the model, so depth has to decide which one hides the other as
    // the square circles.
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    fillSquare();
    // Gives getDrawnSquare a starting value, corner 0 four times, until the first draw computes
    // the real corners.
    for (LitVertex3D& v : drawnSquare) v = g_square[0];
    model = LoadModelToHandle(MODEL_PATH);
}

TestScene::~TestScene() {
    delete cursor;
    delete camera;  // puts the kit's camera and fog back as they were
    for (Gui::Window* w : windows) delete w;
    if (model != -1) FreeModelHandle(model);
}

bool TestScene::update() {
    for (Gui::Window* w : windows) w->update();
    camera->update();
    cursor->update();
    return true;
}

void TestScene::draw() {
    angle.y += TURN_PER_FRAME;
    pivotMatrix = placement(scale, angle, position);
    // The offset is applied before the pivot's turn, so the square swings around the pivot instead
    // of turning in place. With the pivot at its defaults and angle 0, corner (-128, 128, 0) lands
    // at (172, 128, -128).
    g_squareMatrix = MultiplyMatrices(
        placement({1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {300.0f, 0.0f, -128.0f}), pivotMatrix);
    for (int i = 0; i < 4; i++) {
        // Starts from the untouched shared corners each time, so rounding errors do not build up
        // over the frames.
        drawnSquare[i] = g_square[i];
        drawnSquare[i].pos = TransformPoint(g_square[i].pos, g_squareMatrix);
    }
    SetSurfaceMaterial(MakeFloatColor(0.0f, 0.0f, 0.0f, 1.0f), MakeFloatColor(0.0f, 0.0f, 0.0f, 0.0f),
                       MakeFloatColor(0.0f, 0.0f, 0.0f, 0.0f), MakeFloatColor(0.0f, 0.0f, 0.5f, 0.0f), 20.0f);
    DrawIndexedTriangles3D(drawnSquare, 4, SQUARE_INDICES, 2, IMAGE_UNTEXTURED, 0);
    SetModelRotation(model, angle);
    DrawModelHandle(model);
    for (Gui::Window* w : windows) w->draw();
    camera->draw();
    // Drawn last so that the cursor lies over the windows.
    cursor->draw();
}
