// The chapter 3 boss patterns of the final encounter's first four phases (slots 19 to 22). Each difficulty
// class calls the shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2
// Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter3BossPatternsB {
  public:
    struct Row019 {
        int volleyFirst, volleyStep, volleyCount;  // orb volleys when counter % 360 is on this run
        int volleyBullets;
        float volleyStep2;  // angle between volley bullets
        float volleySpeed;
        float jitter;
    };
    struct Row020 {
        int sprayPeriod;
        int sprayBullets;
        float sprayStep;
        float turnPerAge;
        float spraySpeed;
    };
    struct Row021 {
        int tripletPeriod, tripletPhase;
        float tripletSpread, tripletSpeed;
        int ringBullets;
        float e1, e2;  // how far below the drawn centre the outer and middle rings store theirs
        int secondSpeedUp;
    };
    struct Row022 {
        int beamPeriod;
        float speedUp;
        bool oddAgesOnly;
        int offsets;
        float offset[2];
        int shrinkStart, shrinkLength;
        bool harmlessAtShrinkStart;  // otherwise ten frames into the shrink
    };

    static const Row019 rows019[3];
    static const Row020 rows020[3];
    static const Row021 rows021[3];
    static const Row022 rows022[3];

    static void barrage019(BarrageBoss& b, const Row019& k);
    static void barrage020(BarrageBoss& b, const Row020& k);
    static void barrage021(BarrageBoss& b, const Row021& k);
    static void barrage022(BarrageBoss& b, const Row022& k);
};
