// The chapters' backgrounds over the small stage files of tests/fixtures/background.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "BackgroundFixture.h"
#include "app/FatalError.h"
#include "background/Background01.h"
#include "background/Background01spell.h"
#include "background/Background02.h"
#include "background/Background03.h"
#include "background/Background04.h"
#include "background/Background05.h"
#include "background/BackgroundEX.h"
#include "background/BackgroundPH.h"
#include "background/ModelRenderer.h"
#include "background/SpriteAnimation.h"
#include "kit/image.h"
#include "kit/random.h"
#include "kit/system.h"
#include "TestFiles.h"

namespace {
using StageBackgroundTest = BackgroundFixture;
}  // namespace

TEST_F(StageBackgroundTest, TheFactoryBuildsEachChaptersClassAndTheSpellBackground) {
    const std::type_info* want[7] = {&typeid(Background01), &typeid(Background02), &typeid(Background03),
                                     &typeid(Background04), &typeid(Background05), &typeid(BackgroundEX),
                                     &typeid(BackgroundPH)};
    for (int stage = 0; stage < 7; stage++) {
        Background* stageBg = nullptr;
        Background* spellBg = nullptr;
        createBackground(stage, &stageBg, &spellBg);
        ASSERT_NE(stageBg, nullptr) << stage;
        ASSERT_NE(spellBg, nullptr) << stage;
        EXPECT_EQ(typeid(*stageBg), *want[stage]) << stage;
        EXPECT_EQ(typeid(*spellBg), typeid(Background01spell)) << stage;
        delete stageBg;
        delete spellBg;
    }
}

TEST(StageBackgroundDeathTest, AChapterIndexWithoutABackgroundIsAFatalError) {
    for (int stage : {-1, 7}) {
        EXPECT_EXIT(
            {
                Background* a = nullptr;
                Background* b = nullptr;
                createBackground(stage, &a, &b);
            },
            ::testing::ExitedWithCode(99), "createBackground");
    }
}

// ---- chapter 1 ------------------------------------------------------------------------------------

TEST_F(StageBackgroundTest, Chapter1ScrollsThreeUnitsAFrameAndStartsAgainAt1024) {
    Background01 bg;
    ASSERT_EQ(bg.tiles.size(), 3u);
    for (int u = 1; u <= 341; u++) {
        bg.update();
        ASSERT_EQ(bg.getPosition().y, -3.0f * static_cast<float>(u));
    }
    EXPECT_EQ(bg.getPosition().y, -1023.0f);
    bg.update();
    EXPECT_EQ(bg.getPosition().y, 0.0f);
    // The tiles were placed with the position of before that last step.
    EXPECT_EQ(bg.tiles[1]->floor.getPosition().y, 1024.0f - 1023.0f);
}

TEST_F(StageBackgroundTest, Chapter1DrawsEveryFloorThenEveryWoodWithTheFixedSizes) {
    Background01 bg;
    bg.draw();
    EXPECT_TRUE(kit::Draw3DRecords().empty()) << "no drawing before the first update";
    bg.shakeX = 5.0f;  // a shake offset moves every piece along x in the frame it is placed
    bg.update();
    clearRecords();
    bg.draw();
    const auto& r = kit::Draw3DRecords();
    ASSERT_EQ(r.size(), 3u + 120u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(r[static_cast<size_t>(i)].handle, bg.floorImage);
        EXPECT_EQ(r[static_cast<size_t>(i)].trans, 0) << "the floor is opaque whatever the file says";
    }
    for (size_t i = 3; i < r.size(); i++) EXPECT_EQ(r[i].handle, bg.woodImage);
    // wood_0 has no TransFlag (transparent), wood_1 says 0.
    EXPECT_EQ(r[3].trans, 1);
    EXPECT_EQ(r[4].trans, 0);
    // The floor's file size 512 x 512 is replaced by 1024 x 1024; its corner 0 is at (-512, 512) + shake.
    const Background01Tile& tile = *bg.tiles[0];
    EXPECT_EQ(tile.floor.getSize().x, 1024.0f);
    EXPECT_EQ(r[0].handle, bg.floorImage);
    EXPECT_EQ(kit::DrawRecords()[0].x, -512.0f + 5.0f);
    EXPECT_EQ(tile.woods[1].getPosition().x, 400.0f + 5.0f);
    EXPECT_EQ(tile.woods[0].getSize().y, 400.0f);
    EXPECT_EQ(tile.woods[0].getMaterial().diffuse.r, 0.5f);
    EXPECT_EQ(tile.floor.getMaterial().diffuse.r, 0.25f);
    EXPECT_TRUE(kit::DepthTest3DEnabled());
    EXPECT_TRUE(kit::DepthWrite3DEnabled());
}

