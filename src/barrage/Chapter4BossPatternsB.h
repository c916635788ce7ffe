// The chapter 4 boss patterns of the final encounter's first four phases (slots 31 to 34). Each difficulty
// class calls the shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2
// Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter4BossPatternsB {
  public:
    struct Row031 {
        int directions;
        float directionStep;
        float bulletStep;
        float openFirst, openPerBullet;
        float closeFirst, closePerBullet;
        int rings, ringBullets, ringType;
        float ringFirstSpeed;  // ring r flies at r + this
    };
    // A volley of faint star fans: F fans 2 pi / F apart (or `fanStep` apart), L stars each.
    struct DimVolley {
        int period, phase;
        int fans;
        float fanStep;  // 0: 2 pi / fans
        int stars;
        float starStep;
    };
    enum Kick { Double, Third };
    struct Row032 {
        DimVolley first;
        bool second;  // a second volley below 60 percent of life
        DimVolley secondVolley;
        float dimSpeed;
        float ballsBelow;  // life percent
        int ballPeriod;
        float ballSpeed;
        float braking;
        Kick kick;
    };
    struct Row033 {
        int sweepLength, period;
        float sourceStep;
        int directions;
        int speeds;
        float speedStep;  // speeds 4, 4 + step, ...
    };
    // The six spoke timers: a timer at or below -onAfter draws RandomUpTo(onRange) and turns on at 0 (or
    // whatever the draw, at or below -forceOnAt when that is set); one above offAfter draws
    // RandomUpTo(offRange) and turns off at 0, or whatever the draw above offForcedAfter.
    struct TimerRule {
        int onAfter, onRange;
        int forceOnAt;  // 0: no bound
        int offAfter, offRange, offForcedAfter;
    };
    struct Row034 {
        float secondBelow;  // life percent at which the second part starts
        TimerRule firstTimers;
        bool oddCountsOnly;  // first part
        int setAFirst, setALast;
        float setAStep;
        int setBFirst, setBLast;
        float setBStep;
        TimerRule secondTimers;
        int setB2First, setB2Last;
        float setB2Step;
        float speedA, speedB;
        float riceBelow;
        int rice;
        float riceStep, riceSpread;
        int speedUpUntil;
    };

    static const Row031 rows031[3];
    static const Row032 rows032[3];
    static const Row033 rows033[3];
    static const Row034 rows034[3];

    static void barrage031(BarrageBoss& b, const Row031& k);
    static void barrage032(BarrageBoss& b, const Row032& k);
    static void barrage033(BarrageBoss& b, const Row033& k);
    static void barrage034(BarrageBoss& b, const Row034& k);
};
