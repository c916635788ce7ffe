// What each stage background shows over the frames after the first, read back from the kit: the camera
// and fog it leaves set, the sampling, alpha test and material each drawn quad gets, and where the
// drawn quads stand. The small stage files of tests/fixtures/background give the numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundFixture.h"
#include "background/Background01.h"
#include "background/Background02.h"
#include "background/Background03.h"
#include "background/Background04.h"
#include "background/Background05.h"
#include "background/BackgroundEX.h"
#include "background/BackgroundPH.h"
#include "background/ModelRenderer.h"

namespace {

// The corners of one drawn quad in the order of its vertices. Before any turn that is: left and
// right at the larger y, then right and left at the smaller y, as flat() builds them.
struct Corners {
    float p[4][3];
};

// The expected fog: on or off, its colour, and the distances where it begins and where it is full.
struct Fog {
    int enabled, r, g, b;
    float start, end;
};

// Shared checks for the chapter tests. Most take a text naming the frame and tile, because each
// test runs them in a loop and a bare failure would not tell which row it came from.
class BackgroundView : public BackgroundFixture {
  protected:
    static void expectVec(Vec3f got, float x, float y, float z, float tolerance, const std::string& what) {
        EXPECT_NEAR(got.x, x, tolerance) << what;
        EXPECT_NEAR(got.y, y, tolerance) << what;
        EXPECT_NEAR(got.z, z, tolerance) << what;
    }
    static void expectFog(const Fog& want, const std::string& what) {
        // The starting values of -1 match none of the expected fogs, so a value that was never
        // filled in shows up as a failure.
        int r = -1, g = -1, b = -1;
        float start = -1, end = -1;
        ReadFogRgb(&r, &g, &b);
        ReadFogRange(&start, &end);
        EXPECT_EQ(ReadFogEnabled(), want.enabled) << what;
        EXPECT_EQ(r, want.r) << what;
        EXPECT_EQ(g, want.g) << what;
        EXPECT_EQ(b, want.b) << what;
        EXPECT_EQ(start, want.start) << what;
        EXPECT_EQ(end, want.end) << what;
    }
    static void expectClipAndCentre(float nearZ, float farZ, float cx, float cy, const std::string& what) {
        EXPECT_EQ(ReadCameraNear(), nearZ) << what;
        EXPECT_EQ(ReadCameraFar(), farZ) << what;
        EXPECT_EQ(ReadCameraViewCenter().x, cx) << what;
        EXPECT_EQ(ReadCameraViewCenter().y, cy) << what;
    }
    // Compared exactly, alpha included: the colours are set values, not results of a turn or a sum
    // that could be off by a rounding.
    static void expectColour(ColorF4 got, ColorF4 want, const std::string& what) {
        EXPECT_EQ(got.r, want.r) << what << " red";
        EXPECT_EQ(got.g, want.g) << what << " green";
        EXPECT_EQ(got.b, want.b) << what << " blue";
        EXPECT_EQ(got.a, want.a) << what << " alpha";
    }
    static void expectMaterial(const SurfaceMaterial& got, const SurfaceMaterial& want,
                               const std::string& what) {
        expectColour(got.diffuse, want.diffuse, what + ": diffuse");
        expectColour(got.ambient, want.ambient, what + ": ambient");
        expectColour(got.specular, want.specular, what + ": specular");
        expectColour(got.emissive, want.emissive, what + ": emissive");
        EXPECT_EQ(got.power, want.power) << what;
    }
    static void expectCorners(const kit::Draw3DRecord& r, const Corners& want, float tolerance,
                              const std::string& what) {
        // Guards the indexing below. A failed ASSERT leaves only this helper; the calling test
        // runs on with its next check.
        ASSERT_EQ(r.vertices.size(), 4u) << what;
        for (int k = 0; k < 4; k++) {
            expectVec(r.vertices[static_cast<size_t>(k)].pos, want.p[k][0], want.p[k][1], want.p[k][2],
                      tolerance, what + " corner " + std::to_string(k));
        }
    }
    // A quad of the sprites' shape (w x h centred on c, in the z = c.z plane), as drawn without turning.
    static Corners flat(float cx, float cy, float cz, float w, float h) {
        // For example flat(0, 1024, 0, 1024, 1024), the second floor tile of chapter 1 at offset
        // 0, spans x from -512 to 512 and y from 1536 down to 512.
        return {{{cx - w / 2, cy + h / 2, cz},
                 {cx + w / 2, cy + h / 2, cz},
                 {cx + w / 2, cy - h / 2, cz},
                 {cx - w / 2, cy - h / 2, cz}}};
    }
    // What the kit is left with after a background's drawing: one untextured quad drawn after it.
    static kit::Draw3DRecord probe() {
        LitVertex3D v[3] = {};
        const std::uint16_t idx[3] = {0, 1, 2};
        v[1].pos = {1, 0, 0};
        v[2].pos = {0, 1, 0};
        // The old records are dropped here, so a reference to the record list or to one of its
        // entries must not be used after probe(). The tests call it last for each row, and the
        // result is returned as a copy.
        clearRecords();
        DrawIndexedTriangles3D(v, 3, idx, 1, IMAGE_UNTEXTURED, 0);
        EXPECT_EQ(kit::Draw3DRecords().size(), 1u);
        return kit::Draw3DRecords().back();
    }
    static std::string at(int frame) { return "frame " + std::to_string(frame); }

