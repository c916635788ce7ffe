// A rig that runs one boss pattern slot on one level: a boss at its home position, a scripted stand-in
// player, a fixed seed. Each frame reports the bullets fired, the live bullets, lasers, launch circles and
// the draws taken from the kit's seeded generator. Header-only so the benchmarks can use it too.
#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/SE.h"
#include "barrage/BarrageEasy.h"
#include "barrage/BarrageHard.h"
#include "barrage/BarrageNormal.h"
#include "barrage/TestBarrage.h"
#include "kit/random.h"
#include "play/Boss.h"
#include "play/BossMover.h"
#include "play/Bullet.h"
#include "play/BulletKilledEffectMgr.h"
#include "play/Calculator.h"
#include "play/FakePlayer.h"
#include "play/LaserMgr.h"
#include "play/Launcher.h"

// Counts the draws taken from the kit's seeded generator without disturbing its sequence: it probes the next
// value, finds it in a mirror generator, then puts the kit back where it was.
class DrawCounter {
  public:
    explicit DrawCounter(int seed) : seed(seed), mirror((uint32_t)seed) { SeedRandom(seed, 0); }

    // Draws taken since the last call (-1 if the kit's sequence could not be found).
    int taken() {
        int probe = RandomUpTo(INT_MAX);
        int k = 0;
        while ((int)(((uint64_t)mirror() * ((uint64_t)INT_MAX + 1)) >> 32) != probe) {
            if (++k > 10000000) return -1;
        }
        position += (uint64_t)k;
        SeedRandom(seed, 0);
        for (uint64_t i = 0; i < position; i++) RandomUpTo(0);
        mirror.seed((uint32_t)seed);
        mirror.discard(position);
        return k;
    }

  private:
    int seed;
    std::mt19937 mirror;
    uint64_t position = 0;
};

struct PatternFrame {
    int frame = 0;      // the counter the pattern saw
    int fired = 0;      // bullets the pattern created
    int live = 0;       // bullets in the barrage after the frame
    int lasers = 0;     // lasers the boss holds
    int launchers = 0;  // launch circles of the barrage
    int draws = 0;      // draws from the kit's seeded generator (when counted)
};

// Wraps a difficulty class to count the bullets its chapter 1 and 2 patterns append (a pattern never
// removes any).
#define RIG_SLOT(n)                                   \
    void Barrage##n() override {                      \
        size_t before = this->bullets.size();         \
        Level::Barrage##n();                          \
        fired = (int)(this->bullets.size() - before); \
    }

template <class Level>
class CountingBarrage : public Level {
  public:
    using Level::Level;
    int fired = 0;
    RIG_SLOT(000)
    RIG_SLOT(001)
    RIG_SLOT(002)
    RIG_SLOT(003)
    RIG_SLOT(004)
    RIG_SLOT(005)
    RIG_SLOT(006)
    RIG_SLOT(007)
    RIG_SLOT(008)
    RIG_SLOT(009)
    RIG_SLOT(010)
    RIG_SLOT(011)
    RIG_SLOT(012)
    RIG_SLOT(013)
    RIG_SLOT(014)
    RIG_SLOT(015)
    RIG_SLOT(016)
    RIG_SLOT(017)
    RIG_SLOT(018)
};
#undef RIG_SLOT

class PatternRig {
  public:
    // level 0..2, slot 0..18. countDraws: measure the draws of every frame (slower on long runs).
    PatternRig(int level, int slot, int seed = 20261217, bool countDraws = true)
        : level(level), slot(slot), draws(seed), countDraws(countDraws) {
        boss.x = 448;
        boss.y = 160;
        boss.hp = boss.maxHp = 1000;
        boss.lasers = new LaserMgr(&player);  // the boss deletes it
        Calculator& calc = Calculator::getInstance();
        calc.player = &player;
        calc.boss = &boss;
        switch (level) {
            case 0:
                barrage = std::make_unique<CountingBarrage<BarrageEasy>>(&boss, slot, &player, &effects);
                break;
            case 1:
                barrage = std::make_unique<CountingBarrage<BarrageNormal>>(&boss, slot, &player, &effects);
                break;
            default:
                barrage = std::make_unique<CountingBarrage<BarrageHard>>(&boss, slot, &player, &effects);
                break;
        }
    }
    ~PatternRig() {
        barrage.reset();
        Calculator& calc = Calculator::getInstance();
        calc.player = nullptr;
        calc.boss = nullptr;
        BulletKilledEffectMgr::getInstance().clear();
        for (bool& r : SE::getInstance().request) r = false;
    }
    PatternRig(const PatternRig&) = delete;
    PatternRig& operator=(const PatternRig&) = delete;

