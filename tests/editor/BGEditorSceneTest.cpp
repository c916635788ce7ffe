// The stage editor with a scripted mouse on its command menu: the command table on empty and filled
// lists, the map file written and read back in a temporary folder, bad maps, Esc.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <tinyxml2.h>

#include "EditorFixture.h"
#include "app/SaveFile.h"
#include "background/Camera.h"
#include "background/ModelRenderer.h"
#include "background/SpriteRenderer.h"
#include "editor/BGEditorScene.h"
#include "editor/CameraInspectorView.h"
#include "editor/EditorSpriteRenderer.h"
#include "editor/InspectorView.h"
#include "editor/MainMenuView.h"
#include "kit/file.h"
#include "kit/image.h"
#include "kit/shell.h"
#include "kit/timer.h"
#include "program/App.h"

namespace {

class BGEditorSceneTest : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        oldRoot = kit::DataRoot();
        kit::SetDataRoot(TALVESK_GAME_DIR);
        folder = std::filesystem::path(std::getenv("TALVESK_SAVE_ROOT")) / "editor";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ClearDebugText();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        kit::SetDataRoot(oldRoot);
        ClearDebugText();
        EditorFixture::TearDown();
    }
    std::unique_ptr<BGEditorScene> makeScene() {
        auto scene = std::make_unique<BGEditorScene>(nullptr, nullptr);
        scene->mapPath = (folder / "edit_stage_model.txt").string();
        return scene;
    }
    void writeMap(const std::string& text) {
        std::ofstream((folder / "edit_stage_model.txt").string()) << text;
    }
    std::string readMap() {
        std::ifstream in((folder / "edit_stage_model.txt").string());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A click on the menu's button in this order (0 "Show Inspector" .. 12 "Load Map Data").
    static void click(BGEditorScene& scene, int order) {
        int y = 30 + 40 * order + 17;
        mouse(100, y, true);
        frame({&scene});
        mouse(100, y, false);
        frame({&scene});
    }
    static std::vector<std::string> debugLines() { return kit::DebugTextLines(); }

    std::string oldRoot;
    std::filesystem::path folder;
};

enum Order {
    kShowInspector,
    kShowCamera,
    kCreateSprite,
    kCreateModel,
    kDelete,
    kCopy,
    kCreatePlane,
    kNext,
    kPrevious,
    kNextTexture,
    kPreviousTexture,
    kSave,
    kLoad
};

// Three textures (the second missing), one model; a camera; a sprite on the third texture, a model and
// a sprite whose texture is not in the list.
const char* const kMap = R"(<ModelRoot>
    <Texture>dat/image/background/02/fence.png</Texture>
    <Texture>dat/image/background/02/no_such_picture.png</Texture>
    <Texture>dat/image/background/02/lantern.png</Texture>
    <Model>dat/image/background/03/Object1.mqo</Model>
    <Camera>
        <Type>1</Type>
        <Pos x="10" y="20" z="-700" />
        <Angle V="0.25" H="-0.5" T="0" />
    </Camera>
    <SpriteRenderer objectId="2" name="lamp">
        <Pos x="0.33333334" y="123456.79" z="-0.1" />
        <Angle x="0" y="1.5707964" z="0" />
        <Scale x="2" y="9.9999997e-06" z="1" />
        <Size x="300" y="400" />
        <TransFlag>0</TransFlag>
    </SpriteRenderer>
    <ModelRenderer objectId="0" name="rock">
        <Pos x="-251.55396" y="42.460056" z="0" />
    </ModelRenderer>
    <Unknown />
    <SpriteRenderer objectId="7" name="stray" />
</ModelRoot>
)";

}  // namespace

