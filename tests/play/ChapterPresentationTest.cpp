// The chapter title, the end-of-chapter fade and the continue screen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "NullKitFixture.h"
#include "app/GameCounter.h"
#include "app/ISceneChangedListener.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "app/SceneId.h"
#include "play/ContinueScene.h"
#include "play/GameEnding.h"
#include "play/Title.h"

namespace chapter_presentation_test {

namespace {

// Resets the game counter and the pad around each test, since both are singletons and would carry
// frames or held buttons into the next one.
class ChapterPresentation : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        GameCounter::getInstance().reset();
        Pad::getInstance().resetForTest();
    }
    void TearDown() override {
        GameCounter::getInstance().reset();
        Pad::getInstance().resetForTest();
        NullKitSuite::TearDown();
    }
};

TEST_F(ChapterPresentation, TitleShowsFor300FramesFromItsChaptersFrame) {
    const int appear[7] = {300, 300, 400, 250, 400, 660, 400};
    for (int chapter = 0; chapter < 7; chapter++) {
        Title title(chapter);
        // One frame before the title is due, to catch a title that starts early.
        GameCounter::getInstance().set(appear[chapter] - 1);
        title.update();
        EXPECT_FALSE(title.shown) << chapter;
        GameCounter::getInstance().set(appear[chapter]);
        title.update();
        EXPECT_TRUE(title.shown) << chapter;
        EXPECT_EQ(title.counter, 1);
        kit::ClearDrawRecords();
        title.draw();
        // Records are looked up by position, so moving either text makes the lookup return null
        // and the assertions below stop the test.
        const kit::DrawRecord* name = recordAt("DrawTextWithFont", 120, 140);
        const kit::DrawRecord* subtitle = recordAt("DrawTextWithFont", 80, 220);
        ASSERT_NE(name, nullptr) << chapter;
        ASSERT_NE(subtitle, nullptr) << chapter;
        EXPECT_EQ(name->text, Title::NAMES[chapter]);
        EXPECT_EQ(name->blendMode, 1);
        // The first shown frame already has strength 4, the same value strengthAt(1) gives.
        EXPECT_EQ(name->blendStrength, 4);
        // The counter runs on while the game counter moves on.
        for (int i = 1; i < 300; i++) {
            // These 299 updates and the first make 300, all shown; the 301st, below, hides the
            // title.
            GameCounter::getInstance().set(appear[chapter] + i);
            title.update();
        }
        EXPECT_TRUE(title.shown);
        EXPECT_EQ(title.counter, 300);
        title.update();
        EXPECT_FALSE(title.shown) << chapter;
        kit::ClearDrawRecords();
        title.draw();
        EXPECT_TRUE(kit::DrawRecords().empty());
    }
    // Wrapped in std::string so that the characters are compared, not the pointers.
    EXPECT_EQ(std::string(Title::NAMES[4]), "最終ステージ");
    EXPECT_EQ(std::string(Title::NAMES[6]), "Phantasmステージ");
}

TEST_F(ChapterPresentation, TitleAfterARestartShowsOnlyWhenItsFrameIsStillAhead) {
    // Play goes back to a checkpoint at frame 200: the new title shows at 300.
    Title before(0);
    // The last pass is frame 300 itself, so the title has just appeared when the loop ends.
    for (int f = 200; f <= 300; f++) {
        GameCounter::getInstance().set(f);
        before.update();
    }
    EXPECT_TRUE(before.shown);
    // Back to a checkpoint after the title's frame: it stays hidden.
    Title after(0);
    // Starts one frame past 300: the title needs that exact frame, and a later one must not
    // trigger it.
    for (int f = 301; f < 1000; f++) {
        GameCounter::getInstance().set(f);
        after.update();
        ASSERT_FALSE(after.shown);
    }
}

TEST_F(ChapterPresentation, TitleFadesInHoldsAndFadesOut) {
    // The rows follow 4 per frame capped at 255 (63 gives 252, 64 would give 256), then a hold to
    // 180, then 2 less per frame: 255 - 2 * 120 = 15 at 300.
    const int rows[][2] = {{1, 4}, {63, 252}, {64, 255}, {180, 255}, {181, 253}, {300, 15}};
    for (const auto& r : rows) EXPECT_EQ(Title::strengthAt(r[0]), r[1]) << r[0];
}

