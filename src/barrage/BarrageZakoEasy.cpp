/*
 * Connects script types 1 to 32 to the shared pattern bodies of BarrageZako on the lowest
 * difficulty. Each of those slots is a single call that passes Easy, and the body uses that level
 * to choose its numbers. Nothing is kept here: the enemy, the frame counter and the bullets belong
 * to the base object, so a slot can be run on every frame and the body decides from the counter
 * whether a volley is due. The remaining slots are empty and leave the base object's state as it
 * was.
 */
#include "barrage/BarrageZakoEasy.h"

// Type 0 and types 33 to 99 fire nothing.
void BarrageZakoEasy::Barrage000() {}
// Easy has the value 0 in the Level enum. Slot 1 of the Normal and Hard classes calls this same
// body, so a change to its movement shows on all three difficulties.
void BarrageZakoEasy::Barrage001() { aimedShotThatSlows(Easy); }
void BarrageZakoEasy::Barrage002() { aimedShotsAtPeriod(Easy); }
void BarrageZakoEasy::Barrage003() { fansFrontAndSides(Easy); }
void BarrageZakoEasy::Barrage004() { gradedWedges(Easy); }
void BarrageZakoEasy::Barrage005() { burstsStraightDown(Easy); }
void BarrageZakoEasy::Barrage006() { stopStartSpiral(Easy); }
void BarrageZakoEasy::Barrage007() { layeredSpiral(Easy); }
void BarrageZakoEasy::Barrage008() { scatteredAimedShots(Easy); }
void BarrageZakoEasy::Barrage009() { turningSpokes(Easy); }
void BarrageZakoEasy::Barrage010() { randomRings(Easy); }
void BarrageZakoEasy::Barrage011() { aimedBurstOfSpeeds(Easy); }
void BarrageZakoEasy::Barrage012() { shotThatBursts(Easy); }
void BarrageZakoEasy::Barrage013() { jitteredThreeWay(Easy); }
void BarrageZakoEasy::Barrage014() { slowStreamDown(Easy); }
void BarrageZakoEasy::Barrage015() { fewAimedShots(Easy); }
void BarrageZakoEasy::Barrage016() { sweepingLayers(Easy); }
void BarrageZakoEasy::Barrage017() { curtainAlongLine(Easy); }
void BarrageZakoEasy::Barrage018() { rotatingStar(Easy); }
void BarrageZakoEasy::Barrage019() { acceleratingApart(Easy); }
void BarrageZakoEasy::Barrage020() { aimedFans(Easy); }
void BarrageZakoEasy::Barrage021() { tightAimedBurst(Easy); }
// This body serves Easy and Normal only. On Hard, type 22 runs sweepingStream instead, so editing
// this pattern leaves that difficulty as it is.
void BarrageZakoEasy::Barrage022() { aimedShotsFromRing(Easy); }
void BarrageZakoEasy::Barrage023() { fastThreeWay(Easy); }
void BarrageZakoEasy::Barrage024() { stillShotsSpeedUp(Easy); }
void BarrageZakoEasy::Barrage025() { jitteredAimedShots(Easy); }
// Types 26 and 27 share one body and differ only in the anticlockwise flag: false here, true in
// the next slot. A change to rotatingCross therefore shows in both.
void BarrageZakoEasy::Barrage026() { rotatingCross(Easy, false); }
void BarrageZakoEasy::Barrage027() { rotatingCross(Easy, true); }
void BarrageZakoEasy::Barrage028() { twoSpinningStars(Easy); }
void BarrageZakoEasy::Barrage029() { fieldOfStillShots(Easy); }
void BarrageZakoEasy::Barrage030() { burstsFirstSlows(Easy); }
void BarrageZakoEasy::Barrage031() { pairedSpokes(Easy); }
void BarrageZakoEasy::Barrage032() { twoRandomRings(Easy); }
// An enemy whose row names an empty slot adds no bullets, so its barrage can end as soon as the
// enemy is gone; there is no last bullet to wait for.
void BarrageZakoEasy::Barrage033() {}
void BarrageZakoEasy::Barrage034() {}
void BarrageZakoEasy::Barrage035() {}
void BarrageZakoEasy::Barrage036() {}
void BarrageZakoEasy::Barrage037() {}
void BarrageZakoEasy::Barrage038() {}
void BarrageZakoEasy::Barrage039() {}
void BarrageZakoEasy::Barrage040() {}
void BarrageZakoEasy::Barrage041() {}
void BarrageZakoEasy::Barrage042() {}
void BarrageZakoEasy::Barrage043() {}
void BarrageZakoEasy::Barrage044() {}
void BarrageZakoEasy::Barrage045() {}
void BarrageZakoEasy::Barrage046() {}
void BarrageZakoEasy::Barrage047() {}
void BarrageZakoEasy::Barrage048() {}
void BarrageZakoEasy::Barrage049() {}
void BarrageZakoEasy::Barrage050() {}
void BarrageZakoEasy::Barrage051() {}
void BarrageZakoEasy::Barrage052() {}
void BarrageZakoEasy::Barrage053() {}
void BarrageZakoEasy::Barrage054() {}
void BarrageZakoEasy::Barrage055() {}
void BarrageZakoEasy::Barrage056() {}
void BarrageZakoEasy::Barrage057() {}
void BarrageZakoEasy::Barrage058() {}
void BarrageZakoEasy::Barrage059() {}
void BarrageZakoEasy::Barrage060() {}
void BarrageZakoEasy::Barrage061() {}
void BarrageZakoEasy::Barrage062() {}
void BarrageZakoEasy::Barrage063() {}
void BarrageZakoEasy::Barrage064() {}
void BarrageZakoEasy::Barrage065() {}
void BarrageZakoEasy::Barrage066() {}
void BarrageZakoEasy::Barrage067() {}
void BarrageZakoEasy::Barrage068() {}
void BarrageZakoEasy::Barrage069() {}
void BarrageZakoEasy::Barrage070() {}
void BarrageZakoEasy::Barrage071() {}
void BarrageZakoEasy::Barrage072() {}
void BarrageZakoEasy::Barrage073() {}
void BarrageZakoEasy::Barrage074() {}
void BarrageZakoEasy::Barrage075() {}
void BarrageZakoEasy::Barrage076() {}
void BarrageZakoEasy::Barrage077() {}
void BarrageZakoEasy::Barrage078() {}
void BarrageZakoEasy::Barrage079() {}
void BarrageZakoEasy::Barrage080() {}
void BarrageZakoEasy::Barrage081() {}
void BarrageZakoEasy::Barrage082() {}
void BarrageZakoEasy::Barrage083() {}
void BarrageZakoEasy::Barrage084() {}
void BarrageZakoEasy::Barrage085() {}
void BarrageZakoEasy::Barrage086() {}
void BarrageZakoEasy::Barrage087() {}
void BarrageZakoEasy::Barrage088() {}
void BarrageZakoEasy::Barrage089() {}
void BarrageZakoEasy::Barrage090() {}
void BarrageZakoEasy::Barrage091() {}
void BarrageZakoEasy::Barrage092() {}
void BarrageZakoEasy::Barrage093() {}
void BarrageZakoEasy::Barrage094() {}
void BarrageZakoEasy::Barrage095() {}
void BarrageZakoEasy::Barrage096() {}
void BarrageZakoEasy::Barrage097() {}
void BarrageZakoEasy::Barrage098() {}
// The empty bodies have to stay. The class declares these slots as overrides, and a declared
// virtual function without a definition fails at link time.
void BarrageZakoEasy::Barrage099() {}
