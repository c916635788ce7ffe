// What the select screens put on the screen, read from the recorded draw calls: the black overlay frame by
// frame (fade-in, decision, cancellation, and the return from the screen above), where each entry picture
// stands, which entries a saved progress opens, and the spell-card table's columns and cursor glide.
#include <functional>
#include <memory>

#include "app/SceneId.h"
#include "app/SpellNameTable.h"
#include "menu/ChapterSelectScene.h"
#include "menu/ConfigScene.h"
#include "menu/LevelSelectScene.h"
#include "menu/LevelSelectSceneEX.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"
#include "menu/PracticeSelectScene.h"
#include "menu/ShoSelectScene.h"
#include "menu/SpellPracticeScene.h"

namespace {

constexpr int NONE = -1;  // no overlay drawn

class SelectScreenPicture : public MenuTest {
  protected:
    // The scene's picture of this frame, recorded.
    static void drawRecorded(Scene& scene) {
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
        scene.draw();
        kit::SetDrawRecording(false);
    }
    // The strength of the black full-screen overlay in the last recorded picture, NONE without one.
    static int overlay() {
        int alpha = NONE;
        for (const kit::DrawRecord& r : kit::DrawRecords()) {
            if (std::string(r.op) == "DrawRectShape" && r.x == 0 && r.y == 0 && r.color == PackColor(0, 0, 0))
                alpha = r.blendMode == BLEND_ALPHA ? r.blendStrength : 255;
        }
        return alpha;
    }
    // The entry pictures of the last recorded picture: everything drawn with DrawImageAt off the origin.
    struct Placed {
        float x, y;
        int tint;
    };
    static std::vector<Placed> placed() {
        std::vector<Placed> out;
        for (const kit::DrawRecord& r : kit::DrawRecords()) {
            if (std::string(r.op) == "DrawImageAt" && (r.x != 0 || r.y != 0))
                out.push_back({r.x, r.y, r.tintR});
        }
        return out;
    }
};

std::string join(const std::vector<int>& v) {
    std::string out;
    for (int i : v) out += std::to_string(i) + " ";
    return out;
}

// One screen: how to make it, the frame that decides or backs out (one update), and what follows.
struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<Scene>(ISceneChangedListener*)> make;
    std::function<void()> allow;  // the saved state that lets the decision through
    std::function<void(Scene&)> decide, cancel;
    int decideWait, cancelWait;
    int afterDecision;  // the overlay of the next picture once the screen is the top again; -2: it is gone
};

template <class T>
std::function<std::unique_ptr<Scene>(ISceneChangedListener*)> maker(int stage = -1) {
    return [stage](ISceneChangedListener* l) -> std::unique_ptr<Scene> {
        GameScenePrm prm(stage < 0 ? 0 : stage, 0);
        auto scene = std::make_unique<T>(l, stage < 0 ? nullptr : &prm);
        scene->initialize();
        return scene;
    };
}

void pressFrame(Scene& scene, int button) {
    Pad::getInstance().update(1 << Pad::getInstance().getKeyConfig()[button]);
    scene.update();
}