// ---- chapter 2 ------------------------------------------------------------------------------------

TEST_F(StageBackgroundTest, Chapter2KeepsAFailedTexturesSlotAndAnimatesItsLights) {
    Background02 bg;
    ASSERT_EQ(bg.textures.size(), 10u);
    EXPECT_EQ(bg.textures[2], -1) << "the missing picture keeps its slot";
    ASSERT_EQ(bg.tiles.size(), 3u);
    const StageTile& tile = *bg.tiles[0];
    ASSERT_EQ(tile.renderers.size(), 3u) << "model elements are ignored in chapter 2";
    auto* ground = dynamic_cast<SpriteRenderer*>(tile.renderers[0]);
    auto* light = dynamic_cast<SpriteAnimation*>(tile.renderers[1]);
    auto* post = dynamic_cast<SpriteRenderer*>(tile.renderers[2]);
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(ground->getTexture(), bg.textures[3]);
    EXPECT_EQ(post->getTexture(), bg.textures[1]);
    EXPECT_EQ(ground->getMaterial().emissive.g, 1.0f);
    EXPECT_EQ(light->getMaterial().diffuse.g, 0.2f);
    EXPECT_EQ(light->getMaterial().emissive.r, 1.0f);
    // objectId 2 is not used: the light shows textures 6 to 9. Construction ran one update, so the
    // first frame of play shows texture 7.
    const int expected[] = {7, 8, 9, 6, 7};
    for (int want : expected) {
        bg.update();
        EXPECT_EQ(light->getTexture(), bg.textures[static_cast<size_t>(want)]);
    }
}

TEST_F(StageBackgroundTest, Chapter2ScrollsTwoUnitsAFrameInACycleOf512) {
    Background02 bg;
    EXPECT_EQ(bg.getPosition().y, -2.0f) << "construction ran one update";
    for (int u = 0; u < 510; u++) bg.update();
    EXPECT_EQ(bg.getPosition().y, -1022.0f);
    bg.update();
    EXPECT_EQ(bg.getPosition().y, 0.0f);
    // Drawing: tile by tile, each in document order.
    clearRecords();
    bg.draw();
    std::vector<int> want;
    for (int t = 0; t < 3; t++) {
        want.push_back(bg.textures[3]);
        want.push_back(bg.textures[9]);  // 512 updates: the light's frame (512 - 1) mod 4
        want.push_back(bg.textures[1]);
    }
    EXPECT_EQ(drawn3D(), want);
}

// ---- chapters 3, 4 and the extra chapter -----------------------------------------------------------