TEST_F(ChapterPresentation, GameEndingFadesFor128FramesOnceStarted) {
    GameEnding ending;
    // Until started is set, updates must neither count nor end the fade, however many run.
    for (int i = 0; i < 500; i++) ASSERT_TRUE(ending.update());
    ending.draw();
    EXPECT_TRUE(kit::DrawRecords().empty());
    ending.started = true;
    // 127 updates return true and the strength grows by 2 with each, hence 254 below; the 128th
    // returns false.
    for (int i = 1; i < 128; i++) ASSERT_TRUE(ending.update()) << i;
    ending.draw();
    auto rects = recordsOf("DrawRectShape");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].blendMode, 1);
    EXPECT_EQ(rects[0].blendStrength, 254);
    EXPECT_FALSE(ending.update());
}

// Only notes each scene request, so the test can check its target and count without any scene
// being switched.
struct RecordingListener : ISceneChangedListener {
    std::vector<int> scenes;
    std::vector<bool> keepStacks;
    void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase*, int) override {
        scenes.push_back(sceneId);
        keepStacks.push_back(keepStack);
    }
};

TEST_F(ChapterPresentation, ContinueScreenReturnsToTheTitleMenu) {
    struct Case {
        std::vector<int> shotAt;  // updates on which the shot button goes down
        int requestAt;            // the update that asks for the title menu
    };
    // Fade-in 180 updates (a shot there does nothing), shown until update 240 or a shot, fade-out 180.
    const Case cases[] = {{{}, 419}, {{100, 180}, 419}, {{181}, 360}, {{200}, 379}};
    // The fade-out includes the update that starts it: from 240 its 180th update is 419, from a
    // shot at 181 it is 360, from 200 it is 379. Shots at 100 and 180 fall in the fade-in, so that
    // case also ends at 419.
    for (const Case& c : cases) {
        RecordingListener listener;
        ContinueScene scene(&listener, nullptr);
        scene.initialize();
        // Clears the button state left by the previous case, which could hide or fake a fresh
        // press.
        Pad::getInstance().resetForTest();
        int requestedAt = -1;
        // Stops at the first request; the limit of 500 lies past the latest expected one, 419, so
        // a missing request leaves -1.
        for (int u = 1; u <= 500 && requestedAt < 0; u++) {
            bool shot = false;
            for (int s : c.shotAt) shot = shot || s == u;
            // The key config gives the shot button's bit position, so the raw mask follows the
            // current mapping. The other updates pass 0, which releases the button.
            Pad::getInstance().update(shot ? 1 << Pad::getInstance().getKeyConfig()[PadButton::Shot] : 0);
            if (!scene.update()) requestedAt = u;
        }
        EXPECT_EQ(requestedAt, c.requestAt);
        // Must hold before element 0 is read, and also proves the request was sent once.
        ASSERT_EQ(listener.scenes.size(), 1u);
        EXPECT_EQ(listener.scenes[0], SceneId::Menu);
        EXPECT_FALSE(listener.keepStacks[0]);
    }
}

TEST_F(ChapterPresentation, ContinuePictureSitsInTheBottomRightCorner) {
    RecordingListener listener;
    ContinueScene scene(&listener, nullptr);
    scene.initialize();
    // With a zero size the corner checks below would pass without showing that the picture's size
    // is used.
    ASSERT_GT(scene.width, 0);
    // Half of the 180-update fade-in: 255 * 90 / 180 = 127.5, cut to the 127 expected below.
    for (int i = 0; i < 90; i++) scene.update();
    scene.draw();
    auto images = recordsOf("DrawImageAt");
    ASSERT_EQ(images.size(), 1u);
    // The right edge lies at 1260 and the bottom edge at 940 whatever the picture's size.
    EXPECT_EQ(images[0].x, 1260 - scene.width);
    EXPECT_EQ(images[0].y, 940 - scene.height);
    EXPECT_EQ(images[0].blendMode, 1);
    EXPECT_EQ(images[0].blendStrength, 127);
}

}  // namespace

}  // namespace chapter_presentation_test
