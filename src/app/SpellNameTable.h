// The titles of the boss phases, one list per chapter, indexed [chapter][phase within the boss];
// also the keys of the spell-card statistics. cp932 texts.
#pragma once

constexpr int SPELL_NAME_CHAPTERS = 7;
constexpr int SPELL_NAME_TOTAL = 95;
extern const int spellNameCounts[SPELL_NAME_CHAPTERS];  // 6, 9, 12, 12, 17, 26, 13
extern const char* const* const spellNameTable[SPELL_NAME_CHAPTERS];