    // Life in percent, for the patterns that change below a threshold.
    void setHpPercent(float percent) { boss.hp = boss.maxHp * percent / 100; }

    PatternFrame step() {
        PatternFrame f;
        f.frame = advance();
        f.fired = firedOf();
        countLive(f);
        f.draws = countDraws ? draws.taken() : 0;
        return f;
    }
    std::vector<PatternFrame> run(int frames) {
        std::vector<PatternFrame> out;
        out.reserve(frames);
        for (int i = 0; i < frames; i++) out.push_back(step());
        return out;
    }
    bool requested(int seId) const { return SE::getInstance().request[seId]; }

    // Puts a barrage of the rig's level and slot, wrapped by `Wrap` (a recording subclass of each level's
    // class), in place of the rig's own; returns it as the record the wrapper keeps.
    template <template <class> class Wrap, class Record = BarrageBoss>
    Record* wrapBarrage() {
        switch (level) {
            case 0:
                return install<Record>(std::make_unique<Wrap<BarrageEasy>>(&boss, slot, &player, &effects));
            case 1:
                return install<Record>(std::make_unique<Wrap<BarrageNormal>>(&boss, slot, &player, &effects));
            default:
                return install<Record>(std::make_unique<Wrap<BarrageHard>>(&boss, slot, &player, &effects));
        }
    }
    // One frame of the pattern with the sound requests cleared first. The boss follows the movement the
    // pattern asked for after its barrage, as in the boss's own frame. Returns the counter the pattern saw.
    int advance() {
        for (bool& r : SE::getInstance().request) r = false;
        int frame = barrage->frameCount;
        barrage->update();
        if (moveBoss && boss.mover != nullptr && !boss.mover->update()) {
            delete boss.mover;
            boss.mover = nullptr;
        }
        return frame;
    }
    // The live bullets, lasers and launch circles after a frame.
    void countLive(PatternFrame& f) {
        f.live = (int)barrage->bullets.size();
        f.lasers = (int)boss.getLaserList().size();
        f.launchers = (int)barrage->launchers.size();
    }

    int level, slot;
    bool moveBoss = true;  // false keeps the boss at its home position whatever the pattern asks
    FakePlayer player;
    RecordingEffects effects;
    Boss boss;
    std::unique_ptr<BarrageBoss> barrage;

  private:
    template <class Record, class T>
    Record* install(std::unique_ptr<T> b) {
        Record* record = b.get();
        barrage = std::move(b);
        return record;
    }
    int firedOf() const {
        switch (level) {
            case 0:
                return static_cast<CountingBarrage<BarrageEasy>*>(barrage.get())->fired;
            case 1:
                return static_cast<CountingBarrage<BarrageNormal>*>(barrage.get())->fired;
            default:
                return static_cast<CountingBarrage<BarrageHard>*>(barrage.get())->fired;
        }
    }
    DrawCounter draws;
    bool countDraws;
};

inline const char* levelName(int level) {
    static const char* names[3] = {"Easy", "Normal", "Hard"};
    return names[level];
}

// "Slot27NormalFrame55": the name of a parameterised case of one slot, level and frame.
inline std::string slotCaseName(int slot, int level, int frame) {
    return "Slot" + std::to_string(slot) + levelName(level) + "Frame" + std::to_string(frame);
}

// Everything a run did over `frames` frames: bullets fired and draws per frame, then where every bullet
// ended.
template <class Run>
std::vector<float> playRecord(Run& run, int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; i++) {
        PatternFrame f = run.step();
        out.push_back((float)f.fired);
        out.push_back((float)f.draws);
    }
    for (Bullet* b : run.rig.barrage->bullets) {
        out.push_back(b->prm.x);
        out.push_back(b->prm.y);
        out.push_back(b->prm.angle);
    }
    return out;
}
