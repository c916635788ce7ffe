// The extra chapter's boss patterns of its first two encounters (slots 56 to 59). The chapter is played on
// the first two levels only: each of BarrageEasy and BarrageNormal calls the shared body with its row of
// constants (rows indexed by level, 0 Easy, 1 Normal); BarrageHard leaves these slots empty.
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class ExtraBossPatternsA {
  public:
    struct Row056 {
        int fanPeriod;
        int arms;
        float armStep, bulletStep;
        double turn;        // added to the turning angle after each fan volley
        bool turnInDouble;  // the addition in double precision (else single)
        int ringPeriod, ringBullets;
        float ringStep, ringSpeed;
    };
    struct Row057 {
        int ballPeriod, balls;
        float ballStep, ballSpeed;
        int volleyPeriod;
        int perSet;   // bullets of each launcher set (colours 6 down)
        int divisor;  // the sets fly at multiples of 2 pi / divisor
        float speedA, speedB;
        float turn;
        float curl;  // per frame below half life
    };
    struct Row058 {
        int fanPeriod;
        int arms;
        float armStep;
        int perArm;
        float speedA, stepA;  // set A: arm o flies at o + speedA
        float speedB, stepB;  // set B: arm t flies at t + speedB
        float turn;
        int ringBullets;
        float ringStep, ringSpeed;
    };
    struct Row059 {
        int launchersAt, beamsAt;
        int streamPeriod;
        double speedBase;  // added in double precision to the drawn part
        double relaunchGain;
        float narrowest;
    };

    static const Row056 rows056[2];
    static const Row057 rows057[2];
    static const Row058 rows058[2];
    static const Row059 rows059[2];

    static void barrage056(BarrageBoss& b, const Row056& k);
    static void barrage057(BarrageBoss& b, const Row057& k);
    static void barrage058(BarrageBoss& b, const Row058& k);
    static void barrage059(BarrageBoss& b, const Row059& k);
};
