/*
 * Checks the end credits from three sides: the static table of titles and names, the
 * frame-by-frame run of the scene built on that table, and the fade of a single picture. The
 * timeline test steps a live scene and notes the frame at which a credit line or a new picture
 * appears, until the listener receives the request for the title menu. The picture test needs no
 * scene, since it sets the frame counter by hand and reads the recorded draw calls.
 */
#include <string>

#include "MenuSceneFixture.h"
#include "app/BGM.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/sound.h"
#include "menu/EndrollScene.h"

class Endroll : public MenuSceneFixture {
  protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // SavedData is a shared singleton, so the flag is cleared before each test; a value left
        // by an earlier one would let the unlock checks pass without the scene doing anything.
        SavedData::getInstance().musicUnlocked[12] = 0;
    }
};

TEST_F(Endroll, TheCreditTableHasItsRowsAndNames) {
    const char* titles[20] = {"メインプログラマー",
                              "メイングラフィック制作者",
                              "サブグラフィック制作者",
                              "背景制作",
                              "弾幕メイン制作者",
                              "弾幕制作協力者",
                              "音楽作曲者",
                              "音楽編曲者",
                              "効果音作成者",
                              "シナリオ原作者",
                              "シナリオ脚本者",
                              "シナリオレビュワー",
                              "キャラデザイナー",
                              "プログラム制作協力者",
                              "素材提供サイト様",
                              "　",
                              "プロデューサー",
                              "　",
                              "　",
                              "制作"};
    const int names[20] = {1, 1, 3, 2, 1, 2, 1, 1, 1, 1, 1, 3, 2, 2, 7, 1, 1, 1, 1, 1};
    for (int r = 0; r < 20; r++) {
        EXPECT_STREQ(creditTable[r][0], titles[r]) << r;
        // Counts the names after the title up to the first null. The bound on n + 1 keeps the scan
        // inside a row that has no null at its end.
        int n = 0;
        while (n + 1 < CREDIT_COLUMNS && creditTable[r][n + 1] != nullptr) n++;
        EXPECT_EQ(n, names[r]) << r;
    }
    EXPECT_STREQ(creditTable[14][7], "　");
    // A full-width space counts as a name, so this blank row still adds a title and a name to the
    // roll.
    EXPECT_STREQ(creditTable[15][1], "　");
    // A null title after the twenty rows marks the end of the table.
    EXPECT_EQ(creditTable[20][0], nullptr);
}