TEST_F(BGEditorSceneTest, BuildsItsWindowsCameraAndDepthFlags) {
    auto scene = makeScene();
    ASSERT_EQ(scene->windows.size(), 3u);
    auto* inspector = dynamic_cast<Editor::InspectorView*>(scene->windows[0]);
    auto* cameraInspector = dynamic_cast<Editor::CameraInspectorView*>(scene->windows[1]);
    auto* menu = dynamic_cast<MainMenuView*>(scene->windows[2]);
    ASSERT_TRUE(inspector && cameraInspector && menu);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_FALSE(cameraInspector->isVisible());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(inspector->position.x, 900.0f);
    EXPECT_EQ(cameraInspector->position.y, 50.0f);
    EXPECT_EQ(menu->size.y, 550.0f);
    EXPECT_EQ(cameraInspector->camera, scene->camera);
    EXPECT_EQ(scene->camera->getType(), 1);
    EXPECT_TRUE(kit::DepthTest3DEnabled());
    EXPECT_TRUE(kit::DepthWrite3DEnabled());
    ASSERT_EQ(menu->buttons.size(), 13u);
    const int ids[13] = {1, 9, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13};
    frame({scene.get()});
    for (int i = 0; i < 13; i++) {
        EXPECT_EQ(menu->buttons[i]->getId(), ids[i]);
        EXPECT_EQ(menu->buttons[i]->position.x, 20.0f);
        EXPECT_EQ(menu->buttons[i]->position.y, 30.0f + 40.0f * i);
    }
    EXPECT_EQ(menu->buttons[12]->label, "Load Map Data");
}

// On empty lists: >> selects 0 and << -1 with an empty inspector, Delete and Copy do nothing, Create
// Model is refused with a message; sprites and planes come untextured; texture steps wrap on nothing.
TEST_F(BGEditorSceneTest, CommandsOnEmptyLists) {
    auto scene = makeScene();
    Editor::InspectorView* inspector = scene->getInspector();
    click(*scene, kNext);
    EXPECT_EQ(scene->selectedObject, 0);
    click(*scene, kPrevious);
    EXPECT_EQ(scene->selectedObject, -1);
    EXPECT_EQ(inspector->getTarget(), nullptr);
    click(*scene, kDelete);
    click(*scene, kCopy);
    EXPECT_TRUE(scene->objects.empty());

    testing::internal::CaptureStderr();
    click(*scene, kCreateModel);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(scene->objects.empty());
    EXPECT_THAT(err, testing::HasSubstr("Create Model"));

    click(*scene, kCreateSprite);
    ASSERT_EQ(scene->objects.size(), 1u);
    auto* sprite = dynamic_cast<EditorSpriteRenderer*>(scene->objects[0]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSize().x, 256.0f);
    EXPECT_EQ(sprite->getSize().y, 256.0f);
    EXPECT_FALSE(sprite->getTransFlag());
    EXPECT_EQ(sprite->getTexture(), -1);
    EXPECT_EQ(sprite->getObjectId(), 0);
    EXPECT_EQ(scene->selectedObject, 0);
    EXPECT_EQ(inspector->getTarget(), sprite);

    click(*scene, kCreatePlane);
    ASSERT_EQ(scene->objects.size(), 2u);
    SpriteRenderer* plane = dynamic_cast<SpriteRenderer*>(scene->objects[1]);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(dynamic_cast<EditorSpriteRenderer*>(plane), nullptr);
    EXPECT_EQ(plane->getSize().x, 1028.0f);
    EXPECT_EQ(plane->getObjectId(), 5);
    EXPECT_EQ(plane->getTexture(), -1);
    EXPECT_TRUE(plane->getTransFlag());
    EXPECT_EQ(scene->selectedObject, 1);

    click(*scene, kNextTexture);  // no images: 0, and the plane gets no image and objectId 0
    EXPECT_EQ(scene->selectedImage, 0);
    EXPECT_EQ(plane->getObjectId(), 0);
    click(*scene, kPreviousTexture);
    EXPECT_EQ(scene->selectedImage, -1);
    EXPECT_EQ(plane->getObjectId(), -1);
    EXPECT_EQ(plane->getTexture(), -1);
}

