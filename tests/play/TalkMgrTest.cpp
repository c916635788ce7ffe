#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "TalkFixture.h"
#include "app/BossTables.h"
#include "app/MusicMgr.h"
#include "app/SceneId.h"
#include "play/Boss.h"
#include "play/DialogueLine.h"
#include "play/GameEnding.h"
#include "play/TalkMgr.h"
#include "play/TalkMgrEX.h"
#include "play/TypedText.h"

namespace {

// A block of the script: how many lines and which speakers, in order.
struct Block {
    std::vector<int> speakers;
};

// The blocks of a chapter up to its end record (or the table's end).
std::vector<Block> blocksOf(int chapter, bool* endRecord) {
    std::vector<Block> blocks;
    Block cur;
    *endRecord = false;
    for (int i = 0; i < DIALOGUE_LINES; i++) {
        const DialogueLine& l = dialogueScript[chapter][i];
        if (l.text != nullptr) {
            cur.speakers.push_back(l.speaker);
            continue;
        }
        if (!cur.speakers.empty()) blocks.push_back(cur);
        cur = Block();
        if (l.speaker == SPEAKER_END) {
            *endRecord = true;
            break;
        }
    }
    return blocks;
}

}  // namespace

TEST(DialogueScript, BlocksAndSpeakersOfEveryChapter) {
    const std::vector<std::vector<int>> lengths = {{23, 5}, {16, 4},          {21, 2}, {21, 3},
                                                   {13, 2}, {20, 3, 3, 2, 2}, {1}};
    for (int c = 0; c < DIALOGUE_CHAPTERS; c++) {
        bool end = false;
        std::vector<Block> blocks = blocksOf(c, &end);
        ASSERT_EQ(blocks.size(), lengths[c].size()) << "chapter " << c;
        for (size_t b = 0; b < blocks.size(); b++)
            EXPECT_EQ(blocks[b].speakers.size(), size_t(lengths[c][b]));
        EXPECT_EQ(end, c != 6) << "chapter " << c;
        if (c <= 4) {
            // The heroine and the chapter's opponent, both in each block of the first one.
            for (const Block& b : blocks)
                for (int s : b.speakers) EXPECT_TRUE(s == 0 || s == c + 1) << "chapter " << c;
        }
        for (int i = 0; i < DIALOGUE_LINES; i++) {
            const DialogueLine& l = dialogueScript[c][i];
            if (l.text == nullptr) continue;
            EXPECT_LT(std::strlen(l.text), 256u);
            EXPECT_LE(std::strlen(l.text), 70u)
                << "chapter " << c << " line " << i << " is too wide for the box";
            EXPECT_GE(l.expression, 0);
            EXPECT_LT(l.expression, FACE_COUNT);
        }
    }
    // The extra chapter: the opponents hand over in turn and the heroine closes.
    bool end = false;
    std::vector<Block> ex = blocksOf(5, &end);
    for (int s : ex[0].speakers) EXPECT_TRUE(s >= 0 && s <= 4);
    EXPECT_EQ(ex[1].speakers, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(ex[2].speakers, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(ex[3].speakers, (std::vector<int>{3, 4}));
    EXPECT_EQ(ex[4].speakers, (std::vector<int>{0, 0}));
    const int special[5] = {-1, 2, 10, 3, 13};
    for (int i = 0; i < DIALOGUE_LINES; i++) {
        const DialogueLine& l = dialogueScript[5][i];
        if (l.text == nullptr) continue;
        if (l.speaker == 0) {
            EXPECT_TRUE(l.expression == 0 || l.expression == 2) << "line " << i;
        } else {
            EXPECT_TRUE(l.expression == 1 || l.expression == special[l.speaker]) << "line " << i;
        }
    }
    EXPECT_STREQ(dialogueScript[6][0].text, "　");
    EXPECT_STREQ(talkNames[7], "00.lirna");
    for (int k = 8; k < TALK_NAME_COUNT; k++)
        EXPECT_EQ(std::string(talkNames[k]).substr(0, 3), "0" + std::to_string(k - 7) + ".");
    EXPECT_STREQ(faceFileNames[0], "00.default");
    EXPECT_STREQ(faceFileNames[10], "10.shobon");
    EXPECT_STREQ(faceFileNames[15], "15.defaultCloseEye");
}

TEST(TypedText, StepsByWholeCp932Characters) {
    // "A", half-width katakana (one byte), a two-byte character whose trail byte is 0x5C, a digit, and a
    // lead byte left alone at the end.
    const char text[] =
        "A\xB1\x83\x5C"
        "1\x82\xA0\x81";
    const int length = static_cast<int>(sizeof text - 1);
    std::vector<int> steps;
    int typed = 0;
    for (int i = 0; i < 8; i++) steps.push_back(typed = typeOneCharacter(text, length, typed));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 4, 5, 7, 8, 8, 8}));
    for (int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(isCp932LeadByte(static_cast<unsigned char>(b))) << b;
    for (int b : {0x41, 0x80, 0xA0, 0xA1, 0xDF, 0xFD})
        EXPECT_FALSE(isCp932LeadByte(static_cast<unsigned char>(b))) << b;
}

