/*
 * Chooses what each script type fires on the highest of the three levels. Slots 1 to 21 and slot
 * 30 call the same bodies as the easier classes but pass Hard, slot 22 calls a body of its own,
 * and the others are empty. The slots hold no logic or state; timing, aiming and bullet handling
 * happen in BarrageZako, on the enemy and bullet list kept there. The slot number is the type
 * written in the script row, so moving a call to another slot changes which enemies fire it.
 */
#include "barrage/BarrageZakoHard.h"

// Of types 23 to 32 only type 30 fires on this difficulty.
// Type 0 and types 33 to 99 fire nothing.
void BarrageZakoHard::Barrage000() {}
// Hard has the value 2 in the Level enum. The level is the only thing these calls pass, so what
// makes a pattern harder has to be looked up in the body itself.
void BarrageZakoHard::Barrage001() { aimedShotThatSlows(Hard); }
void BarrageZakoHard::Barrage002() { aimedShotsAtPeriod(Hard); }
void BarrageZakoHard::Barrage003() { fansFrontAndSides(Hard); }
void BarrageZakoHard::Barrage004() { gradedWedges(Hard); }
void BarrageZakoHard::Barrage005() { burstsStraightDown(Hard); }
void BarrageZakoHard::Barrage006() { stopStartSpiral(Hard); }
void BarrageZakoHard::Barrage007() { layeredSpiral(Hard); }
void BarrageZakoHard::Barrage008() { scatteredAimedShots(Hard); }
void BarrageZakoHard::Barrage009() { turningSpokes(Hard); }
void BarrageZakoHard::Barrage010() { randomRings(Hard); }
void BarrageZakoHard::Barrage011() { aimedBurstOfSpeeds(Hard); }
void BarrageZakoHard::Barrage012() { shotThatBursts(Hard); }
void BarrageZakoHard::Barrage013() { jitteredThreeWay(Hard); }
void BarrageZakoHard::Barrage014() { slowStreamDown(Hard); }
void BarrageZakoHard::Barrage015() { fewAimedShots(Hard); }
void BarrageZakoHard::Barrage016() { sweepingLayers(Hard); }
void BarrageZakoHard::Barrage017() { curtainAlongLine(Hard); }
void BarrageZakoHard::Barrage018() { rotatingStar(Hard); }
void BarrageZakoHard::Barrage019() { acceleratingApart(Hard); }
void BarrageZakoHard::Barrage020() { aimedFans(Hard); }
void BarrageZakoHard::Barrage021() { tightAimedBurst(Hard); }
// The one slot where this class runs a different pattern from Easy and Normal, which call
// aimedShotsFromRing for type 22. sweepingStream takes no level because no other difficulty uses
// it.
void BarrageZakoHard::Barrage022() { sweepingStream(); }
// The same type does fire on Easy and Normal, so an enemy can shoot there and stay silent here.
// Filling this slot means giving fastThreeWay numbers that suit Hard as well, since it picks them
// by level.
void BarrageZakoHard::Barrage023() {}
void BarrageZakoHard::Barrage024() {}
void BarrageZakoHard::Barrage025() {}
void BarrageZakoHard::Barrage026() {}
void BarrageZakoHard::Barrage027() {}
void BarrageZakoHard::Barrage028() {}
void BarrageZakoHard::Barrage029() {}
// Stands alone between empty slots, so take care not to clear it together with its neighbours.
void BarrageZakoHard::Barrage030() { burstsFirstSlows(Hard); }
void BarrageZakoHard::Barrage031() {}
void BarrageZakoHard::Barrage032() {}
void BarrageZakoHard::Barrage033() {}
void BarrageZakoHard::Barrage034() {}
void BarrageZakoHard::Barrage035() {}
void BarrageZakoHard::Barrage036() {}
void BarrageZakoHard::Barrage037() {}
void BarrageZakoHard::Barrage038() {}
void BarrageZakoHard::Barrage039() {}
void BarrageZakoHard::Barrage040() {}
void BarrageZakoHard::Barrage041() {}
void BarrageZakoHard::Barrage042() {}
void BarrageZakoHard::Barrage043() {}
void BarrageZakoHard::Barrage044() {}
void BarrageZakoHard::Barrage045() {}
void BarrageZakoHard::Barrage046() {}
void BarrageZakoHard::Barrage047() {}
void BarrageZakoHard::Barrage048() {}
void BarrageZakoHard::Barrage049() {}
void BarrageZakoHard::Barrage050() {}
void BarrageZakoHard::Barrage051() {}
void BarrageZakoHard::Barrage052() {}
void BarrageZakoHard::Barrage053() {}
void BarrageZakoHard::Barrage054() {}
void BarrageZakoHard::Barrage055() {}
void BarrageZakoHard::Barrage056() {}
void BarrageZakoHard::Barrage057() {}
void BarrageZakoHard::Barrage058() {}
void BarrageZakoHard::Barrage059() {}
void BarrageZakoHard::Barrage060() {}
void BarrageZakoHard::Barrage061() {}
void BarrageZakoHard::Barrage062() {}
void BarrageZakoHard::Barrage063() {}
void BarrageZakoHard::Barrage064() {}
void BarrageZakoHard::Barrage065() {}
void BarrageZakoHard::Barrage066() {}
void BarrageZakoHard::Barrage067() {}
void BarrageZakoHard::Barrage068() {}
void BarrageZakoHard::Barrage069() {}
void BarrageZakoHard::Barrage070() {}
void BarrageZakoHard::Barrage071() {}
void BarrageZakoHard::Barrage072() {}
void BarrageZakoHard::Barrage073() {}
void BarrageZakoHard::Barrage074() {}
void BarrageZakoHard::Barrage075() {}
void BarrageZakoHard::Barrage076() {}
void BarrageZakoHard::Barrage077() {}
void BarrageZakoHard::Barrage078() {}
void BarrageZakoHard::Barrage079() {}
void BarrageZakoHard::Barrage080() {}
void BarrageZakoHard::Barrage081() {}
void BarrageZakoHard::Barrage082() {}
void BarrageZakoHard::Barrage083() {}
void BarrageZakoHard::Barrage084() {}
void BarrageZakoHard::Barrage085() {}
void BarrageZakoHard::Barrage086() {}
void BarrageZakoHard::Barrage087() {}
void BarrageZakoHard::Barrage088() {}
void BarrageZakoHard::Barrage089() {}
void BarrageZakoHard::Barrage090() {}
void BarrageZakoHard::Barrage091() {}
void BarrageZakoHard::Barrage092() {}
void BarrageZakoHard::Barrage093() {}
void BarrageZakoHard::Barrage094() {}
void BarrageZakoHard::Barrage095() {}
void BarrageZakoHard::Barrage096() {}
void BarrageZakoHard::Barrage097() {}
void BarrageZakoHard::Barrage098() {}
// Each empty body is still needed: the slot is declared in the class as a virtual override, and
// without a definition the program does not link.
void BarrageZakoHard::Barrage099() {}
