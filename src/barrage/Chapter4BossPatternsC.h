// The chapter 4 boss patterns that close its final encounter (slots 35 to 38). Each difficulty class calls
// the shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter4BossPatternsC {
  public:
    struct Sweep {
        int period, directions, speeds;  // speeds 4, 5, ...
    };
    struct Row035 {
        Sweep first, second;
    };
    struct Row036 {
        int period, discs;
        float speed, speedSpread;
        float angleSpread;
        int solidLength;  // frames of the 150-frame round a star stays solid
    };
    struct Row037 {
        int directions, speeds;  // speeds 11, 12, ...
    };
    // How a rainbow bullet breaks up: R0 on cycle 0, R1 and R2 on the later ones.
    enum FirstBreak { OneOnCoin, One, OneAndOneOnDie };
    struct Row038 {
        int rainPeriod;  // rain on e % rainPeriod == 0
        float rainSpeed, rainSpread;
        FirstBreak firstBreak;
        int secondStars;
        float secondStep;
        bool thirdOnEvenOnly;
        float thirdTurn;  // per frame of the counter
    };

    static const Row035 rows035[3];
    static const Row036 rows036[3];
    static const Row037 rows037[3];
    static const Row038 rows038[3];

    static void barrage035(BarrageBoss& b, const Row035& k);
    static void barrage036(BarrageBoss& b, const Row036& k);
    static void barrage037(BarrageBoss& b, const Row037& k);
    static void barrage038(BarrageBoss& b, const Row038& k);
};