TEST_F(StageBackgroundTest, Chapter3FindsTexturesWrittenAfterItsSpritesAndGuardsBadIndexes) {
    Background03 bg;
    ASSERT_EQ(bg.tiles.size(), 6u);
    const Vec3f origins[6] = {{0, 0, 0},     {0, 1024, 0},     {0, 2048, 0},
                              {-1024, 0, 0}, {-1024, 1024, 0}, {-1024, 2048, 0}};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(bg.tiles[static_cast<size_t>(i)]->origin.x, origins[i].x);
        EXPECT_EQ(bg.tiles[static_cast<size_t>(i)]->origin.y, origins[i].y);
    }
    const StageTile& tile = *bg.tiles[0];
    ASSERT_EQ(tile.renderers.size(), 5u);
    auto* early = dynamic_cast<SpriteRenderer*>(tile.renderers[0]);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getTexture(), bg.textures[1]) << "the texture pass runs before the objects";
    EXPECT_EQ(early->getMaterial().diffuse.r, 0.2f);
    auto* pastTextures = dynamic_cast<SpriteRenderer*>(tile.renderers[3]);
    ASSERT_NE(pastTextures, nullptr);
    EXPECT_EQ(pastTextures->getTexture(), -1) << "an index past the list draws untextured";
    // Placed at file position + origin + offset, the offset of before the scroll step: the second
    // tile of the second column, placed by the update at construction (position 0).
    const StageTile& other = *bg.tiles[4];
    EXPECT_EQ(other.renderers[0]->getPosition().x, 5.0f - 1024.0f);
    EXPECT_EQ(other.renderers[0]->getPosition().y, 6.0f + 1024.0f);
    EXPECT_EQ(bg.getPosition().y, -1.0f);
    EXPECT_EQ(other.renderers[0]->getPosition().z, 7.0f);
}

TEST_F(StageBackgroundTest, ScrollCyclesOfTheModelStages) {
    {
        Background03 bg;  // 0 ... -1023, then 0
        for (int u = 1; u < 1023; u++) bg.update();
        EXPECT_EQ(bg.getPosition().y, -1023.0f);
        bg.update();
        EXPECT_EQ(bg.getPosition().y, 0.0f);
    }
    {
        Background04 bg;  // 0 ... -1223, then -200 ... -1223
        ASSERT_EQ(bg.tiles.size(), 4u);
        EXPECT_EQ(bg.tiles[0]->origin.y, -200.0f);
        EXPECT_EQ(bg.tiles[3]->origin.y, 2872.0f);
        for (int u = 1; u < 1223; u++) bg.update();
        EXPECT_EQ(bg.getPosition().y, -1223.0f);
        bg.update();
        EXPECT_EQ(bg.getPosition().y, -200.0f);
        for (int u = 0; u < 1023; u++) bg.update();
        EXPECT_EQ(bg.getPosition().y, -1223.0f);
        bg.update();
        EXPECT_EQ(bg.getPosition().y, -200.0f);
    }
    {
        BackgroundEX bg;  // 8 a frame: 0 ... -1216, then -200 ... -1216
        ASSERT_EQ(bg.tiles.size(), 5u);
        EXPECT_EQ(bg.tiles[4]->origin.y, 3896.0f);
        for (int u = 1; u < 152; u++) bg.update();
        EXPECT_EQ(bg.getPosition().y, -1216.0f);
        bg.update();
        EXPECT_EQ(bg.getPosition().y, -200.0f);
        for (int u = 0; u < 127; u++) bg.update();
        EXPECT_EQ(bg.getPosition().y, -1216.0f);
        bg.update();
        EXPECT_EQ(bg.getPosition().y, -200.0f);
    }
}