// The manager on its own, with a boss, a music manager and an ending of its chapter.
class TalkMgrUnit : public TalkFixture {};

TEST_F(TalkMgrUnit, ShotActsOnItsFirstFrameAndDressEveryFrame) {
    make(0);
    reachTalk();
    EXPECT_EQ(talk->line, 0);
    frame({PadButton::Shot});
    EXPECT_EQ(talk->line, 1);
    frame({PadButton::Shot});
    frame({PadButton::Shot});
    EXPECT_EQ(talk->line, 1) << "held Shot does not advance";
    frame();
    frame({PadButton::Dress});
    frame({PadButton::Dress});
    frame({PadButton::Dress});
    EXPECT_EQ(talk->line, 4);
    EXPECT_EQ(talk->typedLength, 2) << "a confirmed line starts typing from nothing; one character typed";
    EXPECT_EQ(talk->lineFrame, 1);
}

TEST_F(TalkMgrUnit, ALineTypesOneWholeCharacterAFrame) {
    make(0);
    reachTalk();
    const char* text = dialogueScript[0][0].text;
    const int length = static_cast<int>(std::strlen(text));
    int expected = 2;  // the start frame typed the first character
    EXPECT_EQ(talk->typedLength, expected);
    for (int i = 0; i < 40; i++) {
        frame();
        expected = typeOneCharacter(text, length, expected);
        ASSERT_EQ(talk->typedLength, expected);
    }
    EXPECT_EQ(talk->typedLength, length);
}

