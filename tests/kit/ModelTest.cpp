// Models on the null backend: a small fixture's counts and materials, copies sharing their data,
// and damaged files refused with one line of debug text each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "../../kit/src/internal/Hooks.h"
#include "DrawTestSupport.h"
#include "kit/kit.h"

namespace {

// Reads the model in binary so that its line ends stay as stored. If the file can't be opened the
// result is an empty string, which SetUp turns into a failure.
std::string Fixture() {
    std::ifstream in(std::string(TALVESK_FIXTURES) + "/model/box.mqo", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Placement of a model nobody has moved: position and rotation 0, scale 1, sampled on some of the
// axes. It serves for a fresh load and for an original whose copies have been moved.
void ExpectStartPlacement(const kit::ModelInfo& info) {
    EXPECT_FLOAT_EQ(info.position.x, 0.0f);
    EXPECT_FLOAT_EQ(info.position.z, 0.0f);
    EXPECT_FLOAT_EQ(info.rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(info.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(info.scale.z, 1.0f);
}

// Gives each test a started renderer, empty debug text and draw records, and a temporary data root
// holding models/box.mqo. Tests make their variants from fixture_, the text of that file, and
// leave the stored fixture alone.
class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kit::RendererStartup(1280, 960));
        ClearDebugText();
        // Records an earlier test left behind would be counted as this test's draws.
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        // The folder has to exist before Write is called, since an output stream creates files but
        // no folders.
        std::filesystem::create_directories(root_.Path("models"));
        fixture_ = Fixture();
        ASSERT_FALSE(fixture_.empty());
        Write("models/box.mqo", fixture_);
    }
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        kit::ClearDraw3DRecords();
        kit::RendererShutdown();
        ClearDebugText();
    }
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // a load right after it sees the whole text. Binary mode keeps the \r\n line ends. A failed
    // write is not reported here.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_.Path(name), std::ios::binary) << text;
    }
    drawtest::TempDataRoot root_;
    std::string fixture_;
};

TEST_F(ModelTest, FixtureLoadsWithItsCountsAndMaterials) {
    // The picture must be in place before the load, because the material's image handle is made
    // while the model is read.
    ASSERT_TRUE(drawtest::WritePng(root_.Path("models/wood.png"), 4, 4, drawtest::Solid(4, 4, 90, 60, 30)));
    int model = LoadModelToHandle("models/box.mqo");
    ASSERT_GT(model, 0);
    kit::ModelInfo info{};
    ASSERT_TRUE(kit::ReadModelInfo(model, info));
    EXPECT_EQ(info.objects, 2) << "the hidden object is left out";
    EXPECT_EQ(info.vertices, 12);
    // Six quads at two triangles each give 12, and the sheet adds 2, which makes 14.
    EXPECT_EQ(info.triangles, 14)
        << "six quads of the box and two triangles of the sheet; the line is dropped";
    ASSERT_EQ(info.materials.size(), 2u);
    const kit::ModelMaterialInfo& wood = info.materials[0];
    EXPECT_EQ(wood.name, "wood");
    EXPECT_FLOAT_EQ(wood.color.r, 1.0f);
    EXPECT_FLOAT_EQ(wood.color.g, 0.5f);
    EXPECT_FLOAT_EQ(wood.color.b, 0.25f);
    EXPECT_FLOAT_EQ(wood.diffuse, 0.8f);
    EXPECT_FLOAT_EQ(wood.ambient, 0.6f);
    EXPECT_FLOAT_EQ(wood.emissive, 0.1f);
    EXPECT_FLOAT_EQ(wood.specular, 0.2f);
    EXPECT_FLOAT_EQ(wood.power, 5.0f);
    EXPECT_EQ(wood.texture, "wood.png");
    EXPECT_GT(wood.image, 0) << "read from the model's folder";
    int w = 0, h = 0;
    // Asking for the size shows that the handle belongs to a loaded picture; 4 is the width
    // written above.
    EXPECT_EQ(QueryImageSize(wood.image, &w, &h), 0);
    EXPECT_EQ(w, 4);
    const kit::ModelMaterialInfo& plain = info.materials[1];
    EXPECT_EQ(plain.name, "plain");
    EXPECT_FLOAT_EQ(plain.color.a, 0.5f);
    EXPECT_FLOAT_EQ(plain.power, 30.0f);
    EXPECT_TRUE(plain.texture.empty());
    // A material that names no texture has image -1, the same value as one whose picture is
    // missing.
    EXPECT_EQ(plain.image, -1);
    ExpectStartPlacement(info);
    FreeModelHandle(model);
}

