/*
 * Holds the boss tables and the checked functions that read them. Life values are built at compile
 * time into one flat array ordered by level, chapter and phase, which bossHp() and bossHpTable
 * both read. The encounter functions turn the phase boundaries of a chapter into the start and end
 * of each encounter, with the end being exclusive.
 */
#include "app/BossTables.h"

const int bossAppearFrames[BOSS_CHAPTERS][3] = {
    {2150, 3700, 6120}, {1850, 4580, 5850}, {2200, 4150, 6150},    {2300, 4750, 7420},
    {2300, 5000, 8300}, {3080, 6700, 9200}, {10000, 10000, 10000},
};

// The last column has to equal bossPhaseCounts for the same chapter, since it closes the third
// encounter.
const int bossEncounterPhases[BOSS_CHAPTERS][3] = {
    {1, 2, 6}, {1, 3, 9}, {2, 4, 12}, {2, 4, 12}, {2, 4, 17}, {2, 4, 25}, {2, 4, 5},
};

const int bossPhaseCounts[BOSS_CHAPTERS] = {6, 9, 12, 12, 17, 25, 5};

const int bossSpellFlags[BOSS_CHAPTERS][BOSS_TABLE_WIDTH] = {
    {0, 0, 0, 1, 0, 1},
    {0, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1},
    {0, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1},
    {0},
};

namespace {
// Integer form of SURVIVAL_HP. As a float both become 100000000, so they compare equal once this
// one is converted.
constexpr int S = 99999999;
// Rows of 50; the entries past a chapter's phase count stay 0.
struct HpRows {
    int v[3 * BOSS_CHAPTERS * BOSS_TABLE_WIDTH] = {};
};
// Lays out the rows for three levels. Chapters 2, 4, 5 and 6 have separate rows for level 0, while
// the others start from one row for all levels. The length passed to row() must match its source
// array, as the lambda gets a bare pointer.
constexpr HpRows makeHp() {
    HpRows t;
    const int c0[] = {25000, 23000, 32000, 35000, 23000, 55000};
    const int c1[] = {25000, 25000, 40000, 25000, 40000, 25000, 65000, 25000, 65000};
    const int c2e[] = {20000, 35000, 25000, 38000, 30000, 60000, 45000, 50000, 35000, 25000, 33000, 55000};
    const int c2[] = {20000, 35000, 25000, 38000, 30000, 60000, 35000, 50000, 35000, 35000, 33000, 60000};
    const int c3[] = {25000, 53000, 25000, 30000, 27000, 70000, 30000, 70000, 33000, 65000, 33000, S};
    const int c4e[] = {35000, 45000, 40000, 90000, 45000, 45000, 39000, 42000, 30000,
                       75000, 42000, 62000, 52000, 70000, 40000, 90000, S};
    const int c4[] = {35000, 45000, 40000, 90000, 45000, 45000, 39000, 50000, 30000,
                      75000, 35000, 62000, 37000, 60000, 37000, 90000, S};
    const int c5e[] = {35000, 45000, 35000, 50000, 25000, 35000, 45000, 38000, 60000,
                       27000, 40000, 37000, 50000, 52000, 20000, 45000, 26000, 50000,
                       50000, 20000, 50000, 37000, 30000, 65000, 200000};
    const int c5[] = {35000, 45000, 35000, 50000, 38000, 45000, 55000, 58000, 75000,
                      27000, 48000, 27000, 60000, 60000, 25000, 55000, 32000, 60000,
                      70000, 25000, 60000, 40000, 38000, 65000, 240000};
    const int c6e[] = {10000, 10000, 10000, 10000, 10000};
    const int c6[] = {25000, 40000, 25000, 40000, 10000};
    for (int level = 0; level < 3; level++) {
        auto row = [&](int chapter, const int* src, int n) {
            for (int p = 0; p < n; p++)
                t.v[(level * BOSS_CHAPTERS + chapter) * BOSS_TABLE_WIDTH + p] = src[p];
        };
        row(0, c0, 6);
        row(1, c1, 9);
        row(2, level == 0 ? c2e : c2, 12);
        row(3, c3, 12);
        row(4, level == 0 ? c4e : c4, 17);
        row(5, level == 0 ? c5e : c5, 25);
        row(6, level == 0 ? c6e : c6, 5);
    }
    // Chapter 1, phase 6 grows with the difficulty; chapter 3, phase 7 is stronger above Easy.
    t.v[(1 * BOSS_CHAPTERS + 1) * BOSS_TABLE_WIDTH + 6] = 75000;
    // These single values must be written after the loop, which would overwrite them. This index
    // is (2 * 7 + 1) * 50 + 6 = 756.
    t.v[(2 * BOSS_CHAPTERS + 1) * BOSS_TABLE_WIDTH + 6] = 90000;
    t.v[(1 * BOSS_CHAPTERS + 3) * BOSS_TABLE_WIDTH + 7] = 85000;
    t.v[(2 * BOSS_CHAPTERS + 3) * BOSS_TABLE_WIDTH + 7] = 85000;
    return t;
}
constexpr HpRows hpRows = makeHp();
}  // namespace

// Refers to the same storage as hpRows, so no second copy has to be kept in step.
const int (&bossHpTable)[3 * BOSS_CHAPTERS * BOSS_TABLE_WIDTH] = hpRows.v;

// Entries are shifted by one: phase 0 reads index 1 and gets 4, phase 9 reads index 10 and gets 1.
const int bossExPictureTable[BOSS_TABLE_WIDTH] = {0, 4, 4, 4, 4, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                                                  1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
const int bossExCardTable[BOSS_TABLE_WIDTH] = {0, 5, 5, 5, 5, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2,
                                               2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};

const int bossTrackUnlocks[BOSS_CHAPTERS] = {2, 4, 6, 8, 10, -1, 15};

// bossHp(1, 3, 7) reads index (7 + 3) * 50 + 7 = 507 and gives 85000. A phase inside the table but
// past the chapter's count gives 0, just like a bad index.
int bossHp(int level, int chapter, int phase) {
    if (level < 0 || level > 2 || chapter < 0 || chapter >= BOSS_CHAPTERS || phase < 0 ||
        phase >= BOSS_TABLE_WIDTH)
        return 0;
    return hpRows.v[(level * BOSS_CHAPTERS + chapter) * BOSS_TABLE_WIDTH + phase];
}

bool isSpellPhase(int chapter, int phase) {
    if (chapter < 0 || chapter >= BOSS_CHAPTERS || phase < 0 || phase >= BOSS_TABLE_WIDTH) return false;
    return bossSpellFlags[chapter][phase] == 1;
}

// For chapter 2 the ends are 2, 4 and 12, so encounter 1 covers phases 2 and 3.
int encounterEndPhase(int chapter, int encounter) {
    if (chapter < 0 || chapter >= BOSS_CHAPTERS || encounter < 0 || encounter > 2) return 0;
    return bossEncounterPhases[chapter][encounter];
}

// Encounter 0 starts at phase 0, the same value a bad index gives, so the result alone does not
// show an error.
int encounterFirstPhase(int chapter, int encounter) {
    if (chapter < 0 || chapter >= BOSS_CHAPTERS || encounter <= 0 || encounter > 2) return 0;
    return bossEncounterPhases[chapter][encounter - 1];
}
