// The barrage of one boss phase: runs the phase's pattern every frame and owns its bullets and launch
// circles. The difficulty classes (BarrageEasy, BarrageNormal, BarrageHard) supply the patterns.
#pragma once
#include <vector>

#include "barrage/Barrage.h"

class Boss;
class Launcher;

// Boss patterns of each chapter index 0..6; the global pattern index of phase p of chapter c is the sum of
// the counts before c plus p.
inline constexpr int barrageNumPerStage[7] = {6, 9, 12, 12, 17, 25, 5};

// First global pattern index of a chapter (0..6); 7 gives the total.
constexpr int firstPatternOfChapter(int chapter) {
    int sum = 0;
    for (int c = 0; c < chapter && c < 7; c++) sum += barrageNumPerStage[c];
    return sum;
}

class BarrageBoss : public Barrage {
  public:
    BarrageBoss(Boss* boss, int patternIndex, IPlayerInfoGettable* player, BulletEffectRegistable* effects);
    ~BarrageBoss() override;

    bool update() override;
    void draw() override;

    // Launch-circle pictures for the patterns: launcher, launcher5, launcher3, launcher4.
    int launcherImages[4] = {};
    std::vector<Launcher*> launchers;
    Boss* boss;
    int volleyCount = 0;
    int patternIndex;
};