TEST_F(StageBackgroundTest, ExtraChaptersCameraStartsOnItsLoopAndTheFieldIsPaintedInTheFog) {
    BackgroundEX bg;
    // File camera: position (10, -1060, -700), angles (0.9, 0.1, -0.05); first update at counter 0.
    EXPECT_EQ(bg.basePosition.y, -1060.0f);
    EXPECT_EQ(bg.baseAngleV, 0.9f);
    Vec3f p = bg.camera->getPosition();
    EXPECT_EQ(p.x, 10.0f);
    EXPECT_NEAR(p.y, -1060.0f + 609.0909f, 1e-3);
    EXPECT_NEAR(p.z, -700.0f + 254.5455f, 1e-3);
    EXPECT_NEAR(bg.camera->getAngleV(), 0.9f + 0.03141593f, 1e-6);
    EXPECT_EQ(bg.camera->getAngleH(), 0.1f);
    EXPECT_EQ(bg.camera->getAngleT(), -0.05f);
    EXPECT_EQ(bg.counter, 1);
    // The kit holds the camera it was given.
    EXPECT_NEAR(ReadCameraPosition().y, p.y, 1e-2);
    clearRecords();
    bg.draw();
    const auto& r = kit::DrawRecords();
    ASSERT_FALSE(r.empty());
    EXPECT_STREQ(r[0].op, "DrawRectShape") << "the fog colour first";
    EXPECT_EQ(kit::Draw3DRecords().size(), 5u);
}

// ---- the corridor ---------------------------------------------------------------------------------

TEST_F(StageBackgroundTest, CorridorPanelsStartInPlaceAndSetTheKitOnce) {
    auto* bg = new Background05();
    ASSERT_EQ(bg->corridor->panels.size(), 32u);
    // Face 1 (floor), index 0: the tenth panel (each face starts at index -1).
    const CorridorPanel& floor0 = *bg->corridor->panels[9];
    const float want[4][3] = {{-20, -20, 0}, {-20, -20, 40}, {20, -20, 40}, {20, -20, 0}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(floor0.corners[k].pos.x, want[k][0]);
        EXPECT_EQ(floor0.corners[k].pos.y, want[k][1]);
        EXPECT_EQ(floor0.corners[k].pos.z, want[k][2]);
    }
    EXPECT_EQ(floor0.image, bg->corridor->images[1]);
    EXPECT_EQ(bg->corridor->images[0], bg->corridor->images[2]);
    EXPECT_EQ(bg->corridor->panels[31]->image, 0) << "the ceiling has no picture";
    EXPECT_EQ(ReadFogEnabled(), 1);
    float start = 0, end = 0;
    ReadFogRange(&start, &end);
    EXPECT_EQ(end, 300.0f);
    EXPECT_EQ(ReadCameraNear(), 1.0f);
    EXPECT_EQ(ReadCameraViewCenter().x, 448.0f);
    EXPECT_NEAR(ReadCameraPosition().z, -100.0f, 1e-4);
    SurfaceMaterial m = kit::CurrentSurfaceMaterial();
    EXPECT_EQ(m.diffuse.r, 0.0f);
    EXPECT_EQ(m.ambient.g, 1.0f);
    EXPECT_EQ(m.emissive.b, 1.0f);
    EXPECT_FALSE(kit::VertexDiffuseUsed());
    // Changing the fog afterwards is not undone by updates or drawing: it is set once.
    SetFogRange(0, 50);
    bg->update();
    bg->draw();
    ReadFogRange(&start, &end);
    EXPECT_EQ(end, 50.0f);
    // The ceiling's 8 panels go to the kit with image 0, which draws nothing: 24 drawings.
    EXPECT_EQ(kit::Draw3DRecords().size(), 24u);
    delete bg;
    EXPECT_EQ(ReadFogEnabled(), 0);
}

TEST_F(StageBackgroundTest, CorridorPanelsWrapAndEachFaceStaysUnbroken) {
    BackgroundPH bg;
    const auto& panels = bg.corridor->panels;
    for (int u = 1; u <= 2000; u++) {
        bg.update();
        for (int face = 0; face < 4; face++) {
            float lo = 1e9f, hi = -1e9f;
            for (int i = 0; i < 8; i++) {
                float z = panels[static_cast<size_t>(face * 8 + i)]->getZ();
                lo = std::min(lo, z);
                hi = std::max(hi, z);
            }
            // Eight panels 40 long cover one stretch of 320: starts 40 apart from lo to lo + 280.
            ASSERT_NEAR(hi - lo, 280.0f, 0.05f) << "update " << u << " face " << face;
            ASSERT_GE(lo, -80.0f - 0.1f);
        }
    }
    // Index -1 starts at z -40: after 401 updates its near edge (-40 - 40.1) is below -80 and it moved back.
    BackgroundPH fresh;
    const CorridorPanel& first = *fresh.corridor->panels[0];
    for (int u = 0; u < 400; u++) fresh.update();
    EXPECT_NEAR(first.getZ(), -80.0f, 0.01f);
    fresh.update();
    EXPECT_NEAR(first.getZ(), -80.1f + 320.0f, 0.01f);
}

