// Texts the menus put on the screen, by value: the title's version, the unlock hints of the story list
// with their colours, the key hints under the comics and the picture story, the page hints of the
// spell-card table, the key configuration's help and the staff roll's skip hint; and the continue choice's
// fade, alpha by alpha, frame by frame.
#include <string>
#include <vector>

#include "app/ChapterData.h"
#include "app/SceneId.h"
#include "kit/text.h"
#include "menu/BaseComicScene.h"
#include "menu/ChapterSelectScene.h"
#include "menu/ConfigScene.h"
#include "menu/EndrollScene.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"
#include "menu/OpScene.h"
#include "menu/SpellPracticeScene.h"
#include "menu/StoryPreGameScene.h"
#include "menu/StorySelectScene.h"

namespace {

const unsigned WHITE = PackColor(255, 255, 255);

class MenuTexts : public MenuTest {
  protected:
    static std::vector<kit::DrawRecord> at(const std::vector<kit::DrawRecord>& all, const char* op, float x,
                                           float y) {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : all)
            if (std::string(r.op) == op && r.x == x && r.y == y) out.push_back(r);
        return out;
    }
};

// The title's version: "v0.9.6" in white with the title font (メイリオ 20, thickness 3, type 19), its right
// end at 1255 measured without the "v", on y 939.
TEST_F(MenuTexts, TheTitleShowsItsVersionRightAlignedAt1255) {
    MenuScene menu(&listener, nullptr);
    const int font = MakeFontHandle("メイリオ", 20, 3, 19);
    const int width = MeasureTextWidth("0.9.6", 5, font);
    FreeFontHandle(font);
    ASSERT_GT(width, 20) << "five characters of a 20-pixel font";
    for (int frame = 0; frame < 3; frame++) {
        const auto all = drawn(menu);
        const auto version = at(all, "DrawFormattedTextWithFont", static_cast<float>(1255 - width), 939);
        ASSERT_EQ(version.size(), 1u) << frame;
        EXPECT_EQ(version[0].text, "v0.9.6");
        EXPECT_EQ(version[0].color, WHITE);
        EXPECT_EQ(version[0].blendMode, 0);
        step(menu);
    }
}

// The story list's typed unlock hint of every entry, in white at (650, 780), and once it is whole the
// common tail in white at (650, 820).
TEST_F(MenuTexts, TheStoryListsUnlockHintsAndTheirColours) {
    const char* hints[19] = {"ゲームを一度でもプレイ",
                             "5章までクリア",
                             "5章までクリア",
                             "5章までクリア",
                             "ゲームを一度でもプレイ",
                             "ゲームを一度でもプレイ",
                             "ゲームを一度でもプレイ",
                             "ゲームを一度でもプレイ",
                             "1章をクリア",
                             "2章をクリア",
                             "3章をクリア",
                             "4章をクリア",
                             "5章をクリア",
                             "6章を一度でもプレイ",
                             "6章を一度でもプレイ",
                             "6章をクリア",
                             "最終章を一度でもプレイ",
                             "最終章を一度でもプレイ",
                             "最終章をクリア"};
    const std::string tail = "すると見ることができるようになります。";
    StorySelectScene list(&listener, nullptr);
    for (int entry = 0; entry < 19; entry++) {
        SCOPED_TRACE(entry);
        // The first update, or the move onto the entry: the new hint types its first character.
        if (entry == 0) {
            step(list);
        } else {
            step(list, {PadButton::Down});
        }
        auto all = drawn(list);
        auto hint = at(all, "DrawTextWithFont", 650, 780);
        ASSERT_EQ(hint.size(), 1u);
        // One whole character: a digit is one byte, every other first character two.
        const std::string first =
            std::string(hints[entry])
                .substr(0,
                        hints[entry][0] == '5' || (hints[entry][0] >= '1' && hints[entry][0] <= '6') ? 1 : 2);
        EXPECT_EQ(hint[0].text, first);
        EXPECT_EQ(hint[0].color, WHITE);
        EXPECT_TRUE(at(all, "DrawTextWithFont", 650, 820).empty()) << "no tail before the hint is whole";
        for (int f = 0; f < 60; f++) step(list);
        all = drawn(list);
        hint = at(all, "DrawTextWithFont", 650, 780);
        ASSERT_EQ(hint.size(), 1u);
        EXPECT_EQ(hint[0].text, hints[entry]);
        EXPECT_EQ(hint[0].color, WHITE);
        const auto tailRecord = at(all, "DrawTextWithFont", 650, 820);
        ASSERT_EQ(tailRecord.size(), 1u);
        EXPECT_EQ(tailRecord[0].text, tail);
        EXPECT_EQ(tailRecord[0].color, WHITE);
    }
}

// The key hint under every comic page and under the picture story: the same text, white, at (5, 942).
TEST_F(MenuTexts, TheKeyHintUnderTheComicsAndThePictureStory) {
    const std::string keys = "ｼｮｯﾄｷｰ:進む　ﾎﾞﾑｷｰ:戻る　ｽﾀｰﾄｷｰ(Esc):ｽｷｯﾌﾟ";
    OpScene comic(&listener, nullptr);
    comic.initialize();
    StoryPreGameScene show(&listener, nullptr);
    for (Scene* s : {static_cast<Scene*>(&comic), static_cast<Scene*>(&show)}) {
        for (int f = 0; f < 3; f++) step(*s);
        const auto hint = at(drawn(*s), "DrawTextWithFont", 5, 942);
        ASSERT_EQ(hint.size(), 1u);
        EXPECT_EQ(hint[0].text, keys);
        EXPECT_EQ(hint[0].color, WHITE);
    }
}

