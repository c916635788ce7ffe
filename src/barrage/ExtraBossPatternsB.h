// The extra chapter's boss patterns of phases 4 to 8 (slots 60 to 64), the start of its final encounter.
// BarrageEasy and BarrageNormal call the shared body with their row of constants (0 Easy, 1 Normal).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class ExtraBossPatternsB {
  public:
    struct Row060 {
        bool aimedFans;
        int ringPeriod, ringBullets;
        float ringArc;  // the n-th ring bullet flies at (n * ringArc) / ringDivisor off the aim
        float ringDivisor;
    };
    struct Row061 {
        int ringPeriod;
        float ringSpeed;
        bool fallingBeams;
        int sparkPeriod;
        float sparkSpeed;
        int ballPeriod;
        float ballSpacing, ballSpeed;
        int barrierPeriod;
    };
    struct Row062 {
        int perSpoke;
        int lowLifePeriod;  // at half life or below
    };
    struct Row063 {
        int period;
        float speed;
        int firstType, firstColor;  // bullet k = 0
        int otherType, otherColor;  // bullets k = 1, 2
        float stopLine;
    };
    struct Row064 {
        int ringPeriod;
        float ringSpeed;
        int sidePeriod, sideSound;
        float speedCap;
        bool bottomBounce;
    };

    static const Row060 rows060[2];
    static const Row061 rows061[2];
    static const Row062 rows062[2];
    static const Row063 rows063[2];
    static const Row064 rows064[2];

    static void barrage060(BarrageBoss& b, const Row060& k);
    static void barrage061(BarrageBoss& b, const Row061& k);
    static void barrage062(BarrageBoss& b, const Row062& k);
    static void barrage063(BarrageBoss& b, const Row063& k);
    static void barrage064(BarrageBoss& b, const Row064& k);
};
