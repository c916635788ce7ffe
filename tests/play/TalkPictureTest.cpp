// The dialogue as the player sees it, read from the recorded draw calls: who is lit and forward on each
// line, the box and the name, the text's slide-in, the portraits' entry, and the extra chapter's four
// opponents with the speaker drawn on top.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TalkFixture.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/MusicMgr.h"
#include "app/Pad.h"
#include "app/PadButton.h"
#include "kit/image.h"
#include "play/Boss.h"
#include "play/DialogueLine.h"
#include "play/GameEnding.h"
#include "play/TalkMgr.h"
#include "play/TalkMgrEX.h"

namespace {

constexpr int PORTRAIT_Y = 150;
constexpr int LIT = 255, DIM = 64;

// The expression files of every face folder, by expression.
const char* const FACE_FILES[16] = {"00.default", "01.ikari",    "02.komatta",       "03.mu",
                                    "04.odoroki", "05.niconico", "06.kiri",          "07.kyoton",
                                    "08.akire",   "09.ehhen",    "10.shobon",        "11.doya",
                                    "12.keikai",  "13.aseri",    "14.aseriCloseEye", "15.defaultCloseEye"};
// The heroine's folder, and the opening of opponent k's (1..6).
const std::string HEROINE_FOLDER = "dat/image/talk/00.lirna";
std::string opponentFolder(int k) { return "dat/image/talk/0" + std::to_string(k) + "."; }
std::string faceFile(int expression) { return std::string("/") + FACE_FILES[expression] + ".png"; }
const char* const BLUE_BOX = "dat/image/talk/textBackBlue.png";
const char* const RED_BOX = "dat/image/talk/textBackRed.png";

// Whether an image was loaded from a face file: its folder begins with `folder` (the opponents' folder
// names after their number are content) and its name is `face`.
bool isFace(int handle, const std::string& folder, const std::string& face) {
    const std::string path = kit::ImageSource(handle);
    return path.size() >= folder.size() + face.size() && path.compare(0, folder.size(), folder) == 0 &&
           path.compare(path.size() - face.size(), face.size(), face) == 0 &&
           path.find('/', folder.size()) == path.size() - face.size();
}

class TalkPicture : public TalkFixture {
  protected:
    // The portraits of the last picture, in drawing order (everything drawn at or above the portrait row).
    static std::vector<kit::DrawRecord> portraits() {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawImageAt" && r.y <= PORTRAIT_Y) out.push_back(r);
        return out;
    }
    static const kit::DrawRecord* box() {
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawImageAt" && r.x == 62 && r.y == 800) return &r;
        return nullptr;
    }
    static std::vector<kit::DrawRecord> texts() {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawTextWithFont") out.push_back(r);
        return out;
    }
};

// Every line of the pre-battle block of chapters 0 to 4, settled (40 frames on): the speaker lit and
// forward, the other dimmed and back; the box blue for the heroine and red for an opponent; the name and
// the whole text in place.
TEST_F(TalkPicture, WhoIsLitOnEachLineOfTheFirstFiveChapters) {
    for (int chapter = 0; chapter <= 4; chapter++) {
        resetWorld();
        make(chapter);
        reachTalk();
        for (int line = 0; dialogueScript[chapter][line].text != nullptr; line++) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " line " + std::to_string(line));
            const DialogueLine& l = dialogueScript[chapter][line];
            const bool heroine = l.speaker == 0;
            for (int f = 0; f < 40; f++) frame();
            ASSERT_EQ(talk->line, line);
            const auto faces = portraits();
            ASSERT_EQ(faces.size(), 2u);
            // Heroine: x = step - 50 (step 64 speaking, 0 silent); opponent: x = step + 360 (0 speaking, 64).
            EXPECT_EQ(faces[0].x, heroine ? 14 : -50);
            EXPECT_EQ(faces[0].tintR, heroine ? LIT : DIM);
            EXPECT_EQ(faces[1].x, heroine ? 424 : 360);
            EXPECT_EQ(faces[1].tintR, heroine ? DIM : LIT);
            EXPECT_EQ(faces[1].tintB, heroine ? DIM : LIT);
            EXPECT_TRUE(isFace(faces[heroine ? 0 : 1].handle,
                               heroine ? HEROINE_FOLDER : opponentFolder(chapter + 1),
                               faceFile(l.expression)))
                << kit::ImageSource(faces[heroine ? 0 : 1].handle);
            const kit::DrawRecord* b = box();
            ASSERT_NE(b, nullptr);
            EXPECT_STREQ(kit::ImageSource(b->handle), heroine ? BLUE_BOX : RED_BOX);
            const auto t = texts();
            ASSERT_EQ(t.size(), 2u);
            EXPECT_EQ(t[0].text, talkNames[l.speaker]);
            EXPECT_EQ(t[0].x, 90);
            EXPECT_EQ(t[0].y, 825);
            EXPECT_EQ(t[1].text, l.text);
            EXPECT_EQ(t[1].x, 75);
            EXPECT_EQ(t[1].y, 865);
            EXPECT_EQ(t[0].color, PackColor(255, 255, 255));
            EXPECT_EQ(t[1].color, PackColor(255, 255, 255));
            EXPECT_EQ(t[1].blendMode, 0);
            frame({PadButton::Shot});
        }
    }
}

