// The pattern rig for the chapter 4 boss slots (27 to 38): the bullets each call fired (those of age 0 after
// the call, so a pattern that empties the list is counted right), lasers aged after the barrage as in the
// boss's own frame, and the draws of every frame with their running total, so a test can replay the seeded
// sequence from any frame.
#pragma once
#include <memory>
#include <vector>

#include "app/Helpers.h"
#include "barrage/PatternRig.h"
#include "kit/random.h"
#include "play/Bullet.h"
#include "play/Laser.h"

namespace chapter4 {

class FiredCount {
  public:
    virtual ~FiredCount() = default;
    int fired = 0;
};

#define CHAPTER4_SLOT(n)                    \
    void Barrage##n() override {            \
        Level::Barrage##n();                \
        fired = 0;                          \
        for (Bullet * b : this->bullets)    \
            if (b->prm.count == 0) fired++; \
    }

template <class Level>
class Counted : public Level, public FiredCount {
  public:
    using Level::Level;
    CHAPTER4_SLOT(027)
    CHAPTER4_SLOT(028)
    CHAPTER4_SLOT(029)
    CHAPTER4_SLOT(030)
    CHAPTER4_SLOT(031)
    CHAPTER4_SLOT(032)
    CHAPTER4_SLOT(033)
    CHAPTER4_SLOT(034)
    CHAPTER4_SLOT(035)
    CHAPTER4_SLOT(036)
    CHAPTER4_SLOT(037)
    CHAPTER4_SLOT(038)
};
#undef CHAPTER4_SLOT

class SlotRun {
  public:
    SlotRun(int level, int slot, int seed = 20261217)
        : rig(level, slot, seed, false), seed(seed), draws(seed) {
        counter = rig.wrapBarrage<Counted, FiredCount>();
    }
    PatternFrame step() {
        PatternFrame f;
        drawsBefore = drawTotal;
        f.frame = rig.advance();
        rig.boss.lasers->update();
        f.fired = counter->fired;
        counter->fired = 0;
        rig.countLive(f);
        f.draws = draws.taken();
        drawTotal += f.draws;
        return f;
    }
    // Runs up to and including the frame whose counter is `frame`; returns that frame.
    PatternFrame stepTo(int frame) {
        PatternFrame f;
        while (rig.barrage->frameCount <= frame) f = step();
        return f;
    }
    // Puts the kit's generator where it stood before the last frame's draws, so a test can take the same
    // draws in the order the pattern should have; call restore() afterwards if the run goes on.
    void replayLastFrame() { skipTo(drawsBefore); }
    void restore() { skipTo(drawTotal); }

    // Bullets fired on the last frame (age 1 now: they were moved once), in list order.
    std::vector<BulletPrm*> lastFired() {
        std::vector<BulletPrm*> out;
        for (Bullet* b : rig.barrage->bullets)
            if (b->prm.count == 1) out.push_back(&b->prm);
        return out;
    }
    std::vector<BulletPrm*> withState(int state) {
        std::vector<BulletPrm*> out;
        for (Bullet* b : rig.barrage->bullets)
            if (b->prm.state == state) out.push_back(&b->prm);
        return out;
    }
    std::vector<Laser*>& lasers() { return rig.boss.getLaserList(); }

    PatternRig rig;

  private:
    void skipTo(long position) {
        SeedRandom(seed, 0);
        for (long i = 0; i < position; i++) RandomUpTo(0);
    }
    FiredCount* counter = nullptr;
    int seed;
    DrawCounter draws;
    long drawTotal = 0, drawsBefore = 0;
};

}  // namespace chapter4