TEST_F(SelectScreenPicture, TheOverlayFrameByFrameOnEveryScreen) {
    auto shot = [](Scene& s) { pressFrame(s, PadButton::Shot); };
    auto bomb = [](Scene& s) { pressFrame(s, PadButton::Bomb); };
    auto configLeave = [](Scene& s) {
        for (int i = 0; i < 5; i++) {
            pressFrame(s, PadButton::Down);
            Pad::getInstance().update(0);
            s.update();
        }
        Pad::getInstance().update(0);
        kit::InjectKey(KEY_X, true);
        s.update();
        kit::InjectKey(KEY_X, false);
    };
    const ScreenCase cases[] = {
        {"title menu", maker<MenuScene>(), [] {}, shot, nullptr, 32, 0, 255},
        {"part select", maker<ShoSelectScene>(), [] {}, shot, bomb, 32, 16, 255},
        {"difficulty 1", maker<LevelSelectScene>(0), [] {}, shot, bomb, 64, 32, -2},
        {"difficulty 2", maker<LevelSelectSceneEX>(5),
         [] { SavedData::getInstance().chapterCleared[1][4] = 1; }, shot, bomb, 64, 32, -2},
        {"chapter practice", maker<PracticeSelectScene>(), [] {}, shot, bomb, 64, 32, NONE},
        {"spell practice", maker<SpellPracticeScene>(),
         [] { SavedBarrageData::getInstance().set(spellNameTable[0][0], Tried, 1, 1); }, shot, bomb, 64, 32,
         NONE},
        {"key configuration", maker<ConfigScene>(), [] {}, nullptr, configLeave, 0, 32, 0},
    };
    // The fade-in: 255 - 8 per frame from the picture drawn before the first update.
    const int fadeIn[][2] = {{0, 255}, {1, 247}, {2, 239}, {16, 127}, {31, 7}, {32, NONE}, {40, NONE}};
    // Decision and cancellation: frame 1 is the frame of the press; 16 per frame past the 16th, at most 255.
    const int darken[][2] = {{1, NONE}, {2, NONE}, {16, NONE}, {17, 16},  {18, 32},  {20, 64},
                             {24, 128}, {31, 240}, {32, 255},  {40, 255}, {48, 255}, {63, 255}};
    for (const ScreenCase& c : cases) {
        for (int which = 0; which < 2; which++) {
            const auto& act = which == 0 ? c.decide : c.cancel;
            const int wait = which == 0 ? c.decideWait : c.cancelWait;
            if (!act) continue;
            SCOPED_TRACE(std::string(c.name) + (which == 0 ? " decision" : " cancellation"));
            resetState();
            listener.requests.clear();
            c.allow();
            auto scene = c.make(&listener);
            std::vector<int> seen(41, -9);
            drawRecorded(*scene);
            seen[0] = overlay();
            for (int f = 1; f <= 40; f++) {
                step(*scene);
                drawRecorded(*scene);
                seen[f] = overlay();
            }
            for (const auto& row : fadeIn) EXPECT_EQ(seen[row[0]], row[1]) << "fade-in frame " << row[0];

            act(*scene);
            std::vector<int> dark(1, -9);
            while (listener.requests.empty() && dark.size() < 100) {
                drawRecorded(*scene);
                dark.push_back(overlay());
                step(*scene);
            }
            ASSERT_EQ(listener.requests.size(), 1u);
            EXPECT_EQ(static_cast<int>(dark.size()), wait)
                << "the request on the wait's frame: " << join(dark);
            for (const auto& row : darken) {
                if (row[0] >= wait) continue;
                EXPECT_EQ(dark[row[0]], row[1]) << "frame " << row[0] << ": " << join(dark);
            }
            if (which == 0 && c.afterDecision != -2) {
                // Back on top: the title menu and the part select fade in from black again; the practice
                // selects do not.
                drawRecorded(*scene);
                EXPECT_EQ(overlay(), c.afterDecision);
                step(*scene);
                drawRecorded(*scene);
                EXPECT_EQ(overlay(), c.afterDecision == NONE ? NONE : 247);
            }
        }
    }
}

TEST_F(SelectScreenPicture, EntryPicturesStandWhereEachScreenPlacesThem) {
    // Settled pictures (64 frames on): the idle shake of -4 applies to every entry not moved onto; the
    // entry under the cursor is drawn untinted, the others tinted 64.
    const int lit = 255, dim = 64;
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Scene>(ISceneChangedListener*)> make;
        std::vector<Placed> want;
    };
    const Case cases[] = {
        {"title menu",
         maker<MenuScene>(),
         {{26, 45, lit},
          {26, 81, dim},
          {26, 117, dim},
          {26, 153, dim},
          {26, 189, dim},
          {26, 225, dim},
          {26, 261, dim},
          {26, 297, dim},
          {26, 333, dim},
          {26, 369, dim}}},
        // 500 x 200 tiles centred on (640, 240 + 240 i); the 240 x 60 help picture on (300, 900).
        {"part select",
         maker<ShoSelectScene>(),
         {{386, 140, lit}, {386, 380, dim}, {386, 620, dim}, {176, 870, dim}}},
        // 513 x 188 tiles centred on (640, 229), (640, 459), (640, 689); Normal chosen.
        {"difficulty 1", maker<LevelSelectScene>(0), {{380, 135, dim}, {380, 365, lit}, {380, 595, dim}}},
        {"difficulty 2", maker<LevelSelectSceneEX>(5), {{380, 135, dim}, {380, 365, lit}}},
        // 239 x 100 chapters on (640, 217 + 131 c); 120 x 40 level icons on (400, 50), (640, 50), (880, 50).
        {"chapter practice",
         maker<PracticeSelectScene>(),
         {{517, 167, lit},
          {517, 298, dim},
          {517, 429, dim},
          {517, 560, dim},
          {517, 691, dim},
          {336, 30, dim},
          {576, 30, lit},
          {816, 30, dim}}},
        // The 437 x 40 heading with its top-left corner at (640 - 218, 350); the choices centred on (640,
        // 450) and (640, 510), continue chosen.
        {"continue choice",
         maker<ChapterSelectScene>(0),
         {{422, 350, lit}, {418, 430, lit}, {418, 490, dim}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = c.make(&listener);
        for (int f = 0; f < 70; f++) step(*scene);
        drawRecorded(*scene);
        const std::vector<Placed> got = placed();
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].x, c.want[i].x) << i;
            EXPECT_EQ(got[i].y, c.want[i].y) << i;
            EXPECT_EQ(got[i].tint, c.want[i].tint) << i;
        }
    }
}

