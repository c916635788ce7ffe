// The kit's seeded generator (everything that decides play) and the C-library-style generator
// (visual jitter only). Both are fixed formulas so that replays and tests can pin their sequences.
#include "kit/random.h"

#include <cstdint>
#include <random>

namespace {
std::mt19937 g_play;    // default-seeded until SeedRandom
uint32_t g_cState = 1;  // like the C library before its first seed
std::vector<RandomDraw>* g_drawLog = nullptr;
}  // namespace

int SeedRandom(int seed, int) {
    g_play.seed(static_cast<uint32_t>(seed));
    return 0;
}

// One draw for every call, whatever max is, so the sequence position never depends on the argument.
int RandomUpTo(int max) {
    uint64_t value = g_play();
    int result = max < 0 ? 0 : static_cast<int>((value * (static_cast<uint64_t>(max) + 1)) >> 32);
    if (g_drawLog != nullptr) g_drawLog->push_back({max, result});
    return result;
}

void SetRandomDrawLog(std::vector<RandomDraw>* log) { g_drawLog = log; }

void SeedCRandom(unsigned int seed) { g_cState = seed; }

int CRandom() {
    g_cState = g_cState * 214013u + 2531011u;
    return static_cast<int>((g_cState >> 16) & 0x7FFF);
}
