#include "TalkMgr.h"

#include "Boss.h"
#include "BossTables.h"
#include "GameEnding.h"

void TalkMgr::startTalk() {
    talking = false;
    // The talk after the boss's last phase is the chapter's closing one: the ending follows it.
    if (boss == nullptr || ending == nullptr) return;
    if (boss->stage < 0 || boss->stage >= BOSS_CHAPTERS) return;
    if (boss->phase >= bossPhaseCounts[boss->stage]) ending->started = true;
}
