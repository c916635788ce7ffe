// Continue after a death in the last encounter, before its first phase: the talk manager goes back with
// the encounter, so the pre-battle talk shows again and the battle follows; a later block (the
// after-battle one, which ends the chapter) never takes its place.
#include <gtest/gtest.h>

#include <vector>

#include "GameSceneFixture.h"
#include "app/BossTables.h"
#include "app/MusicMgr.h"
#include "app/SceneId.h"
#include "play/Boss.h"
#include "play/DialogueLine.h"
#include "play/Pause.h"
#include "play/Player.h"
#include "play/TalkMgr.h"

namespace {

// The first line of each block of a chapter's talk.
std::vector<int> blockStarts(int chapter) {
    std::vector<int> starts;
    bool inBlock = false;
    for (int i = 0; i < DIALOGUE_LINES; i++) {
        const DialogueLine& l = dialogueScript[chapter][i];
        if (l.text != nullptr && !inBlock) starts.push_back(i);
        inBlock = l.text != nullptr;
        if (l.speaker == SPEAKER_END) break;
    }
    return starts;
}

class ContinueAtLastEncounter : public GameSceneFixture {
  protected:
    static constexpr int kLevel = 0;

    int talkStart() const { return bossAppearFrames[chapter][2]; }
    int firstPhase() const { return encounterFirstPhase(chapter, 2); }
    TalkMgr* talk() const { return scene->getTalkMgr(); }
    Boss* boss() const { return scene->getBoss(); }

    // A story run resumed from the checkpoint written on the way to the last encounter.
    void startBeforeTheLastEncounter(int c) {
        chapter = c;
        const int zeros[ChapterData::CATEGORY_COUNT] = {};
        ChapterData(chapter, kLevel, false, 100, 6, 1000, 0, 0, talkStart() - 5, zeros, 0).save();
        start(chapter, kLevel);
        ASSERT_EQ(boss()->encounter, 2);
        ASSERT_FALSE(boss()->active);
    }

    // A story run resumed from the record the boss writes as its last encounter begins.
    void startFromTheEncounterRecord(int c) {
        chapter = c;
        const int zeros[ChapterData::CATEGORY_COUNT] = {};
        ChapterData(chapter, kLevel, true, 100, 6, 1000, 0, 0, talkStart(), zeros, 0).save();
        start(chapter, kLevel);
        ASSERT_EQ(boss()->encounter, 2);
        ASSERT_TRUE(boss()->active);
    }

    // Runs up to the talk-start frame; the pre-battle block begins there.
    void runToThePreBattleTalk() {
        for (int i = 0; i < 10 && !talk()->talking; i++) step();
        ASSERT_TRUE(talk()->talking);
        EXPECT_EQ(GameCounter::getInstance().get(), talkStart());
        EXPECT_EQ(talk()->line, 0);
        EXPECT_FALSE(talk()->afterBattle);
    }

    // Dress held: one line a frame, to the block's end.
    void talkThrough() {
        for (int i = 0; i < 40 && talk()->talking && !scene->getGameEnding().started; i++)
            step({PadButton::Dress});
        ASSERT_FALSE(scene->getGameEnding().started)
            << "the talk ended the chapter with the boss at phase " << boss()->phase << " of " << firstPhase()
            << ".." << bossPhaseCounts[chapter] - 1;
        ASSERT_FALSE(talk()->talking);
    }

    // The player flies into the boss, which has no barrage yet: the after-death menu opens.
    void dieAgainstTheBossBeforeItsFirstPhase() {
        for (int i = 0; i < 150 && !scene->getPause()->open; i++) {
            step({PadButton::Up});
            ASSERT_EQ(boss()->barrage, nullptr) << "the first phase began before the player died";
        }
        ASSERT_TRUE(scene->getPause()->open);
        ASSERT_TRUE(scene->getPause()->afterDeath);
        EXPECT_EQ(boss()->phase, firstPhase());
        EXPECT_FALSE(talk()->talking);
    }

    // The after-death menu's first entry, after its waits.
    void chooseContinue() {
        steps(70);
        step({PadButton::Shot});
        for (int i = 0; i < 70 && scene->getPause()->open && listener.requests.empty(); i++) step();
        ASSERT_FALSE(scene->getPause()->open);
        ASSERT_TRUE(listener.requests.empty());
    }

