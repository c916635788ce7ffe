// The object and camera inspectors with scripted keys and mouse: key repeat, the Z and Shift-drag
// tables, the name field's rename, the kind panels, Change and Reset.
#include <cmath>
#include <string>

#include "EditorFixture.h"
#include "background/Camera.h"
#include "background/ModelRenderer.h"
#include "background/SpriteRenderer.h"
#include "editor/CameraInspectorView.h"
#include "editor/InspectorView.h"
#include "editor/ModelReference.h"
#include "editor/SpriteRendererReference.h"

namespace {
constexpr int KEY_7 = 8, KEY_8 = 9, KEY_9 = 10;

bool near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// An object inspector shown at (900, 50) with a sprite as its target.
struct ObjectRig {
    Editor::InspectorView view{{900.0f, 50.0f, 0.0f}};
    SpriteRenderer sprite;
    ObjectRig() {
        view.setVisible(true);
        view.setTarget(&sprite);
    }
};
}  // namespace

using InspectorTest = EditorFixture;

// Right held in position mode: +1 on the first frame, nothing on frames 2 to 30, +1 on every frame
// from the 31st.
TEST_F(InspectorTest, MovementKeysFireOnTheFirstFrameThenFromTheThirtyFirst) {
    ObjectRig rig;
    std::vector<float> xs;
    keys({KEY_RIGHT});
    for (int f = 1; f <= 33; f++) {
        frame({&rig.view});
        xs.push_back(rig.sprite.getPosition().x);
    }
    EXPECT_EQ(xs[0], 1.0f);
    EXPECT_EQ(xs[1], 1.0f);
    EXPECT_EQ(xs[29], 1.0f);  // frame 30
    EXPECT_EQ(xs[30], 2.0f);  // frame 31
    EXPECT_EQ(xs[32], 4.0f);
    EXPECT_TRUE(Editor::keyFires(1) && !Editor::keyFires(0) && !Editor::keyFires(30) && Editor::keyFires(31));
}

