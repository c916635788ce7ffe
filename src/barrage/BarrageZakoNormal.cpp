/*
 * Maps script types to pattern bodies for the middle difficulty. The mapping matches the Easy
 * class slot for slot, and only the level passed is different, so the two difficulties part ways
 * inside the BarrageZako bodies and not here. Each call works on the enemy, frame counter and
 * bullet list of the base object and returns at once, leaving nothing behind in this class. When a
 * type gets a new body, this table and the Easy one both need the change to stay in step.
 */
#include "barrage/BarrageZakoNormal.h"

// Type 0 and types 33 to 99 fire nothing.
void BarrageZakoNormal::Barrage000() {}
// Normal has the value 1 in the Level enum, between Easy at 0 and Hard at 2. Passing the wrong
// level here would still compile and would quietly give this slot another difficulty's numbers.
void BarrageZakoNormal::Barrage001() { aimedShotThatSlows(Normal); }
void BarrageZakoNormal::Barrage002() { aimedShotsAtPeriod(Normal); }
void BarrageZakoNormal::Barrage003() { fansFrontAndSides(Normal); }
void BarrageZakoNormal::Barrage004() { gradedWedges(Normal); }
void BarrageZakoNormal::Barrage005() { burstsStraightDown(Normal); }
void BarrageZakoNormal::Barrage006() { stopStartSpiral(Normal); }
void BarrageZakoNormal::Barrage007() { layeredSpiral(Normal); }
void BarrageZakoNormal::Barrage008() { scatteredAimedShots(Normal); }
void BarrageZakoNormal::Barrage009() { turningSpokes(Normal); }
void BarrageZakoNormal::Barrage010() { randomRings(Normal); }
void BarrageZakoNormal::Barrage011() { aimedBurstOfSpeeds(Normal); }
void BarrageZakoNormal::Barrage012() { shotThatBursts(Normal); }
void BarrageZakoNormal::Barrage013() { jitteredThreeWay(Normal); }
void BarrageZakoNormal::Barrage014() { slowStreamDown(Normal); }
void BarrageZakoNormal::Barrage015() { fewAimedShots(Normal); }
void BarrageZakoNormal::Barrage016() { sweepingLayers(Normal); }
void BarrageZakoNormal::Barrage017() { curtainAlongLine(Normal); }
void BarrageZakoNormal::Barrage018() { rotatingStar(Normal); }
void BarrageZakoNormal::Barrage019() { acceleratingApart(Normal); }
void BarrageZakoNormal::Barrage020() { aimedFans(Normal); }
void BarrageZakoNormal::Barrage021() { tightAimedBurst(Normal); }
// Shared with Easy only; the Hard class puts sweepingStream in this slot. The body therefore has
// to handle two levels, not three.
void BarrageZakoNormal::Barrage022() { aimedShotsFromRing(Normal); }
// From here to slot 32, slot 30 is the only one that Hard fills too. The other bodies in this
// range are reached only from Easy and Normal.
void BarrageZakoNormal::Barrage023() { fastThreeWay(Normal); }
void BarrageZakoNormal::Barrage024() { stillShotsSpeedUp(Normal); }
void BarrageZakoNormal::Barrage025() { jitteredAimedShots(Normal); }
// The flag is the anticlockwise argument. Slots 26 and 27 give the same rotating cross with
// opposite settings of it, so swapping the two values would swap the two script types.
void BarrageZakoNormal::Barrage026() { rotatingCross(Normal, false); }
void BarrageZakoNormal::Barrage027() { rotatingCross(Normal, true); }
void BarrageZakoNormal::Barrage028() { twoSpinningStars(Normal); }
void BarrageZakoNormal::Barrage029() { fieldOfStillShots(Normal); }
void BarrageZakoNormal::Barrage030() { burstsFirstSlows(Normal); }
void BarrageZakoNormal::Barrage031() { pairedSpokes(Normal); }
void BarrageZakoNormal::Barrage032() { twoRandomRings(Normal); }
// Nothing is fired from here on. With no bullets in its list, a barrage of such a type has only
// its enemy to outlast.
void BarrageZakoNormal::Barrage033() {}
void BarrageZakoNormal::Barrage034() {}
void BarrageZakoNormal::Barrage035() {}
void BarrageZakoNormal::Barrage036() {}
void BarrageZakoNormal::Barrage037() {}
void BarrageZakoNormal::Barrage038() {}
void BarrageZakoNormal::Barrage039() {}
void BarrageZakoNormal::Barrage040() {}
void BarrageZakoNormal::Barrage041() {}
void BarrageZakoNormal::Barrage042() {}
void BarrageZakoNormal::Barrage043() {}
void BarrageZakoNormal::Barrage044() {}
void BarrageZakoNormal::Barrage045() {}
void BarrageZakoNormal::Barrage046() {}
void BarrageZakoNormal::Barrage047() {}
void BarrageZakoNormal::Barrage048() {}
void BarrageZakoNormal::Barrage049() {}
void BarrageZakoNormal::Barrage050() {}
void BarrageZakoNormal::Barrage051() {}
void BarrageZakoNormal::Barrage052() {}
void BarrageZakoNormal::Barrage053() {}
void BarrageZakoNormal::Barrage054() {}
void BarrageZakoNormal::Barrage055() {}
void BarrageZakoNormal::Barrage056() {}
void BarrageZakoNormal::Barrage057() {}
void BarrageZakoNormal::Barrage058() {}
void BarrageZakoNormal::Barrage059() {}
void BarrageZakoNormal::Barrage060() {}
void BarrageZakoNormal::Barrage061() {}
void BarrageZakoNormal::Barrage062() {}
void BarrageZakoNormal::Barrage063() {}
void BarrageZakoNormal::Barrage064() {}
void BarrageZakoNormal::Barrage065() {}
void BarrageZakoNormal::Barrage066() {}
void BarrageZakoNormal::Barrage067() {}
void BarrageZakoNormal::Barrage068() {}
void BarrageZakoNormal::Barrage069() {}
void BarrageZakoNormal::Barrage070() {}
void BarrageZakoNormal::Barrage071() {}
void BarrageZakoNormal::Barrage072() {}
void BarrageZakoNormal::Barrage073() {}
void BarrageZakoNormal::Barrage074() {}
void BarrageZakoNormal::Barrage075() {}
void BarrageZakoNormal::Barrage076() {}
void BarrageZakoNormal::Barrage077() {}
void BarrageZakoNormal::Barrage078() {}
void BarrageZakoNormal::Barrage079() {}
void BarrageZakoNormal::Barrage080() {}
void BarrageZakoNormal::Barrage081() {}
void BarrageZakoNormal::Barrage082() {}
void BarrageZakoNormal::Barrage083() {}
void BarrageZakoNormal::Barrage084() {}
void BarrageZakoNormal::Barrage085() {}
void BarrageZakoNormal::Barrage086() {}
void BarrageZakoNormal::Barrage087() {}
void BarrageZakoNormal::Barrage088() {}
void BarrageZakoNormal::Barrage089() {}
void BarrageZakoNormal::Barrage090() {}
void BarrageZakoNormal::Barrage091() {}
void BarrageZakoNormal::Barrage092() {}
void BarrageZakoNormal::Barrage093() {}
void BarrageZakoNormal::Barrage094() {}
void BarrageZakoNormal::Barrage095() {}
void BarrageZakoNormal::Barrage096() {}
void BarrageZakoNormal::Barrage097() {}
void BarrageZakoNormal::Barrage098() {}
// Slots run up to 99 with no gaps. Each is declared as an override, so even an empty one needs its
// definition for the program to link.
void BarrageZakoNormal::Barrage099() {}