TEST_F(SelectScreenPicture, ChapterPracticeEntriesSlideInAgainAfterPlay) {
    PracticeSelectScene scene(&listener, nullptr);
    for (int f = 0; f < 70; f++) step(scene);
    press(scene, PadButton::Right);  // Hard
    step(scene, {PadButton::Shot});
    idleUntilRequest(scene);
    ASSERT_EQ(listener.requests.size(), 1u);
    // Back on top: the chosen chapter and icon, and every entry, start their 64-frame slide-in and fade.
    struct Row {
        int frames;  // updates since the return
        float dx;    // slide-in offset, with the idle shake of -4
        int alpha;   // NONE: opaque
    };
    const Row rows[] = {{0, 46, 0}, {1, 44, 4}, {30, 10, 120}, {60, -4, 240}, {63, -4, 252}, {64, -4, NONE}};
    int at = 0;
    for (const Row& r : rows) {
        while (at < r.frames) {
            step(scene);
            at++;
        }
        drawRecorded(scene);
        const std::vector<kit::DrawRecord> records = [] {
            std::vector<kit::DrawRecord> out;
            for (const auto& rec : kit::DrawRecords())
                if (std::string(rec.op) == "DrawImageAt" && (rec.x != 0 || rec.y != 0)) out.push_back(rec);
            return out;
        }();
        ASSERT_EQ(records.size(), 8u) << r.frames;
        EXPECT_EQ(records[0].x, 521 + r.dx) << r.frames;  // chapter 0
        EXPECT_EQ(records[7].x, 820 + r.dx) << r.frames;  // the Hard icon
        EXPECT_EQ(records[7].tintR, 255) << "chosen";
        EXPECT_EQ(records[6].tintR, 64);
        for (const auto& rec : records) {
            EXPECT_EQ(rec.blendMode, r.alpha == NONE ? BLEND_NONE : BLEND_ALPHA) << r.frames;
            if (r.alpha != NONE) {
                EXPECT_EQ(rec.blendStrength, r.alpha) << r.frames;
            }
        }
    }
}

