// The stage description vocabulary: reading with its defaults, writing, and the checks that stop the
// program on a broken file.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "BackgroundFixture.h"
#include "background/Camera.h"
#include "background/ModelRenderer.h"
#include "background/SpriteAnimation.h"
#include "background/SpriteRenderer.h"
#include "background/StageFile.h"

namespace {
using StageFileTest = BackgroundFixture;

// Parses a snippet and returns its first element (the document lives in `doc`).
const tinyxml2::XMLElement* parse(tinyxml2::XMLDocument& doc, const char* xml) {
    // Parse clears whatever doc held before, so an element returned by an earlier call on the same
    // doc is dangling after the next one. Callers must be done with the first element before they
    // parse again, and doc must outlive the returned pointer.
    EXPECT_EQ(doc.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    return doc.FirstChildElement();
}

// Compares with exact equality, not a tolerance, so it suits values that are stored and read back
// but not results of arithmetic. The text in what tells which table row failed.
void expectVec(Vec3f v, float x, float y, float z, const std::string& what) {
    EXPECT_EQ(v.x, x) << what;
    EXPECT_EQ(v.y, y) << what;
    EXPECT_EQ(v.z, z) << what;
}
}  // namespace

// Loading treats its inputs in two ways. A missing child element or a missing name leaves the old
// value alone, but a missing objectId overwrites 42 with 0. Once a child is present, each of its
// attributes is taken, and one that is absent or not a number reads 0: Scale with only x and y of
// 2 gives (2, 2, 0), not (2, 2, 9).
TEST_F(StageFileTest, AbsentChildrenKeepTheValueAndAbsentAttributesReadZero) {
    struct Case {
        const char* xml;
        Vec3f pos, angle, scale;
        int objectId;
        const char* name;
    };
    // Every case loads over an object that already holds pos (1, 2, 3), angle (4, 5, 6), scale
    // (7, 8, 9), objectId 42 and the name "before".
    const Case cases[] = {
        {"<o />", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 0, "before"},
        {"<o objectId=\"3\" name=\"n\"><Pos x=\"10\" y=\"20\" z=\"30\" /></o>",
         {10, 20, 30},
         {4, 5, 6},
         {7, 8, 9},
         3,
         "n"},
        {"<o><Scale x=\"2\" y=\"2\" /></o>", {1, 2, 3}, {4, 5, 6}, {2, 2, 0}, 0, "before"},
        {"<o><Pos x=\"abc\" y=\"1.5\" z=\"-2e1\" /><Angle /></o>",
         {0, 1.5f, -20},
         {0, 0, 0},
         {7, 8, 9},
         0,
         "before"},
        {"<o objectId=\"x9\" name=\"\"><Angle x=\"0.25\" z=\"7\" /></o>",
         {1, 2, 3},
         {0.25f, 0, 7},
         {7, 8, 9},
         0,
         ""},
        {"<o objectId=\"-4\"><Scale x=\"1\" y=\"1\" z=\"1\" /></o>",
         {1, 2, 3},
         {4, 5, 6},
         {1, 1, 1},
         -4,
         "before"},
    };
    for (const Case& c : cases) {
        // A new object for each row, filled with the same starting values, so that a value kept by
        // load can be told from one left over from the row before.
        SpriteRenderer s;
        s.setPosition({1, 2, 3});
        s.setAngle({4, 5, 6});
        s.setScale({7, 8, 9});
        s.setObjectId(42);
        s.setName("before");
        tinyxml2::XMLDocument doc;
        s.load(parse(doc, c.xml));
        expectVec(s.getPosition(), c.pos.x, c.pos.y, c.pos.z, c.xml);
        expectVec(s.getAngle(), c.angle.x, c.angle.y, c.angle.z, c.xml);
        expectVec(s.getScale(), c.scale.x, c.scale.y, c.scale.z, c.xml);
        EXPECT_EQ(s.getObjectId(), c.objectId) << c.xml;
        EXPECT_EQ(s.getName(), c.name) << c.xml;
    }
}

// A document that is not a stage file (the editor's map) neither stops on a number beyond an int nor lets
// it wrap: the number is held at the end of the range. Stage files stop (StageBackgroundTest).
TEST_F(StageFileTest, NumbersBeyondAnIntInOtherDocumentsAreHeldAtTheEnds) {
    // The rows sit on both sides of each limit: 2147483648 is one too many and is held at INT_MAX,
    // while -2147483647 still fits and must come through as INT_MIN + 1. The row with a leading
    // blank and a trailing x shows that neither stops the number from being read before it is
    // held.
    const std::pair<const char*, int> objects[] = {
        {"<o objectId=\"99999999999\" />", INT_MAX}, {"<o objectId=\"2147483648\" />", INT_MAX},
        {"<o objectId=\"2147483647\" />", INT_MAX},  {"<o objectId=\" -99999999999x\" />", INT_MIN},
        {"<o objectId=\"-2147483648\" />", INT_MIN}, {"<o objectId=\"-2147483647\" />", INT_MIN + 1},
    };
    for (const auto& [xml, want] : objects) {
        SpriteRenderer s;
        tinyxml2::XMLDocument doc;
        s.load(parse(doc, xml));
        EXPECT_EQ(s.getObjectId(), want) << xml;
    }
    tinyxml2::XMLDocument doc;
    // The same limits apply to element text (Type) and to the camera's attributes (r). The
    // ordinary g beside them must still read 7, so one number out of range does not spoil its
    // neighbours.
    Camera cam(parse(doc, "<Camera><Type>99999999999</Type><Fog r=\"-99999999999\" g=\"7\" /></Camera>"));
    EXPECT_EQ(cam.getType(), INT_MAX);
    EXPECT_EQ(cam.current.fogR, INT_MIN);
    EXPECT_EQ(cam.current.fogG, 7);
}

TEST_F(StageFileTest, NewObjectsAndSpriteSizeAndTransFlag) {
    SpriteRenderer fresh;
    EXPECT_EQ(fresh.getName(), "noname");
    expectVec(fresh.getScale(), 1, 1, 1, "scale");
    EXPECT_TRUE(fresh.getTransFlag());
    EXPECT_EQ(fresh.getTexture(), IMAGE_UNTEXTURED);

    struct Case {
        const char* xml;
        float w, h;
        int trans;
    };
    // A missing Size keeps the 1 x 1 default, but a Size without x reads 0 for it. TransFlag is
    // element text read as a leading integer: blanks in front and letters behind are ignored, so "
    // -3xyz" gives -3, and text with no number, such as "on", gives 0.
    const Case cases[] = {
        {"<s />", 1, 1, 1},
        {"<s><Size x=\"300\" y=\"400\" /></s>", 300, 400, 1},
        {"<s><Size y=\"5\" /><TransFlag>0</TransFlag></s>", 0, 5, 0},
        {"<s><TransFlag> -3xyz</TransFlag></s>", 1, 1, -3},
        {"<s><TransFlag>on</TransFlag></s>", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SpriteRenderer s;
        tinyxml2::XMLDocument doc;
        s.load(parse(doc, c.xml));
        EXPECT_EQ(s.getSize().x, c.w) << c.xml;
        EXPECT_EQ(s.getSize().y, c.h) << c.xml;
        // Only a stored 1 counts as set: the row with -3 must report false although the number is
        // not zero.
        EXPECT_EQ(s.getTransFlag(), c.trans == 1) << c.xml;
    }
    // The quad follows the size: 300 x 400 is centred on the object.
    SpriteRenderer s;
    s.setSize(300, 400);
    // Corners run from top left to top right, bottom right and bottom left with y pointing up,
    // each half the size away from the centre. Code that indexes getCorners relies on this order.
    const float want[4][2] = {{-150, 200}, {150, 200}, {150, -200}, {-150, -200}};
    for (int i = 0; i < 4; i++) expectVec(s.getCorners()[i].pos, want[i][0], want[i][1], 0, "corner");
}

TEST_F(StageFileTest, WorldMatrixScalesThenTurnsZYXThenMoves) {
    SpriteRenderer s;
    s.setPosition({10, 0, 0});
    s.setAngle({0, 0, 1.5707964f});
    s.setScale({2, 1, 1});
    // The matrix is read only after update(). Traced through: (1, 0, 0) scaled is (2, 0, 0), a
    // quarter turn about z makes it (0, 2, 0), and the move gives (10, 2, 0). Turning before
    // scaling would give y = 1 instead.
    s.update();
    Vec3f p = TransformPoint({1, 0, 0}, s.getWorldMatrix());
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Turning about x comes after z: (0, 1, 0) turned by pi/2 about z is (-1, 0, 0), which x leaves.
    s.setAngle({1.5707964f, 0, 1.5707964f});
    s.setScale({1, 1, 1});
    s.update();
    // If x were turned first, (0, 1, 0) would become (0, 0, 1), which the z turn leaves alone, and
    // the result would be (10, 0, 1) instead of (9, 0, 0).
    p = TransformPoint({0, 1, 0}, s.getWorldMatrix());
    EXPECT_NEAR(p.x, 9, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
}

TEST_F(StageFileTest, AnimationShowsItsFramesInTurn) {
    for (int interval : {1, 3}) {
        SpriteAnimation a;
        a.interval = interval;
        for (int f : {11, 12, 13, 14}) a.addFrame(f);
        // Fourteen updates are enough to wrap round with both intervals. With interval 3, updates
        // 0 to 2 show 11, updates 3 to 5 show 12, and update 12 is back at 11. The first update
        // must already show the first frame, not the second.
        for (int u = 0; u < 14; u++) {
            a.update();
            EXPECT_EQ(a.getTexture(), 11 + (u / interval) % 4) << "interval " << interval << " update " << u;
        }
    }
}

TEST_F(StageFileTest, WrittenThenReadGivesTheSameObjectsToEightDigits) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("ModelRoot");
    doc.InsertEndChild(root);
    SpriteRenderer s;
    s.setName("木 wood");
    s.setObjectId(7);
    // These values have no short exact decimal form or lie far apart in size, so a writer with too
    // few digits would change them on the way through.
    s.setPosition({0.1f, -123456.78f, 3.14159265f});
    s.setAngle({1e-7f, -0.0f, 2.7182817f});
    s.setScale({1.0f / 3.0f, 65536.0f, -0.5f});
    s.setSize(299.99997f, 400.00003f);
    s.setTransFlag(0);
    tinyxml2::XMLElement* e = s.save("SpriteRenderer", root, &doc);
    EXPECT_EQ(e->Parent(), root);

    // Attributes objectId then name; children Pos, Angle, Scale, Size, TransFlag in that order.
    EXPECT_STREQ(e->FirstAttribute()->Name(), "objectId");
    EXPECT_STREQ(e->FirstAttribute()->Next()->Name(), "name");
    const char* order[] = {"Pos", "Angle", "Scale", "Size", "TransFlag"};
    const tinyxml2::XMLElement* child = e->FirstChildElement();
    for (const char* name : order) {
        ASSERT_NE(child, nullptr);
        EXPECT_STREQ(child->Name(), name);
        child = child->NextSiblingElement();
    }
    // Eight significant digits are written, counted from the first non-zero one, so 1/3 becomes
    // 0.33333334. Some floats need nine digits to come back exactly; the equality checks below
    // hold for the values chosen here.
    EXPECT_STREQ(e->FirstChildElement("Pos")->Attribute("y"), "-123456.78");
    EXPECT_STREQ(e->FirstChildElement("Scale")->Attribute("x"), "0.33333334");
    EXPECT_STREQ(e->FirstChildElement("TransFlag")->GetText(), "0");

    tinyxml2::XMLPrinter printer;  // indented, as the map file is saved
    doc.Print(&printer);
    // Reading goes through the printed text and a second document, so the test covers the text
    // form and not just the elements in memory.
    tinyxml2::XMLDocument again;
    ASSERT_EQ(again.Parse(printer.CStr()), tinyxml2::XML_SUCCESS);
    SpriteRenderer r;
    r.load(again.FirstChildElement("ModelRoot")->FirstChildElement("SpriteRenderer"));
    EXPECT_EQ(r.getName(), s.getName());
    EXPECT_EQ(r.getObjectId(), 7);
    // Plain float equality, under which -0.0 equals 0.0, so the sign of the zero angle is not
    // checked.
    auto same = [](Vec3f a, Vec3f b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(r.getPosition(), s.getPosition()));
    EXPECT_TRUE(same(r.getAngle(), s.getAngle()));
    EXPECT_TRUE(same(r.getScale(), s.getScale()));
    EXPECT_TRUE(same(r.getSize(), s.getSize()));
    EXPECT_FALSE(r.getTransFlag());

    // A model object writes the placed-object part only.
    ModelRenderer m;
    m.setObjectId(2);
    tinyxml2::XMLElement* me = m.save("ModelRenderer", root, &doc);
    EXPECT_EQ(me->FirstChildElement("Size"), nullptr);
    EXPECT_STREQ(me->Attribute("objectId"), "2");
}

TEST_F(StageFileTest, ACopiedSpriteKeepsEverythingButTheName) {
    SpriteRenderer s;
    s.setName("named");
    s.setObjectId(4);
    s.setPosition({1, 2, 3});
    s.setSize(30, 40);
    s.setTexture(77);
    s.setTransFlag(0);
    s.getMaterial().emissive = MakeFloatColor(0.5f, 0.25f, 0.125f, 1);
    // The copy gets the name of a new object, while the id, placement, size, texture, flag and
    // material come from the source.
    SpriteRenderer c(s);
    EXPECT_EQ(c.getName(), "noname");
    EXPECT_EQ(c.getObjectId(), 4);
    EXPECT_EQ(c.getPosition().z, 3);
    EXPECT_EQ(c.getSize().y, 40);
    // Corner 2 is the bottom right one, so a width of 30 puts it at x = 15. This shows that the
    // quad was carried over along with the size.
    EXPECT_EQ(c.getCorners()[2].pos.x, 15);
    EXPECT_EQ(c.getTexture(), 77);
    EXPECT_FALSE(c.getTransFlag());
    EXPECT_EQ(c.getMaterial().emissive.g, 0.25f);
}

TEST_F(StageFileTest, CameraWritesItsChildrenInOrderAndReadsThemBack) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("ModelRoot");
    doc.InsertEndChild(root);
    Camera cam(1);
    cam.current.target = {1.5f, 2.5f, 3.5f};
    cam.current.nearZ = 2.0f;
    cam.current.farZ = 9000.0f;
    cam.current.fogEnable = 1;
    cam.current.fogR = 10;
    cam.current.fogG = 20;
    cam.current.fogB = 30;
    cam.current.fogStart = 123.456789f;
    cam.current.fogEnd = 2000;
    cam.setPosition(-1, 0.1f, 700);
    cam.setViewCenter(448, 480);
    cam.setAngle(0.95993109f, -0.1f, 0.05f);
    tinyxml2::XMLElement* e = cam.save("Camera", root, &doc);
    const char* order[] = {"Type", "Pos", "Target", "Center", "Angle", "Fog", "NearFar"};
    const tinyxml2::XMLElement* child = e->FirstChildElement();
    for (const char* name : order) {
        ASSERT_NE(child, nullptr);
        EXPECT_STREQ(child->Name(), name);
        child = child->NextSiblingElement();
    }
    // The view centre is a point on the screen, so it is written with x and y only.
    EXPECT_EQ(e->FirstChildElement("Center")->Attribute("z"), nullptr);
    const tinyxml2::XMLAttribute* fog = e->FirstChildElement("Fog")->FirstAttribute();
    for (const char* name : {"enable", "r", "g", "b", "start", "end"}) {
        ASSERT_NE(fog, nullptr);
        EXPECT_STREQ(fog->Name(), name);
        fog = fog->Next();
    }
    // Cut to eight digits, yet the camera read back below must hold the same float as the literal
    // 123.456789f.
    EXPECT_STREQ(e->FirstChildElement("Fog")->Attribute("start"), "123.45679");

    Camera back(e);
    EXPECT_EQ(back.getType(), 1);
    EXPECT_EQ(back.current.position.y, 0.1f);
    EXPECT_EQ(back.current.target.z, 3.5f);
    EXPECT_EQ(back.current.viewCenter.x, 448.0f);
    EXPECT_EQ(back.current.angleV, 0.95993109f);
    EXPECT_EQ(back.current.fogB, 30);
    EXPECT_EQ(back.current.fogStart, 123.456789f);
    EXPECT_EQ(back.current.farZ, 9000.0f);
}

TEST_F(StageFileTest, ACameraWithOnlyATypeKeepsWhatTheKitHad) {
    // The kit's camera and fog are global state, so they are set to distinct values before the
    // Camera is built. Whatever the file leaves out must come from here, and update() must then
    // write the same values back.
    SetCameraClipRange(5, 7000);
    SetCameraViewCenter(300, 400);
    PlaceCameraLookAt({10, 20, -500}, {10, 200, 0});
    EnableFog(1);
    SetFogRgb(1, 2, 3);
    SetFogRange(40, 50);
    // Position and angles are read back rather than written as constants, because
    // PlaceCameraLookAt works the angles out from the two points.
    Vec3f pos = ReadCameraPosition();
    float v = ReadCameraAngleV(), h = ReadCameraAngleH();
    tinyxml2::XMLDocument doc;
    {
        // The inner block ends this camera before doc is parsed again below, which would free the
        // element it was built from.
        Camera cam(parse(doc, "<Camera><Type>1</Type></Camera>"));
        cam.update();
        EXPECT_EQ(ReadCameraNear(), 5.0f);
        EXPECT_EQ(ReadCameraFar(), 7000.0f);
        EXPECT_EQ(ReadCameraViewCenter().x, 300.0f);
        EXPECT_NEAR(ReadCameraPosition().y, pos.y, 1e-3);
        EXPECT_NEAR(ReadCameraAngleV(), v, 1e-5);
        EXPECT_NEAR(ReadCameraAngleH(), h, 1e-5);
        int r = 0, g = 0, b = 0;
        ReadFogRgb(&r, &g, &b);
        EXPECT_EQ(g, 2);
    }
    // A Fog child without start and end sets both to 0; the rest of the fog is as written.
    Camera fogOnly(parse(doc, "<Camera><Fog enable=\"1\" r=\"9\" /></Camera>"));
    // The kit's range of 40 to 50 must not show through here: once a Fog child exists, its missing
    // attributes read 0, and so green is 0 and not the 2 set above. A missing Type likewise gives
    // 0.
    EXPECT_EQ(fogOnly.current.fogStart, 0.0f);
    EXPECT_EQ(fogOnly.current.fogEnd, 0.0f);
    EXPECT_EQ(fogOnly.current.fogR, 9);
    EXPECT_EQ(fogOnly.current.fogG, 0);
    EXPECT_EQ(fogOnly.getType(), 0);
}

TEST_F(StageFileTest, CameraAppliesItsSettingsAndPutsTheKitBack) {
    EnableFog(0);
    SetFogRgb(5, 6, 7);
    SetFogRange(1, 2);
    SetCameraViewCenter(640, 480);
    SetCameraClipRange(10, 10000);
    PlaceCameraLookAt({0, 0, -800}, {0, 0, 0});
    tinyxml2::XMLDocument doc;
    // Held by pointer so that the test can destroy it at a chosen moment and then look at the kit.
    auto* cam =
        new Camera(parse(doc,
                         "<Camera><Type>2</Type><Pos x=\"1\" y=\"2\" z=\"3\" /><Center x=\"448\" y=\"500\" />"
                         "<Fog enable=\"1\" r=\"200\" g=\"100\" b=\"50\" start=\"300\" end=\"900\" />"
                         "<NearFar near=\"4\" far=\"4000\" /></Camera>"));
    // Type 2 sets clip range, view centre and fog, and leaves the camera where it was.
    cam->update();
    EXPECT_EQ(ReadCameraNear(), 4.0f);
    EXPECT_EQ(ReadCameraViewCenter().y, 500.0f);
    EXPECT_EQ(ReadFogEnabled(), 1);
    float start = 0, end = 0;
    ReadFogRange(&start, &end);
    EXPECT_EQ(end, 900.0f);
    // The file asks for z = 3, but with Type 2 that position is not applied and the camera stays
    // at the -800 set before.
    EXPECT_NEAR(ReadCameraPosition().z, -800.0f, 1e-3);
    // Reset shows the settings found at construction until the next update.
    cam->reset();
    EXPECT_EQ(ReadFogEnabled(), 0);
    EXPECT_EQ(ReadCameraViewCenter().x, 640.0f);
    cam->update();
    EXPECT_EQ(ReadFogEnabled(), 1);
    // Type 0 places by position and target.
    cam->type = 0;
    // The file has no Target, so one is given here. With the position at (1, 2, 3) the camera
    // looks straight along z from 3 to 100.
    cam->current.target = {1, 2, 100};
    cam->update();
    EXPECT_NEAR(ReadCameraPosition().z, 3.0f, 1e-4);
    EXPECT_NEAR(ReadCameraTarget().z, 100.0f, 1e-3);
    // Destruction puts back what was found at construction, including clip range and camera place,
    // even though update() ran several times since. The checks below compare with the values set
    // at the top of the test.
    delete cam;
    EXPECT_EQ(ReadFogEnabled(), 0);
    int r = 0, g = 0, b = 0;
    ReadFogRgb(&r, &g, &b);
    EXPECT_EQ(r, 5);
    ReadFogRange(&start, &end);
    EXPECT_EQ(end, 2.0f);
    EXPECT_EQ(ReadCameraNear(), 10.0f);
    EXPECT_NEAR(ReadCameraPosition().z, -800.0f, 1e-3);
}

// ---- broken files stop the program with a report naming the file and what is missing -----------

TEST(StageFileDeathTest, ObjectsWithoutTheirElementStop) {
    tinyxml2::XMLDocument doc;
    doc.Parse("<Root><a /></Root>");
    // EXPECT_EXIT runs the block in a child process and needs both the exit code 99 and a match of
    // the pattern in its error output. The root has only an "a" child, so asking for wood_3 must
    // stop the program and name that element.
    EXPECT_EXIT(
        {
            SpriteRenderer s;
            s.load("wood_3", doc.FirstChildElement());
        },
        ::testing::ExitedWithCode(99), "element != NULL: wood_3");
    EXPECT_EXIT(
        {
            SpriteRenderer s;
            s.load(static_cast<const tinyxml2::XMLElement*>(nullptr));
        },
        ::testing::ExitedWithCode(99), "src/SpriteRenderer");
    EXPECT_EXIT({ Camera c(static_cast<const tinyxml2::XMLElement*>(nullptr)); },
                ::testing::ExitedWithCode(99), "root != NULL");
}