// With objects: >> and << wrap, Copy makes plain copies, Delete selects the last remaining object with
// the inspector empty, and the selected editor sprite glows from the next update on.
TEST_F(BGEditorSceneTest, CommandsOnFilledLists) {
    auto scene = makeScene();
    Editor::InspectorView* inspector = scene->getInspector();
    click(*scene, kCreateSprite);
    click(*scene, kCreateSprite);
    auto* first = dynamic_cast<EditorSpriteRenderer*>(scene->objects[0]);
    auto* second = dynamic_cast<EditorSpriteRenderer*>(scene->objects[1]);
    frame({scene.get()});
    EXPECT_EQ(second->getMaterial().emissive.r, 1.0f);
    EXPECT_EQ(first->getMaterial().emissive.r, 0.0f);
    EXPECT_EQ(first->getMaterial().emissive.a, 1.0f);

    click(*scene, kNext);
    EXPECT_EQ(scene->selectedObject, 0);  // wrapped
    EXPECT_EQ(inspector->getTarget(), first);
    click(*scene, kPrevious);
    EXPECT_EQ(scene->selectedObject, 1);
    click(*scene, kPrevious);
    EXPECT_EQ(scene->selectedObject, 0);

    first->setPosition({5.0f, 6.0f, 7.0f});
    click(*scene, kCopy);
    ASSERT_EQ(scene->objects.size(), 3u);
    SpriteRenderer* copy = dynamic_cast<SpriteRenderer*>(scene->objects[2]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<EditorSpriteRenderer*>(copy), nullptr);  // a plain sprite: it does not glow
    EXPECT_EQ(copy->getPosition().y, 6.0f);
    EXPECT_EQ(copy->getName(), "noname");
    EXPECT_EQ(scene->selectedObject, 2);

    click(*scene, kNext);  // first
    click(*scene, kDelete);
    ASSERT_EQ(scene->objects.size(), 2u);
    EXPECT_EQ(scene->selectedObject, 1);
    EXPECT_EQ(inspector->getTarget(), nullptr);
    click(*scene, kPrevious);  // second is selected now and glows on the next update
    frame({scene.get()});
    EXPECT_EQ(second->getMaterial().emissive.r, 1.0f);

    // The menu's "X" shows the object inspector; "Show Camera Inspector" swaps them.
    click(*scene, kShowCamera);
    EXPECT_FALSE(inspector->isVisible());
    EXPECT_TRUE(scene->getCameraInspector()->isVisible());
    mouse(310, 10, true);
    frame({scene.get()});
    mouse(310, 10, false);
    frame({scene.get()});
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_FALSE(scene->getCameraInspector()->isVisible());
}

// Loading: textures and models in document order, a missing texture keeps its slot so later indexes
// still match, the camera is read, unknown elements are skipped, a stray objectId draws untextured.
TEST_F(BGEditorSceneTest, LoadKeepsTheSlotOfATextureThatFailed) {
    writeMap(kMap);
    auto scene = makeScene();
    click(*scene, kLoad);
    ASSERT_EQ(scene->images.size(), 3u);
    EXPECT_GT(scene->images[0].handle, 0);
    EXPECT_EQ(scene->images[1].handle, -1);
    EXPECT_GT(scene->images[2].handle, 0);
    EXPECT_EQ(scene->images[2].path, "dat/image/background/02/lantern.png");
    ASSERT_EQ(scene->models.size(), 1u);
    ASSERT_EQ(scene->objects.size(), 3u);
    auto* lamp = dynamic_cast<SpriteRenderer*>(scene->objects[0]);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getTexture(), scene->images[2].handle);  // the lantern, not shifted
    EXPECT_EQ(lamp->getName(), "lamp");
    auto* rock = dynamic_cast<ModelRenderer*>(scene->objects[1]);
    ASSERT_NE(rock, nullptr);
    EXPECT_NE(rock->getModel(), -1);
    EXPECT_NE(rock->getModel(), scene->models[0].handle);  // its own copy
    auto* stray = dynamic_cast<SpriteRenderer*>(scene->objects[2]);
    EXPECT_EQ(stray->getTexture(), -1);
    EXPECT_EQ(scene->selectedObject, 2);
    EXPECT_EQ(scene->camera->getPosition().z, -700.0f);
    EXPECT_EQ(scene->camera->getAngleH(), -0.5f);
    bool reported = false;
    for (const std::string& line : debugLines())
        reported |= line.find("no_such_picture") != std::string::npos;
    EXPECT_TRUE(reported);

    // Create Model now uses the first model; a model renderer whose objectId names no model gets none.
    click(*scene, kCreateModel);
    ASSERT_EQ(scene->objects.size(), 4u);
    EXPECT_NE(dynamic_cast<ModelRenderer*>(scene->objects[3])->getModel(), -1);
    writeMap("<ModelRoot><ModelRenderer objectId=\"3\"/><ModelRenderer objectId=\"-1\"/></ModelRoot>");
    ClearDebugText();
    EXPECT_TRUE(scene->loadMap());
    ASSERT_EQ(scene->objects.size(), 6u);
    EXPECT_EQ(dynamic_cast<ModelRenderer*>(scene->objects[4])->getModel(), -1);
    EXPECT_EQ(dynamic_cast<ModelRenderer*>(scene->objects[5])->getModel(), -1);
    EXPECT_EQ(debugLines().size(), 2u);
}