    // The sprites' own material colours, which the backgrounds overwrite one by one.
    static constexpr ColorF4 kAmbient{0.5f, 0.4f, 0.5f, 1.0f};
    // Black with alpha 1, whereas kNone has alpha 0. The two are not interchangeable, since
    // expectColour compares alpha too.
    static constexpr ColorF4 kSpecular{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr ColorF4 kNone{0.0f, 0.0f, 0.0f, 0.0f};
};

// Chapter 1: the file's camera looking at its target, the floors then the woods, bilinear and alpha
// tested above 128, the tiles placed with the position of before each update's 3-unit step.
TEST_F(BackgroundView, Chapter1) {
    Background01 bg;
    struct Row {
        int frame;  // updates run
        float y;    // the tiles' offset that frame
    };
    // The offset is -3 * (frame - 1): frame 342 shows -1023. The next step would give -1026, past
    // one tile of 1024, and the offset starts again at exactly 0, not at -1026 + 1024 = -2. The
    // cycle is therefore 342 frames long.
    const Row rows[] = {{1, 0}, {2, -3}, {3, -6}, {100, -297}, {342, -1023}, {343, 0}, {344, -3}};
    // wood_2: 300 x 400 scaled (2, 1, 1), turned z 0.25, y 1, x 0.5, at (450, -450, -170).
    const Corners turned = {{{266.2137f, -482.3011f, 138.5113f},
                             {580.3171f, -117.5020f, -219.6236f},
                             {633.7863f, -417.6989f, -478.5113f},
                             {319.6829f, -782.4980f, -120.3764f}}};
    const SurfaceMaterial floorMaterial{{0.25f, 0.25f, 0.25f, 1.0f}, kAmbient, kSpecular, kNone, 20.0f};
    const SurfaceMaterial woodMaterial{{0.5f, 0.5f, 0.5f, 1.0f}, kAmbient, kSpecular, kNone, 20.0f};
    int done = 0;
    for (const Row& row : rows) {
        // The same background runs on from row to row and done counts its updates, so the rows
        // must stand in rising order of frames. Row 100 after row 3 runs 97 more updates.
        for (; done < row.frame; done++) bg.update();
        std::string what = at(row.frame);
        expectVec(ReadCameraPosition(), 0, -560, -600, 1e-3f, what + " camera");
        expectVec(ReadCameraTarget(), 0, -140, 0, 1e-3f, what + " target");
        EXPECT_NEAR(ReadCameraAngleT(), 0.0f, 1e-6f) << what;
        expectClipAndCentre(10, 6000, 448, 480, what);
        expectFog({1, 10, 20, 30, 500, 1200}, what);
        clearRecords();
        bg.draw();
        const auto& r = kit::Draw3DRecords();
        // 3 floors and then 40 woods for each of the 3 tiles: 3 + 3 * 40 = 123. The first tile's
        // woods start at record 3 and the second's at 43, which the indices below rely on.
        ASSERT_EQ(r.size(), 123u) << what;
        for (int t = 0; t < 3; t++) {
            const auto& floor = r[static_cast<size_t>(t)];
            // The tiles are stacked along y, 1024 apart, so at frame 2 their centres stand at -3,
            // 1021 and 2045.
            expectCorners(floor, flat(0, 1024.0f * t + row.y, 0, 1024, 1024), 1e-3f, what + " floor");
            EXPECT_EQ(floor.handle, bg.floorImage);
            EXPECT_EQ(floor.trans, 0);
        }
        // wood_0 (no TransFlag): 300 x 400 turned -pi/3 about x, at (-400, -300, -170).
        const Corners tilted = {{{-550, -200 + row.y, -343.2051f},
                                 {-250, -200 + row.y, -343.2051f},
                                 {-250, -400 + row.y, 3.2051f},
                                 {-550, -400 + row.y, 3.2051f}}};
        // Half the height, 200, turned by -pi/3 gives 200 * 0.5 = 100 in y and 200 * 0.8660 =
        // 173.2051 in z. From the centre (-300, -170) the upper edge is at y -200, z -343.2051 and
        // the lower at y -400, z 3.2051.
        expectCorners(r[3], tilted, 1e-3f, what + " wood_0");
        EXPECT_EQ(r[3].trans, 1);
        EXPECT_EQ(r[4].trans, 0) << "wood_1 says 0";
        // The scrolling is added after the turn, so all four corners move by the same amount in y
        // and keep their x and z.
        Corners moved = turned;
        for (auto& p : moved.p) p[1] += row.y;
        expectCorners(r[5], moved, 2e-3f, what + " wood_2");
        EXPECT_EQ(r[43].handle, bg.woodImage) << "the second tile's woods follow the first's";
        // One tile further on than wood_0: its upper edge at -200 becomes -200 + 1024 = 824.
        expectVec(r[43].vertices[0].pos, -550, 824 + row.y, -343.2051f, 1e-3f, what + " tile 1 wood_0");
        expectMaterial(r[0].material, floorMaterial, what + " floor");
        expectMaterial(r[3].material, woodMaterial, what + " wood");
        for (const auto& d : r) {
            // ASSERT stops at the first wrong record; a state lost for the whole drawing would
            // otherwise be reported 123 times.
            ASSERT_EQ(d.filter, 1) << what;
            ASSERT_EQ(d.alphaTestMode, 5) << what;
            ASSERT_EQ(d.alphaTestRef, 128) << what;
            ASSERT_TRUE(d.depthTest && d.depthWrite) << what;
            ASSERT_TRUE(d.fog) << what;
        }
        // Filter and alpha test are global kit state, so the background has to put them back after
        // drawing, or whatever is drawn next in 3D would inherit them.
        kit::Draw3DRecord after = probe();
        EXPECT_EQ(after.filter, 0) << what;
        EXPECT_EQ(after.alphaTestMode, -1) << what;
        EXPECT_EQ(after.alphaTestRef, 0) << what;
    }
}

// Chapter 2: every sprite fully lit in white, the lanterns in (1, 0.2, 0) cycling through textures 6 to
// 9, two units a frame; construction already ran the first update.
TEST_F(BackgroundView, Chapter2) {
    Background02 bg;
    struct Row {
        int frame;  // updates after construction
        float y;
        int lightTexture;
    };
    // The offset is -2 * frame and the lantern's texture 6 + frame % 4. Frame 511 gives -1022 and
    // texture 6 + 3 = 9; frame 512 reaches -1024, a whole tile, and shows 0 with texture 6.
    const Row rows[] = {{1, -2, 7},  {2, -4, 8},      {3, -6, 9}, {4, -8, 6},
                        {5, -10, 7}, {511, -1022, 9}, {512, 0, 6}};
    const SurfaceMaterial white{{1, 1, 1, 1}, kAmbient, kSpecular, {1, 1, 1, 1}, 20.0f};
    // The lantern's colour stands in both diffuse and emissive, as the white of the other sprites
    // does, so both parts have to change together from sprite to sprite.
    const SurfaceMaterial lantern{{1, 0.2f, 0, 1}, kAmbient, kSpecular, {1, 0.2f, 0, 1}, 20.0f};
    int done = 0;
    for (const Row& row : rows) {
        for (; done < row.frame; done++) bg.update();
        std::string what = at(row.frame);
        expectVec(ReadCameraPosition(), 30, -500, -650, 1e-3f, what + " camera");
        expectVec(ReadCameraTarget(), 20, -100, 10, 1e-3f, what + " target");
        EXPECT_NEAR(ReadCameraAngleT(), 0.0f, 1e-6f) << what;
        expectClipAndCentre(5, 7000, 440, 470, what);
        expectFog({1, 40, 60, 90, 450, 1300}, what);
        clearRecords();
        bg.draw();
        const auto& r = kit::Draw3DRecords();
        // Three sprites for each of three tiles, drawn tile by tile as ground, lantern, post.
        // Chapter 1 differs: there all floors come before the first wood.
        ASSERT_EQ(r.size(), 9u) << what;
        for (int t = 0; t < 3; t++) {
            float oy = 1024.0f * t + row.y;
            const auto& ground = r[static_cast<size_t>(3 * t)];
            const auto& light = r[static_cast<size_t>(3 * t + 1)];
            const auto& post = r[static_cast<size_t>(3 * t + 2)];
            std::string tile = what + " tile " + std::to_string(t);
            expectCorners(ground, flat(0, oy, 0, 1024, 1024), 1e-3f, tile + " ground");
            // The lantern has its own place within the tile, 100 to the side and 50 up. At frame 1
            // the second tile's lantern is centred on y 50 + 1024 - 2 = 1072.
            expectCorners(light, flat(100, 50 + oy, -40, 64, 64), 1e-3f, tile + " lantern");
            expectCorners(post, flat(-100, oy, -50, 1, 1), 1e-3f, tile + " post");
            EXPECT_EQ(ground.handle, bg.textures[3]) << tile;
            EXPECT_EQ(light.handle, bg.textures[static_cast<size_t>(row.lightTexture)]) << tile;
            EXPECT_EQ(post.handle, bg.textures[1]) << tile;
            expectMaterial(ground.material, white, tile + " ground");
            expectMaterial(light.material, lantern, tile + " lantern");
            expectMaterial(post.material, white, tile + " post");
        }
        for (const auto& d : r) {
            ASSERT_EQ(d.filter, 1) << what;
            ASSERT_EQ(d.alphaTestMode, -1) << what << ": no alpha test";
            ASSERT_TRUE(d.depthTest && d.depthWrite) << what;
        }
        EXPECT_EQ(probe().filter, 0) << what;
    }
}

// Chapters 3 and 4: sprites at a fifth of the light, models placed per tile, a fixed camera from the
// file (chapter 3's placed by its angles), one unit a frame.
TEST_F(BackgroundView, Chapter3) {
    Background03 bg;
    struct Row {
        int frame;
        float y;
    };
    // The offset is -frame and returns to 0 when a whole tile of 1024 has passed: frame 1023 shows
    // -1023, frame 1024 shows 0.
    const Row rows[] = {{1, -1}, {2, -2}, {500, -500}, {1023, -1023}, {1024, 0}, {1025, -1}};
    const SurfaceMaterial dim{{0.2f, 0.2f, 0.2f, 1}, kAmbient, kSpecular, kNone, 20.0f};
    // Where the six tiles stand in x and y, in the order they are drawn: two columns of three, the
    // second 1024 to the left of the first.
    const float origins[6][2] = {{0, 0}, {0, 1024}, {0, 2048}, {-1024, 0}, {-1024, 1024}, {-1024, 2048}};
    int done = 0;
    for (const Row& row : rows) {
        for (; done < row.frame; done++) bg.update();
        std::string what = at(row.frame);
        expectVec(ReadCameraPosition(), -512, -700, -500, 1e-3f, what + " camera");
        // The angles are compared exactly because they are set as they stand in the file. In the
        // extra chapter they are computed and need a tolerance.
        EXPECT_EQ(ReadCameraAngleV(), 0.7f) << what;
        EXPECT_EQ(ReadCameraAngleH(), -0.2f) << what;
        EXPECT_EQ(ReadCameraAngleT(), 0.15f) << what;
        expectClipAndCentre(20, 8000, 448, 500, what);
        expectFog({1, 90, 70, 50, 600, 2500}, what);
        clearRecords();
        bg.draw();
        std::vector<kit::Draw3DRecord> sprites;
        for (const auto& d : kit::Draw3DRecords()) {
            // The models add records of their own, so only textured triangle draws are kept. The
            // op is turned into a string to compare its text, not its pointer. The records are
            // copied, so they stay valid when probe() clears the list.
            if (std::string(d.op) == "DrawIndexedTriangles3D" && d.handle != -1) sprites.push_back(d);
        }
        ASSERT_EQ(sprites.size(), 6u) << what;
        for (int t = 0; t < 6; t++) {
            std::string tile = what + " tile " + std::to_string(t);
            const auto& early = sprites[static_cast<size_t>(t)];
            // The sprite sits at (5, 6, 7) within its tile. For the fifth tile at frame 2 that
            // gives x 5 - 1024 = -1019 and y 6 + 1024 - 2 = 1028.
            expectCorners(early, flat(5 + origins[t][0], 6 + origins[t][1] + row.y, 7, 1, 1), 1e-3f, tile);
            EXPECT_EQ(early.handle, bg.textures[1]) << tile;
            expectMaterial(early.material, dim, tile);
            EXPECT_EQ(early.filter, 1) << tile;
            // The cast yields null if the second renderer is not a model, which the ASSERT catches
            // before it is used. The model's place is read from the kit's model info, not from the
            // drawn records.
            auto* rockB = dynamic_cast<ModelRenderer*>(bg.tiles[static_cast<size_t>(t)]->renderers[1]);
            ASSERT_NE(rockB, nullptr);
            kit::ModelInfo info;
            ASSERT_TRUE(kit::ReadModelInfo(rockB->getModel(), info));
            expectVec(info.position, 30 + origins[t][0], 40 + origins[t][1] + row.y, 0, 1e-3f,
                      tile + " model");
        }
        EXPECT_EQ(probe().filter, 0) << what;
    }
}

TEST_F(BackgroundView, Chapter4) {
    Background04 bg;
    struct Row {
        int frame;
        float y;
    };
    // The offset is -frame down to -1223; frame 1224 moves it back by one tile, -1224 + 1024 =
    // -200. From then on it repeats every 1024 frames, so frame 2248 shows -200 again. Only the
    // first run starts near 0.
    const Row rows[] = {{1, -1},      {2, -2},       {1223, -1223}, {1224, -200},
                        {1225, -201}, {2247, -1223}, {2248, -200}};
    const SurfaceMaterial dim{{0.2f, 0.2f, 0.2f, 1}, kAmbient, kSpecular, kNone, 20.0f};
    int done = 0;
    for (const Row& row : rows) {
        for (; done < row.frame; done++) bg.update();
        std::string what = at(row.frame);
        expectVec(ReadCameraPosition(), 0, -600, -550, 1e-3f, what + " camera");
        expectVec(ReadCameraTarget(), 0, -100, 50, 1e-3f, what + " target");
        EXPECT_NEAR(ReadCameraAngleT(), 0.0f, 1e-6f) << what;
        expectClipAndCentre(12, 5000, 452, 476, what);
        expectFog({1, 120, 30, 200, 300, 900}, what);
        clearRecords();
        bg.draw();
        const auto& r = kit::Draw3DRecords();
        ASSERT_EQ(r.size(), 4u) << what;
        for (int t = 0; t < 4; t++) {
            std::string tile = what + " tile " + std::to_string(t);
            const auto& floor = r[static_cast<size_t>(t)];
            // The tiles start 200 lower than in chapter 1. Right after the wrap the first one is
            // centred on -200 - 200 = -400.
            expectCorners(floor, flat(0, -200 + 1024.0f * t + row.y, 0, 1024, 1024), 1e-3f, tile);
            EXPECT_EQ(floor.handle, bg.textures[0]) << tile;
            expectMaterial(floor.material, dim, tile);
            EXPECT_EQ(floor.filter, 1) << tile;
        }
        EXPECT_EQ(probe().filter, 0) << what;
    }
}

// The extra chapter: the camera on its looping path with swaying pitch, yaw and roll (counter = frame),
// the field painted in the fog colour first, eight units a frame.
TEST_F(BackgroundView, ExtraChapter) {
    BackgroundEX bg;
    struct Row {
        int frame;  // updates after construction: the counter of the last one
        float cameraY, cameraZ, v, h, t;
        // The offset is -8 * frame with whole tiles of 1024 added back: frame 450 gives -3600 + 3
        // * 1024 = -528, and frame 2199 gives -17592 + 16 * 1024 = -1208.
        float y;
    };
    // File camera (10, -1060, -700), angles (0.9, 0.1, -0.05).
    const Row rows[] = {
        {1, -451.096466f, -445.766418f, 0.931854546f, 0.100666836f, -0.0496758781f, -8},
        {2, -451.284729f, -446.078949f, 0.932293117f, 0.101333477f, -0.0493517742f, -16},
        {60, -463.644226f, -465.206116f, 0.954762518f, 0.133439466f, -0.0311554223f, -480},
        {450, -583.788757f, -603.11438f, 0.931415915f, 0.1383885f, -0.0548523739f, -528},
        {1000, -649.304749f, -583.070435f, 0.962354541f, 0.0624514148f, -0.0137868831f, -832},
        {2199, -502.727264f, -482.655273f, 0.910888135f, 0.0862907842f, -0.0577400997f, -1208},
    };
    const SurfaceMaterial dim{{0.2f, 0.2f, 0.2f, 1}, kAmbient, kSpecular, kNone, 20.0f};
    int done = 0;
    for (const Row& row : rows) {
        for (; done < row.frame; done++) bg.update();
        std::string what = at(row.frame);
        // Only y and z follow the path; x keeps the file's 10 on every frame. The angles below get
        // a far tighter tolerance, since they are small numbers while the positions run to several
        // hundred.
        expectVec(ReadCameraPosition(), 10, row.cameraY, row.cameraZ, 2e-3f, what + " camera");
        EXPECT_NEAR(ReadCameraAngleV(), row.v, 2e-7f) << what << " pitch";
        EXPECT_NEAR(ReadCameraAngleH(), row.h, 2e-7f) << what << " yaw";
        EXPECT_NEAR(ReadCameraAngleT(), row.t, 2e-7f) << what << " roll";
        expectClipAndCentre(10, 6000, 448, 480, what);
        expectFog({1, 14, 16, 46, 700, 1900}, what);
        clearRecords();
        bg.draw();
        // 2D and 3D calls are recorded in separate lists. The backdrop has to be the first 2D
        // call, or it would cover what was painted before it. Its colour equals the fog's, so
        // tiles fading out in the distance blend into it.
        const auto& flat2D = kit::DrawRecords();
        ASSERT_FALSE(flat2D.empty());
        EXPECT_STREQ(flat2D[0].op, "DrawRectShape") << what;
        EXPECT_EQ(flat2D[0].color, PackColor(14, 16, 46)) << what << ": the backdrop is the fog colour";
        EXPECT_EQ(flat2D[0].x, 0.0f);
        EXPECT_EQ(flat2D[0].y, 0.0f);
        const auto& r = kit::Draw3DRecords();
        ASSERT_EQ(r.size(), 5u) << what;
        for (int t = 0; t < 5; t++) {
            std::string tile = what + " tile " + std::to_string(t);
            // At frame 1 the first of the five tiles is centred on y -200 - 8 = -208 and the last
            // on -200 + 4096 - 8 = 3888.
            expectCorners(r[static_cast<size_t>(t)], flat(0, -200 + 1024.0f * t + row.y, 300, 1, 1), 1e-3f,
                          tile);
            EXPECT_EQ(r[static_cast<size_t>(t)].handle, bg.textures[0]) << tile;
            expectMaterial(r[static_cast<size_t>(t)].material, dim, tile);
            EXPECT_EQ(r[static_cast<size_t>(t)].filter, 1) << tile;
        }
        EXPECT_EQ(probe().filter, 0) << what;
    }
}

// The corridor of chapter 5 and of the further chapter: the tube turned by -pi/5 about x and moved to
// (0, 5, -50), flowing 0.1 a frame, lit by its emissive white into black fog from 0 to 300, bilinear.
TEST_F(BackgroundView, Corridors) {
    struct Row {
        int frame;
        size_t record;  // 0: left wall, index -1; 9: floor, index 0; 18: right wall, index 1
        Corners corners;
    };
    // Each panel is 40 long, so 0.1 a frame moves it by exactly one panel in the 400 updates
    // between frames 1 and 401: floor index 0 then stands where index -1 stood. Left wall index -1
    // has instead gone ahead by 8 panels less that one, 280 units, which in y is 7 * 23.5114 =
    // 164.58, from -2.3898 to 162.19.
    const Row rows[] = {
        {1,
         0,
         {{{-20, -2.3898f, -94.1973f},
           {-20, 21.1216f, -61.8366f},
           {-20, -11.2391f, -38.3252f},
           {-20, -34.7505f, -70.6859f}}}},
        {1,
         9,
         {{{-20, -11.2391f, -38.3252f},
           {-20, 12.2723f, -5.9645f},
           {20, 12.2723f, -5.9645f},
           {20, -11.2391f, -38.3252f}}}},
        {1,
         18,
         {{{20, 44.6330f, -29.4759f},
           {20, 68.1444f, 2.8848f},
           {20, 35.7837f, 26.3962f},
           {20, 12.2723f, -5.9645f}}}},
        {60,
         0,
         {{{-20, -5.8577f, -98.9704f},
           {-20, 17.6536f, -66.6098f},
           {-20, -14.7070f, -43.0984f},
           {-20, -38.2184f, -75.4590f}}}},
        {60,
         9,
         {{{-20, -14.7070f, -43.0984f},
           {-20, 8.8044f, -10.7376f},
           {20, 8.8044f, -10.7376f},
           {20, -14.7070f, -43.0984f}}}},
        {60,
         18,
         {{{20, 41.1651f, -34.2491f},
           {20, 64.6765f, -1.8884f},
           {20, 32.3158f, 21.6230f},
           {20, 8.8044f, -10.7376f}}}},
        // Index -1 has gone round to the far end.
        {401,
         0,
         {{{-20, 162.1904f, 132.3280f},
           {-20, 185.7014f, 164.6882f},
           {-20, 153.3408f, 188.1996f},
           {-20, 129.8297f, 155.8394f}}}},
        {401,
         9,
         {{{-20, -34.7505f, -70.6858f},
           {-20, -11.2391f, -38.3252f},
           {20, -11.2391f, -38.3252f},
           {20, -34.7505f, -70.6858f}}}},
        {401,
         18,
         {{{20, 21.1216f, -61.8366f},
           {20, 44.6333f, -29.4754f},
           {20, 12.2727f, -5.9640f},
           {20, -11.2391f, -38.3252f}}}},
    };
    // With diffuse black and emissive white no light in the scene changes the panels; apart from
    // the texture only the fog darkens them.
    const SurfaceMaterial glow{{0, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 0}, 20.0f};
    // Both backgrounds must give the same numbers: 4 picks Background05 and 6 picks BackgroundPH.
    for (int chapter : {4, 6}) {
        std::unique_ptr<Background> bg;
        // Borrowed from the background, which bg owns, so it must not be used after bg.reset(). It
        // is taken from the concrete type before the pointer is stored as a plain Background.
        Corridor* corridor = nullptr;
        if (chapter == 4) {
            auto* b = new Background05();
            corridor = b->corridor;
            bg.reset(b);
        } else {
            auto* b = new BackgroundPH();
            corridor = b->corridor;
            bg.reset(b);
        }
        int done = 0;
        for (const Row& row : rows) {
            for (; done < row.frame; done++) bg->update();
            std::string what = "chapter " + std::to_string(chapter) + " " + at(row.frame);
            expectVec(ReadCameraPosition(), 0, 0, -100, 1e-4f, what + " camera");
            expectVec(ReadCameraTarget(), 0, 0, 0, 1e-4f, what + " target");
            EXPECT_NEAR(ReadCameraAngleV(), 0.0f, 1e-6f) << what;
            EXPECT_NEAR(ReadCameraAngleH(), 0.0f, 1e-6f) << what;
            EXPECT_NEAR(ReadCameraAngleT(), 0.0f, 1e-6f) << what;
            expectClipAndCentre(1, 10000, 448, 480, what);
            expectFog({1, 0, 0, 0, 0, 300}, what);
            clearRecords();
            bg->draw();
            const auto& r = kit::Draw3DRecords();
            // Three drawn sides of 8 panels each: records 0 to 7 are the left wall, 8 to 15 the
            // floor and 16 to 23 the right wall. Within a side the index runs from -1 to 6, so
            // record 18 is index 1.
            ASSERT_EQ(r.size(), 24u) << what << ": the ceiling draws nothing";
            expectCorners(r[row.record], row.corners, 2e-3f, what + " panel " + std::to_string(row.record));
            for (size_t i = 0; i < r.size(); i++) {
                std::string panel = what + " panel " + std::to_string(i);
                // Dividing the record by 8 gives its side, and each side has its own entry in
                // images: record 9 is on side 1, the floor.
                EXPECT_EQ(r[i].handle, corridor->images[i / 8]) << panel;
                EXPECT_EQ(r[i].trans, 1) << panel;
                EXPECT_EQ(r[i].filter, 1) << panel;
                expectMaterial(r[i].material, glow, panel);
            }
            EXPECT_NE(corridor->images[0], corridor->images[1]) << "doors and floor";
            EXPECT_EQ(probe().filter, 0) << what;
        }
        // A shake moves the drawn tube by the background's offset (already a tenth of the request's).
        bg->shakeX = 0.7f;
        bg->shakeY = 1.3f;
        bg->shakeZ = 1.9f;
        clearRecords();
        bg->draw();
        // No update runs in between, so this is the floor panel of the frame 401 row plus the
        // offset: x -20 + 0.7 = -19.3, y -34.7505 + 1.3 = -33.4505, z -70.6858 + 1.9 = -68.7858.
        const Corners shaken = {{{-19.3f, -33.4505f, -68.7858f},
                                 {-19.3f, -9.9391f, -36.4252f},
                                 {20.7f, -9.9391f, -36.4252f},
                                 {20.7f, -33.4505f, -68.7858f}}};
        expectCorners(kit::Draw3DRecords()[9], shaken, 2e-3f,
                      "chapter " + std::to_string(chapter) + " shaken");
        // A request of amplitude 20 moves the tube by a tenth of its whole-unit offset on every axis.
        bg->addShake(180, 20.0f, 20.0f, 20.0f);
        // The largest offset seen on each axis. Without it the checks in the loop would also pass
        // for a shake that never moves anything.
        float most[3] = {0, 0, 0};
        // 60 updates stay well within the 180 asked for, so the shake is still running at the end
        // of the loop.
        for (int u = 0; u < 60; u++) {
            bg->update();
            const float offset[3] = {bg->shakeX, bg->shakeY, bg->shakeZ};
            for (int axis = 0; axis < 3; axis++) {
                // The whole-unit offset stays below the amplitude of 20, so at most 19, and a
                // tenth of that is 1.9.
                ASSERT_LE(offset[axis], 1.9f + 1e-6f) << "chapter " << chapter << " axis " << axis;
                // Ten times the offset must be a whole number: 1.3 passes as 13, while 1.35 would
                // fail as 13.5.
                ASSERT_NEAR(offset[axis] * 10.0f, std::round(offset[axis] * 10.0f), 1e-4f) << axis;
                most[axis] = std::max(most[axis], offset[axis]);
            }
        }
        for (float m : most) EXPECT_GT(m, 1.0f) << "chapter " << chapter;
        // Destroys the background and with it the corridor; the fog is read right after to see
        // what that leaves behind.
        bg.reset();
        EXPECT_EQ(ReadFogEnabled(), 0) << "chapter " << chapter << ": fog goes off with the corridor";
        EnableFog(1);
    }
}

}  // namespace
