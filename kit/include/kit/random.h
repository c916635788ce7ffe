// The kit's seeded generator (play) and the C-library-style generator (visual jitter only).
#pragma once

int SeedRandom(int seed, int notUsed = 0);
int RandomUpTo(int max);  // uniform in 0..max inclusive

constexpr int CRAND_MAX = 32767;
void SeedCRandom(unsigned int seed);
int CRandom();  // 0..CRAND_MAX
