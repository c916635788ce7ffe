// The chapter 4 boss patterns of its first two encounters (slots 27 to 30). Each difficulty class calls the
// shared body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter4BossPatternsA {
  public:
    // Bursts of star wedges (slots 27 and 29).
    struct Row027 {
        int moveEvery;
        float moveDistance;
        bool storedAim;  // one aim per half cycle, taken at counter % 180 == 0
        int volleyGap;   // frames between the three volleys of a burst
        int directions;
        float directionStep;
        int bullets;
        float bulletStep;
        int copies;  // bullets laid on each wedge place
        float openFirst, openPerBullet;
        float closeFirst, closePerBullet;
        float perCopy;
    };
    using Row029 = Row027;
    struct Row028 {
        float length;
        int seedPeriod;
        FrameSet seedResidues;  // a beam seeds a star when its age % seedPeriod is one of these
        bool randomColor;       // otherwise the colour is the beam's age mod 8
    };
    struct Row030 {
        int beamPeriod;
        int stars;  // stars each beam breaks into
    };

    static const Row027 rows027[3];
    static const Row028 rows028[3];
    static const Row029 rows029[3];
    static const Row030 rows030[3];

    static void barrage027(BarrageBoss& b, const Row027& k);
    static void barrage028(BarrageBoss& b, const Row028& k);
    static void barrage029(BarrageBoss& b, const Row029& k);
    static void barrage030(BarrageBoss& b, const Row030& k);
};
