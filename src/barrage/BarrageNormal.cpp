/*
 * Binds the numbered pattern slots of one difficulty to shared pattern code: a slot makes one
 * call, handing over this object and the row at index 1 of a rule table. The shared function does
 * the work through the reference it gets, so the slots keep no state of their own and differ only
 * in the function and table they name. Slots 0 to 80 forward in this way and slots 81 to 99 do
 * nothing. The colour lookup at slot 55 reads the same row as that slot's pattern, which ties the
 * two together.
 */
#include "barrage/BarrageNormal.h"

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

// Slot 0 shows the scheme the forwarding slots follow: the number in the method name is also the
// number of the table, and index 1 picks the second row, so the table must hold at least two rows.
// The shared function receives *this by name of the object rather than a copy made here, and the
// slot returns as soon as that call does. To tune this difficulty alone, edit row 1 of the table;
// an edit to the shared function reaches whoever else calls it.
void BarrageNormal::Barrage000() {
    Chapter1BossPatterns::barrage000(*this, Chapter1BossPatterns::rows000[1]);
}
void BarrageNormal::Barrage001() {
    Chapter1BossPatterns::barrage001(*this, Chapter1BossPatterns::rows001[1]);
}
void BarrageNormal::Barrage002() {
    Chapter1BossPatterns::barrage002(*this, Chapter1BossPatterns::rows002[1]);
}
void BarrageNormal::Barrage003() {
    Chapter1BossPatterns::barrage003(*this, Chapter1BossPatterns::rows003[1]);
}
void BarrageNormal::Barrage004() {
    Chapter1BossPatterns::barrage004(*this, Chapter1BossPatterns::rows004[1]);
}
void BarrageNormal::Barrage005() {
    Chapter1BossPatterns::barrage005(*this, Chapter1BossPatterns::rows005[1]);
}
// Slots 6 to 14 draw on Chapter2BossPatterns. The source is named twice in each call, once for the
// function and once for the table, and both must change together if a pattern moves elsewhere.
void BarrageNormal::Barrage006() {
    Chapter2BossPatterns::barrage006(*this, Chapter2BossPatterns::rows006[1]);
}
void BarrageNormal::Barrage007() {
    Chapter2BossPatterns::barrage007(*this, Chapter2BossPatterns::rows007[1]);
}
void BarrageNormal::Barrage008() {
    Chapter2BossPatterns::barrage008(*this, Chapter2BossPatterns::rows008[1]);
}
void BarrageNormal::Barrage009() {
    Chapter2BossPatterns::barrage009(*this, Chapter2BossPatterns::rows009[1]);
}
void BarrageNormal::Barrage010() {
    Chapter2BossPatterns::barrage010(*this, Chapter2BossPatterns::rows010[1]);
}
void BarrageNormal::Barrage011() {
    Chapter2BossPatterns::barrage011(*this, Chapter2BossPatterns::rows011[1]);
}
void BarrageNormal::Barrage012() {
    Chapter2BossPatterns::barrage012(*this, Chapter2BossPatterns::rows012[1]);
}
void BarrageNormal::Barrage013() {
    Chapter2BossPatterns::barrage013(*this, Chapter2BossPatterns::rows013[1]);
}
void BarrageNormal::Barrage014() {
    Chapter2BossPatterns::barrage014(*this, Chapter2BossPatterns::rows014[1]);
}
// Chapter 3 is split over three sources in slot order: 15 to 18 use A, 19 to 22 use B and 23 to 26
// use C. When slots are added or moved, check the letter as well as the number, because the letter
// cannot be read from the method name.
void BarrageNormal::Barrage015() {
    Chapter3BossPatternsA::barrage015(*this, Chapter3BossPatternsA::rows015[1]);
}
void BarrageNormal::Barrage016() {
    Chapter3BossPatternsA::barrage016(*this, Chapter3BossPatternsA::rows016[1]);
}
void BarrageNormal::Barrage017() {
    Chapter3BossPatternsA::barrage017(*this, Chapter3BossPatternsA::rows017[1]);
}
void BarrageNormal::Barrage018() {
    Chapter3BossPatternsA::barrage018(*this, Chapter3BossPatternsA::rows018[1]);
}
void BarrageNormal::Barrage019() {
    Chapter3BossPatternsB::barrage019(*this, Chapter3BossPatternsB::rows019[1]);
}
void BarrageNormal::Barrage020() {
    Chapter3BossPatternsB::barrage020(*this, Chapter3BossPatternsB::rows020[1]);
}
void BarrageNormal::Barrage021() {
    Chapter3BossPatternsB::barrage021(*this, Chapter3BossPatternsB::rows021[1]);
}
void BarrageNormal::Barrage022() {
    Chapter3BossPatternsB::barrage022(*this, Chapter3BossPatternsB::rows022[1]);
}
void BarrageNormal::Barrage023() {
    Chapter3BossPatternsC::barrage023(*this, Chapter3BossPatternsC::rows023[1]);
}
void BarrageNormal::Barrage024() {
    Chapter3BossPatternsC::barrage024(*this, Chapter3BossPatternsC::rows024[1]);
}
void BarrageNormal::Barrage025() {
    Chapter3BossPatternsC::barrage025(*this, Chapter3BossPatternsC::rows025[1]);
}
void BarrageNormal::Barrage026() {
    Chapter3BossPatternsC::barrage026(*this, Chapter3BossPatternsC::rows026[1]);
}
// Chapter 4 has the same split of four slots to a source: 27 to 30 in A, 31 to 34 in B and 35 to
// 38 in C.
void BarrageNormal::Barrage027() {
    Chapter4BossPatternsA::barrage027(*this, Chapter4BossPatternsA::rows027[1]);
}
void BarrageNormal::Barrage028() {
    Chapter4BossPatternsA::barrage028(*this, Chapter4BossPatternsA::rows028[1]);
}
void BarrageNormal::Barrage029() {
    Chapter4BossPatternsA::barrage029(*this, Chapter4BossPatternsA::rows029[1]);
}
void BarrageNormal::Barrage030() {
    Chapter4BossPatternsA::barrage030(*this, Chapter4BossPatternsA::rows030[1]);
}
void BarrageNormal::Barrage031() {
    Chapter4BossPatternsB::barrage031(*this, Chapter4BossPatternsB::rows031[1]);
}
void BarrageNormal::Barrage032() {
    Chapter4BossPatternsB::barrage032(*this, Chapter4BossPatternsB::rows032[1]);
}
void BarrageNormal::Barrage033() {
    Chapter4BossPatternsB::barrage033(*this, Chapter4BossPatternsB::rows033[1]);
}
void BarrageNormal::Barrage034() {
    Chapter4BossPatternsB::barrage034(*this, Chapter4BossPatternsB::rows034[1]);
}
void BarrageNormal::Barrage035() {
    Chapter4BossPatternsC::barrage035(*this, Chapter4BossPatternsC::rows035[1]);
}
void BarrageNormal::Barrage036() {
    Chapter4BossPatternsC::barrage036(*this, Chapter4BossPatternsC::rows036[1]);
}
void BarrageNormal::Barrage037() {
    Chapter4BossPatternsC::barrage037(*this, Chapter4BossPatternsC::rows037[1]);
}
void BarrageNormal::Barrage038() {
    Chapter4BossPatternsC::barrage038(*this, Chapter4BossPatternsC::rows038[1]);
}
// Slots 39, 41 and 43 break the naming scheme: they call sweep, each with its own table, instead
// of a function with the slot's number. What sets the three apart here is therefore the row alone,
// and a change to sweep has to be checked against all three slots.
void BarrageNormal::Barrage039() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows039[1]); }
void BarrageNormal::Barrage040() {
    Chapter5BossPatternsA::barrage040(*this, Chapter5BossPatternsA::rows040[1]);
}
// Slot 41 passes rows041[1] to sweep, while its neighbours 40 and 42 call numbered functions. The
// calls cannot be generated from the slot number alone.
void BarrageNormal::Barrage041() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows041[1]); }
void BarrageNormal::Barrage042() {
    Chapter5BossPatternsA::barrage042(*this, Chapter5BossPatternsA::rows042[1]);
}
void BarrageNormal::Barrage043() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows043[1]); }
void BarrageNormal::Barrage044() {
    Chapter5BossPatternsA::barrage044(*this, Chapter5BossPatternsA::rows044[1]);
}
void BarrageNormal::Barrage045() {
    Chapter5BossPatternsA::barrage045(*this, Chapter5BossPatternsA::rows045[1]);
}
void BarrageNormal::Barrage046() {
    Chapter5BossPatternsA::barrage046(*this, Chapter5BossPatternsA::rows046[1]);
}
// Slots 47 to 50 come from source B and 51 to 54 from source C, after the eight slots 39 to 46 of
// source A.
void BarrageNormal::Barrage047() {
    Chapter5BossPatternsB::barrage047(*this, Chapter5BossPatternsB::rows047[1]);
}
void BarrageNormal::Barrage048() {
    Chapter5BossPatternsB::barrage048(*this, Chapter5BossPatternsB::rows048[1]);
}
void BarrageNormal::Barrage049() {
    Chapter5BossPatternsB::barrage049(*this, Chapter5BossPatternsB::rows049[1]);
}
void BarrageNormal::Barrage050() {
    Chapter5BossPatternsB::barrage050(*this, Chapter5BossPatternsB::rows050[1]);
}
void BarrageNormal::Barrage051() {
    Chapter5BossPatternsC::barrage051(*this, Chapter5BossPatternsC::rows051[1]);
}
void BarrageNormal::Barrage052() {
    Chapter5BossPatternsC::barrage052(*this, Chapter5BossPatternsC::rows052[1]);
}
void BarrageNormal::Barrage053() {
    Chapter5BossPatternsC::barrage053(*this, Chapter5BossPatternsC::rows053[1]);
}
void BarrageNormal::Barrage054() {
    Chapter5BossPatternsC::barrage054(*this, Chapter5BossPatternsC::rows054[1]);
}
// This slot and getBulletColor must use the same row index. If one moved to another row, the
// colours looked up would no longer belong to the pattern being run.
void BarrageNormal::Barrage055() { Chapter5LastSpell::barrage055(*this, Chapter5LastSpell::rows055[1]); }
// Gives the colour for a number by handing it, with two settings of row 1, to selectColor. The
// number is passed on unchanged and is not range-checked here, so what happens to an unexpected
// one is decided by selectColor.
int BarrageNormal::getBulletColor(int number) {
    // A reference is enough because the row is only read, and it saves copying the whole row for
    // two fields.
    const Chapter5LastSpell::Row055& k = Chapter5LastSpell::rows055[1];
    return Chapter5LastSpell::selectColor(number, k.colorOperation, k.colorLine);
}
// The extra patterns fill slots 56 to 80 from five sources: 56 to 59 in A, 60 to 64 in B, 65 to 69
// in C, 70 to 74 in D and 75 to 80 in E.
void BarrageNormal::Barrage056() { ExtraBossPatternsA::barrage056(*this, ExtraBossPatternsA::rows056[1]); }
void BarrageNormal::Barrage057() { ExtraBossPatternsA::barrage057(*this, ExtraBossPatternsA::rows057[1]); }
void BarrageNormal::Barrage058() { ExtraBossPatternsA::barrage058(*this, ExtraBossPatternsA::rows058[1]); }
void BarrageNormal::Barrage059() { ExtraBossPatternsA::barrage059(*this, ExtraBossPatternsA::rows059[1]); }
void BarrageNormal::Barrage060() { ExtraBossPatternsB::barrage060(*this, ExtraBossPatternsB::rows060[1]); }
void BarrageNormal::Barrage061() { ExtraBossPatternsB::barrage061(*this, ExtraBossPatternsB::rows061[1]); }
void BarrageNormal::Barrage062() { ExtraBossPatternsB::barrage062(*this, ExtraBossPatternsB::rows062[1]); }
void BarrageNormal::Barrage063() { ExtraBossPatternsB::barrage063(*this, ExtraBossPatternsB::rows063[1]); }
void BarrageNormal::Barrage064() { ExtraBossPatternsB::barrage064(*this, ExtraBossPatternsB::rows064[1]); }
void BarrageNormal::Barrage065() { ExtraBossPatternsC::barrage065(*this, ExtraBossPatternsC::rows065[1]); }
void BarrageNormal::Barrage066() { ExtraBossPatternsC::barrage066(*this, ExtraBossPatternsC::rows066[1]); }
void BarrageNormal::Barrage067() { ExtraBossPatternsC::barrage067(*this, ExtraBossPatternsC::rows067[1]); }
void BarrageNormal::Barrage068() { ExtraBossPatternsC::barrage068(*this, ExtraBossPatternsC::rows068[1]); }
void BarrageNormal::Barrage069() { ExtraBossPatternsC::barrage069(*this, ExtraBossPatternsC::rows069[1]); }
void BarrageNormal::Barrage070() { ExtraBossPatternsD::barrage070(*this, ExtraBossPatternsD::rows070[1]); }
void BarrageNormal::Barrage071() { ExtraBossPatternsD::barrage071(*this, ExtraBossPatternsD::rows071[1]); }
void BarrageNormal::Barrage072() { ExtraBossPatternsD::barrage072(*this, ExtraBossPatternsD::rows072[1]); }
void BarrageNormal::Barrage073() { ExtraBossPatternsD::barrage073(*this, ExtraBossPatternsD::rows073[1]); }
void BarrageNormal::Barrage074() { ExtraBossPatternsD::barrage074(*this, ExtraBossPatternsD::rows074[1]); }
void BarrageNormal::Barrage075() { ExtraBossPatternsE::barrage075(*this, ExtraBossPatternsE::rows075[1]); }
void BarrageNormal::Barrage076() { ExtraBossPatternsE::barrage076(*this, ExtraBossPatternsE::rows076[1]); }
void BarrageNormal::Barrage077() { ExtraBossPatternsE::barrage077(*this, ExtraBossPatternsE::rows077[1]); }
void BarrageNormal::Barrage078() { ExtraBossPatternsE::barrage078(*this, ExtraBossPatternsE::rows078[1]); }
void BarrageNormal::Barrage079() { ExtraBossPatternsE::barrage079(*this, ExtraBossPatternsE::rows079[1]); }
void BarrageNormal::Barrage080() { ExtraBossPatternsE::barrage080(*this, ExtraBossPatternsE::rows080[1]); }
// From here to slot 99 the bodies are empty, so running such a slot changes nothing and fires
// nothing. The definitions still matter: a member function that is called or is virtual needs one
// for the program to link. To give a slot a pattern, fill in its body like the slots above and add
// a table with a row at index 1.
void BarrageNormal::Barrage081() {}
void BarrageNormal::Barrage082() {}
void BarrageNormal::Barrage083() {}
void BarrageNormal::Barrage084() {}
void BarrageNormal::Barrage085() {}
void BarrageNormal::Barrage086() {}
void BarrageNormal::Barrage087() {}
void BarrageNormal::Barrage088() {}
void BarrageNormal::Barrage089() {}
void BarrageNormal::Barrage090() {}
void BarrageNormal::Barrage091() {}
void BarrageNormal::Barrage092() {}
void BarrageNormal::Barrage093() {}
void BarrageNormal::Barrage094() {}
void BarrageNormal::Barrage095() {}
void BarrageNormal::Barrage096() {}
void BarrageNormal::Barrage097() {}
void BarrageNormal::Barrage098() {}
void BarrageNormal::Barrage099() {}