TEST_F(StageBackgroundTest, TheCorridorShakesByATenthOfTheRequest) {
    Background05 bg;
    bg.addShake(180, 20.0f, 20.0f, 20.0f);
    float most = 0.0f;
    for (int u = 0; u < 60; u++) {
        bg.update();
        most = std::max({most, bg.shakeX, bg.shakeY, bg.shakeZ});
        ASSERT_LE(bg.shakeX, 1.9f + 1e-6f);
        ASSERT_EQ(bg.shakeX * 10.0f, std::round(bg.shakeX * 10.0f));
    }
    EXPECT_GT(most, 0.0f);
    // The drawn corners carry the tenth: panel 0's corner 0 is at x -20 plus the shake.
    clearRecords();
    bg.draw();
    EXPECT_NEAR(kit::DrawRecords()[0].x, -20.0f + bg.shakeX, 1e-4);
}

// ---- broken stage files -------------------------------------------------------------------------

namespace {
// A data root of its own with one stage file written into it; the kit reads from it while it lives. A
// death test's child makes one too and dies with it: it lies in the test process's own folder, which the
// parent removes at its end.
class BrokenStageRoot {
  public:
    BrokenStageRoot(const std::string& rel, const std::string& text) {
        dir = testfiles::freshFolder("broken-stage");
        std::filesystem::path p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        FILE* f = std::fopen(p.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        old = kit::DataRoot();
        kit::SetDataRoot(dir.string());
    }
    ~BrokenStageRoot() {
        kit::SetDataRoot(old);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

  private:
    std::filesystem::path dir;
    std::string old;
};

std::string chapter1WithoutWood(int missing) {
    std::string s = "<Root><Camera><Type>0</Type></Camera><MapRoot><floor />";
    for (int i = 0; i < 40; i++) {
        if (i != missing) s += "<wood_" + std::to_string(i) + " />";
    }
    return s + "</MapRoot></Root>";
}
}  // namespace

TEST(StageBackgroundDeathTest, ABrokenStageFileStopsNamingTheFileAndWhatIsMissing) {
    struct Case {
        const char* rel;
        std::string text;
        int stage;
        const char* report;
    };
    const Case cases[] = {
        {"dat2/xml/background/01/stage01.xml", "<Other />", 0, "stage01.xml \\(root: Root\\)"},
        {"dat2/xml/background/01/stage01.xml", "<Root><MapRoot /></Root>", 0,
         "stage01.xml \\(root != NULL: Camera\\)"},
        {"dat2/xml/background/01/stage01.xml", chapter1WithoutWood(17), 0, "element != NULL: wood_17"},
        {"dat2/xml/background/02/stage.txt", "<Root />", 1, "02/stage.txt \\(root != NULL: ModelRoot\\)"},
        {"dat2/xml/background/02/stage.txt", "<ModelRoot />", 1,
         "02/stage.txt \\(cameraXml != NULL: Camera\\)"},
        // A file the reader refuses is reported in the reader's words, not as a missing root.
        {"dat2/xml/background/03/stage.txt", "not xml at all", 2,
         "03/stage.txt \\(Error=XML_ERROR_PARSING_TEXT ErrorID=8 \\(0x8\\) Line number=1\\)"},
        {"dat2/xml/background/04/stage.txt", "<ModelRoot><Texture>x.png</Texture></ModelRoot>", 3,
         "04/stage.txt \\(cameraXml: Camera\\)"},
        {"dat2/xml/background/06/stage.txt", "", 5, "06/stage.txt \\(root: ModelRoot\\)"},
    };
    for (const Case& c : cases) {
        BrokenStageRoot root(c.rel, c.text);
        EXPECT_EXIT(
            {
                Background* a = nullptr;
                Background* b = nullptr;
                createBackground(c.stage, &a, &b);
            },
            ::testing::ExitedWithCode(99), c.report)
            << c.rel << " " << c.text;
    }
}

TEST_F(StageBackgroundTest, EveryTileOwnsItsModelCopiesAndDeletingTheStageFreesThemAll) {
    int before = kit::LiveModelHandles();
    auto* bg = new Background03();
    ASSERT_EQ(bg->models.size(), 2u);
    ASSERT_GT(bg->models[0], 0);
    // Two models loaded, and two placed per tile in six tiles: twelve copies (the third model element
    // names an index past the list and gets none).
    EXPECT_EQ(kit::LiveModelHandles(), before + 2 + 12);
    const StageTile& tile = *bg->tiles[2];
    auto* rockB = dynamic_cast<ModelRenderer*>(tile.renderers[1]);
    auto* rockA = dynamic_cast<ModelRenderer*>(tile.renderers[2]);
    auto* pastModels = dynamic_cast<ModelRenderer*>(tile.renderers[4]);
    ASSERT_NE(rockB, nullptr);
    ASSERT_NE(rockA, nullptr);
    ASSERT_NE(pastModels, nullptr);
    EXPECT_EQ(pastModels->getModel(), -1);
    EXPECT_NE(rockA->getModel(), rockB->getModel());
    // Each copy stands where its tile puts it: file position + origin (tile 2 at y 2048).
    kit::ModelInfo info;
    ASSERT_TRUE(kit::ReadModelInfo(rockB->getModel(), info));
    EXPECT_EQ(info.position.x, 30.0f);
    EXPECT_EQ(info.position.y, 40.0f + 2048.0f);
    // Drawing: tile by tile in document order (sprites by image, models by model handle).
    clearRecords();
    bg->draw();
    std::vector<int> want;
    for (const StageTile* t : bg->tiles) {
        want.push_back(bg->textures[1]);
        want.push_back(dynamic_cast<ModelRenderer*>(t->renderers[1])->getModel());
        want.push_back(dynamic_cast<ModelRenderer*>(t->renderers[2])->getModel());
    }
    std::vector<int> drawn;
    for (int h : drawn3D()) {
        if (h != -1) drawn.push_back(h);  // the untextured sprite past the texture list
    }
    EXPECT_EQ(drawn, want);
    delete bg;
    EXPECT_EQ(kit::LiveModelHandles(), before);
}

TEST_F(StageBackgroundTest, NoBackgroundDrawsFromThePlaysGenerator) {
    for (int stage = 0; stage < 7; stage++) {
        SeedRandom(77, 0);
        int expected[3] = {RandomUpTo(1000000), RandomUpTo(1000000), RandomUpTo(1000000)};
        SeedRandom(77, 0);
        Background* bg = nullptr;
        Background* spell = nullptr;
        createBackground(stage, &bg, &spell);
        bg->addShake(60, 28.0f, 28.0f, 28.0f);
        spell->addShake(180, 20.0f, 20.0f, 20.0f);
        for (int f = 0; f < 200; f++) {
            spell->update();
            bg->update();
            bg->draw();
            spell->draw();
        }
        delete bg;
        delete spell;
        for (int want : expected) EXPECT_EQ(RandomUpTo(1000000), want) << "stage " << stage;
    }
}

// ---- stage files that show nothing say so; numbers beyond an int and nestings too deep stop --------

namespace {
// The debug lines naming a stage file (the kit says which picture or model it could not open in a line of
// its own).
std::vector<std::string> debugLines() {
    std::vector<std::string> lines;
    for (const std::string& line : kit::DebugTextLines()) {
        if (line.rfind("dat2/xml/background/", 0) == 0) lines.push_back(line);
    }
    return lines;
}

struct FatalStop {
    std::string message, operation;
};
void throwFatal(const char* message, const char* operation, int) { throw FatalStop{message, operation}; }

// The report that building the chapter's background stops with (caught before the program would end).
FatalStop fatalReportOf(int stage) {
    setFatalStopHookForTest(throwFatal);
    try {
        Background* a = nullptr;
        Background* b = nullptr;
        createBackground(stage, &a, &b);
        delete a;
        delete b;
    } catch (const FatalStop& stop) {
        setFatalStopHookForTest(nullptr);
        return stop;
    }
    setFatalStopHookForTest(nullptr);
    return {"(no report)", ""};
}

const char* const kStage3 = "dat2/xml/background/03/stage.txt";
}  // namespace

TEST_F(StageBackgroundTest, EachStageFileThatShowsNothingSaysWhereInOneDebugLine) {
    const std::string at = std::string(kStage3) + ", line ";
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"<ModelRoot>\n"
         "  <Texture>dat/image/none.png</Texture>\n"
         "  <Texture></Texture>\n"
         "  <Model>dat/model/none.mqo</Model>\n"
         "  <Camera><NearFar near=\"10\" far=\"6000\" /></Camera>\n"
         "</ModelRoot>",
         {at + "2: Texture \"dat/image/none.png\" could not be loaded",
          at + "3: Texture \"\" could not be loaded",
          at + "4: Model \"dat/model/none.mqo\" could not be loaded"}},
        {"<ModelRoot>\n  <Camera>\n    <NearFar near=\"6000\" far=\"10\" />\n  </Camera>\n</ModelRoot>",
         {at + "2: Camera cannot show anything: near 6000 is not before far 10"}},
        {"<ModelRoot><Camera><NearFar near=\"10\" far=\"10\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: near 10 is not before far 10"}},
        {"<ModelRoot><Camera><NearFar near=\"10\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: near 10 is not before far 0"}},
        {"<ModelRoot><Camera><NearFar near=\"1\" far=\"inf\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: NearFar is not finite"}},
        {"<ModelRoot><Camera><Type>0</Type><Pos x=\"nan\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: Pos is not finite"}},
        {"<ModelRoot><Camera><Type>0</Type><Target z=\"-inf\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: Target is not finite"}},
        {"<ModelRoot><Camera><Type>1</Type><Angle V=\"1e39\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: Angle is not finite"}},
        {"<ModelRoot><Camera><Center x=\"nan\" y=\"480\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: Center is not finite"}},
        {"<ModelRoot><Camera><Fog enable=\"1\" start=\"500\" end=\"inf\" /></Camera></ModelRoot>",
         {at + "1: Camera cannot show anything: Fog is not finite"}},
        // Values the camera does not use leave it able to show its field: no line.
        {"<ModelRoot><Camera><Type>1</Type><Target x=\"nan\" /></Camera></ModelRoot>", {}},
        {"<ModelRoot><Camera><Type>0</Type><Angle V=\"inf\" /></Camera></ModelRoot>", {}},
        {"<ModelRoot><Camera><Type>2</Type><Pos y=\"nan\" /></Camera></ModelRoot>", {}},
        {"<ModelRoot><Camera><Fog enable=\"0\" end=\"inf\" /></Camera></ModelRoot>", {}},
        {"<ModelRoot><Camera><Type>0</Type></Camera></ModelRoot>", {}},
    };
    for (const Case& c : cases) {
        BrokenStageRoot root(kStage3, c.text);
        ClearDebugText();
        Background03 bg;
        EXPECT_EQ(debugLines(), c.lines) << c.text;
    }
    // The shipped fixtures: chapter 2's third texture names a missing picture; the others load whole.
    ClearDebugText();
    { Background02 bg; }
    EXPECT_EQ(debugLines(),
              std::vector<std::string>{"dat2/xml/background/02/stage.txt, line 4: Texture "
                                       "\"dat/image/background/missing.png\" could not be loaded"});
    ClearDebugText();
    { Background04 bg; }
    { BackgroundEX bg; }
    { Background01 bg; }
    EXPECT_EQ(debugLines(), std::vector<std::string>{});
    ClearDebugText();
}