// Each mode changes its own vector by its own step; with Z held Up and Down do nothing and Right and
// Left change the third component.
TEST_F(InspectorTest, ModesStepsAndTheZKey) {
    struct Case {
        int modeKey;
        std::initializer_list<int> held;
        Vec3f position, angle, scale;
    } cases[] = {
        {KEY_7, {KEY_UP}, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_7, {KEY_LEFT}, {-1, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_7, {KEY_Z, KEY_UP, KEY_DOWN}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_7, {KEY_Z, KEY_RIGHT}, {0, 0, 1}, {0, 0, 0}, {1, 1, 1}},
        {KEY_8, {KEY_RIGHT}, {0, 0, 0}, {0.026166668f, 0, 0}, {1, 1, 1}},
        {KEY_8, {KEY_Z, KEY_LEFT}, {0, 0, 0}, {0, 0, -0.026166668f}, {1, 1, 1}},
        {KEY_9, {KEY_DOWN}, {0, 0, 0}, {0, 0, 0}, {1, 1 - 0.008333334f, 1}},
        {KEY_9, {KEY_UP, KEY_RIGHT}, {0, 0, 0}, {0, 0, 0}, {1.008333334f, 1.008333334f, 1}},
    };
    for (const Case& c : cases) {
        ObjectRig rig;
        keys({c.modeKey});
        frame({&rig.view});
        keys({});
        frame({&rig.view});
        keys(c.held);
        frame({&rig.view});
        Vec3f p = rig.sprite.getPosition(), a = rig.sprite.getAngle(), s = rig.sprite.getScale();
        EXPECT_TRUE(near(p.x, c.position.x) && near(p.y, c.position.y) && near(p.z, c.position.z))
            << c.modeKey << ": " << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(near(a.x, c.angle.x) && near(a.y, c.angle.y) && near(a.z, c.angle.z))
            << c.modeKey << ": " << a.x << " " << a.y << " " << a.z;
        EXPECT_TRUE(near(s.x, c.scale.x) && near(s.y, c.scale.y) && near(s.z, c.scale.z))
            << c.modeKey << ": " << s.x << " " << s.y << " " << s.z;
    }

    // The later key wins when several go down together; without a target the keys change nothing.
    ObjectRig rig;
    keys({KEY_9, KEY_8});
    frame({&rig.view});
    EXPECT_EQ(rig.view.mode, 2);
    keys({});
    frame({&rig.view});
    rig.view.setTarget(nullptr);
    keys({KEY_7});
    frame({&rig.view});
    EXPECT_EQ(rig.view.mode, 2);
}

// Shift-drag with the left button: in position mode x follows the mouse and y goes the other way, with
// or without Z; in angle and scale mode nothing moves.
TEST_F(InspectorTest, ShiftDragTable) {
    struct Case {
        int modeKey;
        bool z;
        Vec3f position, angle, scale;
    } cases[] = {
        {KEY_7, false, {30, -20, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_7, true, {30, -20, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_8, false, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {KEY_9, true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ObjectRig rig;
        rig.view.setup({900.0f, 50.0f, 0.0f}, {350.0f, 800.0f, 0.0f}, "Inspector");
        keys({c.modeKey});
        mouse(400, 400, false);
        frame({&rig.view});
        if (c.z) {
            keys({KEY_LSHIFT, KEY_Z});
        } else {
            keys({KEY_LSHIFT});
        }
        mouse(400, 400, true);
        frame({&rig.view});
        mouse(430, 420, true);  // moved 30 right and 20 down
        frame({&rig.view});
        Vec3f p = rig.sprite.getPosition(), a = rig.sprite.getAngle(), s = rig.sprite.getScale();
        EXPECT_EQ(p.x, c.position.x) << c.modeKey << " z " << c.z;
        EXPECT_EQ(p.y, c.position.y) << c.modeKey << " z " << c.z;
        EXPECT_EQ(p.z, c.position.z) << c.modeKey << " z " << c.z;
        EXPECT_EQ(a.x + a.y + a.z, 0.0f);
        EXPECT_EQ(s.x, 1.0f);
    }

    // Without Shift, or without the button, a drag moves nothing.
    ObjectRig rig;
    keys({});
    mouse(400, 400, true);
    frame({&rig.view});
    mouse(430, 420, true);
    frame({&rig.view});
    keys({KEY_LSHIFT});
    mouse(460, 440, false);
    frame({&rig.view});
    EXPECT_EQ(rig.sprite.getPosition().x, 0.0f);
}

// The editor's own tracker is updated only while the inspector shows: the first frame after it is
// shown again holds the whole movement since, and a Shift-drag applies it at once.
TEST_F(InspectorTest, EditTrackerCatchesUpWhenShownAgain) {
    ObjectRig rig;
    mouse(100, 100, false);
    frame({&rig.view});
    rig.view.setVisible(false);
    mouse(150, 100, false);
    frame({&rig.view});
    rig.view.setVisible(true);
    keys({KEY_LSHIFT});
    mouse(160, 100, true);
    frame({&rig.view});
    EXPECT_EQ(rig.sprite.getPosition().x, 60.0f);
}

// The text field renames the object it was started on; selecting another object or none ends the
// entry uncommitted, so the name never lands elsewhere. Keys do not act while the name is edited.
TEST_F(InspectorTest, RenameLandsOnlyOnTheObjectBeingEdited) {
    ObjectRig rig;
    SpriteRenderer other;
    other.setName("other");
    rig.sprite.setName("first");
    rig.view.setTarget(&rig.sprite);
    EXPECT_EQ(rig.view.nameField->getText(), "first");
    frame({&rig.view}, true);  // the draw places the field at the content origin + (10, 180)
    EXPECT_EQ(rig.view.nameField->position.x, 915.0f);
    EXPECT_EQ(rig.view.nameField->position.y, 260.0f);
    auto startEntry = [&] {
        mouse(920, 270, true);
        frame({&rig.view});
        mouse(920, 270, false);
        frame({&rig.view});
        ASSERT_EQ(GetActiveTextInput(), rig.view.nameField->input);
    };
    startEntry();
    keys({KEY_RIGHT, KEY_9});  // typed into the entry, not commands
    frame({&rig.view});
    EXPECT_EQ(rig.sprite.getPosition().x, 0.0f);
    EXPECT_EQ(rig.view.mode, 0);
    keys({});
    kit::PressTextKey(KEY_END);
    kit::TypeText("9");
    kit::PressTextKey(KEY_RETURN);
    frame({&rig.view});
    EXPECT_EQ(rig.sprite.getName(), "first9");

    startEntry();
    kit::TypeText("X");
    rig.view.setTarget(&other);  // a new selection ends the entry
    EXPECT_EQ(GetActiveTextInput(), -1);
    kit::PressTextKey(KEY_RETURN);
    frame({&rig.view});
    frame({&rig.view});
    EXPECT_EQ(other.getName(), "other");
    EXPECT_EQ(rig.sprite.getName(), "first9");

    startEntry();
    rig.view.setTarget(nullptr);                        // the object deleted while its name was edited
    rig.view.onTextEntered(rig.view.nameField);         // nothing to rename, nothing breaks
    EXPECT_EQ(rig.view.nameField->getText(), "other");  // the last name stays shown
    EXPECT_EQ(rig.view.reference, nullptr);
}

// The panel follows the target's kind; Trans flips TransFlag, anything but 1 shows OFF and becomes 1.
TEST_F(InspectorTest, PanelsFollowTheKindAndTransFlips) {
    ObjectRig rig;
    ASSERT_NE(dynamic_cast<Editor::SpriteRendererReference*>(rig.view.reference), nullptr);
    ModelRenderer model;
    rig.view.setTarget(&model);
    EXPECT_NE(dynamic_cast<Editor::ModelReference*>(rig.view.reference), nullptr);
    rig.view.setTarget(&rig.sprite);

    auto shownFlag = [&] {
        kit::ClearDrawRecords();
        rig.view.draw();
        for (const kit::DrawRecord& r : kit::DrawRecords())
            if (r.text.rfind("TransFlag:", 0) == 0) return r.text;
        return std::string("none");
    };
    auto clickTrans = [&] {
        rig.view.draw();  // places the button at the content origin + (10, 220): (915, 300)
        mouse(920, 305, true);
        frame({&rig.view});
        mouse(920, 305, false);
        frame({&rig.view});
    };
    EXPECT_EQ(shownFlag(), "TransFlag:ON");
    clickTrans();
    EXPECT_FALSE(rig.sprite.getTransFlag());
    EXPECT_EQ(shownFlag(), "TransFlag:OFF");
    clickTrans();
    EXPECT_TRUE(rig.sprite.getTransFlag());
    rig.sprite.setTransFlag(5);
    EXPECT_EQ(shownFlag(), "TransFlag:OFF");
    clickTrans();
    EXPECT_TRUE(rig.sprite.getTransFlag());
}

// Camera inspector: position mode by 1, angle mode by 0.013083334; Shift-drag turns one step per
// frame towards the movement, with Z moves z by the vertical movement or turns T.
TEST_F(InspectorTest, CameraInspectorKeysAndShiftDragTable) {
    const float st = Editor::CameraInspectorView::ANGLE_STEP;
    struct Case {
        int mode;
        std::initializer_list<int> held;
        int dx, dy;  // mouse movement of the drag frame (0, 0: no drag)
        Vec3f position;
        float v, h, t;
    } cases[] = {
        {0, {KEY_UP, KEY_RIGHT}, 0, 0, {1, 1, 0}, 0, 0, 0},
        {0, {KEY_Z, KEY_UP, KEY_LEFT}, 0, 0, {0, 0, -1}, 0, 0, 0},
        {0, {KEY_LSHIFT}, 30, 20, {30, -20, 0}, 0, 0, 0},
        {0, {KEY_LSHIFT, KEY_Z}, 30, 20, {0, 0, 20}, 0, 0, 0},
        {1, {KEY_UP, KEY_LEFT}, 0, 0, {0, 0, 0}, st, -st, 0},
        {1, {KEY_Z, KEY_RIGHT, KEY_DOWN}, 0, 0, {0, 0, 0}, 0, 0, st},
        {1, {KEY_LSHIFT}, 300, 200, {0, 0, 0}, -st, st, 0},
        {1, {KEY_LSHIFT}, -1, 0, {0, 0, 0}, 0, -st, 0},
        {1, {KEY_LSHIFT, KEY_Z}, 5, -7, {0, 0, 0}, 0, 0, -st},
    };
    for (const Case& c : cases) {
        kit::Reset3DState();
        PlaceCameraByAngles({0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f);
        Camera camera(1);
        Editor::CameraInspectorView view({900.0f, 50.0f, 0.0f});
        view.setCamera(&camera);
        view.setVisible(true);
        view.mode = c.mode;
        keys({});
        mouse(400, 400, false);
        frame({&view});
        keys(c.held);
        mouse(400, 400, c.dx != 0 || c.dy != 0);
        frame({&view});
        if (c.dx != 0 || c.dy != 0) {
            mouse(400 + c.dx, 400 + c.dy, true);
            frame({&view});
        }
        Vec3f p = camera.getPosition();
        std::string label = std::to_string(c.mode) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy);
        EXPECT_TRUE(near(p.x, c.position.x) && near(p.y, c.position.y) && near(p.z, c.position.z))
            << label << ": " << p.x << " " << p.y << " " << p.z;
        EXPECT_TRUE(near(camera.getAngleV(), c.v) && near(camera.getAngleH(), c.h) &&
                    near(camera.getAngleT(), c.t))
            << label << ": " << camera.getAngleV() << " " << camera.getAngleH() << " " << camera.getAngleT();
    }
}

// Change toggles the mode and its caption; Reset brings the first settings back and keeps them.
TEST_F(InspectorTest, CameraChangeAndReset) {
    kit::Reset3DState();
    Camera camera(1);
    Vec3f first = camera.getPosition();
    Editor::CameraInspectorView view({0.0f, 0.0f, 0.0f});
    view.setCamera(&camera);
    view.setVisible(true);
    auto click = [&](int x, int y) {
        mouse(x, y, true);
        frame({&view});
        mouse(x, y, false);
        frame({&view});
    };
    auto caption = [&] {
        kit::ClearDrawRecords();
        view.draw();
        return kit::DrawRecords().size() > 9 ? kit::DrawRecords()[9].text : std::string();
    };
    frame({&view});
    EXPECT_EQ(view.changeButton->position.y, 130.0f);  // content origin (5, 30) + (10, 100)
    EXPECT_EQ(view.resetButton->position.y, 170.0f);
    EXPECT_EQ(caption(), "カメラ座標モード");
    click(20, 135);
    EXPECT_EQ(view.mode, 1);
    EXPECT_EQ(caption(), "角度調整モード");
    click(20, 135);
    EXPECT_EQ(view.mode, 0);

    keys({KEY_UP});
    frame({&view});
    keys({});
    EXPECT_EQ(camera.getPosition().y, first.y + 1.0f);
    click(20, 175);
    EXPECT_EQ(camera.getPosition().y, first.y);
    camera.update();
    EXPECT_EQ(ReadCameraPosition().y, first.y);

    // Its "X" hides it; a hidden inspector reacts to nothing.
    click(330, 10);
    EXPECT_FALSE(view.isVisible());
    keys({KEY_UP});
    frame({&view});
    EXPECT_EQ(camera.getPosition().y, first.y);
}
