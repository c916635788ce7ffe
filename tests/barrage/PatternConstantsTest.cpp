// The per-level constants of the boss patterns, read back from the bullets they make: for each pattern and
// level, the first volley's kind, colour, speed, angle step and ring geometry (radius, ellipse axes, centre),
// and the speeds the steering reaches at a given age. The expected values are the patterns' own tables
// written out, so a changed constant fails here even when the bullet counts and frames stay the same.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/BulletType.h"
#include "barrage/PatternRig.h"
#include "play/Bullet.h"
#include "play/Laser.h"

namespace pattern_constants_test {

namespace {

constexpr float PI = 3.1415927f;
constexpr float NO = std::numeric_limits<float>::quiet_NaN();

// A group of bullets fired on one frame: `skip` bullets of that frame's tail come first, then `n` checked.
// The ring's bullets stand on centre + (ax cos a, ay sin a), a being each bullet's direction; ax 0: all at
// the centre. The centre is relative to the boss. jitter > 0: the step is the mean step, each direction
// off by at most jitter, and by more than half of it somewhere. NO (or colour -1) leaves a value unchecked.
struct Volley {
    int slot, level, frame, skip, n;
    int type, color;
    float speed, step;
    float ax, ay, cx, cy;
    float firstAngle = NO;
    float jitter = 0;
    float work1 = NO, work2 = NO;  // BulletPrm::work[1], [2] relative to the boss
    int total = -1;                // bullets of the kind the frame made, when checked
    float speedStep = 0;           // bullet i flies at speed + i x speedStep
};

// Every live bullet of `state` that was `age` when the pattern steered it on `frame` has `speed` (at least
// one exists).
struct LaterSpeed {
    int slot, level, frame, state, age;
    float speed;
    int type = -1, color = -1;  // only bullets of this kind and colour, when set
};

std::string label(int slot, int level, int frame) {
    static const char* levels[3] = {"Easy", "Normal", "Hard"};
    return "slot " + std::to_string(slot) + " " + levels[level] + " frame " + std::to_string(frame);
}

float turn(float a) { return std::remainder(a, 2 * PI); }

// Frames of the rig with the boss's lasers ageing after the barrage, as in the boss's own frame.
void runFrames(PatternRig& rig, int frames) {
    for (int i = 0; i < frames; i++) {
        rig.step();
        rig.boss.lasers->update();
    }
}

void checkVolley(const Volley& v) {
    SCOPED_TRACE(label(v.slot, v.level, v.frame));
    PatternRig rig(v.level, v.slot, 20261217, false);
    rig.moveBoss = false;  // the boss stays at its home point: centres are relative to (448, 160)
    runFrames(rig, v.frame);
    std::set<const Bullet*> before;
    for (auto& b : rig.barrage->bullets) before.insert(&*b);
    runFrames(rig, 1);
    // The frame's new bullets of the row's kind, in the order fired (the barrage's sort by kind is stable).
    std::vector<const Bullet*> fresh;
    for (auto& b : rig.barrage->bullets)
        if (!before.count(&*b) && b->prm.type == v.type) fresh.push_back(&*b);
    ASSERT_GE(int(fresh.size()), v.skip + v.n);
    if (v.total >= 0) {
        EXPECT_EQ(int(fresh.size()), v.total);
    }
    std::vector<const Bullet*> group(fresh.begin() + v.skip, fresh.begin() + v.skip + v.n);
    const float bx = rig.boss.x, by = rig.boss.y;
    float maxOff = 0;
    for (int i = 0; i < v.n; i++) {
        const BulletPrm& p = group[size_t(i)]->prm;
        SCOPED_TRACE("bullet " + std::to_string(i));
        EXPECT_EQ(p.type, v.type);
        if (v.color >= 0) {
            EXPECT_EQ(p.color, v.color);
        }
        if (!std::isnan(v.speed)) {
            EXPECT_NEAR(p.speed, v.speed + float(i) * v.speedStep, 1e-4f);
        }
        if (!std::isnan(v.step) && i > 0) {
            float a0 = group[0]->prm.angle;
            if (v.jitter > 0) {
                float off = std::fabs(turn(p.angle - a0 - float(i) * v.step));
                EXPECT_LE(off, 2 * v.jitter + 1e-4f);
                maxOff = std::max(maxOff, off);
            } else {
                EXPECT_NEAR(turn(p.angle - group[size_t(i) - 1]->prm.angle - v.step), 0, 2e-4f);
            }
        }
        if (!std::isnan(v.cx)) {
            // The bullet has taken its first step of the frame it was fired in.
            EXPECT_NEAR(p.x, bx + v.cx + (v.ax + p.speed) * std::cos(p.angle), 2e-2f);
            EXPECT_NEAR(p.y, by + v.cy + (v.ay + p.speed) * std::sin(p.angle), 2e-2f);
        }
        if (!std::isnan(v.work1)) {
            EXPECT_NEAR(p.work[1], bx + v.work1, 1e-3f);
        }
        if (!std::isnan(v.work2)) {
            EXPECT_NEAR(p.work[2], by + v.work2, 1e-3f);
        }
    }
    if (!std::isnan(v.firstAngle)) {
        EXPECT_NEAR(turn(group[0]->prm.angle - v.firstAngle), 0, 2e-4f);
    }
    if (v.jitter > 0) {
        EXPECT_GT(maxOff, v.jitter / 2);
    }
}

void checkLaterSpeed(const LaterSpeed& s) {
    SCOPED_TRACE(label(s.slot, s.level, s.frame) + " state " + std::to_string(s.state));
    PatternRig rig(s.level, s.slot, 20261217, false);
    rig.moveBoss = false;
    runFrames(rig, s.frame + 1);
    int seen = 0;
    for (auto& b : rig.barrage->bullets) {
        // The bullet's own update of the frame has aged it once more than the age its pattern saw.
        if (b->prm.state != s.state || b->prm.count != s.age + 1) continue;
        if ((s.type >= 0 && b->prm.type != s.type) || (s.color >= 0 && b->prm.color != s.color)) continue;
        seen++;
        EXPECT_NEAR(b->prm.speed, s.speed, 2e-3f);
    }
    EXPECT_GT(seen, 0);
}

// Chapter 1, patterns 0 to 5. Their steering acts in the frame a bullet is made, so a bullet that slows
// by 0.2 (or 0.1) a frame already flies that much slower when the frame ends.
std::vector<Volley> chapter1Volleys() {
    using namespace BulletType;
    std::vector<Volley> v;
    for (int L = 0; L < 3; L++) {
        // 0: side shots from the two launch circles, and fans of nF spaced dF, all at 14, from counter 30.
        const int nF[3] = {3, 5, 7};
        const float dF[3] = {PI / 10, PI / 20, PI / 40};
        v.push_back({0, L, 30, 0, 1, Tama, 0, 13.8f, NO, 0, 0, -200, 0});
        v.push_back({0, L, 30, 1, 1, Tama, 0, 13.8f, NO, 0, 0, 200, 0});
        Volley fan{0, L, 30, 0, nF[L], Yosei, 0, 13.8f, dF[L], 0, 0, 0, 0};
        fan.total = nF[L];
        v.push_back(fan);
        // 1: rings of nR at speed VR from the left circle; wedge row 1 of two at speed VW, step s.
        const int pR[3] = {150, 120, 30}, nR[3] = {6, 20, 20}, row1[3] = {38, 38, 35};
        const float vR[3] = {8, 8, 16}, vW[3] = {8, 8, 14}, step1[3] = {PI / 80, PI / 100, PI / 80};
        Volley ring{1, L, pR[L], 0, nR[L], Tama, 0, vR[L] - 0.2f, 2 * PI / nR[L], 0, 0, -200, 0};
        ring.total = 2 * nR[L];
        v.push_back(ring);
        Volley row{1, L, row1[L], 0, 2, Yosei, 0, vW[L] - 0.2f, step1[L], 0, 0, 0, 0};
        row.total = L == 2 ? 6 : 2;
        v.push_back(row);
        // 2: aimed fans of n spaced d at speed 8.
        const int n2[3] = {3, 3, 5};
        const float d2[3] = {PI / 3, PI / 6, PI / 6};
        v.push_back({2, L, 0, 0, n2[L], Tama, 0, 7.9f, d2[L], 0, 0, 0, 0});
        // 3: a stream shot bursts at count 160 into nC spaced dC at speed 5.
        const int nC[3] = {3, 3, 5}, streamsAt160[3] = {0, 2, 0};
        const float dC[3] = {PI / 4, PI / 6, PI / 8};
        v.push_back({3, L, 160, streamsAt160[L], nC[L], Yosei, 0, 4.9f, dC[L], 0, 0, NO, NO});
        // 4: fans of five spaced h/2 at speed 1 (Hard: one of seven at 2); the second split of nB.
        const int nFan4[3] = {5, 5, 7}, fans4[3] = {3, 3, 1}, nB[3] = {3, 5, 5};
        const float step4[3] = {PI / 200, PI / 40, PI / 40}, v4[3] = {1.05f, 1.05f, 2.05f};
        Volley fan4{4, L, 0, 0, nFan4[L], Yosei, 0, v4[L], step4[L], 0, 0, 0, 0};
        fan4.total = fans4[L] * nFan4[L];
        v.push_back(fan4);
        v.push_back({4, L, 120, 0, nB[L], Tama, 0, 1.05f, PI / 4, 0, 0, NO, NO});
        // 5: J wheel points per wheel; six-way rings every g frames; arrowheads of step w; arms R x I.
        const int wheel[3] = {6, 9, 14}, g5[3] = {2, 5, 5}, arm[3] = {3, 4, 4}, arms[3] = {3, 5, 9};
        const float w5[3] = {PI / 540, PI / 270, PI / 90}, d12[3] = {PI / 6, PI / 10, PI / 12},
                    vb[3] = {6.5f, 6.5f, 7.4f};
        Volley wheels{5, L, 60, 0, wheel[L], Yosei, 0, 0, 0, NO, NO, NO, NO};
        wheels.total = 6 * wheel[L];
        v.push_back(wheels);
        Volley six{5, L, 180 + g5[L], 0, 6, Yosei, 2, 4, PI / 3, 0, 0, 0, 0};
        six.total = 6;
        v.push_back(six);
        Volley arrow{5, L, 230, 0, 4, Yosei, 0, 3.0f, w5[L], 0, 0, 0, 0};
        arrow.speedStep = 0.1f;
        arrow.total = 42;
        v.push_back(arrow);
        Volley armRow{5, L, 240, 0, arm[L], Yosei, 0, vb[L] - 0.1f, d12[L], 0, 0, 0, 0};
        armRow.speedStep = 1;
        armRow.total = arms[L] * arm[L];
        v.push_back(armRow);
    }
    return v;
}

std::vector<LaterSpeed> chapter1Speeds() {
    using namespace BulletType;
    std::vector<LaterSpeed> s;
    for (int L = 0; L < 3; L++) {
        s.push_back({1, L, std::array<int, 3>{220, 190, 100}[size_t(L)], 0, 70,
                     std::array<float, 3>{2, 2, 4}[size_t(L)]});                          // rings: T0
        s.push_back({1, L, 100, 1, 70, std::array<float, 3>{2, 3, 2}[size_t(L)]});        // rows: T1
        LaterSpeed burst{2, L, 200, 1, 40, std::array<float, 3>{1.5f, 2, 2}[size_t(L)]};  // VC
        burst.type = Tama;
        s.push_back(burst);
        LaterSpeed twin{3, L, 250, 4, 130, std::array<float, 3>{3.0f, 4.8f, 4.8f}[size_t(L)]};  // u
        twin.color = 5;
        s.push_back(twin);
        s.push_back({4, L, 130, 3, 130, std::array<float, 3>{6, 6, 8}[size_t(L)]});  // U3
    }
    return s;
}

// Chapter 2, patterns 6 to 14. The reflecting walk slows states 0 and 1 by 0.1 in the frame they are
// fired; pattern 11's rings slow by 0.08.
std::vector<Volley> chapter2Volleys() {
    using namespace BulletType;
    std::vector<Volley> v;
    for (int L = 0; L < 3; L++) {
        // 6: rings A and B of n at speed 10.
        const int n6[3] = {25, 60, 50};
        v.push_back({6, L, 0, 0, n6[L], Barrier, 0, 9.9f, 2 * PI / n6[L], 0, 0, 0, 0});
        v.push_back({6, L, 120, 0, n6[L], Barrier, 2, 9.9f, 2 * PI / n6[L], 0, 0, 0, 0});
        // 7: fan A turning one way, fan B the other, n spaced d at speed S.
        const int n7[3] = {15, 30, 30};
        const float d7[3] = {2 * PI / 30, PI / 30, PI / 30}, s7[3] = {10, 10, 11};
        v.push_back({7, L, 0, 0, n7[L], Barrier, 0, s7[L] - 0.1f, -d7[L], 0, 0, 0, 0});
        v.push_back({7, L, 120, 0, n7[L], Barrier, 2, s7[L] - 0.1f, d7[L], 0, 0, 0, 0});
        // 8: the left rocket at c mod P = Q; the burst's first two rings of n at 0.4 and 0.6.
        const int q8[3] = {640, 540, 440}, n8[3] = {30, 60, 100};
        v.push_back({8, L, q8[L], 0, 1, Small, 0, 9.9f, NO, 0, 0, -200, 500});
        Volley ring0{8, L, 190, 0, n8[L], Kome, 0, 0.4f, 2 * PI / n8[L], NO, NO, NO, NO};
        ring0.total = 22 * n8[L];
        v.push_back(ring0);
        v.push_back({8, L, 190, n8[L], n8[L], Kome, 1, 0.6f, 2 * PI / n8[L], NO, NO, NO, NO});
        // 9: stream 1 turning clockwise (Hard: two arms counter-clockwise); stream 2's two arms.
        Volley first9{9, L, L == 1 ? 1 : 0, 0, L == 2 ? 2 : 1, Barrier, 0, 9.9f, PI, 0, 0, 0, 0};
        first9.firstAngle = 1.5079645f + (L == 1 ? 0.06283186f : 0);
        v.push_back(first9);
        Volley second9{9, L, 300, 0, 2, Barrier, 2, 9.9f, PI, 0, 0, 0, 0};
        second9.firstAngle = 1.6336282f + 300 * 0.06283186f;
        v.push_back(second9);
        // 11: rings of n at speed 10, S frames apart.
        const int n11[3] = {20, 35, 40}, s11[3] = {20, 15, 8};
        v.push_back({11, L, 0, 0, n11[L], Barrier, 0, 9.92f, 2 * PI / n11[L], NO, NO, NO, NO});
        v.push_back({11, L, s11[L], 0, n11[L], Barrier, 0, 9.92f, 2 * PI / n11[L], NO, NO, NO, NO});
        // 12: the first rockets; the sparks of a burst (B of each kind per rocket); the aimed row.
        const int rocket12[3] = {110, 90, 80}, b12[3] = {12, 25, 40}, n12[3] = {12, 40, 70};
        const float s12[3] = {5, 10, 10};
        Volley rockets{12, L, rocket12[L], 0, 2, Small, 0, 9.9f, NO, NO, NO, NO, NO};
        rockets.total = 2;
        v.push_back(rockets);
        Volley sparks{12, L, rocket12[L] + 100, 0, 1, SparkSmall, -1, NO, NO, NO, NO, NO, NO};
        sparks.total = 2 * b12[L];
        v.push_back(sparks);
        v.push_back({12, L, 850, 0, n12[L], Barrier, 2, s12[L], 2 * PI / n12[L], 0, 0, -400, -50});
        // 13: aimed rings of na at Sa from the left point; turned rings of nt at St.
        const int na[3] = {12, 20, 40}, nt[3] = {6, 16, 30};
        const float sa[3] = {6, 7, 7}, st[3] = {5, 7, 7};
        v.push_back({13, L, 0, 0, na[L], Barrier, 2, sa[L], 2 * PI / na[L], 0, 0, -400, -50});
        v.push_back({13, L, 150, 0, nt[L], Barrier, 0, st[L], 2 * PI / nt[L], 0, 0, -400, -50});
        // 14: D drops a frame from c = 91, each already sped up once by A0.
        const int d14[3] = {5, 6, 8};
        const float a14[3] = {0.025f, 0.035f, 0.03f};
        Volley drops{14, L, 91, 0, d14[L], Umaibo, -1, a14[L], NO, NO, NO, NO, NO};
        drops.total = d14[L];
        v.push_back(drops);
    }
    return v;
}

std::vector<LaterSpeed> chapter2Speeds() {
    std::vector<LaterSpeed> s;
    for (int L = 0; L < 3; L++) {
        s.push_back({6, L, 70, 0, 70, std::array<float, 3>{4, 6, 6}[size_t(L)]});            // L
        s.push_back({7, L, 70, 0, 70, std::array<float, 3>{4, 4, 7}[size_t(L)]});            // S and L
        s.push_back({11, L, 90, 0, 90, std::array<float, 3>{4.4f, 6.8f, 6.8f}[size_t(L)]});  // L
    }
    return s;
}

// Chapter 3, patterns 15 to 26.
std::vector<Volley> chapter3Volleys() {
    using namespace BulletType;
    std::vector<Volley> v;
    for (int L = 0; L < 3; L++) {
        // 15: ten stacked rings of N at radius R; aimed orb rings of 10 at speed V.
        const int n15[3] = {30, 60, 60};
        const float r15[3] = {100, 180, 190}, v15[3] = {7, 10, 12};
        v.push_back({15, L, 0, 0, n15[L], Ofuda, 0, 0, 2 * PI / n15[L], r15[L], r15[L], 0, 0});
        v.push_back({15, L, 120, 0, 10, Odama, 2, v15[L], 2 * PI / 10, 0, 0, 0, 0});
        // 17: paired rings of C at radius r around (bx -+ 120, by + d); volleys of K orbs at speed 6.
        const int c17[3] = {20, 20, 40}, k17[3] = {12, 20, 20}, volley17[3] = {140, 70, 80};
        const float r17[3] = {90, 140, 150}, d17[3] = {0, 0, 120};
        v.push_back({17, L, 60, 0, c17[L], Ofuda, 0, 0, 2 * PI / c17[L], r17[L], r17[L], -120, d17[L]});
        v.push_back({17, L, 60, c17[L], c17[L], Ofuda, 0, 0, 2 * PI / c17[L], r17[L], r17[L], 120, d17[L]});
        v.push_back({17, L, volley17[L], 0, k17[L], Odama, 0, 6, 2 * PI / k17[L], 0, 0, 0, 0, 0});
        // 18: a ring of Q talismans turning the other way at speed 5; the first split fires S1.
        const int q18[3] = {20, 30, 30}, s18[3] = {3, 5, 5};
        v.push_back({18, L, 0, 0, q18[L], Ofuda, 0, 5, -2 * PI / q18[L], 0, 0, 0, 0});
        v.push_back({18, L, 60, 0, s18[L], Ofuda, 1, 4, -2 * PI / s18[L], NO, NO, NO, NO});
        // 19: 30 still emitters at radius 80; the first volley of V orbs at speed S, jitter J.
        const int v19[3] = {8, 12, 18};
        const float s19[3] = {6, 8, 8}, j19[3] = {PI / 5, PI / 10, PI / 5};
        v.push_back({19, L, 0, 0, 30, Ofuda, 0, 0, 2 * PI / 30, 80, 80, 0, 0});
        Volley orbs{19, L, 100, 0, v19[L], Odama, 1, s19[L], 2 * PI / v19[L], 0, 0, 0, 0};
        orbs.jitter = j19[L];
        v.push_back(orbs);
        // 20: sprays of P talismans at speed U from each emitter, turned by age x delta.
        const int f20[3] = {240, 224, 230}, p20[3] = {2, 3, 3};
        const float u20[3] = {1.2f, 1.2f, 1.5f}, delta20[3] = {PI / 120, PI / 90, PI / 90};
        Volley spray{20, L, f20[L], 0, p20[L], Ofuda, 2, u20[L], 2 * PI / p20[L], NO, NO, NO, NO};
        spray.firstAngle = float(f20[L] - 60) * delta20[L];
        v.push_back(spray);
        // 21: five rings of R at radius 110 (centre stored e1 lower on Easy); triplets spread sigma.
        const int r21[3] = {10, 20, 24}, triplet21[3] = {419, 380, 380};
        const float sigma21[3] = {PI / 2, PI / 4, PI / 4}, s21[3] = {5, 7, 7}, e1[3] = {100, 0, 0},
                    e2[3] = {50, 0, 0};
        Volley ring1{21, L, 0, 0, r21[L], Ofuda, 0, 0, 2 * PI / r21[L], 110, 110, -300, 50};
        ring1.work1 = -300;
        ring1.work2 = 50 + e1[L];
        v.push_back(ring1);
        Volley ring3{21, L, 0, 2 * r21[L], r21[L], Ofuda, 1, 0, 2 * PI / r21[L], 110, 110, -150, 0};
        ring3.work2 = e2[L];
        v.push_back(ring3);
        v.push_back({21, L, triplet21[L], 0, 3, Odama, 0, s21[L], sigma21[L], 0, 0, 0, 0});
        // 22: talismans laid down the beam from age 80: one on odd ages (Easy), one, or two (Hard).
        const int laid22[3] = {1, 1, 2};
        v.push_back({22, L, 81, 0, laid22[L], Ofuda, 0, 0, NO, NO, NO, NO, NO});
        // 23: collapsing bursts, six rings of C at radius 110.
        const int c23[3] = {16, 35, 50};
        v.push_back({23, L, 0, 0, c23[L], Ofuda, 0, 0, 2 * PI / c23[L], 110, 110, -300, 50});
        v.push_back({23, L, 0, 4 * c23[L], c23[L], Ofuda, 2, 0, 2 * PI / c23[L], 110, 110, -100, -50});
        // 24: ellipses of R talismans, axes 35 m and h m, for the layers m; then the stream of K.
        const int r24[3] = {20, 40, 40}, layers24[3] = {2, 3, 5}, k24[3] = {1, 2, 3}, f24[3] = {15, 6, 6};
        const float h24[3] = {35, 15, 15}, m2[3] = {5, 3, 2}, delta24[3] = {PI / 120, PI / 90, PI / 90};
        v.push_back({24, L, 0, 0, r24[L], Ofuda, 0, 0, 2 * PI / r24[L], 35, h24[L], 0, 0});
        v.push_back(
            {24, L, 0, r24[L], r24[L], Ofuda, 0, 0, 2 * PI / r24[L], 35 * m2[L], h24[L] * m2[L], 0, 0});
        Volley stream{24, L, f24[L], 0, k24[L], Ofuda, 2, 0, 2 * PI / k24[L], 0, 0, 0, 0};
        stream.firstAngle = float(f24[L]) * delta24[L];
        v.push_back(stream);
        Volley first{24, L, 0, layers24[L] * r24[L], k24[L], Ofuda, 2, 0, 2 * PI / k24[L], 0, 0, 0, 0};
        first.firstAngle = 0;
        v.push_back(first);
        // 25: two rings of R at speed V on top of each other.
        const int r25[3] = {16, 24, 32};
        const float v25[3] = {3.5f, 5, 5};
        v.push_back({25, L, 0, 0, r25[L], Ofuda, 0, v25[L], 2 * PI / r25[L], 0, 0, 0, 0});
        v.push_back({25, L, 0, r25[L], r25[L], Ofuda, 0, v25[L], 2 * PI / r25[L], 0, 0, 0, 0});
        // 26: the aimed ring of Q at speed W on frame A - 1; the left wall's first talisman.
        const int a26[3] = {200, 150, 80}, q26[3] = {15, 20, 30}, wall26[3] = {5, 0, 0};
        const float w26[3] = {2.5f, 2.5f, 0.8f};
        v.push_back({26, L, a26[L] - 1, 0, q26[L], Ofuda, 2, w26[L], 2 * PI / q26[L], 0, 0, 0, 0});
        Volley wall{26,
                    L,
                    wall26[L],
                    0,
                    1,
                    Ofuda,
                    0,
                    0,
                    NO,
                    0,
                    0,
                    16 - 448,
                    946 - float(wall26[L]) * (932.0f / 34) - 160};
        wall.firstAngle = 0;
        v.push_back(wall);
    }
    // 16: the stream talisman at P(n); fans of 5 (Normal, Hard); rings of 15, 20, 20 at 8, 9, 11.
    v.push_back({16, 0, 9, 0, 1, BulletType::Ofuda, 0, 0, NO, 0, 0, 385 * std::sin(9 * PI / 60), 0, PI / 2});
    v.push_back({16, 1, 3, 0, 1, BulletType::Ofuda, 0, 0, NO, 0, 0, 385 * std::sin(3 * PI / 60), 0, PI / 2});
    v.push_back({16, 2, 1, 0, 1, BulletType::Ofuda, 0, 0, NO, 0, 0, 385 * std::sin(PI / 60), 160, PI / 2});
    for (int L : {1, 2}) v.push_back({16, L, 0, 0, 5, BulletType::Barrier, 2, 8, PI / 20, 0, 0, 0, 0});
    v.push_back({16, 0, 120, 0, 15, BulletType::Tama, 2, 8 - 0.2f, 2 * PI / 15, 0, 0, 0, 0});
    v.push_back({16, 1, 119, 0, 20, BulletType::Tama, 2, 9 - 0.2f, 2 * PI / 20, 0, 0, 0, 0});
    v.push_back({16, 2, 69, 0, 20, BulletType::Odama, 0, 11 - 0.2f, 2 * PI / 20, 0, 0, 0, 0});
    // 18: the aimed orb ring of Normal and Hard, on n mod W = 50.
    for (int L : {1, 2}) v.push_back({18, L, 50, 0, 20, BulletType::Odama, 0, 5, -PI / 10, 0, 0, 0, 0});
    return v;
}

std::vector<LaterSpeed> chapter3Speeds() {
    std::vector<LaterSpeed> s;
    for (int L = 0; L < 3; L++) {
        s.push_back({15, L, 95, 0, 95, 6.0f});  // +0.2 for ages 60..89
        s.push_back({16, L, std::array<int, 3>{160, 159, 109}[size_t(L)], 1, 40,
                     std::array<float, 3>{2, 3, 5}[size_t(L)]});                        // ring end speeds
        s.push_back({17, L, 155, 0, 95, std::array<float, 3>{3.6f, 6, 6}[size_t(L)]});  // A, s
        s.push_back({18, L, 200, 2, 20, std::array<float, 3>{2.0f, 1.5f, 0.6f}[size_t(L)]});   // G, g
        s.push_back({21, L, 430, 0, 430, std::array<float, 3>{0.1f, 2.2f, 2.2f}[size_t(L)]});  // from A
        s.push_back({22, L, L == 0 ? 261 : 260, 0, 130, std::array<float, 3>{2.4f, 3.6f, 2.4f}[size_t(L)]});
        s.push_back({23, L, 130, 0, 130, std::array<float, 3>{-4.2f, -4.2f, -6.0f}[size_t(L)]});  // s
        s.push_back({24, L, 130, 0, 130, -3.0f});
        s.push_back({26, L, 260, 4, 40, 2.5f});
    }
    return s;
}

}  // namespace

TEST(PatternConstants, Chapter1FirstVolleys) {
    for (const Volley& v : chapter1Volleys()) checkVolley(v);
}

TEST(PatternConstants, Chapter1SteeredSpeeds) {
    for (const LaterSpeed& s : chapter1Speeds()) checkLaterSpeed(s);
}

TEST(PatternConstants, Chapter2FirstVolleys) {
    for (const Volley& v : chapter2Volleys()) checkVolley(v);
}

TEST(PatternConstants, Chapter2SteeredSpeeds) {
    for (const LaterSpeed& s : chapter2Speeds()) checkLaterSpeed(s);
}

TEST(PatternConstants, Chapter3FirstVolleys) {
    for (const Volley& v : chapter3Volleys()) checkVolley(v);
}

TEST(PatternConstants, Chapter3SteeredSpeeds) {
    for (const LaterSpeed& s : chapter3Speeds()) checkLaterSpeed(s);
}

// Pattern 18's beams: L per set, set 0 turning one angle step and set 1 two; pattern 22's beam shrinks
// from age B over D frames.
TEST(PatternConstants, Chapter3Beams) {
    const int perSet[3] = {6, 8, 12};
    for (int L = 0; L < 3; L++) {
        SCOPED_TRACE(label(18, L, 0));
        PatternRig rig(L, 18, 20261217, false);
        runFrames(rig, 1);
        auto& lasers = rig.boss.getLaserList();
        ASSERT_EQ(int(lasers.size()), 2 * perSet[L]);
        EXPECT_NEAR(lasers[0]->turnAngle, 2 * PI / perSet[L], 1e-5f);
        EXPECT_NEAR(lasers[size_t(perSet[L])]->turnAngle, 4 * PI / perSet[L], 1e-5f);
    }
    const float halfWidthAt200[3] = {80, 80, 40};
    for (int L = 0; L < 3; L++) {
        SCOPED_TRACE(label(22, L, 200));
        PatternRig rig(L, 22, 20261217, false);
        runFrames(rig, 201);
        auto& lasers = rig.boss.getLaserList();
        ASSERT_FALSE(lasers.empty());
        EXPECT_NEAR(lasers[0]->halfWidth, halfWidthAt200[L], 1e-3f);
    }
}

}  // namespace pattern_constants_test
