// The extra chapter's boss patterns of phases 19 to 24 (slots 75 to 80), the end of its final encounter.
// BarrageEasy and BarrageNormal call the shared body with their row of constants (0 Easy, 1 Normal).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class ExtraBossPatternsE {
  public:
    struct Row075 {
        int widePeriod, wideBullets;
        float wideStep, wideOffset, wideSpeed;
        int burstEvery;  // the twenty-way bursts on frames with count % burstEvery == 0
        float burstSpeed;
        int ringBullets;
        float ringStep, ringSpeed;
    };
    struct Row076 {
        int starsPerRing;
        bool firstRingAtZero;  // Easy leaves out the ring at the cycle's start
    };
    struct Row077 {
        int starWindow;  // frames of each 270 with star rings
    };
    struct Row078 {
        int starsPerVolley;
        float starSpread, starBase;  // speed randZeroTo(starSpread) + starBase
        bool starsSpeedUp;           // older stars speed up (Easy)
        bool thinBeam;               // Normal: beams grow to 3 and hurt from age 20; else up to 42, from 60
        double shrink;               // per frame from age 140
        bool shrinkInDouble;
    };
    struct Row079 {
        int risePeriod;
        bool alternate;  // one launcher every 340 frames each, 170 apart; else both every 180
        float ballSpeed;
        float fallSpread;
        double fallBase;
        float knockSpread;
        double knockBase;
    };
    struct Stage080 {
        int period, firstAt, secondAt;
        float speed;
    };
    struct Row080 {
        int timeLimit;
        float stage2Above, stage3Above;  // life percent bounds of stages 1 and 2 (stage 3 above 25)
        Stage080 stages[4];
        int gap1, gap2, gap3;
        int gapStep;  // frames per gap step of states 4 to 7
    };

    static const Row075 rows075[2];
    static const Row076 rows076[2];
    static const Row077 rows077[2];
    static const Row078 rows078[2];
    static const Row079 rows079[2];
    static const Row080 rows080[2];

    static void barrage075(BarrageBoss& b, const Row075& k);
    static void barrage076(BarrageBoss& b, const Row076& k);
    static void barrage077(BarrageBoss& b, const Row077& k);
    static void barrage078(BarrageBoss& b, const Row078& k);
    static void barrage079(BarrageBoss& b, const Row079& k);
    static void barrage080(BarrageBoss& b, const Row080& k);

    // Pattern 80's stage (1 to 4) at a life percent.
    static int stageOf080(const Row080& k, float hpPercent);
    // Whether a bullet of pattern 80 in state 0..7 with gap counter remainder r (sign of the counter) sits in
    // a gap of its ring.
    static bool inGap080(const Row080& k, int state, int r);
};