TEST_F(TalkMgrUnit, TheFirstBlockHoldsTheCounterAndHandsOverToTheBossTheme) {
    make(0);
    const int start = boss.getTalkStartFrame();
    music->play(false);
    reachTalk();
    EXPECT_FALSE(music->isPlaying()) << "the chapter music stops when the talk begins";
    EXPECT_EQ(GameCounter::getInstance().get(), start);
    for (int i = 0; i < 22; i++) frame({PadButton::Dress});
    EXPECT_TRUE(talk->talking);
    EXPECT_EQ(talk->line, 22);
    EXPECT_EQ(GameCounter::getInstance().get(), start) << "held while talking";
    // The separator: talk over, boss theme, the counter one past the start frame (and counted after it).
    Pad::getInstance().update(1 << Pad::getInstance().getKeyConfig()[PadButton::Dress]);
    talk->update();
    EXPECT_FALSE(talk->talking);
    EXPECT_TRUE(talk->afterBattle);
    EXPECT_EQ(talk->line, 24);
    EXPECT_EQ(GameCounter::getInstance().get(), start + 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_STREQ(music->title, MusicMgr::titleOf(7));
    GameCounter::getInstance().update();
    for (int i = 0; i < 5; i++) frame({PadButton::Dress});
    EXPECT_FALSE(talk->talking) << "the talk does not start again";
    EXPECT_FALSE(ending.started);

    // After the battle: five lines, then the ending starts and the music stops.
    talk->startTalk();
    EXPECT_TRUE(talk->talking);
    EXPECT_EQ(talk->line, 24);
    for (int i = 0; i < 4; i++) frame({PadButton::Dress});
    EXPECT_EQ(talk->line, 28);
    EXPECT_FALSE(ending.started);
    frame({PadButton::Dress});
    EXPECT_TRUE(ending.started);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(talk->line, 28) << "the last line stays on screen";
    EXPECT_TRUE(talk->talking);
}

TEST_F(TalkMgrUnit, AResumedRunSkipsTheFirstBlock) {
    make(1);
    const int start = boss.getTalkStartFrame();
    GameCounter::getInstance().set(start);
    talk->skipPreBattleTalk();
    EXPECT_FALSE(talk->talking);
    EXPECT_TRUE(talk->afterBattle);
    EXPECT_EQ(talk->line, 17);
    EXPECT_EQ(GameCounter::getInstance().get(), start + 1);
    frame();
    EXPECT_FALSE(talk->talking);
    talk->startTalk();
    EXPECT_STREQ(dialogueScript[1][talk->line].text, dialogueScript[1][17].text);
    EXPECT_TRUE(talk->opponent.speaking);
}

// The counter back on the talk's frame after the first block (an encounter restarted from its first
// record) starts no later block there; going back with the encounter shows the first block again.
TEST_F(TalkMgrUnit, TheTalksFrameAgainStartsOnlyTheFirstBlock) {
    for (int chapter : {0, 5}) {
        SCOPED_TRACE(chapter);
        make(chapter);
        const int start = boss.getTalkStartFrame();
        reachTalk();
        for (int i = 0; i < 40 && talk->talking; i++) frame({PadButton::Dress});
        ASSERT_TRUE(talk->afterBattle);
        const int later = talk->line;
        GameCounter::getInstance().set(start);
        frame();
        EXPECT_FALSE(talk->talking) << "no later block at the talk's frame";
        EXPECT_EQ(talk->line, later);

        GameCounter::getInstance().set(start);
        talk->restartPreBattleTalk();
        EXPECT_FALSE(talk->talking);
        EXPECT_FALSE(talk->afterBattle);
        EXPECT_EQ(talk->line, 0);
        EXPECT_FALSE(talk->heroine.entered);
        EXPECT_FALSE(talk->opponent.hasSpoken);
        if (chapter == 5) {
            auto* ex = static_cast<TalkMgrEX*>(talk.get());
            for (int k = 0; k < 4; k++) {
                EXPECT_FALSE(ex->exOpponents[k].hasSpoken);
                EXPECT_EQ(ex->exOpponents[k].image, ex->exOpponentFaces[k][TalkMgrEX::specialFaces[k]]);
            }
            EXPECT_EQ(music->bossThemeCycle, 0) << "the boss themes start from the first again";
        }
        frame();
        ASSERT_TRUE(talk->talking);
        EXPECT_EQ(talk->line, 0);
        EXPECT_TRUE(talk->heroine.speaking) << "line 0 is the heroine's";
        for (int i = 0; i < 40 && talk->talking; i++) frame({PadButton::Dress});
        EXPECT_EQ(talk->line, later);
        EXPECT_EQ(GameCounter::getInstance().get(), start + 2) << "one past the frame, then counted";
        EXPECT_FALSE(ending.started);
        if (chapter == 5) {
            EXPECT_EQ(music->bossThemeCycle, 1);
        }
        talk.reset();
        music.reset();
        resetWorld();
    }
}

TEST_F(TalkMgrUnit, PortraitsSlideInAndTheSpeakerComesForward) {
    make(0);
    reachTalk();
    // Line 0 is the heroine's: she slid in by one frame, and she is the one speaking.
    EXPECT_TRUE(talk->heroine.speaking);
    EXPECT_FALSE(talk->opponent.speaking);
    EXPECT_EQ(talk->heroine.brightness, 80);
    EXPECT_FLOAT_EQ(talk->heroine.step, 4.0f);
    EXPECT_FLOAT_EQ(talk->opponent.step, 4.0f);
    for (int i = 0; i < 40; i++) frame();
    EXPECT_TRUE(talk->heroine.entered);
    EXPECT_FLOAT_EQ(talk->heroine.slide, 0.0f);
    EXPECT_FLOAT_EQ(talk->opponent.slide, 0.0f);
    EXPECT_EQ(talk->heroine.brightness, 255);
    EXPECT_EQ(talk->opponent.brightness, 64);
    EXPECT_FLOAT_EQ(talk->heroine.step, 64.0f);
    EXPECT_FLOAT_EQ(talk->opponent.step, 64.0f);
    kit::ClearDrawRecords();
    talk->draw();
    // Heroine at step - 50, opponent at step + 360, both at y 150; the blue box for the heroine.
    EXPECT_NE(recordAt("DrawImageAt", 14, 150), nullptr);
    EXPECT_NE(recordAt("DrawImageAt", 424, 150), nullptr);
    const kit::DrawRecord* box = recordAt("DrawImageAt", 62, 800);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->handle, talk->textBackBlue);
    std::vector<kit::DrawRecord> texts = recordsOf("DrawTextWithFont");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, talkNames[0]);
    EXPECT_EQ(texts[1].text, dialogueScript[0][0].text);
}

