// The chapter 5 boss's last spell card (slot 55): a timeline of sub-phases, each sending four (once eight)
// launch circles out of the boss on an eased orbit (or a looping curve) to lay barrier bullets that stop,
// wait and move off again in a planned order. Rows are indexed by level (0 Easy, 1 Normal, 2 Hard).
#pragma once
#include "barrage/PatternKit.h"

class BarrageBoss;
class Launcher;

class Chapter5LastSpell {
  public:
    enum Kind : int { A, B, C, D, E, F, G, H };

    struct SubPhase {
        Kind kind;
        int length;
    };
    struct RowB {
        double orbit;              // omega
        int oddWindow, oddLength;  // W, K: odd circles fire while c % W < K
        double lateRestart;        // V for the bullets that wait until t = 1000
    };
    struct RowC {
        int every;       // M: fire while c % M <= 2
        int fifthState;  // S5
        double restart;  // V
    };
    struct RowD {
        int every, window;  // m, K: fire when c % m == 0 and c % 30 < K
        double restart;     // V
    };
    struct RowE {
        int singleEvery[4];  // P1 per circle
        float lineTurn[4];   // O per circle
    };
    struct RowF {
        int every, window;  // m, K: fire when u % m == 0 and u % 100 < K
        double early;       // acceleration from t = 700
        int earlyEnd;       // ... while t < earlyEnd
        double late;        // from earlyEnd on (0: none)
    };
    struct RowG {
        double spread;   // F
        double offset;   // O
        double restart;  // V
    };
    struct Row055 {
        int phases;
        SubPhase table[7];
        int timeLimit;
        RowB b;
        RowC c;
        RowD d;
        RowE e;
        RowF f;
        RowG g;
        const char* colorOperation;  // the colour selector's name and line in its failure report
        int colorLine;
        const char* patternOperation;  // the pattern's name and lines in kind E's failure reports
        int launcherLine, colourLine;
    };

    static const Row055 rows055[3];

    static void barrage055(BarrageBoss& b, const Row055& k);

    // The colour cell of circle number 0..3; any other number is fatal.
    static int selectColor(int number, const char* operation, int line);

    // Start of sub-phase i (i == phases gives the end of the table).
    static int phaseStart(const Row055& k, int i);
    // The sub-phase running at counter c and its frame t, or -1 past the table.
    static int phaseAt(const Row055& k, int c, int* t);
    // Where the debug keys move the counter: L to the next boundary, K to the start of the last sub-phase
    // that ended before c; -1 when the key does nothing.
    static int jumpForward(const Row055& k, int c);
    static int jumpBack(const Row055& k, int c);

    // The circle's place on its orbit at sub-phase frame t (kind C: on its curve about the centre point).
    static void place(const Row055& k, Kind kind, int number, int t, float bossX, float bossY, float* x,
                      float* y);
};