// Save then load without clearing: every object, texture and model doubled, every field kept, floats
// with eight significant digits, elements in the order textures, models, camera, objects.
TEST_F(BGEditorSceneTest, SaveThenLoadDoublesEverythingAndKeepsEveryField) {
    writeMap(kMap);
    auto scene = makeScene();
    ASSERT_TRUE(scene->loadMap());
    scene->objects[1]->setName("boulder");
    scene->objects[1]->setScale({0.5f, 0.25f, 3.0f});
    testing::internal::CaptureStderr();
    click(*scene, kSave);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr(kit::Cp932ToUtf8("保存しました！")));

    std::string text = readMap();
    EXPECT_EQ(text.rfind("<ModelRoot>", 0), 0u) << text;  // no XML declaration
    EXPECT_THAT(text, testing::HasSubstr("<Pos x=\"0.33333334\" y=\"123456.79\" z=\"-0.1\"/>"));
    EXPECT_THAT(text, testing::HasSubstr("<Scale x=\"2\" y=\"9.9999997e-06\" z=\"1\"/>"));
    EXPECT_THAT(text, testing::HasSubstr("<Texture>dat/image/background/02/no_such_picture.png</Texture>"));
    EXPECT_THAT(text, testing::HasSubstr("\n    <Camera>\n        <Type>1</Type>"));  // indented
    std::vector<std::string> order;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("    <", 0) == 0 && line[4] != ' ' && line[5] != '/') {
            order.push_back(line.substr(5, line.find_first_of(" />", 5) - 5));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Texture", "Texture", "Texture", "Model", "Camera",
                                               "SpriteRenderer", "ModelRenderer", "SpriteRenderer",
                                               "Unknown"}));  // kept, after the objects
    size_t camera = text.find("<Camera>");
    std::vector<size_t> at;
    for (const char* child : {"<Type>", "<Pos ", "<Target ", "<Center ", "<Angle ", "<Fog ", "<NearFar "})
        at.push_back(text.find(child, camera));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_THAT(text, testing::HasSubstr("<Angle V=\"0.25\" H=\"-0.5\" T=\"0\"/>"));

    ASSERT_TRUE(scene->loadMap());
    ASSERT_EQ(scene->objects.size(), 6u);
    ASSERT_EQ(scene->images.size(), 6u);
    ASSERT_EQ(scene->models.size(), 2u);
    EXPECT_EQ(scene->images[4].handle, -1);  // the missing file again keeps its slot
    for (int i = 0; i < 3; i++) {
        Object* a = scene->objects[i];
        Object* b = scene->objects[i + 3];
        EXPECT_EQ(typeid(*b) == typeid(ModelRenderer), typeid(*a) == typeid(ModelRenderer)) << i;
        EXPECT_EQ(a->getName(), b->getName());
        EXPECT_EQ(a->getObjectId(), b->getObjectId());
        for (auto get : {&Object::getPosition, &Object::getAngle, &Object::getScale}) {
            Vec3f va = (a->*get)(), vb = (b->*get)();
            EXPECT_EQ(va.x, vb.x) << i;
            EXPECT_EQ(va.y, vb.y) << i;
            EXPECT_EQ(va.z, vb.z) << i;
        }
        if (auto* sa = dynamic_cast<SpriteRenderer*>(a)) {
            auto* sb = dynamic_cast<SpriteRenderer*>(b);
            EXPECT_EQ(sa->getSize().x, sb->getSize().x);
            EXPECT_EQ(sa->getSize().y, sb->getSize().y);
            EXPECT_EQ(sa->getTransFlag(), sb->getTransFlag());
            EXPECT_EQ(sa->getTexture(), sb->getTexture());  // the objectIds index the lists from their start
        }
    }
    EXPECT_EQ(scene->objects[4]->getScale().y, 0.25f);
    EXPECT_EQ(scene->objects[0]->getPosition().x, 1.0f / 3.0f);
}

