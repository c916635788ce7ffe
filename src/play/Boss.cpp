/*
 * Runs a chapter's boss battles as a chain of steps driven by update. When the game counter
 * reaches an appearance frame, startEncounter holds it and sends in a mover; the finished mover
 * leaves a waiter, the finished waiter calls startPhase, and the barrage made there runs until
 * life or time is used up. endPhase then sends the next phase through the same chain, or lets a
 * last waiter hand over to RunBoss and release the counter. The phase counters must advance
 * together, and the checkpoint saved at each phase start is what restartEncounter goes back to.
 */
#include "play/Boss.h"

#include <cmath>
#include <cstdio>

#include "app/BossTables.h"
#include "app/ChapterData.h"
#include "app/DebugMode.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Image.h"
#include "app/MusicMgr.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedBarrageData.h"
#include "app/SavedData.h"
#include "app/SpellNameTable.h"
#include "app/StoreItem.h"
#include "barrage/BarrageEasy.h"
#include "barrage/BarrageHard.h"
#include "barrage/BarrageNormal.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/system.h"
#include "kit/text.h"
#include "kit/timer.h"
#include "play/BossMover.h"
#include "play/BulletEffectRegistable.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/GetSpellcardEffect.h"
#include "play/IBackgroundChanger.h"
#include "play/IResetChapterListener.h"
#include "play/IShakeListener.h"
#include "play/ItemRegistable.h"
#include "play/LaserMgr.h"
#include "play/Player.h"
#include "play/PlayerShot.h"
#include "play/RunBoss.h"
#include "play/TalkMgr.h"
#include "play/Waiter.h"

