/*
 * Binds the hundred pattern slots to the shared boss patterns for BarrageHard, with row 2 of each
 * table. Slots 0 to 55 call a pattern function with this barrage and that row; slots 56 to 99 are
 * empty. The functions are the ones BarrageEasy uses, so the two classes differ in the row they
 * pass and in how far their filled slots reach. The call arrives through runPattern, which turns
 * the pattern index into one of these overrides.
 */
#include "barrage/BarrageHard.h"

#include "barrage/Chapter1BossPatterns.h"
#include "barrage/Chapter2BossPatterns.h"
#include "barrage/Chapter3BossPatternsA.h"
#include "barrage/Chapter3BossPatternsB.h"
#include "barrage/Chapter3BossPatternsC.h"
#include "barrage/Chapter4BossPatternsA.h"
#include "barrage/Chapter4BossPatternsB.h"
#include "barrage/Chapter4BossPatternsC.h"
#include "barrage/Chapter5BossPatternsA.h"
#include "barrage/Chapter5BossPatternsB.h"
#include "barrage/Chapter5BossPatternsC.h"
#include "barrage/Chapter5LastSpell.h"

#include "play/Boss.h"

// Slots 0 to 5, chapter index 0. The tables are indexed directly, so a table used here needs at
// least three rows.
void BarrageHard::Barrage000() { Chapter1BossPatterns::barrage000(*this, Chapter1BossPatterns::rows000[2]); }
void BarrageHard::Barrage001() { Chapter1BossPatterns::barrage001(*this, Chapter1BossPatterns::rows001[2]); }
void BarrageHard::Barrage002() { Chapter1BossPatterns::barrage002(*this, Chapter1BossPatterns::rows002[2]); }
void BarrageHard::Barrage003() { Chapter1BossPatterns::barrage003(*this, Chapter1BossPatterns::rows003[2]); }
void BarrageHard::Barrage004() { Chapter1BossPatterns::barrage004(*this, Chapter1BossPatterns::rows004[2]); }
void BarrageHard::Barrage005() { Chapter1BossPatterns::barrage005(*this, Chapter1BossPatterns::rows005[2]); }
// Slots 6 to 14, chapter index 1; phase 8, its last, is 6 + 8 = 14.
void BarrageHard::Barrage006() { Chapter2BossPatterns::barrage006(*this, Chapter2BossPatterns::rows006[2]); }
void BarrageHard::Barrage007() { Chapter2BossPatterns::barrage007(*this, Chapter2BossPatterns::rows007[2]); }
void BarrageHard::Barrage008() { Chapter2BossPatterns::barrage008(*this, Chapter2BossPatterns::rows008[2]); }
void BarrageHard::Barrage009() { Chapter2BossPatterns::barrage009(*this, Chapter2BossPatterns::rows009[2]); }
void BarrageHard::Barrage010() { Chapter2BossPatterns::barrage010(*this, Chapter2BossPatterns::rows010[2]); }
void BarrageHard::Barrage011() { Chapter2BossPatterns::barrage011(*this, Chapter2BossPatterns::rows011[2]); }
void BarrageHard::Barrage012() { Chapter2BossPatterns::barrage012(*this, Chapter2BossPatterns::rows012[2]); }
void BarrageHard::Barrage013() { Chapter2BossPatterns::barrage013(*this, Chapter2BossPatterns::rows013[2]); }
void BarrageHard::Barrage014() { Chapter2BossPatterns::barrage014(*this, Chapter2BossPatterns::rows014[2]); }
// Slots 15 to 26 are chapter index 2, in three groups of four that follow one another as A, B and
// C. Both names in a call carry the slot number; a mismatch would run one pattern on another's
// settings.
void BarrageHard::Barrage015() {
    Chapter3BossPatternsA::barrage015(*this, Chapter3BossPatternsA::rows015[2]);
}
void BarrageHard::Barrage016() {
    Chapter3BossPatternsA::barrage016(*this, Chapter3BossPatternsA::rows016[2]);
}
void BarrageHard::Barrage017() {
    Chapter3BossPatternsA::barrage017(*this, Chapter3BossPatternsA::rows017[2]);
}
void BarrageHard::Barrage018() {
    Chapter3BossPatternsA::barrage018(*this, Chapter3BossPatternsA::rows018[2]);
}
// The B group, slots 19 to 22; phase 4 of the chapter is 15 + 4 = 19.
void BarrageHard::Barrage019() {
    Chapter3BossPatternsB::barrage019(*this, Chapter3BossPatternsB::rows019[2]);
}
void BarrageHard::Barrage020() {
    Chapter3BossPatternsB::barrage020(*this, Chapter3BossPatternsB::rows020[2]);
}
void BarrageHard::Barrage021() {
    Chapter3BossPatternsB::barrage021(*this, Chapter3BossPatternsB::rows021[2]);
}
void BarrageHard::Barrage022() {
    Chapter3BossPatternsB::barrage022(*this, Chapter3BossPatternsB::rows022[2]);
}
// The C group, slots 23 to 26, finishes the chapter's twelve patterns.
void BarrageHard::Barrage023() {
    Chapter3BossPatternsC::barrage023(*this, Chapter3BossPatternsC::rows023[2]);
}
void BarrageHard::Barrage024() {
    Chapter3BossPatternsC::barrage024(*this, Chapter3BossPatternsC::rows024[2]);
}
void BarrageHard::Barrage025() {
    Chapter3BossPatternsC::barrage025(*this, Chapter3BossPatternsC::rows025[2]);
}
void BarrageHard::Barrage026() {
    Chapter3BossPatternsC::barrage026(*this, Chapter3BossPatternsC::rows026[2]);
}
// Slots 27 to 38 are chapter index 3, again twelve patterns in groups of four. The A group is 27
// to 30.
void BarrageHard::Barrage027() {
    Chapter4BossPatternsA::barrage027(*this, Chapter4BossPatternsA::rows027[2]);
}
void BarrageHard::Barrage028() {
    Chapter4BossPatternsA::barrage028(*this, Chapter4BossPatternsA::rows028[2]);
}
void BarrageHard::Barrage029() {
    Chapter4BossPatternsA::barrage029(*this, Chapter4BossPatternsA::rows029[2]);
}
void BarrageHard::Barrage030() {
    Chapter4BossPatternsA::barrage030(*this, Chapter4BossPatternsA::rows030[2]);
}
// The B group, slots 31 to 34; phase 5 of the chapter is 27 + 5 = 32.
void BarrageHard::Barrage031() {
    Chapter4BossPatternsB::barrage031(*this, Chapter4BossPatternsB::rows031[2]);
}
void BarrageHard::Barrage032() {
    Chapter4BossPatternsB::barrage032(*this, Chapter4BossPatternsB::rows032[2]);
}
void BarrageHard::Barrage033() {
    Chapter4BossPatternsB::barrage033(*this, Chapter4BossPatternsB::rows033[2]);
}
void BarrageHard::Barrage034() {
    Chapter4BossPatternsB::barrage034(*this, Chapter4BossPatternsB::rows034[2]);
}
// The C group, slots 35 to 38, up to the start of the next chapter at 39.
void BarrageHard::Barrage035() {
    Chapter4BossPatternsC::barrage035(*this, Chapter4BossPatternsC::rows035[2]);
}
void BarrageHard::Barrage036() {
    Chapter4BossPatternsC::barrage036(*this, Chapter4BossPatternsC::rows036[2]);
}
void BarrageHard::Barrage037() {
    Chapter4BossPatternsC::barrage037(*this, Chapter4BossPatternsC::rows037[2]);
}
void BarrageHard::Barrage038() {
    Chapter4BossPatternsC::barrage038(*this, Chapter4BossPatternsC::rows038[2]);
}
// Chapter index 4, slots 39 to 55. As in BarrageEasy, slots 39, 41 and 43 run the same sweep
// function, each with its own table, so tuning one of them alone means changing its row and not
// the function.
void BarrageHard::Barrage039() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows039[2]); }
// Slot 40, like slot 42, has its own function and interrupts the run of sweeps.
void BarrageHard::Barrage040() {
    Chapter5BossPatternsA::barrage040(*this, Chapter5BossPatternsA::rows040[2]);
}
void BarrageHard::Barrage041() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows041[2]); }
void BarrageHard::Barrage042() {
    Chapter5BossPatternsA::barrage042(*this, Chapter5BossPatternsA::rows042[2]);
}
void BarrageHard::Barrage043() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows043[2]); }
// Slots 44 to 46 close the A group with one function each.
void BarrageHard::Barrage044() {
    Chapter5BossPatternsA::barrage044(*this, Chapter5BossPatternsA::rows044[2]);
}
void BarrageHard::Barrage045() {
    Chapter5BossPatternsA::barrage045(*this, Chapter5BossPatternsA::rows045[2]);
}
void BarrageHard::Barrage046() {
    Chapter5BossPatternsA::barrage046(*this, Chapter5BossPatternsA::rows046[2]);
}
// The B group, slots 47 to 50; phase 8 of the chapter is 39 + 8 = 47.
void BarrageHard::Barrage047() {
    Chapter5BossPatternsB::barrage047(*this, Chapter5BossPatternsB::rows047[2]);
}
void BarrageHard::Barrage048() {
    Chapter5BossPatternsB::barrage048(*this, Chapter5BossPatternsB::rows048[2]);
}
void BarrageHard::Barrage049() {
    Chapter5BossPatternsB::barrage049(*this, Chapter5BossPatternsB::rows049[2]);
}
void BarrageHard::Barrage050() {
    Chapter5BossPatternsB::barrage050(*this, Chapter5BossPatternsB::rows050[2]);
}
// The C group, slots 51 to 54, phases 12 to 15.
void BarrageHard::Barrage051() {
    Chapter5BossPatternsC::barrage051(*this, Chapter5BossPatternsC::rows051[2]);
}
void BarrageHard::Barrage052() {
    Chapter5BossPatternsC::barrage052(*this, Chapter5BossPatternsC::rows052[2]);
}
void BarrageHard::Barrage053() {
    Chapter5BossPatternsC::barrage053(*this, Chapter5BossPatternsC::rows053[2]);
}
void BarrageHard::Barrage054() {
    Chapter5BossPatternsC::barrage054(*this, Chapter5BossPatternsC::rows054[2]);
}
// Slot 55 is phase 16, the last of the chapter's seventeen, and the last slot here that runs a
// pattern.
void BarrageHard::Barrage055() { Chapter5LastSpell::barrage055(*this, Chapter5LastSpell::rows055[2]); }
// Does the work that getBulletColorFor55 does in BarrageEasy, under another name and with row 2.
// It hands the number and the row's two colour settings to selectColor and returns the answer
// unchanged.
int BarrageHard::getBulletColor(int number) {
    // Must name the same row as Barrage055 above, so that colours and pattern come from one set of
    // settings.
    const Chapter5LastSpell::Row055& k = Chapter5LastSpell::rows055[2];
    return Chapter5LastSpell::selectColor(number, k.colorOperation, k.colorLine);
}
// Slots 56 to 80, chapter index 5, are filled in BarrageEasy but empty here. An index in this
// range is still valid to run: the pattern step returns at once and the rest of the frame goes on,
// with bullets and launch circles moving as usual.
void BarrageHard::Barrage056() {}
void BarrageHard::Barrage057() {}
void BarrageHard::Barrage058() {}
void BarrageHard::Barrage059() {}
void BarrageHard::Barrage060() {}
void BarrageHard::Barrage061() {}
void BarrageHard::Barrage062() {}
void BarrageHard::Barrage063() {}
void BarrageHard::Barrage064() {}
void BarrageHard::Barrage065() {}
void BarrageHard::Barrage066() {}
void BarrageHard::Barrage067() {}
void BarrageHard::Barrage068() {}
void BarrageHard::Barrage069() {}
void BarrageHard::Barrage070() {}
void BarrageHard::Barrage071() {}
void BarrageHard::Barrage072() {}
void BarrageHard::Barrage073() {}
void BarrageHard::Barrage074() {}
void BarrageHard::Barrage075() {}
void BarrageHard::Barrage076() {}
void BarrageHard::Barrage077() {}
void BarrageHard::Barrage078() {}
void BarrageHard::Barrage079() {}
void BarrageHard::Barrage080() {}
// Chapter index 6 would begin here, at 56 + 25 = 81, and its five phases end at 85; these slots
// are empty in this class as in BarrageEasy.
void BarrageHard::Barrage081() {}
void BarrageHard::Barrage082() {}
void BarrageHard::Barrage083() {}
void BarrageHard::Barrage084() {}
void BarrageHard::Barrage085() {}
// From slot 86 on, no chapter index maps to the slots, since the phase counts add up to 86. The
// overrides are still needed because the list in registerBarrages names all hundred.
void BarrageHard::Barrage086() {}
void BarrageHard::Barrage087() {}
void BarrageHard::Barrage088() {}
void BarrageHard::Barrage089() {}
void BarrageHard::Barrage090() {}
void BarrageHard::Barrage091() {}
void BarrageHard::Barrage092() {}
void BarrageHard::Barrage093() {}
void BarrageHard::Barrage094() {}
void BarrageHard::Barrage095() {}
void BarrageHard::Barrage096() {}
void BarrageHard::Barrage097() {}
void BarrageHard::Barrage098() {}
void BarrageHard::Barrage099() {}