namespace {
// A hand-edited map with elements the editor cannot read: a misspelt sprite (twice, one with children),
// and an element of its own with text, an attribute and a comment.
const char* const kMisspeltMap = R"(<ModelRoot>
    <Texture>dat/image/background/02/fence.png</Texture>
    <SpriteRendrer objectId="0" name="lamp">
        <Pos x="1.5" y="-2" z="3"/>
        <Size x="30" y="40"/>
        <TransFlag>0</TransFlag>
    </SpriteRendrer>
    <SpriteRenderer objectId="0" name="kept"/>
    <Fog enable="1">near &amp; far<!-- tuned by hand --></Fog>
    <SpriteRendrer objectId="0" name="post"/>
</ModelRoot>
)";

// The root's children that the editor does not read, each printed whole (compact), in document order.
std::vector<std::string> unreadElementsOf(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str()) != tinyxml2::XML_SUCCESS) return {"(not XML)"};
    std::vector<std::string> out;
    const tinyxml2::XMLElement* root = document.FirstChildElement("ModelRoot");
    for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement() : nullptr; e != nullptr;
         e = e->NextSiblingElement()) {
        std::string name = e->Name();
        if (name == "Texture" || name == "Model" || name == "Camera" || name == "SpriteRenderer" ||
            name == "ModelRenderer")
            continue;
        tinyxml2::XMLPrinter printer(nullptr, true);
        e->Accept(&printer);
        out.push_back(printer.CStr());
    }
    return out;
}
}  // namespace

