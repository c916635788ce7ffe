// The extra chapter's boss patterns of phases 14 to 18 (slots 70 to 74) of its final encounter.
// BarrageEasy and BarrageNormal call the shared body with their row of constants (0 Easy, 1 Normal).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class ExtraBossPatternsD {
  public:
    struct Row070 {
        int circlePeriod;
        float circleRadius, turn;
        int aimedPeriod, aimedAfter;  // aimed circles when count % aimedPeriod == 0 and count > aimedAfter
        float aimedRadius;
        float wallSpeed;  // speed after turning at a wall; below 0 the speed stays
    };
    struct Row071 {
        int periodHigh, periodLow;  // life above 60 %, otherwise (equal: no life query)
        float spread;               // ring bullet speed randPlusMinus(spread) + base
        double base;
        bool baseInDouble;
    };
    struct Row072 {
        int bullets;
        float radius;
        bool persistent;  // the circle charms stay off the field until releaseAge
        int releaseAge;
        bool aimedCircles;  // one aimed circle of 16 every 90 frames after 240, turning at the side walls
    };
    struct Row073 {
        FrameSet launchAt;
        int volleyPeriod;
        float speed;
    };
    struct Row074 {
        bool lifeSchedule;  // Normal: 38 / 19 above 60 % life, 28 / 14 below
        int period, offsetB;
        int bulletsA;
        float speedA;
        int bulletsB;
        float speedB;
        float relaunchSpeed;
    };

    static const Row070 rows070[2];
    static const Row071 rows071[2];
    static const Row072 rows072[2];
    static const Row073 rows073[2];
    static const Row074 rows074[2];

    static void barrage070(BarrageBoss& b, const Row070& k);
    static void barrage071(BarrageBoss& b, const Row071& k);
    static void barrage072(BarrageBoss& b, const Row072& k);
    static void barrage073(BarrageBoss& b, const Row073& k);
    static void barrage074(BarrageBoss& b, const Row074& k);
};