    // After the Continue: the pre-battle talk again, from its first line, at the talk-start frame.
    void expectThePreBattleTalkAgain() {
        ASSERT_TRUE(talk()->talking) << "the pre-battle talk shows again";
        EXPECT_EQ(GameCounter::getInstance().get(), talkStart());
        EXPECT_FALSE(talk()->afterBattle) << "a later block took the pre-battle block's place";
        EXPECT_EQ(talk()->line, 0);
        ASSERT_NO_FATAL_FAILURE(talkThrough());
        EXPECT_EQ(talk()->line, blockStarts(chapter)[1]);
        EXPECT_EQ(GameCounter::getInstance().get(), talkStart() + 1);
    }

    // Fights the encounter to its end (no deaths from here on): each phase's life is cut to 1 and the
    // player shoots; every talk is read through. Records the phases fought and the lines talks began on.
    void fightTheEncounter() {
        DebugMode::getInstance().invincible = true;
        bool hadBarrage = boss()->barrage != nullptr;
        bool wasTalking = talk()->talking;
        for (int i = 0; i < 20000 && !scene->getGameEnding().started; i++) {
            if (talk()->talking) {
                step({PadButton::Dress});
            } else {
                if (boss()->barrage != nullptr) boss()->hp = 1;
                step({PadButton::Shot});
            }
            if (boss()->barrage != nullptr && !hadBarrage) phasesFought.push_back(boss()->phase);
            hadBarrage = boss()->barrage != nullptr;
            if (talk()->talking && !wasTalking) talkStarts.push_back(talk()->line);
            wasTalking = talk()->talking;
        }
        ASSERT_TRUE(scene->getGameEnding().started) << "the chapter's end never began";
        for (int i = 0; i < 200 && listener.requests.empty(); i++) step();
        ASSERT_EQ(listener.requests.size(), 1u);
    }

    // Fights with no deaths until the phase's barrage runs.
    void fightUntilPhase(int phase) {
        DebugMode::getInstance().invincible = true;
        for (int i = 0; i < 2000 && !(boss()->phase == phase && boss()->barrage != nullptr); i++) {
            if (talk()->talking) {
                step({PadButton::Dress});
            } else {
                if (boss()->barrage != nullptr) boss()->hp = 1;
                step({PadButton::Shot});
            }
        }
        ASSERT_EQ(boss()->phase, phase);
        ASSERT_NE(boss()->barrage, nullptr);
        DebugMode::getInstance().invincible = false;
    }

    std::vector<int> allPhases() const {
        std::vector<int> v;
        for (int p = firstPhase(); p < bossPhaseCounts[chapter]; p++) v.push_back(p);
        return v;
    }

    int chapter = 0;
    std::vector<int> phasesFought;
    std::vector<int> talkStarts;
};

TEST_F(ContinueAtLastEncounter, TheFirstChapterFightsItsLastEncounterAfterAContinue) {
    ASSERT_NO_FATAL_FAILURE(startBeforeTheLastEncounter(0));
    ASSERT_NO_FATAL_FAILURE(runToThePreBattleTalk());
    ASSERT_NO_FATAL_FAILURE(talkThrough());
    ASSERT_NO_FATAL_FAILURE(dieAgainstTheBossBeforeItsFirstPhase());
    EXPECT_EQ(boss()->checkpoint->frame, talkStart()) << "the encounter's record lies at the talk's frame";
    ASSERT_NO_FATAL_FAILURE(chooseContinue());
    ASSERT_NO_FATAL_FAILURE(expectThePreBattleTalkAgain());
    ASSERT_NO_FATAL_FAILURE(fightTheEncounter());
    EXPECT_EQ(phasesFought, allPhases());
    // Only the after-battle block, once the last phase is over.
    EXPECT_EQ(talkStarts, std::vector<int>{blockStarts(0)[1]});
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Game);
    EXPECT_EQ(GameData::getInstance().stage, 1);
}