// Load names the elements it cannot read, on the screen (the message box) and on standard error, with
// their count; Save writes them back as they stood, and the next Load finds them again.
TEST_F(BGEditorSceneTest, LoadNamesTheElementsItCannotReadAndSaveKeepsThem) {
    writeMap(kMisspeltMap);
    const std::vector<std::string> original = unreadElementsOf(kMisspeltMap);
    ASSERT_EQ(original.size(), 3u);
    auto scene = makeScene();
    testing::internal::CaptureStderr();
    click(*scene, kLoad);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(scene->objects.size(), 1u);  // what it can read loads as before
    EXPECT_EQ(scene->objects[0]->getName(), "kept");
    EXPECT_EQ(scene->getUnreadCount(), 3);
    EXPECT_EQ(scene->getUnreadSummary(), "SpriteRendrer (2), Fog");
    EXPECT_THAT(err, testing::HasSubstr("has 3 elements the editor cannot read: SpriteRendrer (2), Fog"));
    EXPECT_THAT(err,
                testing::HasSubstr(kit::Cp932ToUtf8("message box \"Load Map Data\": 読み込めない要素が 3 "
                                                    "個ありました: SpriteRendrer (2), Fog")));

    testing::internal::CaptureStderr();
    click(*scene, kSave);
    err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr(kit::Cp932ToUtf8("保存しました！")));
    const std::string saved = readMap();
    EXPECT_EQ(unreadElementsOf(saved), original) << saved;
    EXPECT_THAT(saved, testing::HasSubstr("<!-- tuned by hand -->"));

    // A second editor loads the saved map: the same elements named, kept and saved again.
    auto again = makeScene();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(again->loadMap());
    err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr("3 elements the editor cannot read: SpriteRendrer (2), Fog"));
    ASSERT_TRUE(again->saveMap());
    EXPECT_EQ(unreadElementsOf(readMap()), original);

    // A map the editor reads whole says nothing; many names are cut short after ten.
    writeMap("<ModelRoot><SpriteRenderer objectId=\"0\"/></ModelRoot>");
    testing::internal::CaptureStderr();
    click(*again, kLoad);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "");
    EXPECT_EQ(again->getUnreadCount(), 0);
    std::string many = "<ModelRoot>";
    for (int i = 0; i < 12; i++) many += "<E" + std::to_string(i) + "/>";
    writeMap(many + "<E0/></ModelRoot>");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(again->loadMap());
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(again->getUnreadSummary(), "E0 (2), E1, E2, E3, E4, E5, E6, E7, E8, E9, 2 more names");
    EXPECT_THAT(err, testing::HasSubstr("has 13 elements"));
}

// Two editors saving one map at once: the second saves whole while the first is halfway through its
// write; the map is then the first's whole text (renamed last), both report success, nothing is left over.
TEST_F(BGEditorSceneTest, TwoSavesOfOneMapAtOnceLeaveOneWholeMap) {
    writeMap(kMap);
    auto first = makeScene();
    ASSERT_TRUE(first->loadMap());
    auto second = makeScene();
    ASSERT_TRUE(first->saveMap());
    const std::string firstText = readMap();
    ASSERT_GT(firstText.size(), 1024u);  // written in more than one piece
    ASSERT_TRUE(second->saveMap());
    const std::string secondText = readMap();
    ASSERT_NE(firstText, secondText);

    static BGEditorScene* other;
    static size_t firstSize;
    static int otherSaves;
    static bool otherSaved;
    other = second.get();
    firstSize = firstText.size();
    otherSaves = 0;
    otherSaved = false;
    SaveFile::beforeChunk = [](size_t written, size_t total) {
        if (total != firstSize || written != 1024) return;
        otherSaves++;
        otherSaved = other->saveMap();
    };
    const bool firstSaved = first->saveMap();
    SaveFile::beforeChunk = nullptr;
    EXPECT_TRUE(firstSaved);
    EXPECT_EQ(otherSaves, 1);
    EXPECT_TRUE(otherSaved);
    EXPECT_EQ(readMap(), firstText);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"edit_stage_model.txt"});
}

// A missing map, or one without ModelRoot, is reported and changes nothing; a failed save shows the
// failure, never the success box.
TEST_F(BGEditorSceneTest, BadMapsAndAFailedSaveAreReported) {
    auto scene = makeScene();
    click(*scene, kCreateSprite);
    testing::internal::CaptureStderr();
    click(*scene, kLoad);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr("Load Map Data"));
    EXPECT_EQ(scene->objects.size(), 1u);

    writeMap("<Root><Texture>dat/image/background/02/fence.png</Texture></Root>");
    EXPECT_FALSE(scene->loadMap());
    writeMap("<ModelRoot><Texture>broken");
    EXPECT_FALSE(scene->loadMap());
    EXPECT_TRUE(scene->images.empty());
    EXPECT_EQ(scene->objects.size(), 1u);

    scene->mapPath = (folder / "no_such_folder" / "edit_stage_model.txt").string();
    testing::internal::CaptureStderr();
    click(*scene, kSave);
    err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr(kit::Cp932ToUtf8("保存できませんでした")));
    EXPECT_THAT(err, testing::Not(testing::HasSubstr(kit::Cp932ToUtf8("保存しました"))));
    EXPECT_FALSE(std::filesystem::exists(folder / "no_such_folder"));
}

