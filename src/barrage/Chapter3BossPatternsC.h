// The last four attacks of the chapter 3 boss's final encounter (slots 23 to 26). Each difficulty class calls
// the shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter3BossPatternsC {
  public:
    struct Row023 {
        int ringSize;  // talismans per ring
        float step;    // speed change per frame of a ring's window
    };
    struct Row024 {
        int period, chargeFrames;
        FrameSet layers;  // ellipse layers laid at each charge
        float halfAxis;   // vertical half-axis factor (35 draws circles)
        int ringSize;
        int streamPeriod, streamBullets;
        float streamTurn;  // stream turn per frame
    };
    struct Row025 {
        int period, ringSize;
        float speed;
    };
    struct Row026 {
        int aimPeriod, aimRingSize;
        float aimSpeed;
        bool holdLeftWall;              // left-wall talismans hold fire until frame 190
        int wallFirst[4], wallLast[4];  // frames laying the left, right, top and bottom walls
    };

    static const Row023 rows023[3];
    static const Row024 rows024[3];
    static const Row025 rows025[3];
    static const Row026 rows026[3];

    static void barrage023(BarrageBoss& b, const Row023& k);
    static void barrage024(BarrageBoss& b, const Row024& k);
    static void barrage025(BarrageBoss& b, const Row025& k);
    static void barrage026(BarrageBoss& b, const Row026& k);
};