// The spell-card table's page hints and heading, white, drawn over the overlay; the key configuration's
// four help lines, white; the staff roll's skip hint in grey (155, 155, 155).
TEST_F(MenuTexts, PageHintsHelpLinesAndTheSkipHint) {
    {
        SpellPracticeScene table(&listener, nullptr);
        for (int f = 0; f < 40; f++) step(table);
        const auto all = drawn(table);
        const struct {
            float x, y;
            const char* text;
        } texts[] = {{100, 20, "前ページ：Slow＋←"}, {1000, 20, "後ページ：Slow＋→"}, {500, 20, "第1章"}};
        for (const auto& t : texts) {
            const auto r = at(all, "DrawFormattedTextWithFont", t.x, t.y);
            ASSERT_EQ(r.size(), 1u) << t.text;
            EXPECT_EQ(r[0].text, t.text);
            EXPECT_EQ(r[0].color, WHITE) << t.text;
        }
    }
    {
        ConfigScene config(&listener, nullptr);
        for (int f = 0; f < 40; f++) step(config);
        const auto all = drawn(config);
        const char* lines[4] = {
            "※パッドのボタンを押すと、選択中のカテゴリに応じて", "　キーコンフィグが自動でなされます。",
            "　Exitに合わせて、Ｚキーを押すと確定、", "　Ｘキーを押すとキャンセルになります。"};
        const int ys[4] = {680, 710, 740, 770};
        for (int k = 0; k < 4; k++) {
            const auto r = at(all, "DrawTextWithFont", 150, static_cast<float>(ys[k]));
            ASSERT_EQ(r.size(), 1u) << k;
            EXPECT_EQ(r[0].text, lines[k]);
            EXPECT_EQ(r[0].color, WHITE);
        }
    }
    {
        EndrollScene roll(&listener, nullptr);
        step(roll);
        const auto r = at(drawn(roll), "DrawTextDefault", 900, 0);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].text, "Esc(ｽﾀｰﾄﾎﾞﾀﾝ)でスキップ");
        EXPECT_EQ(r[0].color, PackColor(155, 155, 155));
    }
}

// The continue choice fades as a whole over 20 frames: alpha k * 255 / 20 on its k-th update (0 before the
// first), then opaque; from the update of Shot on 255 - k * 255 / 20, the request on the 20th. The
// background, the heading and the first entry carry the fade; the first entry's draw resets the blend, so the
// start-over entry is drawn unblended throughout (kept as the game has it).
TEST_F(MenuTexts, TheContinueChoiceFadesInAndOutAlphaByAlpha) {
    ChapterData record;
    record.chapter = 2;
    record.level = 1;
    record.save();
    GameScenePrm prm(0, 1);
    ChapterSelectScene choice(&listener, &prm);
    choice.initialize();
    const int fadeIn[21] = {0,   12,  25,  38,  51,  63,  76,  89,  102, 114, 127,
                            140, 153, 165, 178, 191, 204, 216, 229, 242, 255};
    const int fadeOut[20] = {243, 230, 217, 204, 192, 179, 166, 153, 141, 128,
                             115, 102, 90,  77,  64,  51,  39,  26,  13,  0};
    // The four pictures of a frame: background (0, 0), heading (640 - 437 / 2, 350), and the two entries,
    // 437 x 40 tiles centred on y 450 and 510.
    auto check = [&](int alpha, const std::string& when) {
        SCOPED_TRACE(when);
        const auto all = drawn(choice);
        const auto background = at(all, "DrawImageAt", 0, 0);
        const auto heading = at(all, "DrawImageAt", 640 - 437 / 2, 350);
        std::vector<kit::DrawRecord> entries;
        for (const auto& r : all)
            if (std::string(r.op) == "DrawImageAt" && (r.y == 450 - 20 || r.y == 510 - 20))
                entries.push_back(r);
        ASSERT_EQ(background.size(), 1u);
        ASSERT_EQ(heading.size(), 1u);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].y, 430) << "continue first";
        EXPECT_EQ(entries[1].y, 490);
        for (const kit::DrawRecord* r :
             std::vector<const kit::DrawRecord*>{&background[0], &heading[0], &entries[0]}) {
            EXPECT_EQ(r->blendMode, 1);
            EXPECT_EQ(r->blendStrength, alpha);
        }
        EXPECT_EQ(entries[1].blendMode, 0) << "the start-over entry is not faded";
    };
    check(fadeIn[0], "before the first update");
    for (int k = 1; k <= 20; k++) {
        EXPECT_TRUE(step(choice));
        check(fadeIn[k], "fade-in update " + std::to_string(k));
    }
    for (int k = 0; k < 5; k++) {
        step(choice);
        check(255, "steady");
    }
    for (int k = 1; k <= 20; k++) {
        const bool result = k == 1 ? step(choice, {PadButton::Shot}) : step(choice);
        if (k < 20) {
            EXPECT_TRUE(result) << k;
            EXPECT_TRUE(listener.requests.empty()) << k;
            check(fadeOut[k - 1], "fade-out update " + std::to_string(k));
        } else {
            EXPECT_FALSE(result);
            ASSERT_EQ(listener.requests.size(), 1u);
            EXPECT_EQ(listener.requests[0].id, SceneId::Game);
            EXPECT_EQ(listener.requests[0].game.stage, 2);
        }
    }
}

}  // namespace