TEST_F(TalkMgrUnit, TheFurtherChapterNeverReadsALineWithoutText) {
    make(6);
    for (int h : talk->opponentFaces) EXPECT_EQ(h, -1) << "no opponent folder";
    reachTalk();
    frame({PadButton::Shot});
    EXPECT_FALSE(talk->talking);
    EXPECT_EQ(talk->line, 2);
    // The boss would ask for a talk after its last phase: there is no line, so the chapter's end begins.
    talk->startTalk();
    EXPECT_FALSE(talk->talking);
    EXPECT_TRUE(ending.started);
    talk->draw();
}

TEST_F(TalkMgrUnit, TheExtraChapterLoadsOnlyTheFacesItsScriptUses) {
    make(5);
    auto* ex = static_cast<TalkMgrEX*>(talk.get());
    const int special[4] = {2, 10, 3, 13};
    for (int k = 0; k < 4; k++) {
        ASSERT_EQ(ex->exOpponentFaces[k].size(), 16u);
        for (int f = 0; f < 16; f++) {
            const bool used = f == 0 || f == 1 || f == special[k];
            EXPECT_EQ(ex->exOpponentFaces[k][f] > 0, used) << "opponent " << k + 1 << " face " << f;
        }
        EXPECT_EQ(ex->exOpponents[k].image, ex->exOpponentFaces[k][special[k]]);
    }
    const int offsets[4][2] = {{-150, -50}, {-50, -50}, {50, -50}, {150, -50}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(ex->exOpponents[k].dx, offsets[k][0]);
        EXPECT_EQ(ex->exOpponents[k].dy, offsets[k][1]);
    }
    // The sixth opponent's folder stands behind the inherited list.
    EXPECT_GT(talk->opponentFaces[0], 0);
}

TEST_F(TalkMgrUnit, TheExtraChapterCutInFaceFollowsTheBossTheme) {
    make(5);
    auto* ex = static_cast<TalkMgrEX*>(talk.get());
    struct Case {
        int counter, themes;
        int expected;  // opponent list 1..4, 0 for the inherited face
    };
    const Case cases[] = {{9200, 1, 1}, {9300, 2, 2}, {12000, 3, 3}, {9200, 4, 4},
                          {9199, 2, 0}, {9500, 0, 0}, {9500, 5, 0}};
    for (const Case& c : cases) {
        GameCounter::getInstance().set(c.counter);
        music->bossThemeCycle = c.themes;
        const int want = c.expected == 0 ? talk->opponentFaces[0] : ex->exOpponentFaces[c.expected - 1][0];
        EXPECT_EQ(talk->getCutInFace(), want) << c.counter << " " << c.themes;
    }
}

