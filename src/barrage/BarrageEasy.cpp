#include "BarrageEasy.h"

#include "Chapter1BossPatterns.h"
#include "Chapter2BossPatterns.h"
#include "Chapter3BossPatternsA.h"
#include "Chapter3BossPatternsB.h"
#include "Chapter3BossPatternsC.h"
#include "Chapter5BossPatternsA.h"
#include "Chapter5BossPatternsB.h"
#include "Chapter5BossPatternsC.h"
#include "Chapter5LastSpell.h"

#include "Boss.h"

void BarrageEasy::Barrage000() { Chapter1BossPatterns::barrage000(*this, Chapter1BossPatterns::rows000[0]); }
void BarrageEasy::Barrage001() { Chapter1BossPatterns::barrage001(*this, Chapter1BossPatterns::rows001[0]); }
void BarrageEasy::Barrage002() { Chapter1BossPatterns::barrage002(*this, Chapter1BossPatterns::rows002[0]); }
void BarrageEasy::Barrage003() { Chapter1BossPatterns::barrage003(*this, Chapter1BossPatterns::rows003[0]); }
void BarrageEasy::Barrage004() { Chapter1BossPatterns::barrage004(*this, Chapter1BossPatterns::rows004[0]); }
void BarrageEasy::Barrage005() { Chapter1BossPatterns::barrage005(*this, Chapter1BossPatterns::rows005[0]); }
void BarrageEasy::Barrage006() { Chapter2BossPatterns::barrage006(*this, Chapter2BossPatterns::rows006[0]); }
void BarrageEasy::Barrage007() { Chapter2BossPatterns::barrage007(*this, Chapter2BossPatterns::rows007[0]); }
void BarrageEasy::Barrage008() { Chapter2BossPatterns::barrage008(*this, Chapter2BossPatterns::rows008[0]); }
void BarrageEasy::Barrage009() { Chapter2BossPatterns::barrage009(*this, Chapter2BossPatterns::rows009[0]); }
void BarrageEasy::Barrage010() { Chapter2BossPatterns::barrage010(*this, Chapter2BossPatterns::rows010[0]); }
void BarrageEasy::Barrage011() { Chapter2BossPatterns::barrage011(*this, Chapter2BossPatterns::rows011[0]); }
void BarrageEasy::Barrage012() { Chapter2BossPatterns::barrage012(*this, Chapter2BossPatterns::rows012[0]); }
void BarrageEasy::Barrage013() { Chapter2BossPatterns::barrage013(*this, Chapter2BossPatterns::rows013[0]); }
void BarrageEasy::Barrage014() { Chapter2BossPatterns::barrage014(*this, Chapter2BossPatterns::rows014[0]); }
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
void BarrageEasy::Barrage027() {}
void BarrageEasy::Barrage028() {}
void BarrageEasy::Barrage029() {}
void BarrageEasy::Barrage030() {}
void BarrageEasy::Barrage031() {}
void BarrageEasy::Barrage032() {}
void BarrageEasy::Barrage033() {}
void BarrageEasy::Barrage034() {}
void BarrageEasy::Barrage035() {}
void BarrageEasy::Barrage036() {}
void BarrageEasy::Barrage037() {}
void BarrageEasy::Barrage038() {}
void BarrageEasy::Barrage039() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows039[0]); }
void BarrageEasy::Barrage040() {
    Chapter5BossPatternsA::barrage040(*this, Chapter5BossPatternsA::rows040[0]);
}
void BarrageEasy::Barrage041() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows041[0]); }
void BarrageEasy::Barrage042() {
    Chapter5BossPatternsA::barrage042(*this, Chapter5BossPatternsA::rows042[0]);
}
void BarrageEasy::Barrage043() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows043[0]); }
void BarrageEasy::Barrage044() {
    Chapter5BossPatternsA::barrage044(*this, Chapter5BossPatternsA::rows044[0]);
}
void BarrageEasy::Barrage045() {
    Chapter5BossPatternsA::barrage045(*this, Chapter5BossPatternsA::rows045[0]);
}
void BarrageEasy::Barrage046() {
    Chapter5BossPatternsA::barrage046(*this, Chapter5BossPatternsA::rows046[0]);
}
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
void BarrageEasy::Barrage055() { Chapter5LastSpell::barrage055(*this, Chapter5LastSpell::rows055[0]); }
int BarrageEasy::getBulletColorFor55(int number) {
    const Chapter5LastSpell::Row055& k = Chapter5LastSpell::rows055[0];
    return Chapter5LastSpell::selectColor(number, k.colorOperation, k.colorLine);
}
void BarrageEasy::Barrage056() {}
void BarrageEasy::Barrage057() {}
void BarrageEasy::Barrage058() {}
void BarrageEasy::Barrage059() {}
void BarrageEasy::Barrage060() {}
void BarrageEasy::Barrage061() {}
void BarrageEasy::Barrage062() {}
void BarrageEasy::Barrage063() {}
void BarrageEasy::Barrage064() {}
void BarrageEasy::Barrage065() {}
void BarrageEasy::Barrage066() {}
void BarrageEasy::Barrage067() {}
void BarrageEasy::Barrage068() {}
void BarrageEasy::Barrage069() {}
void BarrageEasy::Barrage070() {}
void BarrageEasy::Barrage071() {}
void BarrageEasy::Barrage072() {}
void BarrageEasy::Barrage073() {}
void BarrageEasy::Barrage074() {}
void BarrageEasy::Barrage075() {}
void BarrageEasy::Barrage076() {}
void BarrageEasy::Barrage077() {}
void BarrageEasy::Barrage078() {}
void BarrageEasy::Barrage079() {}
void BarrageEasy::Barrage080() {}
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
void BarrageEasy::Barrage099() {}