// The first frames of a talk: both portraits slide in over 32 frames (the heroine from the left, the
// opponent from the right) and fade in with alpha entryFrame * 255 / 32; the speaker brightens by 16 and
// steps forward by 4 a frame.
TEST_F(TalkPicture, PortraitsSlideAndFadeInAtTheStartOfATalk) {
    make(0);
    ASSERT_EQ(dialogueScript[0][0].speaker, 0);
    struct Row {
        int entryFrame;
        float heroineX, opponentX;
        int alpha;  // -1: no blending
        int heroineTint;
    };
    const Row rows[] = {{1, -331, 649, 7, 80},   {2, -312, 638, 15, 96},   {4, -275, 617, 31, 128},
                        {8, -203, 577, 63, 192}, {16, -73, 511, 127, 255}, {24, -8, 446, 191, 255},
                        {31, 13, 424, 247, 255}, {32, 14, 424, 255, 255},  {33, 14, 424, -1, 255},
                        {40, 14, 424, -1, 255}};
    reachTalk();
    int at = 1;
    for (const Row& r : rows) {
        while (at < r.entryFrame) {
            frame();
            at++;
        }
        SCOPED_TRACE(r.entryFrame);
        const auto faces = portraits();
        ASSERT_EQ(faces.size(), 2u);
        EXPECT_EQ(faces[0].x, r.heroineX);
        EXPECT_EQ(faces[1].x, r.opponentX);
        EXPECT_EQ(faces[0].y, PORTRAIT_Y);
        EXPECT_EQ(faces[1].y, PORTRAIT_Y);
        EXPECT_EQ(faces[0].tintR, r.heroineTint);
        EXPECT_EQ(faces[1].tintR, DIM);
        for (const auto& f : faces) {
            EXPECT_EQ(f.blendMode, r.alpha < 0 ? 0 : 1);
            if (r.alpha >= 0) {
                EXPECT_EQ(f.blendStrength, r.alpha);
            }
        }
    }
}

// A new line rises 15 pixels into place and fades in over 15 frames (alpha 16 per frame); the portraits
// change over at 16 brightness and 4 pixels a frame.
TEST_F(TalkPicture, ANewLineSlidesInAndTheSpeakersChangeOver) {
    make(0);
    reachTalk();
    for (int f = 0; f < 40; f++) frame();
    // Find the first line whose speaker differs from the line before.
    int line = 1;
    while (dialogueScript[0][line].speaker == dialogueScript[0][line - 1].speaker) {
        frame({PadButton::Shot});
        for (int f = 0; f < 40; f++) frame();
        line++;
    }
    const bool heroineNext = dialogueScript[0][line].speaker == 0;
    struct Row {
        int lineFrame;
        int offset;  // of the name and the text
        int alpha;   // -1: no blending
        int newX, oldX, newTint, oldTint;
    };
    // The new speaker steps forward (heroine: -50 -> 14, opponent: 424 -> 360), the old one back.
    const Row rows[] = {{1, -15, 16, 4, 60, 80, 239},   {2, -14, 32, 8, 56, 96, 223},
                        {8, -8, 128, 32, 32, 192, 127}, {12, -4, 192, 48, 16, 255, 64},
                        {15, -1, 240, 60, 4, 255, 64},  {16, 0, -1, 64, 0, 255, 64},
                        {20, 0, -1, 64, 0, 255, 64}};
    frame({PadButton::Shot});
    ASSERT_EQ(talk->line, line);
    int at = 1;
    for (const Row& r : rows) {
        while (at < r.lineFrame) {
            frame();
            at++;
        }
        SCOPED_TRACE(r.lineFrame);
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].y, 825 + r.offset);
        EXPECT_EQ(t[1].y, 865 + r.offset);
        EXPECT_EQ(t[0].x, 90);
        EXPECT_EQ(t[1].x, 75);
        for (const auto& tx : t) {
            EXPECT_EQ(tx.blendMode, r.alpha < 0 ? 0 : 1);
            if (r.alpha >= 0) {
                EXPECT_EQ(tx.blendStrength, r.alpha);
            }
        }
        const auto faces = portraits();
        ASSERT_EQ(faces.size(), 2u);
        const kit::DrawRecord& heroine = faces[0];
        const kit::DrawRecord& opponent = faces[1];
        if (heroineNext) {
            EXPECT_EQ(heroine.x, -50 + r.newX);
            EXPECT_EQ(opponent.x, 360 + 64 - r.oldX);
            EXPECT_EQ(heroine.tintR, r.newTint);
            EXPECT_EQ(opponent.tintR, r.oldTint);
        } else {
            EXPECT_EQ(opponent.x, 424 - r.newX);
            EXPECT_EQ(heroine.x, -50 + r.oldX);
            EXPECT_EQ(opponent.tintR, r.newTint);
            EXPECT_EQ(heroine.tintR, r.oldTint);
        }
        EXPECT_EQ(heroine.blendMode, 0) << "entered long ago";
    }
}