// While the name is being edited, Esc and the inspector's keys belong to the entry.
TEST_F(BGEditorSceneTest, KeysDoNotActWhileANameIsEdited) {
    auto scene = makeScene();
    click(*scene, kCreateSprite);
    frame({scene.get()}, true);  // places the name field at (915, 260)
    mouse(920, 270, true);
    frame({scene.get()});
    mouse(920, 270, false);
    frame({scene.get()});  // the entry has the keyboard from this frame on
    ASSERT_NE(GetActiveTextInput(), -1);
    keys({KEY_ESCAPE, KEY_RIGHT});
    Keyboard::getInstance().update();
    EXPECT_TRUE(scene->update());  // Esc belongs to the entry: the program goes on
    EXPECT_EQ(scene->objects[0]->getPosition().x, 0.0f);
    EXPECT_EQ(PumpWindowMessages(), 0);
    keys({});
    kit::TypeText("_A");
    kit::PressTextKey(KEY_RETURN);
    frame({scene.get()});
    EXPECT_EQ(scene->objects[0]->getName(), "noname_A");
}

// Esc ends the program through the main loop: the next pump reports it, so the loop's normal end (and
// its saving) follows; the map is not written.
TEST(BGEditorSceneLoop, EscIsReportedByTheNextPump) {
    kit::SetClockSource([] { return 0; });
    kit::SetSleepFunction([](int) {});
    std::string oldRoot = kit::DataRoot();
    kit::SetDataRoot(TALVESK_GAME_DIR);
    {
        App app(kit::BackendKind::Null);
        ASSERT_FALSE(app.isInitFailed());
        app.startLoop(App::ToolScene::Editor);
        ASSERT_EQ(app.getLooper()->getTopSceneId(), Looper::TOOL_SCENE_ID);
        ASSERT_NE(dynamic_cast<BGEditorScene*>(app.getLooper()->getTopScene()), nullptr);
        EXPECT_TRUE(app.runPass());
        kit::InjectKey(KEY_ESCAPE, true);
        EXPECT_TRUE(app.runPass());  // the scene asks to quit in this frame
        EXPECT_NE(PumpWindowMessages(), 0);
        EXPECT_FALSE(app.runPass());  // the next pass ends at its pump
        app.finishLoop();
        EXPECT_FALSE(std::filesystem::exists(BGEditorScene::MAP_FILE));
    }
    kit::ClearInjectedInput();
    kit::SetDataRoot(oldRoot);
    kit::SetClockSource(nullptr);
    kit::SetSleepFunction(nullptr);
}

