// The pattern rig for the chapter 5 boss (slots 39 to 55): a counting barrage that keeps a copy of the
// bullets each pattern call fired (as the call left them) and the state-0 bullets before and after it; the
// lasers and the boss's timer age after the barrage, as in the boss's own frame.
#pragma once
#include <memory>
#include <vector>

#include "app/BulletType.h"
#include "barrage/PatternRig.h"
#include "play/Bullet.h"
#include "play/Laser.h"
#include "play/LaserMgr.h"

class Ch5Record {
  public:
    virtual ~Ch5Record() = default;
    std::vector<BulletPrm> volley;  // the bullets the last call appended
    std::vector<Bullet*> fired;     // the same bullets (valid while they stay in the list)
    int stateZeroBefore = 0, stateZeroAfter = 0;

  protected:
    static int stateZero(Barrage& b) {
        int n = 0;
        for (Bullet* x : b.bullets) n += x->prm.state == 0 ? 1 : 0;
        return n;
    }
};

#define CH5_SLOT(n)                                              \
    void Barrage##n() override {                                 \
        size_t before = this->bullets.size();                    \
        stateZeroBefore = stateZero(*this);                      \
        Level::Barrage##n();                                     \
        stateZeroAfter = stateZero(*this);                       \
        volley.clear();                                          \
        fired.clear();                                           \
        for (size_t i = before; i < this->bullets.size(); i++) { \
            volley.push_back(this->bullets[i]->prm);             \
            fired.push_back(this->bullets[i]);                   \
        }                                                        \
    }

template <class Level>
class Ch5Counted : public Level, public Ch5Record {
  public:
    using Level::Level;
    CH5_SLOT(039)
    CH5_SLOT(040)
    CH5_SLOT(041)
    CH5_SLOT(042)
    CH5_SLOT(043)
    CH5_SLOT(044)
    CH5_SLOT(045)
    CH5_SLOT(046)
    CH5_SLOT(047)
    CH5_SLOT(048)
    CH5_SLOT(049)
    CH5_SLOT(050)
    CH5_SLOT(051)
    CH5_SLOT(052)
    CH5_SLOT(053)
    CH5_SLOT(054)
    CH5_SLOT(055)
};
#undef CH5_SLOT

class Ch5Run {
  public:
    // countDraws: measure the draws of every frame (slower on long runs).
    Ch5Run(int level, int slot, int seed = 20261217, bool countDraws = true)
        : rig(level, slot, seed, false), draws(seed), countDraws(countDraws) {
        record = rig.wrapBarrage<Ch5Counted, Ch5Record>();
    }

    PatternFrame step() {
        PatternFrame f;
        f.frame = rig.advance();
        rig.boss.lasers->update();
        if (rig.boss.time.frames > 0) rig.boss.time.frames -= 1;
        f.fired = (int)record->volley.size();
        rig.countLive(f);
        f.draws = countDraws ? draws.taken() : 0;
        return f;
    }
    // Steps until the pattern has run the given counter; returns that frame.
    PatternFrame stepTo(int frame) {
        PatternFrame f;
        while (rig.barrage->frameCount <= frame) f = step();
        return f;
    }
    std::vector<PatternFrame> run(int frames) {
        std::vector<PatternFrame> out;
        out.reserve(frames);
        for (int i = 0; i < frames; i++) out.push_back(step());
        return out;
    }
    const std::vector<BulletPrm>& volley() const { return record->volley; }
    BarrageBoss& barrage() { return *rig.barrage; }
    bool requested(int seId) const { return SE::getInstance().request[seId]; }

    PatternRig rig;
    Ch5Record* record = nullptr;

  private:
    DrawCounter draws;
    bool countDraws;
};
