// The extra chapter's boss patterns of phases 9 to 13 (slots 65 to 69) of its final encounter. Patterns 65
// to 67 share the wall bounce. BarrageEasy and BarrageNormal call the shared body with their row of
// constants (0 Easy, 1 Normal).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class ExtraBossPatternsC {
  public:
    struct Row065 {
        int period;
        int bullets;
        int arcDivisor;  // bullet i flies at (i * pi) / arcDivisor off the ring's base
        float speed;
        bool outerLayer;  // a second ring, colour 2, state 1, speed 8, half a step turned
        int bounceColor;  // -1: bounced bullets keep their colour
    };
    struct Row066 {
        int firePeriod, fireWindow;  // fires when count % firePeriod == 0 and count % 240 < fireWindow
        float speed;
        int brakeFrames;
    };
    struct Row067 {
        FrameSet innerAt, outerAt;  // count % 240 values of the inner (state 0) and outer (state 1) rings
        int innerBullets, outerBullets;
        float innerSpeed, outerSpeed;
    };
    struct Row068 {
        int window;  // firing frames within each 120
        int bullets;
        float step;
        // Speed after turning back: randPlusMinus(0.5) + 1.8 in double precision; else randZeroTo(2) + 2.
        bool easyTurnBack;
    };
    struct Row069 {
        int ricePeriod, rice;
        float riceDivisor;  // the i-th rice bullet at (i * 2 pi) / riceDivisor
        float turn;
        int sticksA;
        float speedA, divisorA;
        int sticksB;
        float speedB, divisorB;
        double riceGain;
    };

    static const Row065 rows065[2];
    static const Row066 rows066[2];
    static const Row067 rows067[2];
    static const Row068 rows068[2];
    static const Row069 rows069[2];

    static void barrage065(BarrageBoss& b, const Row065& k);
    static void barrage066(BarrageBoss& b, const Row066& k);
    static void barrage067(BarrageBoss& b, const Row067& k);
    static void barrage068(BarrageBoss& b, const Row068& k);
    static void barrage069(BarrageBoss& b, const Row069& k);
};
