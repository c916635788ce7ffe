// The pattern rig for the extra chapter's slots (56 to 99): the boss at its home point, the stand-in player,
// a fixed seed; per frame the records of the bullets the pattern call appended (as fired, before they move),
// the live bullets, beams, launch circles and the draws taken from the seeded generator. Beams age after the
// barrage and the boss follows its movement, as in the boss's own frame.
#pragma once
#include <memory>
#include <vector>

#include "barrage/PatternRig.h"
#include "play/Bullet.h"
#include "play/LaserMgr.h"

#define EXTRA_RIG_SLOT(n)                                                                                    \
    void Barrage##n() override {                                                                             \
        size_t before = this->bullets.size();                                                                \
        Level::Barrage##n();                                                                                 \
        this->shots.clear();                                                                                 \
        for (size_t i = before; i < this->bullets.size(); i++) this->shots.push_back(this->bullets[i]->prm); \
    }

class ShotLog {
  public:
    virtual ~ShotLog() = default;
    std::vector<BulletPrm> shots;  // appended by the last pattern call
};

template <class Level>
class ExtraCounting : public Level, public ShotLog {
  public:
    using Level::Level;
    // clang-format off
    EXTRA_RIG_SLOT(056) EXTRA_RIG_SLOT(057) EXTRA_RIG_SLOT(058) EXTRA_RIG_SLOT(059)
    EXTRA_RIG_SLOT(060) EXTRA_RIG_SLOT(061) EXTRA_RIG_SLOT(062) EXTRA_RIG_SLOT(063) EXTRA_RIG_SLOT(064)
    EXTRA_RIG_SLOT(065) EXTRA_RIG_SLOT(066) EXTRA_RIG_SLOT(067) EXTRA_RIG_SLOT(068) EXTRA_RIG_SLOT(069)
    EXTRA_RIG_SLOT(070) EXTRA_RIG_SLOT(071) EXTRA_RIG_SLOT(072) EXTRA_RIG_SLOT(073) EXTRA_RIG_SLOT(074)
    EXTRA_RIG_SLOT(075) EXTRA_RIG_SLOT(076) EXTRA_RIG_SLOT(077) EXTRA_RIG_SLOT(078) EXTRA_RIG_SLOT(079)
    EXTRA_RIG_SLOT(080) EXTRA_RIG_SLOT(081) EXTRA_RIG_SLOT(082) EXTRA_RIG_SLOT(083) EXTRA_RIG_SLOT(084)
    EXTRA_RIG_SLOT(085) EXTRA_RIG_SLOT(086) EXTRA_RIG_SLOT(087) EXTRA_RIG_SLOT(088) EXTRA_RIG_SLOT(089)
    EXTRA_RIG_SLOT(090) EXTRA_RIG_SLOT(091) EXTRA_RIG_SLOT(092) EXTRA_RIG_SLOT(093) EXTRA_RIG_SLOT(094)
    EXTRA_RIG_SLOT(095) EXTRA_RIG_SLOT(096) EXTRA_RIG_SLOT(097) EXTRA_RIG_SLOT(098) EXTRA_RIG_SLOT(099)
    // clang-format on
};
#undef EXTRA_RIG_SLOT

struct ExtraFrame {
    int frame = 0;
    std::vector<BulletPrm> shots;  // as fired this frame
    int live = 0, lasers = 0, launchers = 0;
    int draws = 0;  // -1 when not counted
};

class ExtraRig {
  public:
    ExtraRig(int level, int slot, int seed = 20261217, bool countDraws = true)
        : rig(level, slot, seed, false), draws(seed), countDraws(countDraws) {
        log = rig.wrapBarrage<ExtraCounting, ShotLog>();
    }

    ExtraFrame step() {
        ExtraFrame f;
        f.frame = rig.advance();
        rig.boss.lasers->update();
        f.shots = log->shots;
        log->shots.clear();
        f.live = (int)rig.barrage->bullets.size();
        f.lasers = (int)rig.boss.getLaserList().size();
        f.launchers = (int)rig.barrage->launchers.size();
        f.draws = countDraws ? draws.taken() : -1;
        return f;
    }
    // Runs up to and including the call that sees this frame; returns that frame.
    ExtraFrame stepTo(int frame) {
        ExtraFrame f;
        while (rig.barrage->frameCount <= frame) f = step();
        return f;
    }
    bool requested(int seId) const { return SE::getInstance().request[seId]; }
    BarrageBoss& barrage() { return *rig.barrage; }
    std::vector<BulletPrm> bullets() {
        std::vector<BulletPrm> out;
        for (Bullet* b : rig.barrage->bullets) out.push_back(b->prm);
        return out;
    }

    PatternRig rig;

  private:
    ShotLog* log = nullptr;
    DrawCounter draws;
    bool countDraws;
};