TEST_F(TalkMgrUnit, TheExtraChapterHandsOverBetweenOpponentsAndEndsOnTheEndRecord) {
    make(5);
    reachTalk();
    for (int i = 0; i < 20; i++) frame({PadButton::Dress});
    EXPECT_FALSE(talk->talking);
    EXPECT_EQ(talk->line, 21);
    EXPECT_TRUE(music->isPlaying());
    const int themes = music->bossThemeCycle;
    // An opponent change: the boss theme that plays goes on.
    for (int block = 0; block < 3; block++) {
        talk->startTalk();
        ASSERT_TRUE(talk->talking);
        const int speaker = dialogueScript[5][talk->line].speaker;
        auto* ex = static_cast<TalkMgrEX*>(talk.get());
        EXPECT_TRUE(ex->exOpponents[speaker - 1].speaking);
        for (int k = 0; k < 4; k++) EXPECT_EQ(ex->exOpponents[k].speaking, k == speaker - 1);
        while (talk->talking) frame({PadButton::Dress});
        EXPECT_EQ(music->bossThemeCycle, themes);
        EXPECT_FALSE(ending.started);
    }
    // The heroine's closing lines end on the end record.
    talk->startTalk();
    EXPECT_EQ(dialogueScript[5][talk->line].speaker, 0);
    frame({PadButton::Dress});
    EXPECT_FALSE(ending.started);
    frame({PadButton::Dress});
    EXPECT_TRUE(ending.started);
    EXPECT_TRUE(talk->talking);
}

// The whole chapter in the game scene: the counter runs up to the talk, Dress carries it through, the
// boss theme takes over, and the after-battle talk leads to the chapter's end.
TEST_F(GameSceneFixture, AChaptersTalksRunInPlayAndLeadToItsEnd) {
    start(0, 0);
    DebugMode::getInstance().invincible = true;
    TalkMgr* talk = scene->getTalkMgr();
    const int talkStart = scene->getBoss()->getTalkStartFrame();
    GameCounter::getInstance().set(talkStart - 2);
    steps(2);
    EXPECT_FALSE(talk->talking);
    EXPECT_EQ(GameCounter::getInstance().get(), talkStart);
    step();
    ASSERT_TRUE(talk->talking);
    EXPECT_TRUE(scene->isTalking());
    steps(10);
    EXPECT_EQ(GameCounter::getInstance().get(), talkStart);
    steps(22, {PadButton::Dress});
    EXPECT_TRUE(talk->talking);
    step({PadButton::Dress});
    EXPECT_FALSE(talk->talking);
    // One past the start frame; the boss, now fighting, holds the counter from here on.
    EXPECT_EQ(GameCounter::getInstance().get(), talkStart + 1);
    EXPECT_STREQ(scene->getMusicMgr()->title, MusicMgr::titleOf(7)) << "the boss theme";
    steps(3);
    // The boss's last phase ends: the after-battle block, then the fade and the next chapter.
    talk->startTalk();
    steps(5, {PadButton::Dress});
    EXPECT_TRUE(scene->getGameEnding().started);
    for (int i = 0; i < 140 && listener.requests.empty(); i++) step();
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Game);
    EXPECT_EQ(GameData::getInstance().stage, 1);
}

// The further chapter's one-line talk begins on the frame its boss appears; confirmed on that same frame,
// it must not carry the counter past it, or the boss never comes.
TEST_F(GameSceneFixture, AOneLineTalkEndedAtOnceLeavesTheBossItsFrame) {
    start(6, 0);
    DebugMode::getInstance().invincible = true;
    const int talkStart = scene->getBoss()->getTalkStartFrame();
    GameCounter::getInstance().set(talkStart - 1);
    step({PadButton::Dress});
    EXPECT_EQ(GameCounter::getInstance().get(), talkStart);
    step({PadButton::Dress});  // the talk begins and ends here; the boss sees its frame
    EXPECT_FALSE(scene->getTalkMgr()->talking);
    EXPECT_TRUE(scene->getTalkMgr()->afterBattle);
    EXPECT_TRUE(scene->getBoss()->active);
    steps(5, {PadButton::Dress});
    EXPECT_FALSE(scene->getTalkMgr()->talking) << "it does not begin again";
}
