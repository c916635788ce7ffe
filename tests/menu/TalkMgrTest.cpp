#include <gtest/gtest.h>

#include "Boss.h"
#include "BossTables.h"
#include "GameEnding.h"
#include "TalkMgr.h"
#include "TalkMgrEX.h"

// Until the dialogue is written, a talk ends as it starts; the one after the chapter's last phase starts
// the ending, so a chapter still reaches its end.
TEST(TalkMgrStandIn, OnlyTheTalkAfterTheLastPhaseStartsTheEnding) {
    for (int stage : {0, 1, 5}) {
        Boss boss;
        boss.stage = stage;
        GameEnding ending;
        TalkMgr talk(&ending, nullptr, &boss);
        TalkMgrEX talkEx(&ending, nullptr, &boss);

        boss.phase = bossPhaseCounts[stage] - 1;  // an opponent change or an encounter's end
        talk.startTalk();
        talkEx.startTalk();
        EXPECT_FALSE(ending.started) << "stage " << stage;
        EXPECT_FALSE(talk.talking);

        boss.phase = bossPhaseCounts[stage];
        (stage == 5 ? static_cast<TalkMgr&>(talkEx) : talk).startTalk();
        EXPECT_TRUE(ending.started) << "stage " << stage;
    }
}

TEST(TalkMgrStandIn, ABossOutsideTheTablesStartsNothing) {
    Boss boss;
    boss.stage = 9;
    boss.phase = 99;
    GameEnding ending;
    TalkMgr(&ending, nullptr, &boss).startTalk();
    TalkMgr(&ending, nullptr, nullptr).startTalk();
    EXPECT_FALSE(ending.started);
}
