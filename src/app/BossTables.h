// The constant per-chapter data of the boss, indexed by chapter index 0..6 (5 is the extra chapter, 6 the
// further one): encounter frames, the phases of each encounter, spell flags, life, the extra chapter's
// opponents and the music unlocked by each third encounter.
#pragma once

inline constexpr int BOSS_CHAPTERS = 7;
inline constexpr int BOSS_TABLE_WIDTH = 50;
inline constexpr float SURVIVAL_HP = 99999999.0f;  // a phase that cannot be damaged and ends by time-out

extern const int bossAppearFrames[BOSS_CHAPTERS][3];
// First phase of the 2nd encounter, first phase of the 3rd, phase count.
extern const int bossEncounterPhases[BOSS_CHAPTERS][3];
extern const int bossPhaseCounts[BOSS_CHAPTERS];
extern const int bossSpellFlags[BOSS_CHAPTERS][BOSS_TABLE_WIDTH];
// Life by (level x 7 + chapter) x 50 + phase.
extern const int (&bossHpTable)[3 * BOSS_CHAPTERS * BOSS_TABLE_WIDTH];
// Extra chapter: picture of phase k at k + 1, spell-card picture of phase k at k + 1.
extern const int bossExPictureTable[BOSS_TABLE_WIDTH];
extern const int bossExCardTable[BOSS_TABLE_WIDTH];
// Music-room track unlocked when the 3rd encounter starts; -1 for none.
extern const int bossTrackUnlocks[BOSS_CHAPTERS];

// Table reads with the indexes checked; out of range gives 0 (no spell, no life).
int bossHp(int level, int chapter, int phase);
bool isSpellPhase(int chapter, int phase);
// The phase an encounter ends at (the next encounter's first phase, or the phase count); 0 past the last.
int encounterEndPhase(int chapter, int encounter);
// First phase of an encounter 0..2.
int encounterFirstPhase(int chapter, int encounter);
