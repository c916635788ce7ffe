// The chapter 5 boss patterns of its first two encounters and the opening of its final one (slots 39 to
// 46). Each difficulty class calls the shared body with its row of constants; rows are indexed by level
// (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter5BossPatternsA {
  public:
    // Slots 39, 41 and 43: two invisible sources run in from the top corners leaving turning rings.
    struct SweepRow {
        int cycle;                   // C: u = counter % C
        int firstEnd;                // first sweep while u <= firstEnd (s = u)
        int secondStart, secondEnd;  // second sweep while secondStart <= u <= secondEnd (s = u - start)
        int fireEvery;               // rings on counters divisible by this
        int ringSize;                // N
        float ringStep;              // 2pi / N
        float speed;
        float twistStep;  // twist per frame of s
        int moveEvery;    // moveRandom(50) every this many frames; 0: the boss stays
    };
    struct Row040 {
        int sheetBullets;              // n per direction
        float sheetTurn;               // e
        float sheetSpeedStep;          // q
        int burstPeriod, burstLength;  // R, W
        float burstSpeed;              // V
    };
    struct Row042 {
        int rightPeriod;                   // P
        float leftBelow;                   // H (percent)
        int leftPeriod, leftPhase;         // Q, Q0
        int switchSoftUp, switchSoftDown;  // A1, B1
        int switchHardUp, switchHardDown;  // A2, B2
        int switchChance;                  // r of RandomUpTo(r)
        float rightSpeed, leftSpeed;       // Vr, Vl
    };
    struct Row044 {
        int cycle, window;  // C, U
        int ringSize;       // N
        float ringStep;     // 2pi / N
        float ringOffset;   // o
        float speed;        // V
        int ballCount;      // Nb
        float ballStep;     // 2pi / Nb
        int curlAge;        // A
        float curl;         // d
        bool hard;          // balls only while u < 40; slowing on ages 111..149
    };
    struct Row045 {
        int ringSize;
        float ringStep;
    };
    struct Row046 {
        int arcSize;     // Na
        float arcStep;   // ea
        float arcSpeed;  // Va
        int ballSkip;    // K
        int ballCount;   // Nb
        bool fastRice;   // Hard's aimed rings of 45
    };

    static const SweepRow rows039[3];
    static const Row040 rows040[3];
    static const SweepRow rows041[3];
    static const Row042 rows042[3];
    static const SweepRow rows043[3];
    static const Row044 rows044[3];
    static const Row045 rows045[3];
    static const Row046 rows046[3];

    static void sweep(BarrageBoss& b, const SweepRow& k);  // slots 39, 41, 43
    static void barrage040(BarrageBoss& b, const Row040& k);
    static void barrage042(BarrageBoss& b, const Row042& k);
    static void barrage044(BarrageBoss& b, const Row044& k);
    static void barrage045(BarrageBoss& b, const Row045& k);
    static void barrage046(BarrageBoss& b, const Row046& k);
};
