// The kit's seeded generator (play) and the C-library-style generator (visual jitter only).
#pragma once
#include <vector>

int SeedRandom(int seed, int notUsed = 0);
int RandomUpTo(int max);  // uniform in 0..max inclusive

// While set, every RandomUpTo call appends its max to *log (tests replay the order and ranges of the
// draws); null, the default, logs nothing. The draws themselves are unchanged.
struct RandomDraw {
    int max;
    int value;
};
void SetRandomDrawLog(std::vector<RandomDraw>* log);

constexpr int CRAND_MAX = 32767;
void SeedCRandom(unsigned int seed);
int CRandom();  // 0..CRAND_MAX