TEST_F(StageBackgroundTest, NumbersBeyondAnIntAndNestingsTooDeepStopWithTheStageFileReport) {
    const std::string broken = std::string("ステージファイルが壊れています: ") + kStage3 + " (";
    std::string deep = "<ModelRoot>\n<Camera />\n";
    for (int i = 0; i < 150; i++) deep += "<a>";
    for (int i = 0; i < 150; i++) deep += "</a>";
    deep += "\n</ModelRoot>";
    std::string chapter1 = chapter1WithoutWood(40);  // whole, but for its floor's objectId
    chapter1.replace(chapter1.find("<floor />"), 9, "<floor objectId=\"99999999999999999999999\" />");
    struct Case {
        int stage;
        const char* rel;
        std::string text;
        std::string message;
        const char* operation;
    };
    const Case cases[] = {
        {2, kStage3, "<ModelRoot>\n<Camera />\n<SpriteRenderer objectId=\"99999999999\" />\n</ModelRoot>",
         broken + "objectId in int range: SpriteRenderer, line 3)", "src/StageFile"},
        {2, kStage3, "<ModelRoot><Camera /><ModelRenderer objectId=\" -2147483649\" /></ModelRoot>",
         broken + "objectId in int range: ModelRenderer, line 1)", "src/StageFile"},
        {2, kStage3,
         "<ModelRoot>\n<Camera />\n<SpriteRenderer>\n<TransFlag>4294967296</TransFlag>\n</SpriteRenderer>\n"
         "</ModelRoot>",
         broken + "text in int range: TransFlag, line 4)", "src/StageFile"},
        {2, kStage3, "<ModelRoot>\n<Camera>\n<Type>2147483648</Type>\n</Camera>\n</ModelRoot>",
         broken + "text in int range: Type, line 3)", "src/StageFile"},
        {2, kStage3, "<ModelRoot><Camera><Fog r=\"+3000000000\" /></Camera></ModelRoot>",
         broken + "r in int range: Fog, line 1)", "src/StageFile"},
        {0, "dat2/xml/background/01/stage01.xml", chapter1,
         "ステージファイルが壊れています: dat2/xml/background/01/stage01.xml (objectId in int range: floor, "
         "line 1)",
         "src/StageFile"},
        // The reader refuses a nesting deeper than it allows; the report says so, not that the root is
        // missing.
        {2, kStage3, deep,
         broken + "Error=XML_ELEMENT_DEPTH_EXCEEDED ErrorID=18 (0x12) Line number=3: Element nesting is too "
                  "deep.)",
         "src/Background03"},
    };
    for (const Case& c : cases) {
        BrokenStageRoot root(c.rel, c.text);
        FatalStop stop = fatalReportOf(c.stage);
        EXPECT_EQ(stop.message, c.message) << c.text;
        EXPECT_EQ(stop.operation, c.operation) << c.text;
    }
    // The ends of the int range themselves are numbers like any other.
    BrokenStageRoot root(kStage3,
                         "<ModelRoot><Camera /><SpriteRenderer objectId=\"2147483647\" />"
                         "<SpriteRenderer objectId=\"-2147483648\" /></ModelRoot>");
    Background03 bg;
    EXPECT_EQ(bg.tiles[0]->renderers[0]->getObjectId(), 2147483647);
    EXPECT_EQ(bg.tiles[0]->renderers[1]->getObjectId(), -2147483648);
}
