// A boss of a chosen chapter with recording listeners, a scripted player and a stand-in barrage whose
// phases fire nothing, so the tests win or time out phases on demand.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../barrage/TestBarrage.h"
#include "PlayerFixture.h"
#include "app/BossTables.h"
#include "app/ChapterData.h"
#include "app/GameCounter.h"
#include "app/SavedBarrageData.h"
#include "app/SpellNameTable.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/IBackgroundChanger.h"
#include "play/IResetChapterListener.h"
#include "play/ItemRegistable.h"
#include "play/PlayerShot.h"
#include "play/TalkMgr.h"

#define STUB_BOSS_SLOT(n) \
    void Barrage##n() override { slotsRun++; }

class StubBossBarrage : public BarrageBoss {
  public:
    using BarrageBoss::BarrageBoss;
    int slotsRun = 0;
    BARRAGE_PATTERN_SLOTS(STUB_BOSS_SLOT)
};

struct BossListeners : ItemRegistable, IBackgroundChanger, IResetChapterListener, BulletEffectRegistable {
    struct Drop {
        float x, y;
        int code;
    };
    std::vector<Drop> drops;
    std::vector<std::pair<bool, bool>> backgrounds;
    int sceneCheckpoints = 0, resets = 0, sparks = 0;
    void registerItem(float x, float y, int code) override { drops.push_back({x, y, code}); }
    void changeBackground(bool spell, bool theLast) override { backgrounds.push_back({spell, theLast}); }
    void resetChapter() override { resets++; }
    void saveCheckpoint() override { sceneCheckpoints++; }
    void registerBulletEffect(float, float, int) override {}
    void registerDisappearEffect(float, float) override { sparks++; }
};

struct CountingTalk : TalkMgr {
    CountingTalk() : TalkMgr(nullptr, nullptr, nullptr) {}
    int started = 0;
    void startTalk() override { started++; }
};

struct BossFixture : PlayerFixture {
    BossListeners scene;
    CountingTalk talk;
    std::unique_ptr<Boss> boss;
    GameCounter& counter = GameCounter::getInstance();

    void SetUp() override {
        PlayerFixture::SetUp();
        counter.reset();
        counter.cancelHold();
        SavedBarrageData::getInstance().initDefaults();
        for (int c = 0; c < 5; c++)
            for (int l = 0; l < 3; l++) ChapterData::remove(c, l);
        for (auto& t : SavedData::getInstance().musicUnlocked) t = 0;
    }
    void TearDown() override {
        boss.reset();
        counter.reset();
        counter.cancelHold();
        BulletKilledEffectMgr::getInstance().clear();
        PlayerFixture::TearDown();
    }
    void makeBoss(int chapter, int level = 0, int practice = -1, bool single = false) {
        GameData::getInstance().stage = chapter;
        GameData::getInstance().level = level;
        boss.reset();
        boss = std::make_unique<Boss>(&player, &scene, &scene, &scene, &scene, &listeners, practice, single);
        boss->barrageFactory = [this](Boss& b) {
            return new StubBossBarrage(&b, b.patternIndex, &player, &scene);
        };
        boss->setTalkMgr(&talk, false);
    }
    // One frame of play as the game scene runs it: the boss, then the game counter.
    bool frame() {
        bool r = boss->update();
        counter.update();
        return r;
    }
    // Frames until the boss has a barrage (at most `limit`); the count, or -1.
    int runUntilBarrage(int limit = 20000) {
        for (int i = 1; i <= limit; i++) {
            frame();
            if (boss->barrage != nullptr) return i;
        }
        return -1;
    }
    // Ends the current phase by a shot strong enough to defeat it.
    void win() {
        player.shots.push_back(std::make_shared<PlayerShotStraight>(boss->x, boss->y, 1e9f));
        player.shots.back()->size = 10;
        frame();
    }
    // Ends the current phase by its time limit.
    void timeOut() {
        boss->time.set(1);
        frame();
    }
    int count(int chapter, int phase, int kind, int level = 0) {
        return SavedBarrageData::getInstance().get(spellNameTable[chapter][phase], kind, level);
    }
};
