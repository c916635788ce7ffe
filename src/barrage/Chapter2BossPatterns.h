// The chapter 2 boss patterns (slots 6 to 14). Each difficulty class calls the shared body with its row of
// constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter2BossPatterns {
  public:
    struct Row006 {
        int bullets;
        FrameSet ringA, ringB;  // frames of counter % 300
        int slowUntil;
    };
    struct Row007 {
        FrameSet fanA, fanB;  // frames of counter % 300
        int bullets;
        float step, bound, speed;
        int slowUntil;
    };
    struct Row008 {
        int cycle, leftPhase, bullets;
        float bound, acceleration;
        int accelerateAfter;
    };
    struct Row009 {
        int stream1Every;      // 3: counter % 3 == 0; 2: odd counters; 1: every frame
        bool stream1Opposite;  // Hard: two opposite arms turning the other way
        int stream2Every;      // 3: counter % 3 == 0; 1: every frame
    };
    struct Row010 {
        int sparkBound;
    };
    struct Row011 {
        int step, volleys, bullets, slowUntil;
    };
    struct Row012 {
        int windowFirst, windowLast, period, bullets;
        float speed;
        int sparks, accelerateUntil;
    };
    struct Row013 {
        int aimedBullets;
        float aimedSpeed;
        int turnedBullets;
        float turnedSpeed, bound;
    };
    struct Row014 {
        bool fireworkRow;  // the 87 circles: firework pictures (Hard) or plain
        bool aimedRings;   // Hard
        int drops;
        float dropAcceleration;
        int firstChoiceAge, firstChoiceDraw;
        bool fadeOnZero;  // first choice: a zero draw fades (Normal, Hard) or makes a spark (Easy)
        float sparkBound;
        int secondChoiceAge, secondChoiceDraw;
        float splitBound, splitSpeedBound;
        int ringBullets;
        float ringTurn, ringBound;
    };

    static const Row006 rows006[3];
    static const Row007 rows007[3];
    static const Row008 rows008[3];
    static const Row009 rows009[3];
    static const Row010 rows010[3];
    static const Row011 rows011[3];
    static const Row012 rows012[3];
    static const Row013 rows013[3];
    static const Row014 rows014[3];

    static void barrage006(BarrageBoss& b, const Row006& k);
    static void barrage007(BarrageBoss& b, const Row007& k);
    static void barrage008(BarrageBoss& b, const Row008& k);
    static void barrage009(BarrageBoss& b, const Row009& k);
    static void barrage010(BarrageBoss& b, const Row010& k);
    static void barrage011(BarrageBoss& b, const Row011& k);
    static void barrage012(BarrageBoss& b, const Row012& k);
    static void barrage013(BarrageBoss& b, const Row013& k);
    static void barrage014(BarrageBoss& b, const Row014& k);
};