// The extra chapter: four opponents stand at their offsets, the heroine shows only once she has spoken,
// only the speaker is lit, the speaking opponent is drawn again on top, and the counter stands still for
// the whole block.
TEST_F(TalkPicture, TheExtraChaptersOpponentsOneLitAndOnTop) {
    make(5);
    const int start = boss.getTalkStartFrame();
    reachTalk();
    const int dx[4] = {-150, -50, 50, 150};
    bool heroineSpoke = false;
    for (int line = 0; dialogueScript[5][line].text != nullptr; line++) {
        SCOPED_TRACE("line " + std::to_string(line));
        const DialogueLine& l = dialogueScript[5][line];
        heroineSpoke = heroineSpoke || l.speaker == 0;
        for (int f = 0; f < 40; f++) {
            frame();
            ASSERT_EQ(GameCounter::getInstance().get(), start) << "held while the talk runs";
        }
        ASSERT_EQ(talk->line, line);
        const auto faces = portraits();
        const size_t heroineCount = heroineSpoke ? 1 : 0;
        const size_t onTop = l.speaker != 0 ? 1 : 0;
        ASSERT_EQ(faces.size(), heroineCount + 4 + onTop);
        if (heroineSpoke) {
            EXPECT_EQ(faces[0].y, PORTRAIT_Y);
            EXPECT_EQ(faces[0].x, l.speaker == 0 ? 14 : -50);
            EXPECT_EQ(faces[0].tintR, l.speaker == 0 ? LIT : DIM);
        }
        for (int k = 0; k < 4; k++) {
            const kit::DrawRecord& f = faces[heroineCount + k];
            const bool speaking = l.speaker == k + 1;
            EXPECT_EQ(f.x, (speaking ? 360 : 424) + dx[k]) << "opponent " << k + 1;
            EXPECT_EQ(f.y, PORTRAIT_Y - 50) << "opponent " << k + 1;
            EXPECT_EQ(f.tintR, speaking ? LIT : DIM) << "opponent " << k + 1;
        }
        if (onTop) {
            const kit::DrawRecord& top = faces.back();
            EXPECT_EQ(top.x, 360 + dx[l.speaker - 1]);
            EXPECT_EQ(top.y, PORTRAIT_Y - 50);
            EXPECT_EQ(top.tintR, LIT);
            EXPECT_TRUE(isFace(top.handle, opponentFolder(l.speaker), faceFile(l.expression)))
                << kit::ImageSource(top.handle);
        } else {
            EXPECT_TRUE(isFace(faces[0].handle, HEROINE_FOLDER, faceFile(l.expression)))
                << kit::ImageSource(faces[0].handle);
        }
        const kit::DrawRecord* b = box();
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(kit::ImageSource(b->handle), l.speaker == 0 ? BLUE_BOX : RED_BOX);
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].text, talkNames[l.speaker]);
        EXPECT_EQ(t[1].text, l.text);
        frame({PadButton::Shot});
        if (talk->talking) {
            ASSERT_EQ(GameCounter::getInstance().get(), start);
        }
    }
    EXPECT_FALSE(talk->talking);
}

