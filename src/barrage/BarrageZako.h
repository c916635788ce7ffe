// The barrage of one ordinary enemy: runs the pattern its script row names every frame, owns the bullets,
// and ends only when the enemy is gone and its last bullet has left. The difficulty classes pick which
// body runs in which slot; the bodies and their per-difficulty numbers live here.
#pragma once
#include <climits>
#include <memory>

#include "app/SE.h"
#include "barrage/Barrage.h"
#include "play/Enemy.h"
#include "play/EnemyAppearRecord.h"

class BarrageZako : public Barrage {
  public:
    BarrageZako(std::shared_ptr<Enemy> enemy, EnemyAppearRecord record, IPlayerInfoGettable* player,
                BulletEffectRegistable* effects);
    ~BarrageZako() override;

    // Tests, bomb and hits first; then the pattern; then the bullets move. False once the enemy is gone
    // and the last bullet has left.
    bool update() override;
    void draw() override;

    std::shared_ptr<Enemy> enemy;
    EnemyAppearRecord record;
    int frameCount = 0;  // this barrage's own counter; the base's is a boss barrage's

    static constexpr float pi = 3.14159265f;
    enum Level : int { Easy = 0, Normal = 1, Hard = 2 };

    // When a volley is due: counter % period is one of the offsets, and counter <= last.
    struct Volleys {
        int period;
        int offsets[5];
        int offsetCount;
        int last;
    };
    static constexpr int untilDeath = INT_MAX;  // a last volley that never comes
    static constexpr Volleys once = {INT_MAX, {0}, 1, 0};

  protected:
    // --- Vocabulary the patterns are written in ---
    bool enemyAlive() const { return enemy != nullptr && enemy->alive; }
    // A volley is due at this counter and the enemy is alive to fire it.
    bool volleyDue(const Volleys& v) const;
    // The angle from a point to the player, taken in double and kept as a float.
    float aimFrom(float x, float y) const;
    float aim() const { return aimFrom(enemy->x, enemy->y); }
    // A bullet of the row's kind and colour.
    BulletPrm shot(float x, float y, float speed, float angle) const;
    void fire(const BulletPrm& p, SeId::Id sound);
    void fire(float x, float y, float speed, float angle, SeId::Id sound) {
        fire(shot(x, y, speed, angle), sound);
    }
    void fireFromEnemy(float speed, float angle, SeId::Id sound) {
        fire(enemy->x, enemy->y, speed, angle, sound);
    }
    // fanCount fans of n bullets from the enemy, fans outer: angle ((first + i*d) + shift) + j*fanStep.
    void fans(int fanCount, int n, float first, float d, float shift, float fanStep, float speed,
              SeId::Id sound);
    // One fan of n bullets from the enemy at first + i*d.
    void fan(int n, float first, float d, float speed, SeId::Id sound) {
        fans(1, n, first, d, 0, 0, speed, sound);
    }
    // Base + step*index, formed in double and kept as a float.
    static float graded(double base, double step, int index) { return (float)(base + step * index); }
    // Every bullet of the list, those fired this frame included.
    template <class F>
    void steer(F rule) {
        for (Bullet* b : bullets) rule(b->prm);
    }
    // The common steering: a bullet younger than `age` frames loses `by` of speed each frame.
    void slowWhileYoung(int age, float by) {
        steer([&](BulletPrm& b) {
            if (b.count < age) b.speed -= by;
        });
    }

    // --- The ordinary-enemy patterns, one body per type ---
    void aimedShotThatSlows(Level level);                 // 1
    void aimedShotsAtPeriod(Level level);                 // 2
    void fansFrontAndSides(Level level);                  // 3
    void gradedWedges(Level level);                       // 4
    void burstsStraightDown(Level level);                 // 5
    void stopStartSpiral(Level level);                    // 6
    void layeredSpiral(Level level);                      // 7
    void scatteredAimedShots(Level level);                // 8
    void turningSpokes(Level level);                      // 9
    void randomRings(Level level);                        // 10
    void aimedBurstOfSpeeds(Level level);                 // 11
    void shotThatBursts(Level level);                     // 12
    void jitteredThreeWay(Level level);                   // 13
    void slowStreamDown(Level level);                     // 14
    void fewAimedShots(Level level);                      // 15
    void sweepingLayers(Level level);                     // 16
    void curtainAlongLine(Level level);                   // 17
    void rotatingStar(Level level);                       // 18
    void acceleratingApart(Level level);                  // 19
    void aimedFans(Level level);                          // 20
    void tightAimedBurst(Level level);                    // 21
    void aimedShotsFromRing(Level level);                 // 22 (Easy, Normal)
    void sweepingStream();                                // 22 (Hard)
    void fastThreeWay(Level level);                       // 23
    void stillShotsSpeedUp(Level level);                  // 24
    void jitteredAimedShots(Level level);                 // 25
    void rotatingCross(Level level, bool anticlockwise);  // 26, 27
    void twoSpinningStars(Level level);                   // 28
    void fieldOfStillShots(Level level);                  // 29
    void burstsFirstSlows(Level level);                   // 30
    void pairedSpokes(Level level);                       // 31
    void twoRandomRings(Level level);                     // 32

  private:
    struct SpiralRule;
    void spiral(const SpiralRule& rule);

    bool badTypeReported = false;
};
