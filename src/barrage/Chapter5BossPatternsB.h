// The chapter 5 boss patterns of phases 8 to 11 (slots 47 to 50). Each difficulty class calls the shared
// body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter5BossPatternsB {
  public:
    struct Row047 {
        int burstLast;  // L: bursts on frames 0..L and 20..20 + L of every 40
        int ringSize;   // N
        float ringStep;
    };
    struct Row048 {
        int ringSize;
        float ringStep;
        float slowRadius;  // R, compared squared
        int keepOneIn;     // K of RandomUpTo(K)
        bool aimedRing;    // Hard: a slow aimed ring of big balls every 70 frames
    };
    struct Row049 {
        int period;  // P
        int ringSize;
        float ringStep;
        float speed;
    };
    struct Row050 {
        int firstPeriod, secondPeriod;  // P1, P2
        int ringSize;
        float ringStep;
    };

    static const Row047 rows047[3];
    static const Row048 rows048[3];
    static const Row049 rows049[3];
    static const Row050 rows050[3];

    static void barrage047(BarrageBoss& b, const Row047& k);
    static void barrage048(BarrageBoss& b, const Row048& k);
    static void barrage049(BarrageBoss& b, const Row049& k);
    static void barrage050(BarrageBoss& b, const Row050& k);
};