// Which entries a saved progress opens: the part select, the Normal entry of the later parts' difficulty
// selects, and the chapters of the chapter practice per level.
TEST_F(SelectScreenPicture, UnlockRulesPerSavedProgress) {
    struct Flag {
        int level, chapter;
    };
    enum Screen { PART, LATER_NORMAL, PRACTICE };
    struct Case {
        std::vector<Flag> cleared;
        Screen screen;
        int a, b;  // PART: the part (1, 2); LATER_NORMAL: the start stage (5, 6); PRACTICE: chapter, level
        bool open;
    };
    const Case cases[] = {
        {{}, PART, 0, 0, true},
        {{}, PART, 1, 0, false},
        {{{0, 3}}, PART, 1, 0, false},
        {{{0, 4}}, PART, 1, 0, true},  // the last main chapter cleared on any level
        {{{1, 4}}, PART, 1, 0, true},
        {{{2, 4}}, PART, 1, 0, true},
        {{{2, 4}}, PART, 2, 0, false},
        {{{0, 5}}, PART, 2, 0, true},  // the extra chapter cleared on Easy or Normal
        {{{1, 5}}, PART, 2, 0, true},
        {{{1, 6}}, PART, 2, 0, false},
        {{}, LATER_NORMAL, 5, 0, false},
        {{{0, 4}}, LATER_NORMAL, 5, 0, false},  // part 1 on Easy is not enough for Normal of part 2
        {{{1, 4}}, LATER_NORMAL, 5, 0, true},
        {{{2, 4}}, LATER_NORMAL, 5, 0, true},
        {{{1, 3}, {2, 3}}, LATER_NORMAL, 5, 0, false},
        {{{0, 5}}, LATER_NORMAL, 6, 0, false},  // part 2 on Easy is not enough for Normal of part 3
        {{{1, 5}}, LATER_NORMAL, 6, 0, true},
        {{{1, 4}, {2, 4}}, LATER_NORMAL, 6, 0, false},
        {{}, PRACTICE, 0, 0, true},
        {{}, PRACTICE, 0, 2, true},
        {{}, PRACTICE, 1, 0, false},
        {{{0, 0}}, PRACTICE, 1, 0, true},
        {{{0, 0}}, PRACTICE, 1, 1, false},  // cleared on Easy opens nothing on Normal
        {{{1, 0}}, PRACTICE, 1, 2, false},
        {{{2, 0}}, PRACTICE, 1, 2, true},
        {{{2, 0}}, PRACTICE, 2, 2, false},
        {{{1, 3}}, PRACTICE, 4, 1, true},
        {{{1, 3}}, PRACTICE, 3, 1, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n++));
        resetState();
        listener.requests.clear();
        for (const Flag& f : c.cleared) SavedData::getInstance().chapterCleared[f.level][f.chapter] = 1;
        bool decided = false;
        if (c.screen == PART) {
            ShoSelectScene scene(&listener, nullptr);
            for (int i = 0; i < c.a; i++) press(scene, PadButton::Down);
            step(scene, {PadButton::Shot});
            decided = scene.getScreen().decided;
        } else if (c.screen == LATER_NORMAL) {
            GameScenePrm prm(c.a, 0);
            LevelSelectSceneEX scene(&listener, &prm);
            scene.initialize();
            ASSERT_EQ(scene.getCursor(), 1);
            step(scene, {PadButton::Shot});
            decided = scene.getScreen().decided;
            // Easy is always open.
            LevelSelectSceneEX easy(&listener, &prm);
            easy.initialize();
            press(easy, PadButton::Down);
            ASSERT_EQ(easy.getCursor(), 0);
            step(easy, {PadButton::Shot});
            EXPECT_TRUE(easy.getScreen().decided);
        } else {
            PracticeSelectScene scene(&listener, nullptr);
            for (int i = 0; i < c.a; i++) press(scene, PadButton::Down);
            for (int i = 0; i < 3 && scene.getLevel() != c.b; i++) press(scene, PadButton::Right);
            ASSERT_EQ(scene.getLevel(), c.b);
            step(scene, {PadButton::Shot});
            decided = scene.getScreen().decided;
        }
        EXPECT_EQ(decided, c.open);
        EXPECT_EQ(messages().empty(), c.open);
    }
}

class SpellPracticePicture : public SelectScreenPicture {
  protected:
    void SetUp() override {
        SelectScreenPicture::SetUp();
        scene.emplace(&listener, nullptr);
        for (int f = 0; f < 130; f++) step(*scene);  // the frame has settled on row 0, Normal
    }
    void TearDown() override {
        scene.reset();
        SelectScreenPicture::TearDown();
    }
    void move(std::initializer_list<int> down) {
        step(*scene, down);
        step(*scene);
    }
    // The cursor frame's corner in the last recorded picture (its left bar starts 2 left of x, its top bar
    // 2 above y).
    static std::pair<float, float> frameCorner() {
        float x = -999, y = -999;
        for (const kit::DrawRecord& r : kit::DrawRecords()) {
            if (std::string(r.op) != "DrawRectShape" || r.color != PackColor(255, 0, 0)) continue;
            if (r.y == 0 && x == -999) x = r.x + 2;
            if (r.x == 0 && y == -999) y = r.y + 2;
        }
        return {x, y};
    }
    std::optional<SpellPracticeScene> scene;
};