// A death later in the battle goes back to that phase's record, one frame past the talk's: the talk
// stays past its first block, and the after-battle block still closes the chapter.
TEST_F(ContinueAtLastEncounter, AContinueInTheBattleLeavesTheTalkWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(startBeforeTheLastEncounter(0));
    ASSERT_NO_FATAL_FAILURE(runToThePreBattleTalk());
    ASSERT_NO_FATAL_FAILURE(talkThrough());
    ASSERT_NO_FATAL_FAILURE(fightUntilPhase(firstPhase() + 1));
    EXPECT_EQ(boss()->checkpoint->frame, talkStart() + 1);
    scene->getPlayer()->hit();
    ASSERT_TRUE(scene->getPause()->afterDeath);
    ASSERT_NO_FATAL_FAILURE(chooseContinue());
    EXPECT_FALSE(talk()->talking);
    EXPECT_TRUE(talk()->afterBattle);
    EXPECT_EQ(talk()->line, blockStarts(0)[1]);
    ASSERT_NO_FATAL_FAILURE(fightTheEncounter());
    const std::vector<int> all = allPhases();
    EXPECT_EQ(phasesFought, std::vector<int>(all.begin() + 1, all.end())) << "from the phase died in";
    EXPECT_EQ(talkStarts, std::vector<int>{blockStarts(0)[1]});
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Game);
}

TEST_F(ContinueAtLastEncounter, TheExtraChapterFightsItsLastEncounterAfterAContinueAndKeepsItsBlocksInOrder) {
    ASSERT_NO_FATAL_FAILURE(startBeforeTheLastEncounter(5));
    ASSERT_NO_FATAL_FAILURE(runToThePreBattleTalk());
    ASSERT_NO_FATAL_FAILURE(talkThrough());
    EXPECT_EQ(scene->getMusicMgr()->bossThemeCycle, 1);
    ASSERT_NO_FATAL_FAILURE(dieAgainstTheBossBeforeItsFirstPhase());
    ASSERT_NO_FATAL_FAILURE(chooseContinue());
    ASSERT_NO_FATAL_FAILURE(expectThePreBattleTalkAgain());
    // The boss themes go through the chapters from the first again: the cut-in faces follow them.
    EXPECT_EQ(scene->getMusicMgr()->bossThemeCycle, 1);
    ASSERT_NO_FATAL_FAILURE(fightTheEncounter());
    EXPECT_EQ(phasesFought, allPhases());
    // Each opponent change shows its own block, and the heroine's closing lines come last.
    const std::vector<int> blocks = blockStarts(5);
    EXPECT_EQ(talkStarts, std::vector<int>(blocks.begin() + 1, blocks.end()));
    EXPECT_EQ(scene->getMusicMgr()->bossThemeCycle, 4);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::ExEd);
}

// The record the boss writes as the encounter begins, resumed from its file: the run skips the
// pre-battle talk and fights; a death before the first phase then goes back to that
// same record, and the Continue fights the encounter too.
TEST_F(ContinueAtLastEncounter, ACheckpointResumedFromFileAtTheTalksFrameFightsTheEncounter) {
    ASSERT_NO_FATAL_FAILURE(startFromTheEncounterRecord(0));
    EXPECT_TRUE(talk()->afterBattle) << "a resumed run never shows the first block";
    EXPECT_EQ(GameCounter::getInstance().get(), talkStart() + 1);
    ASSERT_NO_FATAL_FAILURE(dieAgainstTheBossBeforeItsFirstPhase());
    ASSERT_NO_FATAL_FAILURE(chooseContinue());
    ASSERT_NO_FATAL_FAILURE(expectThePreBattleTalkAgain());
    ASSERT_NO_FATAL_FAILURE(fightTheEncounter());
    EXPECT_EQ(phasesFought, allPhases());
    EXPECT_EQ(talkStarts, std::vector<int>{blockStarts(0)[1]});
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Game);
}

TEST_F(ContinueAtLastEncounter, ACheckpointResumedFromFileAtTheTalksFrameFightsWithoutADeath) {
    ASSERT_NO_FATAL_FAILURE(startFromTheEncounterRecord(0));
    ASSERT_NO_FATAL_FAILURE(fightTheEncounter());
    EXPECT_EQ(phasesFought, allPhases());
    EXPECT_EQ(talkStarts, std::vector<int>{blockStarts(0)[1]});
}

}  // namespace
