// A barrage whose patterns are test callbacks, with a recording effect registry.
#pragma once
#include <functional>

#include "barrage/Barrage.h"
#include "play/BulletEffectRegistable.h"

// Pattern slots funnel into one callback that receives the slot number, while the effect registry
// just counts calls, so a test can script bullets and check what ran.
struct RecordingEffects : BulletEffectRegistable {
    int vanish = 0, appear = 0, disappear = 0;
    void registerBulletEffect(float, float, int kind) override { (kind == 1 ? vanish : appear)++; }
    void registerDisappearEffect(float, float) override { disappear++; }
};

// The leading 1 avoids octal: 010 becomes 1010 - 1000 = 10, where 010 alone would be 8.
#define TEST_BARRAGE_SLOT(n) \
    void Barrage##n() override { run(1##n - 1000); }

class TestBarrage : public Barrage {
  public:
    using Barrage::Barrage;
    std::function<void(TestBarrage&, int)> pattern;
    int lastSlot = -1;

    BARRAGE_PATTERN_SLOTS(TEST_BARRAGE_SLOT)
    void draw() override { drawBullets(); }

    Bullet* fire(float x, float y, int type = 0, float speed = 0, float angle = 0) {
        BulletPrm p;
        p.x = x;
        p.y = y;
        p.type = type;
        p.speed = speed;
        p.angle = angle;
        auto* b = new Bullet(p);
        bullets.push_back(b);
        return b;
    }

  private:
    void run(int slot) {
        lastSlot = slot;
        // Calling an empty std::function throws, so without a pattern the slot is recorded and
        // nothing fires.
        if (pattern) pattern(*this, slot);
    }
};