TEST_F(SpellPracticePicture, ColumnsPerPageIconsAndTheCursorAcrossThem) {
    using B = std::initializer_list<int>;
    const B right{PadButton::Right}, left{PadButton::Left};
    // Per page: the level icons drawn (centres at 600 + 202 c, 150), and the column after Right and after
    // Left from each column of row 0.
    struct Page {
        int icons;
        int right[3], left[3];  // -1: no such column
    };
    const Page main{3, {1, 2, 0}, {2, 0, 1}};
    const Page lastTwo{2, {1, 0, -1}, {1, 0, -1}};
    const Page pages[7] = {main, main, main, main, main, lastTwo, lastTwo};
    for (int p = 0; p < 7; p++) {
        SCOPED_TRACE("page " + std::to_string(p));
        ASSERT_EQ(scene->getPage(), p);
        drawRecorded(*scene);
        std::vector<float> iconsAt;
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawImageRotated") {
                EXPECT_EQ(r.y, 150);
                iconsAt.push_back(r.x);
            }
        std::vector<float> want;
        for (int c = 0; c < pages[p].icons; c++) want.push_back(600.0f + 202 * c);
        EXPECT_EQ(iconsAt, want);
        // The heading names the page.
        std::string heading;
        for (const auto& r : kit::DrawRecords())
            if (r.x == 500 && r.y == 20) heading = r.text;
        EXPECT_EQ(heading, p == 6 ? std::string("最終章") : "第" + std::to_string(p + 1) + "章");
        for (int c = 0; c < 3; c++) {
            if (pages[p].right[c] < 0) continue;
            // Put the cursor on column c of row 0.
            for (int i = 0; i < 3 && scene->getCursor() != c; i++) move(right);
            ASSERT_EQ(scene->getCursor(), c);
            move(right);
            EXPECT_EQ(scene->getCursor(), pages[p].right[c]) << "right from column " << c;
            for (int i = 0; i < 3 && scene->getCursor() != c; i++) move(right);
            move(left);
            EXPECT_EQ(scene->getCursor(), pages[p].left[c]) << "left from column " << c;
        }
        // The frame has followed the cursor after its glide.
        for (int f = 0; f < 40; f++) step(*scene);
        drawRecorded(*scene);
        EXPECT_EQ(frameCorner(), std::make_pair(500.0f + 202 * (scene->getCursor() % 3), 188.0f));
        // Next page; Hard on the main pages becomes Normal on the last two.
        for (int i = 0; i < 3 && scene->getCursor() != 2 && p < 5; i++) move(right);
        move({PadButton::Slow, PadButton::Right});
        for (int f = 0; f < 40; f++) step(*scene);
        if (p == 4) {
            EXPECT_EQ(scene->getCursor(), 1) << "Hard is not offered on the next page";
        }
    }
    EXPECT_EQ(scene->getPage(), 0);
}

TEST_F(SpellPracticePicture, TheCursorFrameAndThePagesGlideByTheirSteps) {
    // The frame: step d * d / 1000 + 3 towards the target, snapping once the step reaches it.
    struct Glide {
        std::initializer_list<int> buttons;
        bool horizontal;
        std::vector<int> track;  // the frame's x or y drawn after each update from the press on
    };
    const Glide glides[] = {
        {{PadButton::Right}, true, {745, 773, 793, 808, 820, 830, 839, 846, 852, 858, 863, 868,
                                    872, 876, 880, 883, 887, 890, 893, 896, 899, 902, 904, 904}},
        {{PadButton::Right},  // Hard to Easy: the long way back
         true,
         {737, 678, 643, 619, 602, 589, 578, 568, 561, 554, 548, 543, 538,
          533, 529, 525, 522, 518, 515, 512, 508, 505, 502, 500, 500}},
        {{PadButton::Down}, false, {191, 195, 198, 201, 205, 208, 211, 214, 215, 215}},
    };
    for (const Glide& g : glides) {
        std::vector<int> track;
        pad(g.buttons);
        scene->update();
        for (size_t i = 0; i < g.track.size(); i++) {
            drawRecorded(*scene);
            auto corner = frameCorner();
            track.push_back(static_cast<int>(g.horizontal ? corner.first : corner.second));
            step(*scene);
        }
        EXPECT_EQ(track, g.track);
    }
    // A page turn: every cell glides 1280 to the left with step d * d / 1000 * 0.3 + 10.
    const std::vector<int> cellTrack = {-1,   -193, -306, -383, -440, -485, -521, -551,
                                        -577, -599, -619, -637, -653, -667, -681, -694,
                                        -706, -718, -729, -740, -750, -761, -771, -780};
    const int firstCell = static_cast<const BaseEffectItem&>(*scene->getItems()[0]).image;
    pad({PadButton::Slow, PadButton::Right});
    scene->update();
    std::vector<int> track;
    for (size_t i = 0; i < cellTrack.size(); i++) {
        drawRecorded(*scene);
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawImageAt" && r.handle == firstCell) {
                track.push_back(static_cast<int>(r.x));
                EXPECT_EQ(r.y, 188);
            }
        step(*scene);
    }
    EXPECT_EQ(track, cellTrack);
}

}  // namespace
