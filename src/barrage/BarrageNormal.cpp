#include "BarrageNormal.h"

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
void BarrageNormal::Barrage027() {}
void BarrageNormal::Barrage028() {}
void BarrageNormal::Barrage029() {}
void BarrageNormal::Barrage030() {}
void BarrageNormal::Barrage031() {}
void BarrageNormal::Barrage032() {}
void BarrageNormal::Barrage033() {}
void BarrageNormal::Barrage034() {}
void BarrageNormal::Barrage035() {}
void BarrageNormal::Barrage036() {}
void BarrageNormal::Barrage037() {}
void BarrageNormal::Barrage038() {}
void BarrageNormal::Barrage039() { Chapter5BossPatternsA::sweep(*this, Chapter5BossPatternsA::rows039[1]); }
void BarrageNormal::Barrage040() {
    Chapter5BossPatternsA::barrage040(*this, Chapter5BossPatternsA::rows040[1]);
}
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
void BarrageNormal::Barrage055() { Chapter5LastSpell::barrage055(*this, Chapter5LastSpell::rows055[1]); }
int BarrageNormal::getBulletColor(int number) {
    const Chapter5LastSpell::Row055& k = Chapter5LastSpell::rows055[1];
    return Chapter5LastSpell::selectColor(number, k.colorOperation, k.colorLine);
}
void BarrageNormal::Barrage056() {}
void BarrageNormal::Barrage057() {}
void BarrageNormal::Barrage058() {}
void BarrageNormal::Barrage059() {}
void BarrageNormal::Barrage060() {}
void BarrageNormal::Barrage061() {}
void BarrageNormal::Barrage062() {}
void BarrageNormal::Barrage063() {}
void BarrageNormal::Barrage064() {}
void BarrageNormal::Barrage065() {}
void BarrageNormal::Barrage066() {}
void BarrageNormal::Barrage067() {}
void BarrageNormal::Barrage068() {}
void BarrageNormal::Barrage069() {}
void BarrageNormal::Barrage070() {}
void BarrageNormal::Barrage071() {}
void BarrageNormal::Barrage072() {}
void BarrageNormal::Barrage073() {}
void BarrageNormal::Barrage074() {}
void BarrageNormal::Barrage075() {}
void BarrageNormal::Barrage076() {}
void BarrageNormal::Barrage077() {}
void BarrageNormal::Barrage078() {}
void BarrageNormal::Barrage079() {}
void BarrageNormal::Barrage080() {}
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
