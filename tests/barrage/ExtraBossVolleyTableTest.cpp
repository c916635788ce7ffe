// The extra chapter's boss patterns (slots 56 to 80) on Easy and Normal: for each slot and level, the volleys
// its row of constants fires: how many bullets, their kind, colour, state, speed, direction, the step to a
// neighbour and where the first one starts. The records are read after the firing call, whose own steering
// pass has already taken its first step (written as the fired value and that step). The boss stands at its
// home point (448, 160) and the player below it at (448, 768), so the aim is straight down.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "app/BulletType.h"
#include "barrage/ExtraPatternRig.h"

namespace extra_boss_volley_table_test {

namespace {
constexpr float PI = 3.1415927f;
constexpr float DOWN = PI / 2;  // the aim from the boss's home point
const float ANY = NAN;          // not checked (drawn at random, or the boss has moved)

struct Volley {
    int slot, level, frame;
    int fired;               // -1: not checked
    int first;               // index of the examined shot among those fired in the frame
    int type, color, state;  // -1: not checked
    float speed, angle;
    int stepAt;  // the shot compared with the first (0: none)
    float step;  // its angle minus the first's
    float x, y;
};

void PrintTo(const Volley& v, std::ostream* os) {
    *os << "slot " << v.slot << " level " << v.level << " frame " << v.frame << " shot " << v.first;
}

std::string volleyName(const ::testing::TestParamInfo<Volley>& info) {
    const Volley& v = info.param;
    return "Slot" + std::to_string(v.slot) + (v.level == 0 ? "Easy" : "Normal") + "Frame" +
           std::to_string(v.frame) + "Shot" + std::to_string(v.first);
}

class ExtraVolleys : public ::testing::TestWithParam<Volley> {};

TEST_P(ExtraVolleys, FirstShotsCarryTheRowsValues) {
    const Volley& v = GetParam();
    ExtraRig run(v.level, v.slot, 20261217, false);
    ExtraFrame f = run.stepTo(v.frame);
    ASSERT_EQ(f.frame, v.frame);
    if (v.fired >= 0) {
        EXPECT_EQ((int)f.shots.size(), v.fired);
    }
    if (v.fired == 0) return;
    ASSERT_GT((int)f.shots.size(), v.first);
    const BulletPrm& p = f.shots[v.first];
    if (v.type >= 0) {
        EXPECT_EQ(p.type, v.type);
    }
    if (v.color >= 0) {
        EXPECT_EQ(p.color, v.color);
    }
    if (v.state >= 0) {
        EXPECT_EQ(p.state, v.state);
    }
    if (!std::isnan(v.speed)) {
        EXPECT_NEAR(p.speed, v.speed, 1e-5f);
    }
    if (!std::isnan(v.angle)) {
        EXPECT_NEAR(p.angle, v.angle, 2e-5f);
    }
    if (v.stepAt > 0) {
        ASSERT_GT((int)f.shots.size(), v.first + v.stepAt);
        EXPECT_NEAR(f.shots[v.first + v.stepAt].angle - p.angle, v.step, 2e-5f);
    }
    if (!std::isnan(v.x)) {
        EXPECT_NEAR(p.x, v.x, 1e-2f);
    }
    if (!std::isnan(v.y)) {
        EXPECT_NEAR(p.y, v.y, 1e-2f);
    }
}

namespace T = BulletType;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Slots56To59, ExtraVolleys, ::testing::Values(
    // 56: fans from count 30 on (Easy 42), two arms of five (Normal three); the turn after each volley; rings
    // from the side launchers half a step off the aim, first at 120 (Easy 200).
    Volley{56, 0, 42, 10, 0, T::Yosei, 0, 0, 6.0f, 0, 1, PI / 10, 448, 160},
    Volley{56, 0, 56, 10, 0, T::Yosei, 0, 0, 6.0f, 0.43196900f, 5, PI, 448, 160},
    Volley{56, 0, 200, 24, 0, T::Yosei, 4, 1, 6.0f - 0.05f, DOWN + PI / 12, 2, PI / 6, 248, 160},
    Volley{56, 1, 30, 15, 0, T::Yosei, 0, 0, 6.0f, 0, 1, PI / 24, 448, 160},
    Volley{56, 1, 40, 15, 0, T::Yosei, 0, 0, 6.0f, PI / 36, 5, 2 * PI / 3, 448, 160},
    Volley{56, 1, 120, 63, 15, T::Yosei, 4, 1, 7.0f - 0.05f, DOWN + PI / 24, 2, PI / 12, 248, 160},
    Volley{56, 1, 120, 63, 16, T::Yosei, 4, 1, 7.0f - 0.05f, DOWN + PI / 24, 0, 0, 648, 160},
    // 57: the two launcher sets from count 30, colours from 6 down, turning opposite ways; big balls.
    Volley{57, 0, 30, 10, 0, T::Kome, 6, 0, 4.5f, 0, 1, 2 * PI / 5, 568, 160},
    Volley{57, 0, 30, 10, 5, T::Kome, 6, 1, 5.0f, 0, 1, 2 * PI / 5, 568, 160},
    Volley{57, 0, 40, 10, 0, T::Kome, 6, 0, 4.5f, PI / 20, 0, 0, ANY, ANY},
    Volley{57, 0, 40, 10, 5, T::Kome, 6, 1, 5.0f, -PI / 20, 0, 0, ANY, ANY},
    Volley{57, 0, 240, 15, 0, T::Odama, 0, 2, 3.5f, ANY, 1, 2 * PI / 5, ANY, ANY},
    Volley{57, 1, 30, 14, 0, T::Kome, 6, 0, 7.0f, 0, 1, 2 * PI / 7, 568, 160},
    Volley{57, 1, 30, 14, 13, T::Kome, 0, 1, 7.0f, 12 * PI / 7, 0, 0, ANY, ANY},
    Volley{57, 1, 36, 14, 0, T::Kome, 6, 0, 7.0f, PI / 30, 0, 0, ANY, ANY},
    Volley{57, 1, 120, 26, 0, T::Odama, 0, 2, 5.0f, DOWN, 1, PI / 6, 448, 160},
    // 58: set A (colour 0) at o + 3 (Normal o + 4), set B (colour 2) at t + 4 (Normal t + 6) turning back.
    Volley{58, 0, 40, 16, 0, T::Kome, 0, 0, 3.0f, 0, 1, PI / 10, 448, 160},
    Volley{58, 0, 40, 16, 4, T::Kome, 0, 0, 4.0f, PI, 0, 0, 448, 160},
    Volley{58, 0, 40, 16, 8, T::Kome, 2, 0, 4.0f, 0, 1, -PI / 11, 448, 160},
    Volley{58, 0, 60, 16, 0, T::Kome, 0, 0, 3.0f, PI / 18, 0, 0, 448, 160},
    Volley{58, 0, 120, 40, 16, T::Yosei, 4, 1, 4.0f - 0.05f, DOWN + PI / 12, 2, PI / 6, 248, 160},
    Volley{58, 1, 30, 30, 0, T::Kome, 0, 0, 4.0f, 0, 1, PI / 24, 448, 160},
    Volley{58, 1, 30, 30, 10, T::Kome, 0, 0, 6.0f, 4 * PI / 3, 0, 0, 448, 160},
    Volley{58, 1, 30, 30, 15, T::Kome, 2, 0, 6.0f, 0, 1, -PI / 24, 448, 160},
    Volley{58, 1, 30, 30, 25, T::Kome, 2, 0, 8.0f, 4 * PI / 3, 0, 0, 448, 160},
    Volley{58, 1, 40, 30, 0, T::Kome, 0, 0, 4.0f, PI / 36, 0, 0, 448, 160},
    Volley{58, 1, 120, 78, 30, T::Yosei, 4, 1, 7.0f - 0.05f, DOWN + PI / 24, 2, PI / 12, 248, 160},
    // 59: five rice bullets from just right of the field on every stream frame (Easy every 5, Normal 2).
    Volley{59, 0, 0, 5, 0, T::Kome, 0, -1, ANY, PI, 0, 0, 906, ANY},
    Volley{59, 0, 4, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{59, 1, 2, 5, 4, T::Kome, 0, -1, ANY, PI, 0, 0, 906, ANY}), volleyName);

INSTANTIATE_TEST_SUITE_P(Slots60To64, ExtraVolleys, ::testing::Values(
    // 60: rings 200 beside the boss, alternate bullets at 2 and 4; Normal's aimed rice fans pause in each 160.
    Volley{60, 0, 48, 48, 0, T::Yosei, 0, 1, 2.0f, DOWN, 1, 2 * PI / 24, 248, 160},
    Volley{60, 0, 48, 48, 1, T::Yosei, 1, 1, 4.0f, DOWN + 2 * PI / 24, 0, 0, 248, 160},
    Volley{60, 0, 48, 48, 24, T::Yosei, 0, 1, 2.0f, DOWN, 0, 0, 648, 160},
    Volley{60, 0, 40, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{60, 1, 30, 7, 0, T::Kome, 0, 0, 6.0f, DOWN - PI / 10, 1, PI / 30, 448, 160},
    Volley{60, 1, 60, 71, 7, T::Yosei, 0, 1, 2.0f, DOWN, 1, PI / 16, 248, 160},
    Volley{60, 1, 60, 71, 39, T::Yosei, 0, 1, 2.0f, DOWN, 0, 0, 648, 160},
    Volley{60, 1, 130, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    // 61: launchers on the orbit; rings in six directions, beam bullets (Normal), spark fans, big balls,
    // barrier shots.
    Volley{61, 0, 50, 12, 0, T::Yosei, 3, 0, 4.0f, ANY, 2, PI / 3, 729.908f, 175},
    Volley{61, 0, 130, 10, 0, T::SparkBig, 0, 2, 4.5f, ANY, 2, PI / 8, ANY, ANY},
    Volley{61, 0, 140, 5, 0, T::Odama, 0, 4, 4.5f, DOWN - PI / 80, 1, PI / 80, 448, 160},
    Volley{61, 0, 140, 5, 3, T::Barrier, 5, 3, 3.0f + 0.01f, ANY, 0, 0, ANY, ANY},
    Volley{61, 1, 30, 12, 0, T::Yosei, 3, 0, 5.0f, ANY, 2, PI / 3, 748, 160},
    Volley{61, 1, 30, 12, 1, T::Yosei, 3, 0, 5.0f, ANY, 0, 0, 148, 160},
    Volley{61, 1, 50, 2, 0, T::Laser, 2, 1, 3.0f, DOWN, 0, 0, 729.908f, 175},
    Volley{61, 1, 100, 12, 2, T::SparkBig, 0, 2, 6.0f, ANY, 2, PI / 8, ANY, ANY},
    Volley{61, 1, 120, 17, 12, T::Odama, 0, 4, 6.5f, DOWN - PI / 30, 1, PI / 30, 448, 160},
    Volley{61, 1, 135, 2, 0, T::Barrier, 5, 3, 3.0f + 0.01f, ANY, 0, 0, ANY, ANY},
    // 62: eight spokes of four (Normal six) at the aim, colour (count / 30 + spoke) mod 8, turning by pi / 36.
    Volley{62, 0, 35, 32, 0, T::Yosei, 1, 0, 6.0f - 0.05f, DOWN, 4, PI / 4, 448, 160},
    Volley{62, 0, 35, 32, 3, T::Yosei, 1, 3, 6.0f - 0.05f, DOWN, 0, 0, 448, 160},
    Volley{62, 0, 70, 32, 4, T::Yosei, 3, 0, 6.0f - 0.05f, DOWN + PI / 36 + PI / 4, 0, 0, 448, 160},
    Volley{62, 1, 35, 48, 0, T::Yosei, 1, 0, 6.0f - 0.05f, DOWN, 6, PI / 4, 448, 160},
    Volley{62, 1, 35, 48, 5, T::Yosei, 1, 5, 6.0f - 0.05f, DOWN, 0, 0, 448, 160},
    // 63: three bullets dropping from the top edge, the first of a different kind.
    Volley{63, 0, 0, 3, 0, T::Kome, 2, 0, 4.0f, DOWN, 0, 0, ANY, 0},
    Volley{63, 0, 15, 3, 1, T::Yosei, 0, 0, 4.0f, DOWN, 0, 0, ANY, 0},
    Volley{63, 1, 0, 3, 0, T::Yosei, 0, 0, 5.0f, DOWN, 0, 0, ANY, 0},
    Volley{63, 1, 6, 3, 2, T::Kome, 2, 0, 5.0f, DOWN, 0, 0, ANY, 0},
    // 64: random-turned rings of six and the two side bullets level with and above the player.
    Volley{64, 0, 0, 8, 0, T::Yosei, 2, 0, 2.5f, ANY, 1, PI / 3, 448, 160},
    Volley{64, 0, 0, 8, 6, T::Kome, 1, 1, 0.02f, 0, 0, 0, 0, 768},
    Volley{64, 0, 0, 8, 7, T::Kome, 0, 2, 0.02f, DOWN, 0, 0, 448, 0},
    Volley{64, 0, 25, 2, 0, T::Kome, 1, 1, 0.02f, 0, 0, 0, 0, 768},
    Volley{64, 1, 0, 8, 0, T::Yosei, 2, 0, 4.0f, ANY, 1, PI / 3, 448, 160},
    Volley{64, 1, 10, 2, 1, T::Kome, 0, 2, 0.02f, DOWN, 0, 0, 448, 0}), volleyName);

INSTANTIATE_TEST_SUITE_P(Slots65To69, ExtraVolleys, ::testing::Values(
    // 65: a ring of 22 at 7 every 60 (Normal two rings of 60 at 10 and 8, half a step apart, every 120).
    Volley{65, 0, 0, 22, 0, T::Barrier, 0, 0, 7.0f - 0.1f, ANY, 1, PI / 11, 448, 160},
    Volley{65, 0, 60, 22, 0, T::Barrier, 0, 0, 7.0f - 0.1f, ANY, 1, PI / 11, 448, 160},
    Volley{65, 1, 0, 120, 0, T::Barrier, 0, 0, 10.0f - 0.1f, ANY, 60, PI / 60, 448, 160},
    Volley{65, 1, 0, 120, 60, T::Barrier, 2, 1, 8.0f - 0.1f, ANY, 1, PI / 30, 448, 160},
    Volley{65, 1, 60, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    // 66: three of each set from the six launchers, every 13 frames (Normal 5, in 180 of every 240).
    Volley{66, 0, 39, 6, 0, T::Barrier, 0, 0, 4.5f - 0.1f, 0, 1, 2 * PI / 3, 548, 160},
    Volley{66, 0, 39, 6, 3, T::Barrier, 2, 1, 4.5f - 0.1f, 0, 1, 2 * PI / 3, 548, 160},
    Volley{66, 0, 52, 6, 0, T::Barrier, 0, 0, 4.5f - 0.1f, PI / 30, 0, 0, ANY, ANY},
    Volley{66, 1, 30, 6, 0, T::Barrier, 0, 0, 7.0f - 0.1f, 0, 1, 2 * PI / 3, 548, 160},
    Volley{66, 1, 35, 6, 4, T::Barrier, 2, 1, 7.0f - 0.1f, 2 * PI / 3 - PI / 30, 0, 0, ANY, ANY},
    Volley{66, 1, 180, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    // 67: rings of 30 and 40 (Normal pairs of 80, 8 frames apart), colour 0 then colour 1.
    Volley{67, 0, 0, 30, 0, T::Barrier, 0, 0, 6.0f - 0.1f, ANY, 1, PI / 15, 448, 160},
    Volley{67, 0, 120, 40, 0, T::Barrier, 1, 1, 7.0f - 0.1f, ANY, 1, PI / 20, 448, 160},
    Volley{67, 0, 8, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{67, 1, 0, 80, 0, T::Barrier, 0, 0, 10.0f - 0.1f, ANY, 1, PI / 40, 448, 160},
    Volley{67, 1, 8, 80, 0, T::Barrier, 0, 0, 10.0f - 0.1f, ANY, 1, PI / 40, 448, 160},
    Volley{67, 1, 128, 80, 0, T::Barrier, 1, 1, 10.0f - 0.1f, ANY, 1, PI / 40, 448, 160},
    // 68: bursts of seven (Normal eight) glowing sticks from the middle of the field, from count 120.
    Volley{68, 0, 115, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{68, 0, 120, 7, 0, T::Umaibo, 3, 0, 4.0f, ANY, 1, 2 * PI / 7, 448, 480},
    Volley{68, 0, 125, 7, 0, T::Umaibo, 3, 0, 4.0f, ANY, 1, 2 * PI / 7, 448, 480},
    Volley{68, 0, 130, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{68, 1, 145, 8, 0, T::Umaibo, 3, 0, 4.0f, ANY, 1, PI / 4, 448, 480},
    Volley{68, 1, 150, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    // 69: the spark, rice bullets from the creeping launcher, stick rings turned by the rice volleys so far.
    Volley{69, 0, 0, 1, 0, T::SparkBig, 7, 0, 0.0f, 0, 0, 0, 448, 160},
    Volley{69, 0, 36, 2, 0, T::Kome, 2, 1, 0.03f, 0, 1, PI, 448, 166.5f},
    Volley{69, 0, 90, 8, 0, T::Umaibo, 0, 2, 3.0f, PI / 3 + PI / 360, 1, PI / 2, 448, 160},
    Volley{69, 0, 90, 8, 4, T::Umaibo, 1, 3, 4.0f, PI / 3 - PI / 360, 1, PI / 2, 448, 160},
    Volley{69, 1, 30, 4, 0, T::Kome, 2, 1, 0.05f, 0, 1, PI / 2, 448, 160},
    Volley{69, 1, 90, 15, 4, T::Umaibo, 0, 2, 4.0f, 11 * PI / 30 + PI / 360, 1, 2 * PI / 5, 448, 160},
    Volley{69, 1, 90, 15, 9, T::Umaibo, 1, 3, 5.0f, 11 * PI / 30 - PI / 360, 1, 2 * PI / 6, 448, 160}), volleyName);

INSTANTIATE_TEST_SUITE_P(Slots70To74, ExtraVolleys, ::testing::Values(
    // 70: eight charms on a circle of 25 (Normal 50) flying one way, turning pi / 3 (Normal pi / 6); aimed
    // circles of 16 on a circle of 75 (Normal 100) 45 degrees to either side.
    Volley{70, 0, 0, 40, 0, T::Ofuda, 0, 0, 5.0f, -DOWN, 0, 0, 473, 160},
    Volley{70, 0, 0, 40, 8, T::Ofuda, 2, 1, 5.0f, DOWN + PI / 4, 0, 0, 523, 160},
    Volley{70, 0, 0, 40, 24, T::Ofuda, 2, 1, 5.0f, DOWN - PI / 4, 0, 0, 523, 160},
    Volley{70, 0, 18, 8, 0, T::Ofuda, 0, 0, 5.0f, -DOWN + PI / 3, 0, 0, ANY, ANY},
    Volley{70, 1, 0, 8, 0, T::Ofuda, 0, 0, 5.0f, -DOWN, 0, 0, 498, 160},
    Volley{70, 1, 5, 8, 0, T::Ofuda, 0, 0, 5.0f, -DOWN + PI / 6, 0, 0, ANY, ANY},
    Volley{70, 1, 270, 40, 8, T::Ofuda, 2, 1, 5.0f, ANY, 0, 0, ANY, ANY},
    // 71: three sparks at the top; ring bullets, three falling (solid) and three rising (ghosts).
    Volley{71, 0, 0, 3, 0, T::SparkBig, 0, 2, 5.0f, DOWN, 0, 0, 248, -10},
    Volley{71, 1, 0, 3, 2, T::SparkBig, 0, 4, 5.0f, DOWN, 0, 0, 648, -10},
    Volley{71, 0, 44, 6, 0, T::Ring, 0, 0, ANY, DOWN, 0, 0, ANY, -10},
    Volley{71, 0, 44, 6, 3, T::Ring, 2, 1, ANY, -DOWN, 0, 0, ANY, 970},
    Volley{71, 1, 39, 6, 0, T::Ring, 0, 0, ANY, DOWN, 0, 0, ANY, -10},
    Volley{71, 1, 52, 6, 5, T::Ring, 2, 1, ANY, -DOWN, 0, 0, ANY, 970},
    // 72: seventy persistent charms on a circle of 125 (Normal sixteen on 100), then aimed circles of 16.
    Volley{72, 0, 0, 70, 0, T::Ofuda, 0, 0, 5.0f, -DOWN, 0, 0, 573, 160},
    Volley{72, 1, 0, 16, 0, T::Ofuda, 0, 0, 5.0f, -DOWN, 0, 0, 548, 160},
    Volley{72, 1, 10, 16, 0, T::Ofuda, 0, 0, 5.0f, -DOWN + PI / 6, 0, 0, ANY, ANY},
    Volley{72, 1, 270, 32, 16, T::Ofuda, 2, 1, 5.0f, ANY, 0, 0, ANY, ANY},
    // 73: the first five-way star of each launcher at its age 60 (Normal 45) on the circle around the middle.
    Volley{73, 0, 0, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{73, 0, 60, 5, 0, T::Ofuda, 2, 0, 3.5f, ANY, 1, 2 * PI / 5, 536.709f, 110.499f},
    Volley{73, 0, 60, 5, 1, T::Ofuda, 0, 0, 3.5f, ANY, 0, 0, 536.709f, 110.499f},
    Volley{73, 1, 45, 5, 0, T::Ofuda, 2, 0, 5.0f, ANY, 1, 2 * PI / 5, 492.664f, 102.634f},
    Volley{73, 1, 311, 5, 0, T::Ofuda, 2, 0, 5.0f, ANY, 1, 2 * PI / 5, 492.664f, 102.634f},
    // 74: rings A and B on a circle of 100 around the boss.
    Volley{74, 0, 0, 20, 0, T::Ofuda, 0, 0, 4.0f - 0.03f, ANY, 1, 2 * PI / 20, ANY, ANY},
    Volley{74, 0, 20, 26, 0, T::Ofuda, 1, 1, 5.0f - 0.03f, ANY, 1, 2 * PI / 26, ANY, ANY},
    Volley{74, 1, 0, 36, 0, T::Ofuda, 0, 0, 5.0f - 0.03f, ANY, 1, 2 * PI / 36, ANY, ANY},
    Volley{74, 1, 19, 36, 0, T::Ofuda, 1, 1, 6.0f - 0.03f, ANY, 1, 2 * PI / 36, ANY, ANY}), volleyName);

INSTANTIATE_TEST_SUITE_P(Slots75To80, ExtraVolleys, ::testing::Values(
    // 75: wide aimed fans, twenty-way bursts, aimed rings; colours by count / 10.
    Volley{75, 0, 0, 32, 0, T::Star, 0, 0, 4.5f, DOWN + PI / 12, 1, PI / 6, 448, 160},
    Volley{75, 0, 0, 32, 12, T::Star, 0, 0, 5.5f, DOWN, 1, PI / 10, 448, 160},
    Volley{75, 0, 0, 32, 13, T::Star, 1, 0, 5.5f, DOWN + PI / 10, 0, 0, 448, 160},
    Volley{75, 0, 10, 16, 0, T::Star, 1, 0, 5.0f, DOWN, 1, PI / 8, 448, 160},
    Volley{75, 1, 0, 50, 0, T::Star, 0, 0, 6.0f, DOWN + PI / 30, 1, PI / 15, 448, 160},
    Volley{75, 1, 0, 50, 30, T::Star, 0, 0, 9.0f, DOWN, 1, PI / 10, 448, 160},
    Volley{75, 1, 10, 51, 20, T::Star, 1, 0, 6.0f, DOWN, 1, 2 * PI / 31, 448, 160},
    // 76: star rings in falling colours and speeds (Easy without the first), random rings of big balls.
    Volley{76, 0, 0, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{76, 0, 10, 14, 0, T::Star, 6, 0, 5.5f - 0.02f, 0, 1, 2 * PI / 14, 448, 160},
    Volley{76, 1, 0, 36, 0, T::Star, 7, 0, 6.0f - 0.02f, 0, 1, 2 * PI / 36, 448, 160},
    Volley{76, 1, 60, 36, 0, T::Star, 1, 0, 3.0f - 0.02f, 0, 1, 2 * PI / 36, 448, 160},
    Volley{76, 1, 180, 8, 0, T::Odama, 0, 2, 3.0f, ANY, 1, PI / 4, 448, 160},
    // 77: star rings every 5 frames in the first 90 (Normal 180) of each 270, then two big-ball rings.
    Volley{77, 0, 0, 36, 0, T::Star, 0, 0, 6.0f + 0.02f, ANY, 1, PI / 18, 448, 160},
    Volley{77, 0, 90, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{77, 1, 175, 36, 1, T::Star, 1, 0, 6.0f + 0.02f, ANY, 1, PI / 18, 448, 160},
    Volley{77, 1, 210, 16, 0, T::Odama, 0, 1, 8.0f - 0.05f, ANY, 1, PI / 8, 448, 160},
    Volley{77, 0, 240, 16, 0, T::Odama, 0, 1, 6.0f - 0.05f, ANY, 1, PI / 8, 448, 160},
    // 78: big-ball rings while count % 240 <= 120; stars from the right (colour 4), after 240 from the left.
    Volley{78, 0, 0, 9, 0, T::Odama, 0, 0, 6.0f, 0, 1, PI / 4, 448, 160},
    Volley{78, 0, 0, 9, 8, T::Star, 4, 1, ANY, PI, 0, 0, 896, ANY},
    Volley{78, 1, 0, 11, 10, T::Star, 4, 1, ANY, PI, 0, 0, 896, ANY},
    Volley{78, 1, 130, 3, 0, T::Star, 4, 1, ANY, PI, 0, 0, 896, ANY},
    Volley{78, 1, 120, 11, 0, T::Odama, 0, 0, 6.0f, 0, 1, PI / 4, 448, 160},
    Volley{78, 1, 240, 11, 8, T::Star, 0, 1, ANY, 0, 0, 0, 0, ANY},
    // 79: two faint rising stars 50 below the boss; big balls aimed from the launchers in the lower corners.
    Volley{79, 0, 0, 2, 0, T::Star, 0, 0, 4.0f - 0.02f, -DOWN, 0, 0, ANY, 210},
    Volley{79, 1, 20, 2, 1, T::Star, 0, 0, 4.0f - 0.02f, -DOWN, 0, 0, ANY, 210},
    Volley{79, 1, 360, -1, 2, T::Odama, 0, 10, 2.5f, -2.7594760f, 0, 0, 876, 940},
    Volley{79, 1, 360, -1, 3, T::Odama, 0, 10, 2.5f, -0.3821167f, 0, 0, 20, 940},
    Volley{79, 0, 340, -1, 0, T::Odama, 0, 10, 3.0f, -2.7594760f, 0, 0, 876, 940},
    Volley{79, 0, 510, -1, 0, T::Odama, 0, 10, 3.0f, -0.3821167f, 0, 0, 20, 940},
    // 80: rings of 150 glowing balls, kind A at 40, kind B turning the other way at 240 (Normal 220).
    Volley{80, 0, 39, 0, 0, -1, -1, -1, ANY, ANY, 0, 0, ANY, ANY},
    Volley{80, 0, 40, 150, 0, T::Tama, 0, 0, 5.0f - 0.05f, ANY, 1, 0.041887902f, ANY, ANY},
    Volley{80, 0, 240, 150, 0, T::Tama, 2, 1, 5.0f - 0.05f, ANY, 1, -0.041887902f, 448, 360},
    Volley{80, 1, 220, 150, 0, T::Tama, 2, 1, 5.0f - 0.05f, ANY, 1, -0.041887902f, 448, 360},
    Volley{80, 1, 400, 150, 149, T::Tama, 0, 0, 5.0f - 0.05f, ANY, 0, 0, 448, 360}), volleyName);
// clang-format on

}  // namespace

}  // namespace extra_boss_volley_table_test
