// The chapter 1 boss patterns (slots 0 to 5). Each difficulty class calls the shared body with its row of
// constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter1BossPatterns {
  public:
    struct Row000 {
        int sidePeriod, sidePhase;  // side shots when counter % sidePeriod == sidePhase
        int fanPeriod;              // fans when counter % fanPeriod is 30, 40, 50 or 60
        int fanBullets;
        float fanStep;
        bool hard;  // Barrier bursts, Odama, steering by state
    };
    struct Row001 {
        int ringPeriod, ringBullets;
        float ringSpeed;
        int rows, rowGap;
        float rowStep;
        bool threeWedges;
        float rowSpeed;
        int ringSlowUntil, rowSlowUntil;
    };
    struct Row002 {
        bool barrierBursts;  // Normal
        bool spray;          // Hard
        int period, cycle, length;
        int bullets;
        float spacing;
        float burstSpeed;
    };
    struct Row003 {
        bool tamaTrio;  // Hard
        int streamPeriod, streamCycle, streamLength;
        int sidePeriod, sideCycle, sideLength;
        int sideSound;
        int burstBullets;
        float burstSpacing;
        double speedUp;
    };
    struct Row004 {
        int aimPeriod, aimLength;
        FrameSet fanFrames;
        bool singleFan;  // Hard: one fan of seven at speed 2
        float halfWidth;
        int secondSplit;
        int fanSpeedUpUntil;
    };
    struct Row005 {
        int points;
        float launchSpeed;
        bool doubleDeceleration;
        double deceleration;
        float turnEven, turnOdd;
        int ringGap;
        float arrowStep;
        int arms, armBullets;
        float armBend;
        double armBaseSpeed;
        int burstBullets;
        double burstBase, burstStep;
        float streamSpeed;
        int stageBEnd, stageCLast, stageDEnd;
    };

    static const Row000 rows000[3];
    static const Row001 rows001[3];
    static const Row002 rows002[3];
    static const Row003 rows003[3];
    static const Row004 rows004[3];
    static const Row005 rows005[3];

    static void barrage000(BarrageBoss& b, const Row000& k);
    static void barrage001(BarrageBoss& b, const Row001& k);
    static void barrage002(BarrageBoss& b, const Row002& k);
    static void barrage003(BarrageBoss& b, const Row003& k);
    static void barrage004(BarrageBoss& b, const Row004& k);
    static void barrage005(BarrageBoss& b, const Row005& k);
};