// The picture each command gives a sprite, with eight textures to tell them apart (the third one
// missing): Create Sprite takes the first, Create Plane the sixth, the texture steps the one they reach,
// a loaded sprite the one its objectId names. Read from the drawn quads, by file name.
TEST_F(BGEditorSceneTest, EachCommandGivesItsOwnTexture) {
    kit::SetDataRoot(TALVESK_FIXTURES "/background");
    std::string map = "<ModelRoot>\n";
    for (const char* file : {"t0", "t1", "missing", "t3", "t4", "t5", "t6", "t7"})
        map += std::string("<Texture>dat/image/background/") + file + ".png</Texture>\n";
    map += R"(<SpriteRenderer objectId="7" name="a"/>
<SpriteRenderer objectId="3" name="b"/>
<SpriteRenderer objectId="2" name="c"/>
<SpriteRenderer objectId="8" name="d"/>
</ModelRoot>)";
    writeMap(map);
    auto scene = makeScene();
    click(*scene, kLoad);
    ASSERT_EQ(scene->images.size(), 8u);
    // The file each object is drawn with, in drawing order ("none" when untextured).
    auto drawn = [&scene]() {
        frame({scene.get()});
        kit::ClearDraw3DRecords();
        scene->draw();
        std::vector<std::string> out;
        for (const kit::Draw3DRecord& r : kit::Draw3DRecords()) {
            std::string file = "none";
            for (const auto& e : scene->images) {
                if (e.handle != -1 && e.handle == r.handle) file = e.path.substr(e.path.rfind('/') + 1);
            }
            out.push_back(file);
        }
        return out;
    };
    using V = std::vector<std::string>;
    struct Step {
        int order;  // the command clicked (-1: none)
        int clicks;
        V pictures;
        int selectedImage;
    };
    const Step steps[] = {
        {-1, 0, V{"t7.png", "t3.png", "none", "none"}, 0},
        {kCreateSprite, 1, V{"t7.png", "t3.png", "none", "none", "t0.png"}, 0},
        {kCreatePlane, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t5.png"}, 0},
        {kNextTexture, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t1.png"}, 1},
        {kNextTexture, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "none"}, 2},
        {kNextTexture, 5, V{"t7.png", "t3.png", "none", "none", "t0.png", "t7.png"}, 7},
        {kNextTexture, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t0.png"}, 0},
        {kPreviousTexture, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t7.png"}, 7},
        {kPreviousTexture, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t6.png"}, 6},
        {kNext, 1, V{"t7.png", "t3.png", "none", "none", "t0.png", "t6.png"}, 6},  // object 0 now
        {kPreviousTexture, 1, V{"t5.png", "t3.png", "none", "none", "t0.png", "t6.png"}, 5},
        {kNext, 3, V{"t5.png", "t3.png", "none", "none", "t0.png", "t6.png"}, 5},  // object 3
        {kNextTexture, 1, V{"t5.png", "t3.png", "none", "t6.png", "t0.png", "t6.png"}, 6},
    };
    int step = 0;
    for (const Step& s : steps) {
        for (int i = 0; i < s.clicks; i++) click(*scene, s.order);
        EXPECT_EQ(drawn(), s.pictures) << "step " << step;
        EXPECT_EQ(scene->selectedImage, s.selectedImage) << "step " << step;
        step++;
    }
    // objectIds follow the pictures; the editor sprite is opaque and 256 wide, the plane 1028 and
    // transparent, and only the selected editor sprite glows.
    const int ids[6] = {5, 3, 2, 6, 0, 6};
    for (int i = 0; i < 6; i++) EXPECT_EQ(scene->objects[static_cast<size_t>(i)]->getObjectId(), ids[i]) << i;
    click(*scene, kNext);  // object 4, the editor sprite
    drawn();
    const auto& r = kit::Draw3DRecords();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[4].trans, 0);
    EXPECT_EQ(r[5].trans, 1);
    EXPECT_EQ(r[4].vertices[0].pos.x, -128.0f);
    EXPECT_EQ(r[4].vertices[2].pos.y, -128.0f);
    EXPECT_EQ(r[5].vertices[1].pos.x, 514.0f);
    EXPECT_EQ(r[5].vertices[0].pos.y, 514.0f);
    const ColorF4 lit = r[4].material.emissive;
    EXPECT_EQ(lit.r, 1.0f);
    EXPECT_EQ(lit.g, 1.0f);
    EXPECT_EQ(lit.b, 1.0f);
    EXPECT_EQ(lit.a, 1.0f);
    click(*scene, kNext);  // the plane: the editor sprite goes dark
    drawn();
    const ColorF4 dark = kit::Draw3DRecords()[4].material.emissive;
    EXPECT_EQ(dark.r, 0.0f);
    EXPECT_EQ(dark.g, 0.0f);
    EXPECT_EQ(dark.b, 0.0f);
    EXPECT_EQ(dark.a, 1.0f);
    // Create Sprite takes the first picture whichever one the texture steps reached.
    ASSERT_EQ(scene->selectedImage, 6);
    click(*scene, kCreateSprite);
    EXPECT_EQ(drawn().back(), "t0.png");
}