namespace {
constexpr int KEY_Q = 16;
constexpr int KEY_S = 31;
// Tries of a random move before the nearest valid target is taken instead.
constexpr int MAX_MOVE_TRIES = 1000;

bool debugOn() { return DebugMode::getInstance().enabled; }

int spellPoints() { return GameData::getInstance().pointsPerUnit[ScoreCategory::SpellCapture]; }

// The name is also the key under which tries and clears are stored. After endPhase the phase may
// stand one past the last, so out-of-range numbers give an empty name instead of a read past the
// table.
const char* phaseName(int chapter, int phase) {
    if (chapter < 0 || chapter >= SPELL_NAME_CHAPTERS || phase < 0 || phase >= spellNameCounts[chapter])
        return "";
    return spellNameTable[chapter][phase];
}

// patternIndex runs through the chapters in one sequence: if chapters 0 and 1 had 5 and 6 phases,
// phase 2 of chapter 2 would be pattern 5 + 6 + 2 = 13.
int sumPhaseCountsBefore(int chapter) {
    int sum = 0;
    for (int c = 0; c < chapter && c < BOSS_CHAPTERS; c++) sum += bossPhaseCounts[c];
    return sum;
}

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

// The order matters: the checkpoint puts the game counter back first, chooseEncounter then reads
// that counter, and only after that are the resumed phases added. The life is set last, once the
// phase number is final.
Boss::Boss(Player* player, ItemRegistable* items, BulletEffectRegistable* effects,
           IBackgroundChanger* backgroundChanger, IResetChapterListener* resetListener,
           IShakeListener* shakeListener, int spellPracticeId, bool singleStage)
    : spellPracticeId(spellPracticeId),
      singleStage(singleStage),
      player(player),
      items(items),
      effects(effects),
      backgroundChanger(backgroundChanger),
      capturable(true),
      resetListener(resetListener),
      shakeListener(shakeListener) {
    GameData& data = GameData::getInstance();
    stage = data.stage;
    level = data.level;
    const SavedData& saved = SavedData::getInstance();
    // 90, or 120 with one of the two items and 150 with both. Shots and the laser are tested
    // against it; contact with the player is not.
    hitSize = 90;
    if (saved.itemEquipped[StoreItem::Pheromone]) hitSize += 30;
    if (saved.itemEquipped[StoreItem::PheromonePlus]) hitSize += 30;
    lasers = new LaserMgr(player);
    GameCounter& counter = GameCounter::getInstance();

    checkpoint = ChapterData::loadToResume(stage, level);
    bool resumeAtBoss = false;
    // A record made away from a boss only puts the counter back; one made at a boss also restores
    // the run's values and the phase. A single-stage run does neither.
    if (checkpoint != nullptr && !singleStage) {
        if (checkpoint->atBoss) {
            // A phase beyond the encounter the record's frame belongs to cannot be resumed: no checkpoint.
            int c = checkpoint->frame;
            int e = 0;
            if (stage >= 0 && stage < BOSS_CHAPTERS)
                e = bossAppearFrames[stage][1] < c ? 2 : (bossAppearFrames[stage][0] < c ? 1 : 0);
            if (encounterFirstPhase(stage, e) + checkpoint->bossPhase >= encounterEndPhase(stage, e)) {
                PrintDebugText("boss checkpoint phase %d out of range for chapter %d, ignored\n",
                               checkpoint->bossPhase, stage);
                delete checkpoint;
                checkpoint = nullptr;
            } else {
                resumeAtBoss = true;
                // This also leaves a waiter of 160 behind, and that waiter later starts the
                // resumed phase.
                restartEncounter();
                resumePhase = checkpoint->bossPhase;
            }
        } else {
            counter.set(checkpoint->frame);
        }
    }

    chooseEncounter();
    // resumePhase counts the phases already finished in this encounter: if it begins at phase 4
    // and the value is 2, the battle goes on at phase 6.
    if (resumePhase > 0) {
        patternIndex += resumePhase;
        phase += resumePhase;
        opponentPhase += resumePhase;
    }
    // The resumed boss already stands in place, so only the state that startEncounter sets is
    // repeated, without the entrance from initialize.
    if (resumeAtBoss) {
        counter.holdThisFrame();
        active = true;
        phasesRemain = true;
        frame = 0;
        idle = false;
    }

    char path[64];
    std::snprintf(path, sizeof path, "dat/image/boss/%02d.png", stage);
    image = LoadImageToHandle(path);
    font = MakeFontHandle("メイリオ", 20, 3, 19);
    time.set(3000);
    timeLimit = 3000;

    if (spellPracticeId != -1) {
        // The practice number is a phase of this chapter and replaces what chooseEncounter found.
        // The battle begins at once, without waiting for an appearance frame.
        phase = spellPracticeId;
        patternIndex = spellPracticeId + sumPhaseCountsBefore(stage);
        counter.holdThisFrame();
        active = true;
        phasesRemain = true;
        frame = 0;
        idle = false;
        initialize();
        saveCheckpoint();
    }
    if (stage == 5) {
        const char* exPaths[5] = {"dat/image/boss/00.png", "dat/image/boss/01.png", "dat/image/boss/02.png",
                                  "dat/image/boss/03.png", "dat/image/boss/launcher2.png"};
        for (int i = 0; i < 5; i++) exImages[i] = LoadImageToHandle(exPaths[i]);
    }
    setPhaseLife();
}

// Frees what the boss made itself. The player, the item and effect receivers, the listeners, the
// talk and the music are only borrowed. A handle of -1 means there is nothing to free.
Boss::~Boss() {
    if (image != -1) FreeImageHandle(image);
    for (int h : exImages)
        if (h != -1) FreeImageHandle(h);
    if (font != -1) FreeFontHandle(font);
    delete lasers;
    delete checkpoint;
    delete mover;
    delete bonusEffect;
    delete barrage;
    delete waiter;
    delete runAway;
}

void Boss::setPhaseLife() { hp = maxHp = static_cast<float>(bossHp(level, stage, phase)); }

// Brings in the next phase without starting its barrage: the end of this movement makes update set
// a waiter, and the end of the waiter calls startPhase. The result is always false.
bool Boss::initialize() {
    replaceMover(new BossMover(this, 448, 160, debugOn() ? 1 : 80));
    cutIn.start(phaseName(stage, phase));
    return false;
}

// Takes ownership of next. A movement still under way is dropped where it is and sets no waiter.
void Boss::replaceMover(BossMover* next) {
    delete mover;
    mover = next;
}

void Boss::replaceWaiter(int frames) {
    delete waiter;
    waiter = new Waiter(frames);
}

bool Boss::talking() const { return talk != nullptr && talk->talking; }

// The encounter the game counter has reached and its first phase: the encounters whose frames lie behind
// the counter never come.
void Boss::chooseEncounter() {
    encounter = 0;
    phase = opponentPhase = 0;
    if (stage >= 0 && stage < BOSS_CHAPTERS) {
        int c = GameCounter::getInstance().get();
        // The comparisons are strict: with appearance frames 1000, 2000 and 3000, a counter of
        // 2000 still gives encounter 1, which can then begin on that very frame, while 2001 gives
        // encounter 2.
        encounter = bossAppearFrames[stage][1] < c ? 2 : (bossAppearFrames[stage][0] < c ? 1 : 0);
    }
    patternIndex = sumPhaseCountsBefore(stage);
    if (encounter > 0) {
        phase = opponentPhase = encounterFirstPhase(stage, encounter);
        patternIndex += phase;
    }
}

// Chooses the encounter again after the counter has changed. In a running battle or in practice it
// does nothing, since chooseEncounter would throw the phase progress away.
void Boss::followCounter() {
    if (active || spellPracticeId != -1) return;
    chooseEncounter();
}

void Boss::startEncounter(int e) {
    GameCounter::getInstance().holdThisFrame();
    active = true;
    phasesRemain = true;
    frame = 0;
    idle = false;
    initialize();
    saveCheckpoint();
    if (e == 2) unlockBossTrack();
}

void Boss::unlockBossTrack() {
    if (stage < 0 || stage >= BOSS_CHAPTERS || bossTrackUnlocks[stage] < 0) return;
    SavedData::getInstance().unlockMusic(bossTrackUnlocks[stage]);
}

// False comes back only from the update in which an encounter's closing pause runs out.
bool Boss::update() {
    frame += 1;
    if (bonusEffect != nullptr && !bonusEffect->update()) {
        delete bonusEffect;
        bonusEffect = nullptr;
    }
    if (runAway != nullptr && !runAway->update()) {
        delete runAway;
        runAway = nullptr;
    }
    GameCounter& counter = GameCounter::getInstance();
    const bool chapterOk = stage >= 0 && stage < BOSS_CHAPTERS;
    if (!active) {
        for (int e = 0; e < 3 && chapterOk; e++) {
            // This tests equality, not a range: a counter that jumps over the frame does not start
            // the encounter.
            if (counter.get() == bossAppearFrames[stage][e]) {
                startEncounter(e);
                break;
            }
        }
    } else if (!idle) {
        // The hold is asked for again in each update of the battle, so the chapter does not move
        // on underneath it.
        counter.holdThisFrame();
        if (barrage != nullptr) {
            barrage->update();
            // This may end the phase and delete the barrage. endPhase also sets the clock back to
            // 3000, so the time test below does not end the following phase as well.
            checkDamage();
            time.update();
            if (time.isZero()) endPhase();
        }
        checkContact();
    }
    cutIn.update();
    // A movement that ends while a barrage runs sets no waiter; otherwise the running phase would
    // be started a second time.
    if (mover != nullptr && !mover->update()) {
        delete mover;
        mover = nullptr;
        // The last movement of a phase may outlast it: the pause then starts after the movement.
        if (barrage == nullptr) replaceWaiter(lastPhase ? 160 : (debugOn() ? 1 : 80));
    }
    lasers->update();
    // The waiter stands still during a talk, so no phase starts over the dialogue.
    if (waiter != nullptr && !talking() && !waiter->update()) {
        delete waiter;
        waiter = nullptr;
        if (phasesRemain) {
            startPhase();
        } else {
            // The closing pause is over: the boss leaves, encounter now names the next one, and
            // the game counter is released.
            delete runAway;
            runAway = new RunBoss(this);
            active = false;
            if (resetListener != nullptr) resetListener->saveCheckpoint();
            encounter += 1;
            counter.cancelHold();
            return false;
        }
    }
    if (debugOn()) {
        auto keyCount = DebugMode::getInstance().actions.keyCount;
        if (keyCount != nullptr && keyCount(KEY_S) == 1) {
            if (runAway != nullptr) {
                x = 0;
                y = -300;
                delete runAway;
                runAway = nullptr;
            }
            // After the last encounter there is nothing to jump to.
            if (chapterOk && encounter >= 0 && encounter < 3)
                counter.set(bossAppearFrames[stage][encounter] - 10);
        }
        if (keyCount != nullptr && keyCount(KEY_Q) == 1) {
            // A phase still in its entrance is started first, so that endPhase closes one whose
            // try is counted and whose bonus is set.
            if (barrage == nullptr) {
                delete mover;
                mover = nullptr;
                delete waiter;
                waiter = nullptr;
                startPhase();
            }
            endPhase();
        }
    }
    // From barrage frame 600 on, the bonus loses an equal share per update: 300000 points over a
    // limit of 3000 lose 100 each time. Survival phases keep the full bonus.
    if (isSpellPhase() && barrage != nullptr && barrage->frameCount >= 600 && !isSurvivalPhase()) {
        // A time limit of 0 leaves no time to pay for: the bonus is gone.
        bonus -= timeLimit > 0 ? spellPoints() / timeLimit : bonus;
        if (bonus < 0) bonus = 0;
    }
    return true;
}

// Each start counts as a new try, restores the full bonus and saves a checkpoint. A
// barrageFactory, if set, takes precedence over the barrage class of the level.
void Boss::startPhase() {
    delete barrage;
    barrage = nullptr;
    if (barrageFactory) {
        barrage = barrageFactory(*this);
    } else if (level == 0) {
        barrage = new BarrageEasy(this, patternIndex, player, effects);
    } else if (level == 1) {
        barrage = new BarrageNormal(this, patternIndex, player, effects);
    } else {
        barrage = new BarrageHard(this, patternIndex, player, effects);
    }
    SavedBarrageData::getInstance().increment(phaseName(stage, phase), Tried, level);
    capturable = true;
    bonus = spellPoints();
    saveCheckpoint();
}

void Boss::playHitSound(float percent) const {
    SE::getInstance().request[percent >= 15 ? SeId::Hit : SeId::HitFinal] = true;
}

// Shots, laser and bomb are tried in turn, and each is skipped once the boss is defeated. endPhase
// waits until after them because it fills the life up for the next phase, which the later sources
// would then hit. In a survival phase nothing harms the boss and shots fly through.
void Boss::checkDamage() {
    const bool survival = isSurvivalPhase();
    GameData& data = GameData::getInstance();
    bool defeated = false;
    auto& shots = player->getShotList();
    for (auto it = shots.begin(); it != shots.end() && !survival && active;) {
        PlayerShot& s = **it;
        if (!isSweptHit(s.x, s.y, s.speed, s.angle, s.size, x, y, hitSize)) {
            ++it;
            continue;
        }
        hp -= s.damage;
        data.addScore(1.0, ScoreCategory::EnemyHit);
        // The defeating shot stays in flight.
        if (hp <= 0) {
            defeated = true;
            break;
        }
        // erase gives back the following shot, so the iterator is not advanced on this path.
        it = shots.erase(it);
        if (effects != nullptr) effects->registerDisappearEffect(x, y);
        playHitSound(getHpPercent());
    }
    if (!defeated && player->laserFiring && !survival) {
        // Half the gap between the two beams: for a player at x 400 they stand at 380 and 420 with
        // Slow held, else at 362 and 438. Both can hit in one update, and the damage then counts
        // twice.
        float o = player->getPressingCount(PadButton::Slow) > 0 ? 20.0f : 38.0f;
        bool anyHit = false;
        const float beams[2] = {player->getX() + o, player->getX() - o};
        for (float bx : beams) {
            if (player->getY() > y && x - hitSize < bx && bx < x + hitSize) {
                hp -= getShotDamageFactor();
                if (effects != nullptr) effects->registerDisappearEffect(bx, y);
                anyHit = true;
            }
        }
        if (hp <= 0) {
            defeated = true;
        } else if (anyHit) {
            playHitSound(maxHp != 0 ? hp / maxHp * 100 : 0);
        }
    }
    if (!defeated && !survival && player->isBombing()) {
        float h = player->getBombHalfWidth(), px = player->getX();
        // The strip reaches up from the player and must contain the boss's centre; hitSize plays
        // no part.
        if (px - h <= x && x <= px + h && y <= player->getY()) {
            hp -= player->getBombDamage();
            data.addScore(1.0, ScoreCategory::EnemyHit);
            if (hp <= 0) defeated = true;
        }
    }
    if (defeated) {
        const SE& se = SE::getInstance();
        StopSoundHandle(se.handle[SeId::HanabiFukidashi]);
        StopSoundHandle(se.handle[SeId::HanabiFukidashi2]);
        endPhase();
    }
}

// Compares squared distances: with a hit radius of 4, the player is hit when closer than 34. The
// test also runs in the pauses between phases, when there is no barrage.
void Boss::checkContact() {
    if (!active || idle || isSurvivalPhase() || player->isInvincible()) return;
    float r = player->getHitRadius() + 30;
    float dx = player->getX() - x, dy = player->getY() - y;
    if (r * r > dx * dx + dy * dy) player->hit();
}

// endPhase asks this after raising the counters, and the drawing reads the table one entry ahead.
// With opponentPhase just raised to 4, entry 4 is the opponent shown so far and entry 5 the one to
// come.
bool Boss::isOpponentChange() const {
    if (GameData::getInstance().stage != 5 || stage != 5) return false;
    if (phase == getEncounterEndPhase() || opponentPhase <= 0) return false;
    if (GameCounter::getInstance().get() <= bossAppearFrames[5][2]) return false;
    if (opponentPhase + 1 >= BOSS_TABLE_WIDTH) return false;
    return bossExPictureTable[opponentPhase] != bossExPictureTable[opponentPhase + 1];
}

// The four counters go up first, so from there on phase means the phase to come; endedPhase is
// kept for the statistics and the bonus.
void Boss::endPhase() {
    const int endedPhase = phase;
    phase += 1;
    patternIndex += 1;
    opponentPhase += 1;
    resumePhase += 1;
    if (player != nullptr) player->cancelBomb();
    SE& se = SE::getInstance();
    if (isOpponentChange()) {
        if (talk != nullptr) talk->startTalk();
        // The new opponent enters from above the field.
        x = 448;
        y = -100;
        moveTo(448, 160, 80);
        if (music != nullptr) music->stop();
        se.request[SeId::DieBoss] = true;
    }
    const int count = (stage >= 0 && stage < BOSS_CHAPTERS) ? bossPhaseCounts[stage] : 0;
    // True when the phase to come is the chapter's last: with 17 phases, when phase has just
    // become 16.
    lastPhase = count == phase + 1;
    if (capturable) {
        delete bonusEffect;
        bonusEffect = nullptr;
        SavedBarrageData::getInstance().increment(phaseName(stage, endedPhase), Cleared, level);
        // The free function is called with endedPhase because the member would test the phase to
        // come.
        if (::isSpellPhase(stage, endedPhase)) {
            int picture = stage == 5 ? bossExCardTable[phase < BOSS_TABLE_WIDTH ? phase : 0] : stage;
            bonusEffect = new GetSpellcardEffect(bonus, picture);
            GameData::getInstance().addScorePoints(bonus, ScoreCategory::SpellCapture);
        }
    }
    if (spellPracticeId == -1 && backgroundChanger != nullptr)
        backgroundChanger->changeBackground(isSpellPhase(), lastPhase);
    // Within an encounter, initialize starts the chain again. At its end, or after a single
    // practice phase, phasesRemain goes false, so the waiter leads to the departure in update and
    // not to startPhase.
    if (phase != getEncounterEndPhase() && spellPracticeId == -1) {
        initialize();
        if (items != nullptr) items->registerItem(x, y, 8);
    } else {
        // The next encounter starts with nothing finished; a leftover count in its checkpoint
        // would make a resumed run skip phases.
        resumePhase = 0;
        phasesRemain = false;
        se.request[SeId::DieBoss] = true;
        if (shakeListener != nullptr) shakeListener->shake(encounter >= 2 ? 2 : 1);
        if (phase == count && !GameData::getInstance().spellPractice && talk != nullptr) talk->startTalk();
        if (waiter == nullptr) waiter = new Waiter(debugOn() ? 1 : 120);
        dropEncounterReward(x, y);
    }
    if (stage == 4 && phase == 16) {
        if (music != nullptr) {
            music->stop();
            music->playPreloaded();
        }
        SavedData::getInstance().unlockMusic(11);
    }
    if (phase == count - 1) se.request[SeId::Spell] = true;
    // idle ends the counter hold, the contact test and the drawing of the boss; startEncounter
    // clears it again.
    if (phase == count || spellPracticeId != -1) idle = true;
    if (stage == 5 && phase == 4) idle = true;
    setPhaseLife();
    // With the barrage gone, the end of the movement from initialize can set the waiter.
    delete barrage;
    barrage = nullptr;
    lasers->clear();
    time.set(3000);
    timeLimit = 3000;
}

void Boss::saveCheckpoint() {
    GameData& data = GameData::getInstance();
    delete checkpoint;
    data.storeBombsUsed = 0;
    checkpoint =
        new ChapterData(stage, level, true, data.power, data.bombs, data.score, data.pointItems, data.graze,
                        GameCounter::getInstance().get(), data.categoryScore, resumePhase);
    // Other chapters and single-stage runs keep the record in memory only, where restartEncounter
    // still finds it.
    if (stage >= 0 && stage <= 4 && !singleStage) checkpoint->save();
}

// Puts the run's values, the game counter and the battlefield back to the checkpoint, and does
// nothing without one. The phase counters are not touched.
void Boss::restartEncounter() {
    if (checkpoint == nullptr) return;
    GameData& data = GameData::getInstance();
    data.power = checkpoint->power;
    data.bombs = checkpoint->bombs;
    data.score = checkpoint->score;
    data.pointItems = checkpoint->pointItems;
    data.graze = checkpoint->graze;
    GameCounter::getInstance().set(checkpoint->frame);
    // The record made as the last encounter began lies at the talk's frame, before the pre-battle talk
    // ended: the talk goes back with it, so that talk shows again and the battle follows (never a later
    // block). In the constructor no talk is set yet; a resumed run skips that talk (setTalkMgr).
    if (talk != nullptr && checkpoint->frame == getTalkStartFrame()) talk->restartPreBattleTalk();
    x = 448;
    y = 160;
    delete mover;
    mover = nullptr;
    if (player != nullptr) player->resetPosition();
    setPhaseLife();
    // No movement is left whose end could set a waiter, so the pause before startPhase is set
    // directly.
    replaceWaiter(160);
    delete barrage;
    barrage = nullptr;
    lasers->clear();
    time.set(3000);
    timeLimit = 3000;
    BulletKilledEffectMgr::getInstance().clear();
    // The record's clock starts again from now, with no paused time carried over.
    checkpoint->clock = GetMillisecondClock();
    checkpoint->pausedMs = 0;
}

void Boss::setTalkMgr(TalkMgr* talkMgr, bool resumed) {
    talk = talkMgr;
    if (encounter == 2 && resumed && talk != nullptr) talk->skipPreBattleTalk();
}

void Boss::notifyBackground(bool theLast) {
    if (backgroundChanger != nullptr) backgroundChanger->changeBackground(isSpellPhase(), theLast);
}

void Boss::dropEncounterReward(float rx, float ry) {
    if (items == nullptr) return;
    if (stage == 5 || stage == 6) {
        items->registerItem(rx, ry, 8);
        items->registerItem(rx, ry, 9);
    } else {
        items->registerItem(rx, ry, stage == 4 ? 9 : 10);
    }
}

void Boss::moveTo(float tx, float ty, int frames) { replaceMover(new BossMover(this, tx, ty, frames)); }

// Draws until a target fits, as many tries as it takes while one can fit; a position from which none can
// fit would never return, so after a bounded number of tries the nearest valid point is taken (the draws
// already made stay made).
void Boss::moveRandom(float minDistance) {
    // With a minimum of 100, each axis is drawn within 120 either way, so an accepted target lies
    // between 100 and about 170 away.
    const float range = minDistance + 20;
    for (int i = 0; i < MAX_MOVE_TRIES; i++) {
        float tx = x + randPlusMinus(range);
        float ty = y + randPlusMinus(range);
        if (143 <= tx && tx <= 753 && 80 <= ty && ty <= 260 && getDistance(x, y, tx, ty) >= minDistance) {
            moveTo(tx, ty, 60);
            return;
        }
    }
    // Nearest point of the area, if it is far enough; else the nearest far-enough point on the circle of
    // the minimum distance; else the farthest corner.
    float tx = clampf(x, 143, 753), ty = clampf(y, 80, 260);
    if (getDistance(x, y, tx, ty) < minDistance) {
        bool found = false;
        float best = 0;
        // The small surplus keeps rounding from putting a point of the circle just inside the
        // minimum distance.
        const float radius = minDistance + 0.01f;
        for (int k = 0; k < 360; k++) {
            float a = k * (6.2831855f / 360);
            float cx = x + std::cos(a) * radius, cy = y + std::sin(a) * radius;
            if (cx < 143 || cx > 753 || cy < 80 || cy > 260 || getDistance(x, y, cx, cy) < minDistance)
                continue;
            float d = getDistance(tx, ty, cx, cy);
            if (!found || d < best) {
                found = true;
                best = d;
                tx = cx;
                ty = cy;
            }
        }
        if (!found) {
            tx = std::fabs(753 - x) >= std::fabs(x - 143) ? 753 : 143;  // the farthest corner
            ty = std::fabs(260 - y) >= std::fabs(y - 80) ? 260 : 80;
        }
    }
    moveTo(tx, ty, 60);
}

// The target lies on the line y 280, so each try draws one number, where moveRandom draws two.
void Boss::moveRandomWide(float minDistance) {
    const float range = minDistance + 20;
    for (int i = 0; i < MAX_MOVE_TRIES; i++) {
        float tx = x + randPlusMinus(range);
        if (213 <= tx && tx <= 683 && getDistance(x, y, tx, 280) >= minDistance) {
            moveTo(tx, 280, 60);
            return;
        }
    }
    float tx = clampf(x, 213, 683);
    if (getDistance(x, y, tx, 280) < minDistance) {
        float dy = y - 280;
        // Finds where the circle of the minimum distance cuts the line y 280: from (448, 160) with
        // a minimum of 200, dy is -120 and reach about 160, which gives x 288 or 608. fmax keeps a
        // negative value out of the root.
        float reach = std::sqrt(std::fmax(0.0f, minDistance * minDistance - dy * dy)) + 0.01f;
        float left = x - reach, right = x + reach;
        bool leftOk = left >= 213 && left <= 683, rightOk = right >= 213 && right <= 683;
        // The cut nearer to the clamped x wins, and the left one on a tie.
        if (leftOk && (!rightOk || std::fabs(left - tx) <= std::fabs(right - tx))) {
            tx = left;
        } else if (rightOk) {
            tx = right;
        } else {
            tx = std::fabs(683 - x) >= std::fabs(x - 213) ? 683 : 213;  // the farther end
        }
    }
    moveTo(tx, 280, 60);
}

float Boss::getHpPercent() const { return maxHp != 0 ? hp / maxHp * 100 : 0; }

void Boss::addLaser(Laser* laser) { lasers->add(laser); }

std::vector<Laser*>& Boss::getLaserList() { return lasers->getList(); }

// Outside the known chapters this is 0, the value for which Board::markerY leaves its marker at
// the bottom.
int Boss::getBossAppearFrame() const {
    return stage >= 0 && stage < BOSS_CHAPTERS ? bossAppearFrames[stage][2] : 0;
}

// One frame per encounter, or null outside the known chapters, so check before indexing.
const int* Boss::getAppearFrames() const {
    return stage >= 0 && stage < BOSS_CHAPTERS ? bossAppearFrames[stage] : nullptr;
}

bool Boss::isLastPhaseOfStage4() const { return stage == 4 && phase + 1 == bossPhaseCounts[4]; }

bool Boss::isSpellPhase() const { return ::isSpellPhase(stage, phase); }

// A survival phase is recognised only by the life that setPhaseLife gave it, so maxHp must keep
// that exact value throughout the phase.
bool Boss::isSurvivalPhase() const { return maxHp == SURVIVAL_HP; }

// One past the encounter's last phase.
int Boss::getEncounterEndPhase() const { return encounterEndPhase(stage, encounter); }

// Drawing: the aura below everything, the picture among the play objects, the status layer on top.

void Boss::drawAura() {
    // A leaving boss is no longer active but keeps its aura while runAway exists.
    if (idle || !(active || runAway != nullptr)) return;
    const Image& img = Image::getInstance();
    const float f = static_cast<float>(frame);
    SetSamplingFilter(1);
    // Swings between 80 and 220 at 1.5 degrees a frame, one cycle in 240 frames.
    const int strength = static_cast<int>(std::sin(f * 0.0261799395f) * 70 + 150);
    const float scales[2] = {0.6f + 0.1f * std::sin(f * 0.0349065848f),
                             1.0f + 0.1f * std::sin(f * 0.0349065848f)};
    // The rings turn opposite ways: 1.2 degrees a frame is a round in 300 frames, 0.9 degrees one
    // in 400.
    const float angles[2] = {f * -0.0209439509f, f * 0.0157079641f};
    for (int i = 0; i < 2; i++) {
        SetBlendRule(BLEND_NONE, 0);
        DrawImageRotatedFloat(x, y, scales[i], angles[i], img.bossRing[0], 1, 0);
        SetBlendRule(BLEND_ADD, strength);
        DrawImageRotatedFloat(x, y, scales[i], angles[i], img.bossRing[1], 1, 0);
    }
    SetBlendRule(BLEND_NONE, 0);
    SetSamplingFilter(0);
}

void Boss::draw() {
    // Drawn before the idle test, because the bonus for a chapter's final phase appears just as
    // idle is set.
    if (bonusEffect != nullptr) bonusEffect->draw();
    if (idle) return;
    const Image& img = Image::getInstance();
    DrawImageAt(static_cast<int>(x - 40), 920, img.bossPos, 1);
    if (stage == 5) {
        drawExBoss();
    } else if (!isSurvivalPhase()) {
        SetSamplingFilter(1);
        // The picture bobs 8 pixels either way, once in 120 frames. y itself stays unchanged, so
        // the hit tests do not follow the bobbing.
        DrawImageRotatedFloat(x, y + std::sin(frame * 0.052359879f) * 8, 1, 0, image, 1, 0);
        SetSamplingFilter(0);
    }
}

void Boss::drawExBoss() {
    const float f = static_cast<float>(frame);
    const float bobY = y + std::sin(f * 0.052359879f) * 8;
    // An index outside the table falls back to picture 0.
    auto pictureAt = [](int k) { return (k >= 0 && k < BOSS_TABLE_WIDTH) ? bossExPictureTable[k] : 0; };
    SetSamplingFilter(1);
    DrawImageRotatedFloat(x, bobY, 1, 0, exImages[pictureAt(opponentPhase + 1)], 1, 0);
    if (pictureAt(phase + 1) == 4) {
        // The two axes run at different speeds, so the small picture wanders within 60 pixels of
        // the centre on each axis instead of keeping to a circle.
        DrawImageRotatedFloat(x + 60 * std::cos(f * 0.052359879f), bobY + 60 * std::sin(f * 0.0647751093f),
                              0.4, 0, exImages[4], 1, 0);
        DrawImageRotatedFloat(x + 60 * std::cos(f * 0.0537024401f), bobY + 60 * std::sin(f * 0.0318943411f),
                              0.2, 0, exImages[4], 1, 0);
    }
    SetSamplingFilter(0);
}

void Boss::drawStatus() {
    if (!active || idle) return;
    const Image& img = Image::getInstance();
    const bool spell = isSpellPhase();
    const bool playerHigh = player != nullptr && player->getY() < 256;
    const unsigned white = PackColor(255, 255, 255);
    if (phasesRemain) {
        if (playerHigh) SetBlendRule(BLEND_ALPHA, 64);
        if (barrage != nullptr) {
            const SavedBarrageData& stats = SavedBarrageData::getInstance();
            const char* name = phaseName(stage, phase);
            DrawFormattedTextWithFont(63, 5, white, font, "[%d/%d]", stats.get(name, Cleared, level),
                                      stats.get(name, Tried, level));
        }
        const double percent = maxHp != 0 ? hp / maxHp * 100 : 0;
        DrawRingGauge(static_cast<int>(x), static_cast<int>(y), 100,
                      spell ? img.hpRingBackSpell : img.hpRingBack);
        DrawRingGauge(static_cast<int>(x), static_cast<int>(y), percent, img.hpRing, 0);
        SetBlendRule(BLEND_ALPHA, 128);
        DrawRectShape(63, 927, 833, 932, spell ? PackColor(255, 0, 0) : PackColor(0, 0, 255), 0);
        // Full life ends the bar at 63 + 768 = 831 and half life at 447.
        const int barEnd = maxHp != 0 ? 63 + static_cast<int>(hp * 768 / maxHp) : 63;
        DrawRectShape(64, 928, barEnd, 931, white, 1);
        SetBlendRule(BLEND_NONE, 0);
    }
    lasers->draw();
    if (barrage != nullptr) {
        SetSamplingFilter(1);
        barrage->draw();
        SetSamplingFilter(0);
        if (playerHigh) SetBlendRule(BLEND_ALPHA, 64);
        DrawTextWithFont(87, 45, phaseName(stage, phase), white, font, 0, 0);
        if (spell) {
            DrawTextWithFont(496, 20, "BONUS", white, font, 0, 0);
            // Shows 0 once the phase can no longer be captured, though bonus itself keeps its
            // value.
            DrawFormattedTextWithFont(596, 20, white, font, "%d", capturable ? bonus : 0);
        }
        SetBlendRule(BLEND_NONE, 0);
    }
    cutIn.draw();
    if (barrage != nullptr) time.draw();
    drawPhaseStars();
}

// One star per phase left, the current one included, with the last phase rightmost: an end of 6
// and phase 3 give stars for phases 5, 4 and 3 at x 808, 790 and 772.
void Boss::drawPhaseStars() {
    const Image& img = Image::getInstance();
    const int n = getEncounterEndPhase();
    const bool fade = player != nullptr && player->getY() < 150;
    if (fade) SetBlendRule(BLEND_ALPHA, 64);
    for (int i = 0; i <= n - phase - 1; i++) {
        int starPhase = n - 1 - i;
        DrawImageAt(808 - 18 * i, 40, ::isSpellPhase(stage, starPhase) ? img.starSpell : img.star, 1);
    }
    if (fade) SetBlendRule(BLEND_NONE, 0);
}
