#include <cmath>

#include "BossFixture.h"
#include "app/Helpers.h"
#include "kit/random.h"
#include "play/BossMover.h"
#include "play/GetSpellcardEffect.h"
#include "play/LaserMgr.h"
#include "play/RunBoss.h"
#include "play/Waiter.h"

namespace {
using BossTimeline = BossFixture;

// Chapter index 0 from the start of play: three encounters at their frames, the counter standing still
// while the boss fights, phases in order with their pauses, checkpoints, statistics, rewards and shakes.
TEST_F(BossTimeline, ChapterZeroFromStartToEnd) {
    makeBoss(0);
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(boss->encounter, 0);
    EXPECT_EQ(boss->hp, 25000);
    int tried0 = count(0, 0, Tried), cleared0 = count(0, 0, Cleared);

    // 1st encounter: starts when the counter reads 2150 and holds it there.
    while (counter.get() < 2150) frame();
    EXPECT_FALSE(boss->active);
    frame();
    EXPECT_TRUE(boss->active);
    EXPECT_EQ(counter.get(), 2150);
    ASSERT_TRUE(ChapterData::exists(0, 0));
    {
        std::unique_ptr<ChapterData> cp(ChapterData::load(0, 0));
        EXPECT_TRUE(cp->atBoss);
        EXPECT_EQ(cp->frame, 2150);
        EXPECT_EQ(cp->bossPhase, 0);
    }
    // Glide home over 80 frames (81 moves, the end reported on the 82nd update), then a pause of 80.
    EXPECT_EQ(runUntilBarrage(), 81 + 80 - 1);
    EXPECT_FLOAT_EQ(boss->x, 448);
    EXPECT_FLOAT_EQ(boss->y, 160);
    EXPECT_EQ(counter.get(), 2150);
    EXPECT_EQ(boss->patternIndex, 0);
    EXPECT_EQ(count(0, 0, Tried), tried0 + 1);

    win();
    EXPECT_EQ(boss->barrage, nullptr);
    EXPECT_FALSE(boss->phasesRemain);
    EXPECT_EQ(count(0, 0, Cleared), cleared0 + 1);
    EXPECT_EQ(listeners.shakes, (std::vector<int>{1}));
    ASSERT_EQ(scene.drops.size(), 1u);
    EXPECT_EQ(scene.drops[0].code, 10);
    EXPECT_EQ(player.shots.size(), 1u);  // the defeating shot stays in flight
    player.shots.clear();
    // The encounter ends after a pause of 120 frames (the first counted in the frame of the win).
    int waited = 1;
    while (frame()) waited++;
    EXPECT_EQ(waited + 1, 120);  // ended on the waiter's 120th update
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(boss->encounter, 1);
    EXPECT_EQ(scene.sceneCheckpoints, 1);
    EXPECT_EQ(counter.get(), 2151);  // the hold is cancelled in the frame the encounter ends
    EXPECT_NE(boss->runAway, nullptr);

    // 2nd encounter: phase 1 alone, won by time-out.
    while (counter.get() < 3700) frame();
    EXPECT_EQ(boss->runAway, nullptr);
    EXPECT_FALSE(boss->active);
    EXPECT_GE(runUntilBarrage(), 0);
    EXPECT_EQ(counter.get(), 3700);
    EXPECT_EQ(boss->phase, 1);
    EXPECT_EQ(boss->patternIndex, 1);
    timeOut();
    EXPECT_EQ(count(0, 1, Cleared), 1);  // a time-out without a bomb counts as cleared
    while (frame()) {
    }
    EXPECT_EQ(boss->encounter, 2);
    EXPECT_EQ(SavedData::getInstance().musicUnlocked[2], 0);

    // 3rd encounter: phases 2 to 5; the track unlocks when it starts.
    while (counter.get() < 6120) frame();
    frame();
    EXPECT_TRUE(boss->active);
    EXPECT_EQ(SavedData::getInstance().musicUnlocked[2], 1);
    for (int p = 2; p <= 5; p++) {
        int waitedFor = runUntilBarrage();
        // The glide home reports its end on its 82nd update, which is the pause's first.
        EXPECT_EQ(waitedFor, p == 5 ? 81 + 160 - 1 : 81 + 80 - 1);  // 160 before the chapter's last phase
        EXPECT_EQ(boss->phase, p);
        EXPECT_EQ(boss->patternIndex, p);
        std::unique_ptr<ChapterData> cp(ChapterData::load(0, 0));
        EXPECT_EQ(cp->bossPhase, p - 2);
        EXPECT_EQ(cp->frame, 6120);
        EXPECT_EQ(boss->maxHp, bossHp(0, 0, p));
        size_t before = scene.drops.size();
        win();
        player.shots.clear();
        if (p < 5) {
            ASSERT_EQ(scene.drops.size(), before + 1);
            EXPECT_EQ(scene.drops.back().code, 8);  // the between-phase reward
        }
    }
    EXPECT_TRUE(boss->idle);
    EXPECT_EQ(talk.started, 1);  // the closing dialogue
    EXPECT_EQ(listeners.shakes, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(scene.drops.back().code, 10);
    int waited3 = 1;
    while (frame()) waited3++;
    EXPECT_EQ(waited3 + 1, 120);
    EXPECT_EQ(boss->encounter, 3);
    // Nothing more happens afterwards.
    for (int i = 0; i < 10000; i++) EXPECT_TRUE(frame());
    EXPECT_FALSE(boss->active);
}

TEST_F(BossTimeline, DialogueHoldsThePauseBeforeAPhase) {
    counter.set(2150);
    makeBoss(0);
    talk.talking = true;
    for (int i = 0; i < 1000; i++) frame();
    EXPECT_EQ(boss->barrage, nullptr);
    talk.talking = false;
    EXPECT_GE(runUntilBarrage(80), 0);
}

TEST_F(BossTimeline, DefeatedPhaseStartsTheNextCountdownOneFrameEarlier) {
    counter.set(6120);
    makeBoss(0);
    runUntilBarrage();
    win();
    player.shots.clear();
    EXPECT_EQ(boss->time.get(), 2999);  // the timer ran once more after the defeat
    runUntilBarrage();
    timeOut();
    EXPECT_EQ(boss->time.get(), 3000);
}

using BossBonus = BossFixture;

TEST_F(BossBonus, DecaysFromFrame600AndPaysOnCapture) {
    counter.set(6120);
    makeBoss(0);
    runUntilBarrage();
    win();  // phase 2
    player.shots.clear();
    runUntilBarrage();
    ASSERT_TRUE(boss->isSpellPhase());  // phase 3
    for (int i = 0; i < 599; i++) frame();
    EXPECT_EQ(boss->barrage->frameCount, 599);
    EXPECT_EQ(boss->bonus, 1000000);
    frame();
    EXPECT_EQ(boss->bonus, 1000000 - 333);
    frame();
    EXPECT_EQ(boss->bonus, 1000000 - 666);
    auto& data = GameData::getInstance();
    int before = data.categoryScore[ScoreCategory::SpellCapture];
    int bonus = boss->bonus;
    win();
    EXPECT_EQ(data.categoryScore[ScoreCategory::SpellCapture] - before, bonus);
    ASSERT_NE(boss->bonusEffect, nullptr);
    EXPECT_EQ(boss->bonusEffect->bonus, bonus);
    EXPECT_EQ(boss->bonusEffect->picture, 0);
    EXPECT_EQ(count(0, 3, Cleared), 1);
}

TEST_F(BossBonus, BombWithholdsTheBonusAndTimeOutPaysWhatIsLeft) {
    counter.set(6120);
    makeBoss(0);
    runUntilBarrage();
    win();
    player.shots.clear();
    runUntilBarrage();
    auto& data = GameData::getInstance();
    // A bomb: no bonus, no capture, the display shows 0.
    boss->disableSpellcard();
    int before = data.categoryScore[ScoreCategory::SpellCapture];
    win();
    player.shots.clear();
    EXPECT_EQ(data.categoryScore[ScoreCategory::SpellCapture], before);
    EXPECT_EQ(boss->bonusEffect, nullptr);
    EXPECT_EQ(count(0, 3, Cleared), 0);
    EXPECT_EQ(count(0, 3, Tried), 1);
    // Phase 4 (not a spell) then phase 5 (a spell) timed out after 700 frames: the decayed bonus is paid.
    runUntilBarrage();
    win();
    player.shots.clear();
    runUntilBarrage();
    ASSERT_TRUE(boss->isSpellPhase());
    for (int i = 0; i < 700; i++) frame();
    int left = boss->bonus;
    EXPECT_EQ(left, 1000000 - 101 * 333);
    timeOut();  // the phase ends before that frame's decay
    EXPECT_EQ(data.categoryScore[ScoreCategory::SpellCapture] - before, left);
    EXPECT_EQ(count(0, 5, Cleared), 1);
}

TEST_F(BossBonus, SurvivalPhaseIgnoresShotsBombsAndContact) {
    counter.set(7420);
    makeBoss(3);
    runUntilBarrage();
    for (int p = 4; p < 11; p++) {
        win();
        player.shots.clear();
        runUntilBarrage();
    }
    ASSERT_EQ(boss->phase, 11);
    ASSERT_TRUE(boss->isSurvivalPhase());
    float hp = boss->hp;
    auto& data = GameData::getInstance();
    int hitScore = data.categoryScore[ScoreCategory::EnemyHit];
    // A shot on the boss passes through.
    player.shots.push_back(std::make_shared<PlayerShotStraight>(boss->x, boss->y, 1e9f));
    player.shots.back()->size = 10;
    frame();
    EXPECT_EQ(boss->hp, hp);
    EXPECT_EQ(player.shots.size(), 1u);
    player.shots.clear();
    // Contact does not hurt: the player on the boss.
    player.x = boss->x;
    player.y = boss->y;
    int died = listeners.died;
    bool invincibleBefore = player.isInvincible();
    frame();
    EXPECT_EQ(listeners.died, died);
    EXPECT_EQ(player.isInvincible(), invincibleBefore);
    // A bomb under the boss does no damage.
    GameData::getInstance().bombs = 9;
    player.x = boss->x;
    player.y = boss->y + 200;
    player.step({PadButton::Bomb});
    ASSERT_TRUE(player.isBombing());
    frame();
    EXPECT_EQ(boss->hp, hp);
    EXPECT_EQ(data.categoryScore[ScoreCategory::EnemyHit], hitScore);
    // No decay past frame 600, and the phase ends by time-out only.
    for (int i = 0; i < 700; i++) frame();
    EXPECT_EQ(boss->bonus, 1000000);
}

TEST_F(BossBonus, ContactHurtsInAnOrdinaryPhase) {
    counter.set(2150);
    makeBoss(0);
    runUntilBarrage();
    DebugMode::getInstance().invincible = false;
    player.x = boss->x + 34;  // hit radius + 30 > 34
    player.y = boss->y;
    frame();
    EXPECT_TRUE(player.isInvincible() || listeners.died > 0);
}

using BossResume = BossFixture;

TEST_F(BossResume, CheckpointAtBossResumesThePhase) {
    int zeros[9] = {};
    ChapterData(0, 0, true, 250, 6, 12345, 7, 8, 6120, zeros, 2).save();
    makeBoss(0);
    EXPECT_TRUE(boss->active);
    EXPECT_FALSE(boss->idle);
    EXPECT_EQ(boss->encounter, 2);
    EXPECT_EQ(boss->phase, 4);
    EXPECT_EQ(boss->patternIndex, 4);
    EXPECT_EQ(boss->resumePhase, 2);
    EXPECT_EQ(counter.get(), 6120);
    EXPECT_EQ(GameData::getInstance().score, 12345);
    EXPECT_EQ(GameData::getInstance().power, 250);
    EXPECT_EQ(boss->maxHp, bossHp(0, 0, 4));
    EXPECT_FLOAT_EQ(boss->x, 448);
    EXPECT_FLOAT_EQ(boss->y, 160);
    // The phase starts again after a pause of 160 frames.
    EXPECT_EQ(runUntilBarrage(), 160);
    EXPECT_EQ(boss->phase, 4);
}

TEST_F(BossResume, CheckpointBeforeTheBossSetsTheCounter) {
    int zeros[9] = {};
    ChapterData(0, 0, false, 0, 6, 0, 0, 0, 3000, zeros, 0).save();
    makeBoss(0);
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(counter.get(), 3000);
    EXPECT_EQ(boss->encounter, 1);
    EXPECT_EQ(boss->phase, 1);
}

TEST_F(BossResume, PhaseOutOfRangeForItsEncounterCountsAsMissing) {
    int zeros[9] = {};
    // The 2nd encounter of chapter 0 has one phase: a resume phase of 3 is beyond it.
    ChapterData(0, 0, true, 0, 6, 0, 0, 0, 3700, zeros, 3).save();
    makeBoss(0);
    EXPECT_EQ(boss->checkpoint, nullptr);
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(boss->phase, 0);
    EXPECT_EQ(counter.get(), 0);
}

TEST_F(BossResume, SingleStageIgnoresTheCheckpointAndWritesNone) {
    int zeros[9] = {};
    ChapterData(0, 0, true, 0, 6, 0, 0, 0, 6120, zeros, 1).save();
    makeBoss(0, 0, -1, true);
    EXPECT_FALSE(boss->active);
    EXPECT_EQ(counter.get(), 0);
    ChapterData::remove(0, 0);
    counter.set(2150);
    frame();
    EXPECT_TRUE(boss->active);
    EXPECT_FALSE(ChapterData::exists(0, 0));
}

TEST_F(BossResume, RestartEncounterRestoresTheRunValues) {
    counter.set(6120);
    makeBoss(0);
    runUntilBarrage();
    auto& data = GameData::getInstance();
    int score = data.score;
    data.score += 5000;
    data.power = 3;
    boss->restartEncounter();
    EXPECT_EQ(data.score, score);
    EXPECT_EQ(boss->barrage, nullptr);
    EXPECT_EQ(counter.get(), 6120);
    EXPECT_EQ(runUntilBarrage(), 160);
}

TEST_F(BossResume, SpellPracticeEndsAfterOnePhase) {
    GameData::getInstance().spellPractice = true;
    makeBoss(1, 0, 4);
    EXPECT_TRUE(boss->active);
    EXPECT_EQ(boss->phase, 4);
    EXPECT_EQ(boss->patternIndex, 6 + 4);
    runUntilBarrage();
    win();
    player.shots.clear();
    EXPECT_TRUE(boss->idle);
    EXPECT_EQ(talk.started, 0);
    int n = 1;
    while (frame()) n++;
    EXPECT_EQ(n + 1, 120);
}

using BossFaults = BossFixture;

TEST_F(BossFaults, SkipKeyDoesNothingAfterTheLastEncounter) {
    makeBoss(0);
    boss->encounter = 3;
    DebugMode::getInstance().enabled = true;
    auto saved = DebugMode::getInstance().actions;
    DebugMode::getInstance().actions.keyCount = [](int code) { return code == 31 ? 1 : 0; };
    counter.set(9000);
    frame();
    EXPECT_EQ(counter.get(), 9001);
    boss->encounter = 1;
    frame();
    EXPECT_EQ(counter.get(), 3700 - 10 + 1);
    DebugMode::getInstance().actions = saved;
    DebugMode::getInstance().enabled = false;
}

TEST_F(BossFaults, TimeLimitOfZeroNeverDividesByZero) {
    counter.set(6120);
    makeBoss(0);
    runUntilBarrage();
    win();
    player.shots.clear();
    runUntilBarrage();
    boss->barrage->frameCount = 700;
    boss->timeLimit = 0;
    boss->time.set(5);
    frame();
    EXPECT_EQ(boss->bonus, 0);
}

TEST_F(BossFaults, MoveRandomDrawsLikeThePlainLoopWhileATargetFits) {
    makeBoss(0);
    boss->x = 448;
    boss->y = 160;
    SeedRandom(1234);
    boss->moveRandom(100);
    float tx = boss->mover->targetX, ty = boss->mover->targetY;
    int next = RandomUpTo(1000000);
    // The same draws by hand: both offsets per try until one fits.
    SeedRandom(1234);
    float ex = 0, ey = 0;
    for (;;) {
        ex = 448 + randPlusMinus(120);
        ey = 160 + randPlusMinus(120);
        if (143 <= ex && ex <= 753 && 80 <= ey && ey <= 260 && getDistance(448, 160, ex, ey) >= 100) break;
    }
    EXPECT_EQ(tx, ex);
    EXPECT_EQ(ty, ey);
    EXPECT_EQ(next, RandomUpTo(1000000));  // no draw more or less
}

TEST_F(BossFaults, MoveRandomGivesUpOnAnImpossibleTargetWithAValidOne) {
    makeBoss(0);
    // Far below the area with a small minimum distance: no draw can land in it.
    boss->x = 448;
    boss->y = 700;
    boss->moveRandom(10);
    ASSERT_NE(boss->mover, nullptr);
    float tx = boss->mover->targetX, ty = boss->mover->targetY;
    EXPECT_FLOAT_EQ(tx, 448);
    EXPECT_FLOAT_EQ(ty, 260);
    // Inside the area but the minimum distance wider than it: the farthest corner.
    boss->x = 448;
    boss->y = 160;
    boss->moveRandom(2000);
    EXPECT_GE(getDistance(448, 160, boss->mover->targetX, boss->mover->targetY), 300);
    // The wide move from a point whose circle covers the whole line.
    boss->x = 448;
    boss->y = 280;
    boss->moveRandomWide(1000);
    EXPECT_EQ(boss->mover->targetY, 280);
    EXPECT_GE(boss->mover->targetX, 213);
    EXPECT_LE(boss->mover->targetX, 683);
    // The wide move with a fitting target on either side.
    boss->x = 448;
    boss->y = 700;
    boss->moveRandomWide(440);
    float wx = boss->mover->targetX;
    EXPECT_TRUE(wx >= 213 && wx <= 683);
    EXPECT_GE(getDistance(448, 700, wx, 280), 440);
    // No point of the line is far enough: an end of it.
    boss->x = 300;
    boss->moveRandomWide(10000);
    EXPECT_EQ(boss->mover->targetX, 683);
}

TEST_F(BossFaults, EveryDrawnRandomTargetObeysTheRules) {
    makeBoss(0);
    SeedRandom(99);
    for (int i = 0; i < 300; i++) {
        boss->x = 143 + (i * 37) % 610;
        boss->y = 80 + (i * 11) % 180;
        float m = static_cast<float>(i % 4) * 60;
        boss->moveRandom(m);
        float tx = boss->mover->targetX, ty = boss->mover->targetY;
        EXPECT_TRUE(tx >= 143 && tx <= 753 && ty >= 80 && ty <= 260) << i;
        EXPECT_GE(getDistance(boss->x, boss->y, tx, ty), m) << i;
    }
}
}  // namespace
