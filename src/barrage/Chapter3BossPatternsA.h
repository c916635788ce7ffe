// The chapter 3 boss patterns of its first two encounters (slots 15 to 18). Each difficulty class calls the
// shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter3BossPatternsA {
  public:
    struct Row015 {
        int ringBullets;  // per stacked layer
        float ringRadius;
        float orbSpeed;
    };
    struct Row016 {
        float bossMove;  // 0: the boss stays still
        bool fans;
        int streamPeriod, streamPhase;  // talismans when counter % period == phase
        int streamCentre;               // 0: the boss, 1: the home point, 2: (448, 160 + boss y)
        int ringPeriod;
        FrameSet ringFrames;  // counter % ringPeriod values
        int ringBullets, ringType, ringColor;
        float ringSpeed;
    };
    struct Row017 {
        int volleyPeriod, volleyPhase;
        int volleyBullets;
        int ringBullets;
        float ringRadius;
        float firstPairDrop;
        int speedUpUntil;
        float speedUp;
    };
    struct Row018 {
        int ringBullets;
        int orbPeriod;  // 0: no aimed orb rings
        int firstSplit;
        int speedUpBelow;
        float speedUp;
        int lasersPerSet;
    };

    static const Row015 rows015[3];
    static const Row016 rows016[3];
    static const Row017 rows017[3];
    static const Row018 rows018[3];

    static void barrage015(BarrageBoss& b, const Row015& k);
    static void barrage016(BarrageBoss& b, const Row016& k);
    static void barrage017(BarrageBoss& b, const Row017& k);
    static void barrage018(BarrageBoss& b, const Row018& k);
};