// A missing picture is no reason to refuse the model: the load gives a valid handle and only the
// material's image is -1. The draw still covers all 14 triangles and leaves one record for the
// whole model, although it has two materials.
TEST_F(ModelTest, MissingTextureStillLoadsAndDrawsUntextured) {
    int model = LoadModelToHandle("models/box.mqo");
    ASSERT_GT(model, 0);
    kit::ModelInfo info{};
    ASSERT_TRUE(kit::ReadModelInfo(model, info));
    EXPECT_EQ(info.materials[0].image, -1);
    kit::SetDrawRecording(true);
    EXPECT_EQ(DrawModelHandle(model), 0);
    ASSERT_EQ(kit::Draw3DRecords().size(), 1u);
    EXPECT_STREQ(kit::Draw3DRecords()[0].op, "DrawModelHandle");
    EXPECT_EQ(kit::Draw3DRecords()[0].triangleCount, 14);
    FreeModelHandle(model);
}

// Each case puts another texture name into the fixture, loads the result and measures the picture
// found. Names below the model's folder are followed with either separator, while names that climb
// out or are absolute are cut to their last part and looked up in the model's folder.
TEST_F(ModelTest, TextureNamesAreReadInTheModelsFolder) {
    // "表" is 0x95 0x5C in cp932: its second byte is no folder separator.
    auto solid = drawtest::Solid(2, 2, 1, 2, 3);
    // Sources are compiled to cp932; the file system takes UTF-8.
    ASSERT_TRUE(drawtest::WritePng(root_.Path(kit::Cp932ToUtf8("models/表.png")), 2, 2, solid));
    std::filesystem::create_directories(root_.Path("models/sub"));
    ASSERT_TRUE(drawtest::WritePng(root_.Path("models/sub/deep.png"), 2, 2, solid));
    ASSERT_TRUE(drawtest::WritePng(root_.Path("outside.png"), 2, 2, solid));
    // Two pictures share the name outside.png: the one in the data root is 2 wide and this one 3.
    // The width therefore tells which was read, and a result of 2 would mean that the loader had
    // left the model's folder.
    ASSERT_TRUE(drawtest::WritePng(root_.Path("models/outside.png"), 3, 3, drawtest::Solid(3, 3, 1, 2, 3)));
    struct Case {
        std::string name;
        int width;  // of the picture found, 0: none
        const char* what;
    };
    const Case cases[] = {
        {"\x95\x5c.png", 2, "a double-byte name ending in 0x5C"},
        {"sub\\deep.png", 2, "a sub-folder, Windows separator"},
        {"sub/deep.png", 2, "a sub-folder"},
        {"../outside.png", 3, "climbing out keeps only the file name"},
        {"/tmp/outside.png", 3, "an absolute name keeps only the file name"},
        {"C:\\work\\outside.png", 3, "a drive name keeps only the file name"},
        {"nothing.png", 0, "missing"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string text = fixture_;
        // 8 is the length of "wood.png". If the fixture no longer held that name, find would
        // return npos and replace would throw, so the test can't pass on an unchanged file.
        text.replace(text.find("wood.png"), 8, c.name);
        // Every case gets its own file, tex0.mqo, tex1.mqo and so on, so no load can meet the text
        // of an earlier case.
        std::string file = "models/tex" + std::to_string(n++) + ".mqo";
        Write(file, text);
        int model = LoadModelToHandle(file.c_str());
        ASSERT_GT(model, 0) << c.what;
        kit::ModelInfo info{};
        ASSERT_TRUE(kit::ReadModelInfo(model, info));
        int w = 0, h = 0;
        if (c.width == 0) {
            EXPECT_EQ(info.materials[0].image, -1) << c.what;
        } else {
            EXPECT_EQ(QueryImageSize(info.materials[0].image, &w, &h), 0) << c.what;
            EXPECT_EQ(w, c.width) << c.what;
        }
        FreeModelHandle(model);
    }
}

// A copy has its own handle and placement but uses the original's data block. The block lives
// until the last handle to it is freed, in whatever order the handles go.
TEST_F(ModelTest, CopiesShareTheDataAndOutliveTheOriginal) {
    // Blocks are counted against this starting value, so models kept alive elsewhere don't upset
    // the test.
    int before = kit::LiveModelDataBlocks();
    int original = LoadModelToHandle("models/box.mqo");
    ASSERT_GT(original, 0);
    int copies[6];
    for (int i = 0; i < 6; i++) {
        copies[i] = CopyModelHandle(original);
        ASSERT_GT(copies[i], 0);
        // Copy i goes to x = 10 * i, so copies[2] must read back 20 below while the original stays
        // at 0.
        EXPECT_EQ(SetModelPosition(copies[i], {10.0f * i, 0, 0}), 0);
    }
    EXPECT_EQ(kit::LiveModelDataBlocks(), before + 1) << "six copies, one model";
    EXPECT_EQ(SetModelRotation(copies[2], {0.1f, 0.2f, 0.3f}), 0);
    EXPECT_EQ(SetModelScale(copies[2], {2, 2, 2}), 0);
    kit::ModelInfo info{};
    ASSERT_TRUE(kit::ReadModelInfo(original, info));
    ExpectStartPlacement(info);
    ASSERT_TRUE(kit::ReadModelInfo(copies[2], info));
    EXPECT_FLOAT_EQ(info.position.x, 20.0f);
    EXPECT_FLOAT_EQ(info.rotation.z, 0.3f);
    EXPECT_FLOAT_EQ(info.scale.y, 2.0f);

    EXPECT_EQ(FreeModelHandle(original), 0);
    EXPECT_EQ(FreeModelHandle(original), -1) << "freed twice";
    EXPECT_EQ(kit::LiveModelDataBlocks(), before + 1) << "the copies keep the data";
    kit::SetDrawRecording(true);
    EXPECT_EQ(DrawModelHandle(copies[5]), 0);
    // The freed handle is refused by draw, copy and move alike, even though its data is still in
    // use by the copies.
    EXPECT_EQ(DrawModelHandle(original), -1);
    EXPECT_EQ(CopyModelHandle(original), -1);
    EXPECT_EQ(SetModelPosition(original, {1, 2, 3}), -1);
    for (int c : copies) EXPECT_EQ(FreeModelHandle(c), 0);
    EXPECT_EQ(kit::LiveModelDataBlocks(), before);
    // A negative handle, zero, a freed copy and the largest int must all be refused without
    // reading outside the handle table.
    for (int h : {-1, 0, copies[0], std::numeric_limits<int>::max()}) EXPECT_EQ(DrawModelHandle(h), -1) << h;
    // Recording has been on since before the first draw, so a refused draw that still left a
    // record would raise this count.
    EXPECT_EQ(kit::Draw3DRecords().size(), 1u) << "only the live copy drew";
}

// Each case damages the fixture in one place, or replaces it altogether, and the load must return
// -1, add exactly one debug line and keep no handle.
TEST_F(ModelTest, DamagedFilesAreRefusedWithOneDebugLine) {
    // Changes the first match only. If the text isn't found the check fails by name and the
    // fixture comes back unchanged, so a case that damages nothing can't go unnoticed.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = fixture_;
        size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // Several cases sit right at a limit. The box has 8 vertices, so index 8 is one past the last,
    // 7; with two materials, M(2) is one past M(1). The count 2147483647 is the largest 32-bit int
    // and 99999999999 doesn't fit in one. A count of 4000000 fits but has only 8 rows behind it,
    // so the loader can't rely on the count alone.
    const Case cases[] = {
        {"empty file", ""},
        {"not a model", "hello\r\nworld\r\n"},
        {"compressed format", replace("Format Text Ver 1.0", "Format Compress Ver 1.0")},
        {"cut inside the vertices", fixture_.substr(0, fixture_.find("50.0000 -50.0000 -50.0000"))},
        {"cut before Eof", fixture_.substr(0, fixture_.find("Eof"))},
        {"more vertices counted than rows", replace("vertex 8 {", "vertex 9 {")},
        {"fewer vertices counted than rows", replace("vertex 8 {", "vertex 7 {")},
        {"more faces counted than rows", replace("face 6 {", "face 7 {")},
        {"fewer faces counted than rows", replace("face 6 {", "face 5 {")},
        {"fewer materials counted than rows", replace("Material 2 {", "Material 1 {")},
        {"more materials counted than rows", replace("Material 2 {", "Material 3 {")},
        {"vertex index out of range", replace("4 V(0 1 2 3)", "4 V(0 1 2 8)")},
        {"negative vertex index", replace("4 V(0 1 2 3)", "4 V(0 -1 2 3)")},
        {"material index out of range", replace("M(1) UV", "M(2) UV")},
        {"absurd vertex count", replace("vertex 8 {", "vertex 2147483647 {")},
        {"large vertex count with few rows", replace("vertex 8 {", "vertex 4000000 {")},
        {"absurd face count", replace("face 6 {", "face 99999999999 {")},
        {"absurd material count", replace("Material 2 {", "Material 1000000 {")},
        {"face of five points", replace("4 V(0 1 2 3)", "5 V(0 1 2 3 4)")},
        {"face with fewer points than counted", replace("4 V(0 1 2 3)", "4 V(0 1 2)")},
        {"vertex that is not a number", replace("-50.0000 50.0000 50.0000", "-50.0000 fifty 50.0000")},
        {"vertex that is not finite", replace("-50.0000 50.0000 50.0000", "-50.0000 inf 50.0000")},
        {"texture name without its closing quote", replace("tex(\"wood.png\")", "tex(\"wood.png)")},
        {"binary vertices", replace("vertex 8 {", "BVertex 8 {")},
        {"object left open", replace("Eof", "Object \"open\" {\r\n\tvisible 15\r\n")},
    };
    const int liveBefore = kit::LiveModelHandles();  // models other tests keep alive
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "models/bad" + std::to_string(n++) + ".mqo";
        Write(name, c.text);
        // The count is taken again before each load, so a case that writes two lines can't make up
        // for one that writes none.
        size_t lines = kit::DebugTextLines().size();
        EXPECT_EQ(LoadModelToHandle(name.c_str()), -1) << c.what;
        EXPECT_EQ(kit::DebugTextLines().size(), lines + 1) << c.what;
    }
    size_t lines = kit::DebugTextLines().size();
    EXPECT_EQ(LoadModelToHandle("models/missing.mqo"), -1);
    EXPECT_EQ(LoadModelToHandle(""), -1);
    // A folder can exist under the name and still not be a model file, so it is refused like a
    // missing one.
    EXPECT_EQ(LoadModelToHandle("models"), -1) << "a folder";
    EXPECT_EQ(kit::DebugTextLines().size(), lines + 3);
    // The last line belongs to the folder case, the latest of the three loads.
    EXPECT_NE(kit::DebugTextLines().back().find("models"), std::string::npos) << "the line names the file";
    EXPECT_EQ(kit::LiveModelHandles(), liveBefore) << "no refused file keeps a handle";
}

}  // namespace