TEST_F(Endroll, TheTimelineFromTheFirstTitleToTheTitleMenu) {
    BGM::getInstance().volume = 40;
    auto* roll = make<EndrollScene>();
    EXPECT_TRUE(SavedData::getInstance().musicUnlocked[12]) << "unlocked as soon as the roll starts";
    EXPECT_GT(roll->music, 0);
    EXPECT_EQ(kit::SoundLevel(roll->music), 40 * 255 / 100);
    struct Event {
        int frame;
        std::string text;
        bool yellow;
    };
    std::vector<Event> lines;
    std::vector<int> pictureFrames;
    // Size of the credit list after the previous frame; growth means a new line at the back. A
    // line added in the same frame as another is removed would go unnoticed here, and the total of
    // 54 below would then fail.
    size_t seen = 0;
    int lastIndex = 0;
    // The limit of 8000 lies above the expected end at frame 7381, so a roll that never finishes
    // ends the loop and fails the request count below.
    for (int f = 1; f <= 8000 && listener.requests.empty(); f++) {
        step();
        if (f == 1) {
            EXPECT_EQ(IsSoundPlaying(roll->music), 1);
        }
        if (listener.requests.empty() && roll->credits.size() > seen) {
            const auto& line = roll->credits.back();
            lines.push_back({f, line->text, line->color == static_cast<int>(PackColor(255, 255, 0))});
        }
        if (listener.requests.empty()) {
            seen = roll->credits.size();
            // A line leaves the list once it has risen off the screen.
            if (!roll->credits.empty() && roll->credits.front()->y < -60)
                ADD_FAILURE() << "a gone line stays";
            if (roll->pictureIndex != lastIndex) {
                pictureFrames.push_back(f);
                lastIndex = roll->pictureIndex;
                EXPECT_EQ(roll->picture->frame, 0);
            }
        }
        if (!listener.requests.empty()) {
            EXPECT_EQ(f, 241 + 14 * 510) << "the request comes when the closing picture ends";
        }
    }
    ASSERT_EQ(lines.size(), 54u);  // 20 titles and 34 names
    EXPECT_EQ(lines[0].frame, 330);
    EXPECT_EQ(lines[0].text, "メインプログラマー");
    EXPECT_TRUE(lines[0].yellow);
    EXPECT_EQ(lines[1].frame, 410);
    EXPECT_FALSE(lines[1].yellow);
    EXPECT_EQ(lines[2].frame, 560);  // the next title 150 frames after the row's last name
    // A name follows the line before it by 80 frames, which gives 330 + 34 × 80 + 19 × 150 = 5900
    // for the last one.
    EXPECT_EQ(lines.back().frame, 5900);
    EXPECT_EQ(lines.back().text, creditTable[19][1]);
    EXPECT_FALSE(roll->creditsRunning);
    // Index 0 is the starting value and is not recorded. The last change falls on frame 6871, and
    // 510 frames later comes the request at 7381.
    ASSERT_EQ(pictureFrames.size(), 14u);
    EXPECT_EQ(pictureFrames[0], 241);
    EXPECT_EQ(pictureFrames[1], 751);
    EXPECT_EQ(pictureFrames[13], 241 + 13 * 510);
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Menu);
    EXPECT_FALSE(listener.requests[0].keepStack);
    EXPECT_EQ(IsSoundPlaying(roll->music), 0);
}

TEST_F(Endroll, StartLeavesAtOnceWithTheMusicStopped) {
    auto* roll = make<EndrollScene>();
    // Start is pressed on the first step, so the roll must accept it without any opening wait.
    step({PadButton::Start});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Menu);
    EXPECT_FALSE(listener.requests[0].keepStack);
    EXPECT_EQ(IsSoundPlaying(roll->music), 0);
    EXPECT_TRUE(SavedData::getInstance().musicUnlocked[12]);
}

TEST_F(Endroll, APictureFadesInStaysAndFadesOut) {
    EndrollImage picture("dat/image/endroll/00.png", false);
    struct Row {
        int frame, strength;  // -1: drawn without blending
    };
    // The rows sit on both sides of each edge: blending stops at frame 200 and resumes at 321. The
    // rising values agree with frame × 256 / 200 rounded down, as in 199 giving 254.
    const Row rows[] = {{0, 0},    {100, 128}, {199, 254}, {200, -1},
                        {320, -1}, {321, 253}, {415, 127}, {509, 1}};
    for (const Row& r : rows) {
        picture.frame = r.frame;
        kit::ClearDrawRecords();
        picture.draw();
        std::vector<kit::DrawRecord> images = recordsOf("DrawImageAt");
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].x, 620.0f);
        EXPECT_EQ(images[0].blendMode, r.strength < 0 ? 0 : 1) << r.frame;
        if (r.strength >= 0) {
            EXPECT_EQ(images[0].blendStrength, r.strength) << r.frame;
        }
    }
    EndrollImage last("dat/image/endroll/tobecontinued.png", true);
    // Frame 250 lies in the unblended stretch, and it is also the starting point for the count of
    // updates below.
    last.frame = 250;
    kit::ClearDrawRecords();
    last.draw();
    EXPECT_NE(recordAt("DrawImageAt", 571, 463), nullptr);
    int updates = 0;
    while (last.update()) updates++;
    // The call that returns false is not counted, so 259 successful updates lead from frame 250 to
    // 509, the last frame of the picture.
    EXPECT_EQ(updates, 509 - 250);
}