// The extra chapter's heroine stays off the screen until she has spoken. The chapter's own script opens
// with her, so this runs a script whose first lines are the opponents': opponent 1 (face 1), opponent 2
// (face 10), the heroine (face 2), opponent 1 again (face 2), then the end record.
TEST_F(TalkPicture, TheExtraChaptersHeroineAppearsOnlyOnceSheHasSpoken) {
    static DialogueLine script[DIALOGUE_LINES] = {};
    script[0] = {1, 1, "one"};
    script[1] = {2, 10, "two"};
    script[2] = {0, 2, "three"};
    script[3] = {1, 2, "four"};
    script[4] = {7, 0, nullptr};
    make(5);
    talk->script = script;
    talk->restartPreBattleTalk();
    EXPECT_FALSE(talk->heroine.hasSpoken);
    reachTalk();
    struct Draw {
        int x, y, tint, alpha;  // alpha -1: no blending
    };
    auto expectDraws = [&](const std::vector<Draw>& want, const char* text, bool blueBox) {
        const auto faces = portraits();
        ASSERT_EQ(faces.size(), want.size());
        for (size_t i = 0; i < want.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(faces[i].x, want[i].x);
            EXPECT_EQ(faces[i].y, want[i].y);
            EXPECT_EQ(faces[i].tintR, want[i].tint);
            EXPECT_EQ(faces[i].blendMode, want[i].alpha < 0 ? 0 : 1);
            if (want[i].alpha >= 0) {
                EXPECT_EQ(faces[i].blendStrength, want[i].alpha);
            }
        }
        const kit::DrawRecord* b = box();
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(kit::ImageSource(b->handle), blueBox ? BLUE_BOX : RED_BOX);
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1].text.substr(0, 1), std::string(text).substr(0, 1));
    };
    // The talk's first frame: four opponents entering (slide 300 - 300 sin(pi/64) = 285.28, alpha 255 / 32),
    // opponent 1 speaking (step 0, brightness 80) and drawn again on top; no heroine.
    {
        SCOPED_TRACE("first frame");
        expectDraws(
            {{495, 100, 80, 7}, {599, 100, 64, 7}, {699, 100, 64, 7}, {799, 100, 64, 7}, {495, 100, 80, 7}},
            "one", false);
        const auto faces = portraits();
        ASSERT_EQ(faces.size(), 5u);
        EXPECT_TRUE(isFace(faces[4].handle, "dat/image/talk/01.", "/01.ikari.png"));
    }
    for (int f = 0; f < 40; f++) frame();
    {
        SCOPED_TRACE("line 0 settled");
        expectDraws({{210, 100, 255, -1},
                     {374, 100, 64, -1},
                     {474, 100, 64, -1},
                     {574, 100, 64, -1},
                     {210, 100, 255, -1}},
                    "one", false);
    }
    frame({PadButton::Shot});
    for (int f = 0; f < 40; f++) frame();
    {
        SCOPED_TRACE("line 1: opponent 2, still no heroine");
        expectDraws({{274, 100, 64, -1},
                     {310, 100, 255, -1},
                     {474, 100, 64, -1},
                     {574, 100, 64, -1},
                     {310, 100, 255, -1}},
                    "two", false);
    }
    frame({PadButton::Shot});
    {
        // Her first line: she is drawn first, one step (4) forward from -50, brightness 80; the opponents
        // all step back by 4 (opponent 2 from 0 to 4).
        SCOPED_TRACE("line 2: the heroine's first frame");
        expectDraws({{-46, 150, 80, -1},
                     {274, 100, 64, -1},
                     {314, 100, 239, -1},
                     {474, 100, 64, -1},
                     {574, 100, 64, -1}},
                    "three", true);
        EXPECT_TRUE(isFace(portraits()[0].handle, HEROINE_FOLDER, "/02.komatta.png"));
    }
    for (int f = 0; f < 40; f++) frame();
    frame({PadButton::Shot});
    for (int f = 0; f < 40; f++) frame();
    {
        SCOPED_TRACE("line 3: the heroine stays, dimmed");
        expectDraws({{-50, 150, 64, -1},
                     {210, 100, 255, -1},
                     {374, 100, 64, -1},
                     {474, 100, 64, -1},
                     {574, 100, 64, -1},
                     {210, 100, 255, -1}},
                    "four", false);
        EXPECT_TRUE(isFace(portraits()[5].handle, "dat/image/talk/01.", "/02.komatta.png"));
    }
    frame({PadButton::Shot});
    EXPECT_TRUE(ending.started) << "the end record follows";
}

}  // namespace
