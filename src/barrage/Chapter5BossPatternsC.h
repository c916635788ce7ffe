// The chapter 5 boss patterns of phases 12 to 15 (slots 51 to 54). Each difficulty class calls the shared
// body with its row of constants; rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;

class Chapter5BossPatternsC {
  public:
    // Slots 51 and 53: two emitters circling the boss.
    struct EmitterRow {
        int period;  // P
        int ringSize;
        float ringStep;
        float firstSpeed, secondSpeed;  // V0, V1
    };
    // One set of still barriers of slot 52: a circle around the player and smaller circles further out.
    struct Circles052 {
        int inner;  // A
        float innerStep;
        int outer;  // G
        float outerStep;
        int perOuter;  // B
        float perOuterStep;
    };
    struct Row052 {
        int firstPeriod;  // P1
        Circles052 first;
        int secondPeriod;  // P2
        Circles052 second;
    };
    struct Row054 {
        int waves;               // surge waves 2 (Easy) or 3
        float laserAbove;        // H: the laser stage lasts while the life share is above it
        int laserPeriod;         // PL
        float columns[3];        // x of the laser crosses
        int starInterval[4];     // I for life share < 5, < 20, < 30, otherwise
        int directions, speeds;  // D x S
        bool randomBase;  // Normal and Hard: one randPlusMinus(pi) per volley; Easy turns with the counter
        float directionStep;
    };

    static const EmitterRow rows051[3];
    static const Row052 rows052[3];
    static const EmitterRow rows053[3];
    static const Row054 rows054[3];

    static void barrage051(BarrageBoss& b, const EmitterRow& k);
    static void barrage052(BarrageBoss& b, const Row052& k);
    static void barrage053(BarrageBoss& b, const EmitterRow& k);
    static void barrage054(BarrageBoss& b, const Row054& k);

    // The star interval of slot 54 for a life share.
    static int starInterval(const Row054& k, float hpPercent);

    static constexpr int TIME_LIMIT_054 = 7740;
};
