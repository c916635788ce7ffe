/*
 * Binds the hundred pattern slots to the shared boss patterns at difficulty level 0. Slots 0 to 80
 * each pass this barrage and row 0 of the slot's own table to a pattern function, while slots 81
 * to 99 do nothing. BarrageBoss::update picks the slot by its pattern index through runPattern, so
 * the slot number, the function and the table must agree. No state is kept here: what a pattern
 * remembers between frames has to live in the barrage object passed as *this or elsewhere outside
 * these methods.
 */
#include "barrage/BarrageEasy.h"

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

#include "barrage/ExtraBossPatternsA.h"
#include "barrage/ExtraBossPatternsB.h"
#include "barrage/ExtraBossPatternsC.h"
#include "barrage/ExtraBossPatternsD.h"
#include "barrage/ExtraBossPatternsE.h"
#include "play/Boss.h"

// Chapter index 0 has six patterns, slots 0 to 5. The row index is what sets this class apart:
// BarrageHard calls the same functions with row 2, so a change inside a pattern function reaches
// both, while a change to row 0 stays with this level.
void BarrageEasy::Barrage000() { Chapter1BossPatterns::barrage000(*this, Chapter1BossPatterns::rows000[0]); }
void BarrageEasy::Barrage001() { Chapter1BossPatterns::barrage001(*this, Chapter1BossPatterns::rows001[0]); }
void BarrageEasy::Barrage002() { Chapter1BossPatterns::barrage002(*this, Chapter1BossPatterns::rows002[0]); }
void BarrageEasy::Barrage003() { Chapter1BossPatterns::barrage003(*this, Chapter1BossPatterns::rows003[0]); }
void BarrageEasy::Barrage004() { Chapter1BossPatterns::barrage004(*this, Chapter1BossPatterns::rows004[0]); }
void BarrageEasy::Barrage005() { Chapter1BossPatterns::barrage005(*this, Chapter1BossPatterns::rows005[0]); }
// Chapter index 1 begins at slot 6, after the six patterns before it, and its nine patterns run to
// slot 14.
void BarrageEasy::Barrage006() { Chapter2BossPatterns::barrage006(*this, Chapter2BossPatterns::rows006[0]); }
void BarrageEasy::Barrage007() { Chapter2BossPatterns::barrage007(*this, Chapter2BossPatterns::rows007[0]); }
void BarrageEasy::Barrage008() { Chapter2BossPatterns::barrage008(*this, Chapter2BossPatterns::rows008[0]); }
void BarrageEasy::Barrage009() { Chapter2BossPatterns::barrage009(*this, Chapter2BossPatterns::rows009[0]); }
void BarrageEasy::Barrage010() { Chapter2BossPatterns::barrage010(*this, Chapter2BossPatterns::rows010[0]); }
void BarrageEasy::Barrage011() { Chapter2BossPatterns::barrage011(*this, Chapter2BossPatterns::rows011[0]); }
void BarrageEasy::Barrage012() { Chapter2BossPatterns::barrage012(*this, Chapter2BossPatterns::rows012[0]); }
void BarrageEasy::Barrage013() { Chapter2BossPatterns::barrage013(*this, Chapter2BossPatterns::rows013[0]); }
void BarrageEasy::Barrage014() { Chapter2BossPatterns::barrage014(*this, Chapter2BossPatterns::rows014[0]); }
// Chapter index 2 begins at 6 + 9 = 15 and has twelve patterns, spread over three namespaces of
// four. Function and table must come from the same namespace; A holds 15 to 18.
void BarrageEasy::Barrage015() {
    Chapter3BossPatternsA::barrage015(*this, Chapter3BossPatternsA::rows015[0]);
}
void BarrageEasy::Barrage016() {
    Chapter3BossPatternsA::barrage016(*this, Chapter3BossPatternsA::rows016[0]);
}
void BarrageEasy::Barrage017() {
    Chapter3BossPatternsA::barrage017(*this, Chapter3BossPatternsA::rows017[0]);
}
void BarrageEasy::Barrage018() {
    Chapter3BossPatternsA::barrage018(*this, Chapter3BossPatternsA::rows018[0]);
}
// The B group covers slots 19 to 22, phases 4 to 7 of the chapter when phases are counted from 0.
void BarrageEasy::Barrage019() {
    Chapter3BossPatternsB::barrage019(*this, Chapter3BossPatternsB::rows019[0]);
}
void BarrageEasy::Barrage020() {
    Chapter3BossPatternsB::barrage020(*this, Chapter3BossPatternsB::rows020[0]);
}
void BarrageEasy::Barrage021() {
    Chapter3BossPatternsB::barrage021(*this, Chapter3BossPatternsB::rows021[0]);
}
void BarrageEasy::Barrage022() {
    Chapter3BossPatternsB::barrage022(*this, Chapter3BossPatternsB::rows022[0]);
}
// The C group covers slots 23 to 26 and ends the chapter, since 15 + 12 = 27 is where the next one
// starts.
void BarrageEasy::Barrage023() {
    Chapter3BossPatternsC::barrage023(*this, Chapter3BossPatternsC::rows023[0]);
}
void BarrageEasy::Barrage024() {
    Chapter3BossPatternsC::barrage024(*this, Chapter3BossPatternsC::rows024[0]);
}
void BarrageEasy::Barrage025() {
    Chapter3BossPatternsC::barrage025(*this, Chapter3BossPatternsC::rows025[0]);
}
void BarrageEasy::Barrage026() {
    Chapter3BossPatternsC::barrage026(*this, Chapter3BossPatternsC::rows026[0]);
}
// Chapter index 3 begins at 6 + 9 + 12 = 27. Phase 3 of it, for example, is global index 27 + 3 =
// 30, the last slot of this A group.
void BarrageEasy::Barrage027() {
    Chapter4BossPatternsA::barrage027(*this, Chapter4BossPatternsA::rows027[0]);
}
void BarrageEasy::Barrage028() {
    Chapter4BossPatternsA::barrage028(*this, Chapter4BossPatternsA::rows028[0]);
}
void BarrageEasy::Barrage029() {
    Chapter4BossPatternsA::barrage029(*this, Chapter4BossPatternsA::rows029[0]);
}
void BarrageEasy::Barrage030() {
    Chapter4BossPatternsA::barrage030(*this, Chapter4BossPatternsA::rows030[0]);
}
// Slots 31 to 34, the B group and the middle four of the chapter's twelve.
void BarrageEasy::Barrage031() {
    Chapter4BossPatternsB::barrage031(*this, Chapter4BossPatternsB::rows031[0]);
}
void BarrageEasy::Barrage032() {
    Chapter4BossPatternsB::barrage032(*this, Chapter4BossPatternsB::rows032[0]);
}
void BarrageEasy::Barrage033() {
    Chapter4BossPatternsB::barrage033(*this, Chapter4BossPatternsB::rows033[0]);
}
void BarrageEasy::Barrage034() {
    Chapter4BossPatternsB::barrage034(*this, Chapter4BossPatternsB::rows034[0]);
}
// Slots 35 to 38, the C group; phase 11 is 27 + 11 = 38.
void BarrageEasy::Barrage035() {
    Chapter4BossPatternsC::barrage035(*this, Chapter4BossPatternsC::rows035[0]);
}
void BarrageEasy::Barrage036() {
    Chapter4BossPatternsC::barrage036(*this, Chapter4BossPatternsC::rows036[0]);
}
void BarrageEasy::Barrage037() {
    Chapter4BossPatternsC::barrage037(*this, Chapter4BossPatternsC::rows037[0]);
}
void BarrageEasy::Barrage038() {
    Chapter4BossPatternsC::barrage038(*this, Chapter4BossPatternsC::rows038[0]);
}
// Chapter index 4 begins at 27 + 12 = 39. Slots 39, 41 and 43 share the one function sweep and
// differ only in the table they pass, so a change to sweep affects all three.
void BarrageEasy::Barrage039() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows039[0]); }
// Slots 40 and 42 stand between the sweeps and have functions of their own.
void BarrageEasy::Barrage040() {
    Chapter5BossPatternsA::barrage040(*this, Chapter5BossPatternsA::rows040[0]);
}
void BarrageEasy::Barrage041() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows041[0]); }
void BarrageEasy::Barrage042() {
    Chapter5BossPatternsA::barrage042(*this, Chapter5BossPatternsA::rows042[0]);
}
void BarrageEasy::Barrage043() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows043[0]); }
// From here to slot 46 the A group goes back to one function per slot.
void BarrageEasy::Barrage044() {
    Chapter5BossPatternsA::barrage044(*this, Chapter5BossPatternsA::rows044[0]);
}
void BarrageEasy::Barrage045() {
    Chapter5BossPatternsA::barrage045(*this, Chapter5BossPatternsA::rows045[0]);
}
void BarrageEasy::Barrage046() {
    Chapter5BossPatternsA::barrage046(*this, Chapter5BossPatternsA::rows046[0]);
}
// The B group, slots 47 to 50, phases 8 to 11 of the chapter.
void BarrageEasy::Barrage047() {
    Chapter5BossPatternsB::barrage047(*this, Chapter5BossPatternsB::rows047[0]);
}
void BarrageEasy::Barrage048() {
    Chapter5BossPatternsB::barrage048(*this, Chapter5BossPatternsB::rows048[0]);
}
void BarrageEasy::Barrage049() {
    Chapter5BossPatternsB::barrage049(*this, Chapter5BossPatternsB::rows049[0]);
}
void BarrageEasy::Barrage050() {
    Chapter5BossPatternsB::barrage050(*this, Chapter5BossPatternsB::rows050[0]);
}
// The C group, slots 51 to 54, leaves just one phase of this chapter's seventeen.
void BarrageEasy::Barrage051() {
    Chapter5BossPatternsC::barrage051(*this, Chapter5BossPatternsC::rows051[0]);
}
void BarrageEasy::Barrage052() {
    Chapter5BossPatternsC::barrage052(*this, Chapter5BossPatternsC::rows052[0]);
}
void BarrageEasy::Barrage053() {
    Chapter5BossPatternsC::barrage053(*this, Chapter5BossPatternsC::rows053[0]);
}
void BarrageEasy::Barrage054() {
    Chapter5BossPatternsC::barrage054(*this, Chapter5BossPatternsC::rows054[0]);
}
// The chapter's last phase, 39 + 16 = 55, has a namespace to itself.
void BarrageEasy::Barrage055() { Chapter5LastSpell::barrage055(*this, Chapter5LastSpell::rows055[0]); }
// Gives the colour for a number using the colour settings of slot 55's row. The row index here
// must match the one in Barrage055, or the colours would follow another level's settings.
int BarrageEasy::getBulletColorFor55(int number) {
    // Bound by reference, so the row is read in place and not copied.
    const Chapter5LastSpell::Row055& k = Chapter5LastSpell::rows055[0];
    return Chapter5LastSpell::selectColor(number, k.colorOperation, k.colorLine);
}
// Chapter index 5 begins at 39 + 17 = 56 and has twenty-five patterns, the longest run of all.
// BarrageHard leaves these same slots empty. The A group covers 56 to 59.
void BarrageEasy::Barrage056() { ExtraBossPatternsA::barrage056(*this, ExtraBossPatternsA::rows056[0]); }
void BarrageEasy::Barrage057() { ExtraBossPatternsA::barrage057(*this, ExtraBossPatternsA::rows057[0]); }
void BarrageEasy::Barrage058() { ExtraBossPatternsA::barrage058(*this, ExtraBossPatternsA::rows058[0]); }
void BarrageEasy::Barrage059() { ExtraBossPatternsA::barrage059(*this, ExtraBossPatternsA::rows059[0]); }
// The B group, slots 60 to 64, has five patterns where A has four, so the groups cannot be worked
// out from the slot number by a fixed step.
void BarrageEasy::Barrage060() { ExtraBossPatternsB::barrage060(*this, ExtraBossPatternsB::rows060[0]); }
void BarrageEasy::Barrage061() { ExtraBossPatternsB::barrage061(*this, ExtraBossPatternsB::rows061[0]); }
void BarrageEasy::Barrage062() { ExtraBossPatternsB::barrage062(*this, ExtraBossPatternsB::rows062[0]); }
void BarrageEasy::Barrage063() { ExtraBossPatternsB::barrage063(*this, ExtraBossPatternsB::rows063[0]); }
void BarrageEasy::Barrage064() { ExtraBossPatternsB::barrage064(*this, ExtraBossPatternsB::rows064[0]); }
// The C group, slots 65 to 69.
void BarrageEasy::Barrage065() { ExtraBossPatternsC::barrage065(*this, ExtraBossPatternsC::rows065[0]); }
void BarrageEasy::Barrage066() { ExtraBossPatternsC::barrage066(*this, ExtraBossPatternsC::rows066[0]); }
void BarrageEasy::Barrage067() { ExtraBossPatternsC::barrage067(*this, ExtraBossPatternsC::rows067[0]); }
void BarrageEasy::Barrage068() { ExtraBossPatternsC::barrage068(*this, ExtraBossPatternsC::rows068[0]); }
void BarrageEasy::Barrage069() { ExtraBossPatternsC::barrage069(*this, ExtraBossPatternsC::rows069[0]); }
// The D group, slots 70 to 74; phase 14 of the chapter is 56 + 14 = 70.
void BarrageEasy::Barrage070() { ExtraBossPatternsD::barrage070(*this, ExtraBossPatternsD::rows070[0]); }
void BarrageEasy::Barrage071() { ExtraBossPatternsD::barrage071(*this, ExtraBossPatternsD::rows071[0]); }
void BarrageEasy::Barrage072() { ExtraBossPatternsD::barrage072(*this, ExtraBossPatternsD::rows072[0]); }
void BarrageEasy::Barrage073() { ExtraBossPatternsD::barrage073(*this, ExtraBossPatternsD::rows073[0]); }
void BarrageEasy::Barrage074() { ExtraBossPatternsD::barrage074(*this, ExtraBossPatternsD::rows074[0]); }
// The E group, slots 75 to 80, is the largest with six.
void BarrageEasy::Barrage075() { ExtraBossPatternsE::barrage075(*this, ExtraBossPatternsE::rows075[0]); }
void BarrageEasy::Barrage076() { ExtraBossPatternsE::barrage076(*this, ExtraBossPatternsE::rows076[0]); }
void BarrageEasy::Barrage077() { ExtraBossPatternsE::barrage077(*this, ExtraBossPatternsE::rows077[0]); }
void BarrageEasy::Barrage078() { ExtraBossPatternsE::barrage078(*this, ExtraBossPatternsE::rows078[0]); }
void BarrageEasy::Barrage079() { ExtraBossPatternsE::barrage079(*this, ExtraBossPatternsE::rows079[0]); }
// The chapter's last slot, 56 + 24 = 80, and the last one here that runs a pattern.
void BarrageEasy::Barrage080() { ExtraBossPatternsE::barrage080(*this, ExtraBossPatternsE::rows080[0]); }
// From here to slot 99 the bodies are empty, but they must exist: Barrage registers a pointer to
// each slot, and the class could not be created with a slot left pure. Running one adds no
// bullets, yet BarrageBoss::update still moves and tests those in flight and advances frameCount.
void BarrageEasy::Barrage081() {}
void BarrageEasy::Barrage082() {}
void BarrageEasy::Barrage083() {}
void BarrageEasy::Barrage084() {}
void BarrageEasy::Barrage085() {}
void BarrageEasy::Barrage086() {}
void BarrageEasy::Barrage087() {}
void BarrageEasy::Barrage088() {}
void BarrageEasy::Barrage089() {}
void BarrageEasy::Barrage090() {}
void BarrageEasy::Barrage091() {}
void BarrageEasy::Barrage092() {}
void BarrageEasy::Barrage093() {}
void BarrageEasy::Barrage094() {}
void BarrageEasy::Barrage095() {}
void BarrageEasy::Barrage096() {}
void BarrageEasy::Barrage097() {}
void BarrageEasy::Barrage098() {}
// The highest slot. A pattern index of 100 would read past the registered list, as runPattern does
// not check it.
void BarrageEasy::Barrage099() {}
