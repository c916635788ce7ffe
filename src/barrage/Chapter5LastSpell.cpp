/*
 * Drives one long spell from the fight's frame counter: phaseAt turns the counter into a table row
 * and a local frame t, and launchers, shots and steering work from these. At t = 0 the circles are
 * created, each carrying its number in tag; place then moves a circle along its path before
 * fireFrom shoots from there, and steer goes over the whole bullet list last. The firing and
 * steering rules of a kind are two halves of one plan: a shot stores a number in state, and steer
 * reads it back as a stop age, a restart time or a group.
 */
#include "barrage/Chapter5LastSpell.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/DebugMode.h"
#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Launcher.h"

namespace {
using K = PatternKit;
using Kind = Chapter5LastSpell::Kind;

constexpr float CENTRE_X = 448, CENTRE_Y = 480;
constexpr int KEY_NEXT = 0x26;  // L
constexpr int KEY_BACK = 0x25;  // K

// The eased orbit of one kind: angle s*omega*t - k*q + p, radius eased out to r0 over 120 frames, kept
// until ts, then eased in by dive over len frames (through the boss and out on the far side).
struct Orbit {
    double turn;
    float q;
    double p;
    double r0;
    // In each row ts + len is 700 (500 + 200, 435 + 265, 520 + 180), the frame at which barrage055
    // deletes the launchers. A different sum would cut the dive short or run it past its end.
    int ts;
    double len;
    // Larger than r0, so the radius turns negative: with the easing at 1, 450 - 1800 = -1350.
    double dive;
};

Orbit orbitOf(const Chapter5LastSpell::Row055& k, Kind kind, int n) {
    const float quarter = 1.5707964f;
    switch (kind) {
        case Kind::A:
            return {0.022, quarter, 0, 450, 500, 200, 1800};
        case Kind::B:
            return {n % 2 == 0 ? k.b.orbit : -k.b.orbit, quarter, 0, 450, 500, 200, 1800};
        case Kind::D:
            return {0.02, quarter, 0, 450, 500, 200, 1800};
        case Kind::E:
            return {-0.03989323973655701, quarter, 0, 450, 435, 265, 1800};
        case Kind::F:
            return {0.03, quarter, 0, 450, 500, 200, 1800};
        case Kind::G:
            // The extra pi/4 of the even circles makes each start at the same angle as an odd one
            // (0 with 7, 2 with 1, 4 with 3, 6 with 5); the opposite turns then pull the pairs
            // apart.
            return {n % 2 == 0 ? -0.02 : 0.02,
                    0.7853982f,
                    0.39269909262657166 + (n % 2 == 0 ? 0.7853981852531433 : 0.0),
                    460,
                    520,
                    180,
                    1840};
        default:  // H
            return {-0.05, quarter, -0.15707963705062866, 460, 500, 200, 1840};
    }
}

BulletPrm barrier(int colour, int state, float speed, bool persistent) {
    BulletPrm p = K::shot(BulletType::Barrier, colour, state, speed);
    p.persistent = persistent ? 1 : 0;
    return p;
}

// The firing rule of each kind, from circle l at sub-phase frame t.
void fireFrom(BarrageBoss& b, const Chapter5LastSpell::Row055& k, Kind kind, Launcher& l, int t) {
    const int n = l.tag;
    const int c = l.count;
    const float x = l.x, y = l.y;
    // Aimed at the fixed centre, while the orbits follow the boss's position. The two agree once
    // the boss has ended its 50-frame glide, before the first shots at t = 120.
    const float a0 = getAngle(x, y, CENTRE_X, CENTRE_Y);
    // Evaluated only where it is called, because selectColor is fatal above 3. Kind G has circles
    // up to 7 and so must pick its colours itself.
    auto colour = [&] { return Chapter5LastSpell::selectColor(n, k.colorOperation, k.colorLine); };
    switch (kind) {
        case Kind::A: {
            if (t < 120 || t >= 500 || c % 3 != 0) return;
            // The stop age falls while the circle turns: state is 95 at t = 120 and 0 at t = 499.
            // Early barriers travel far inward at speed 3, and the last ones stay close to the
            // orbit.
            int s0 = (500 - t) / 4;
            double d = (t - 120) / 200.0 * 1.0471975803375244;
            BulletPrm p = barrier(colour(), s0, 3, true);
            K::fire(b, p, x, y, a0);
            K::sound(SeId::EnemyShot);
            p.speed = 1.5f;
            p.persistent = 0;
            p.state = s0 + 10;
            // Two slower shots leave 30 degrees to either side of straight outward.
            float angle = a0 + 3.1415927f + 0.5235988f;
            K::fire(b, p, x, y, angle);
            angle = angle - 1.0471976f;
            K::fire(b, p, x, y, angle);
            // These two fly at least 300 frames, along angles that open by d. Their largest stop
            // age, 396, stays below the restart age of 600 in steer, so they do come to rest
            // first.
            p.state = s0 + 300;
            K::fire(b, p, x, y, (float)((double)(a0 + 0.3926991f) + d));
            p.state = (t - 120) / 4 + 300;
            K::fire(b, p, x, y, (float)((double)(a0 - 0.3926991f) - d));
            return;
        }
        case Kind::B: {
            if (t < 120 || t >= 500) return;
            bool even = n % 2 == 0;
            if (even && c % 2 == 0) {
                // The + 1 keeps the state above 0 for the last shots (t = 495 gives 0 + 1). steer
                // takes the sign as the group, and a bullet with state 0 would not be stopped.
                K::fire(b, barrier(colour(), (500 - t) / 10 + 1, 3, true), x, y, a0);
                K::sound(SeId::EnemyShot);
            }
            if (!even && c % k.b.oddWindow < k.b.oddLength && c % 4 == 0) {
                // A negative state marks the group that waits for the sub-phase clock. The stop
                // age is 1 - state: 147 for a shot at t = 120, 21 at t = 499.
                K::fire(b, barrier(colour(), -20 - (500 - t) / 3, 3, true), x, y, a0);
                K::sound(SeId::EnemyShot);
            }
            if (c % 2 == 0) {
                // State 0 matches neither group in steer, so these two keep speed 1. They leave
                // 120 degrees to either side of the inward aim.
                BulletPrm p = barrier(colour(), 0, 1, false);
                float angle = a0 + 4.1887903f;
                K::fire(b, p, x, y, angle);
                K::sound(SeId::EnemyShot);
                angle = angle - 2.0943952f;
                K::fire(b, p, x, y, angle);
            }
            return;
        }
        case Kind::C: {
            // Lets through three counts in a row, 0 to 2, of each cycle of k.c.every.
            if (t < 120 || t >= 500 || c % k.c.every > 2) return;
            // Laid at speed 0, with the distance to the centre as state. steer adds 600 to it, so
            // the wall sets off from the inside out: a bullet 200 away starts at t = 800.
            BulletPrm p = barrier(colour(), (int)getDistance(x, y, CENTRE_X, CENTRE_Y), 0, true);
            float angle = a0 + 1.2566371f;
            for (int i = 0; i < 5; i++) {
                if (i > 0) angle += 1.2566371f;
                // Five steps of 72 degrees bring the last shot back to the inward aim. Its fixed
                // state restarts it at a set time instead: t = 940 on Normal, 920 on Hard.
                if (i == 4) p.state = k.c.fifthState;
                K::fire(b, p, x, y, angle);
                if (i == 0) K::sound(SeId::EnemyShot);
            }
            return;
        }
        case Kind::D: {
            if (t < 120 || t >= 500 || c % k.d.every != 0 || c % 30 >= k.d.window) return;
            float a = (float)((double)a0 + (t - 120) * 0.001);
            // The stop age is state + 20. The latest shots have state 189 and stop near t = 708,
            // just ahead of the common restart at 720.
            BulletPrm p = barrier(colour(), (t - 120) / 2, 3, true);
            K::fire(b, p, x, y, a);
            K::sound(SeId::EnemyShot);
            p.persistent = 0;
            float angle = a + 0.5235988f;
            K::fire(b, p, x, y, angle);
            angle = angle - 1.0471976f;
            K::fire(b, p, x, y, angle);
            return;
        }
        case Kind::E: {
            if (t < 120 || t >= 435) return;
            // The tables below have four entries indexed by n, so the number is checked before
            // they are read.
            if (n < 0 || n > 3)
                reportFatalError("弾幕結界にて異常なエラー", k.patternOperation, k.launcherLine);
            // Stop ages of the inward shots. At speed 3 they carry about 555, 531, 507 and 483
            // units, which is past the centre from an orbit of 450, so each circle closes its own
            // small ring there.
            static const int single[4] = {185, 177, 169, 161};
            static const int lineEvery[4] = {3, 5, 5, 5};
            static const int lineStop[4] = {0, 22, 44, 66};
            static const int backStop[4] = {0, 10, 30, 50};
            int u = t - 120;
            int col = colour();
            if (u % k.e.singleEvery[n] == 0) K::fire(b, barrier(col, single[n], 3, true), x, y, a0);
            if (u % lineEvery[n] == 0) {
                float angle = a0 + k.e.lineTurn[n];
                BulletPrm p = barrier(col, 0, 3, true);
                // Stop ages 7 frames apart leave the three bullets 21 units apart on one line;
                // circle 2 uses 44, 51 and 58.
                for (int i = 0; i < 3; i++) {
                    p.state = lineStop[n] + 7 * i;
                    K::fire(b, p, x, y, angle);
                }
                K::sound(SeId::EnemyShot);
                // Circle 0 lays no row on the opposite side, so its entry in backStop is not used.
                if (n >= 1) {
                    angle = angle + 3.1415927f;
                    p.persistent = 0;
                    for (int i = 0; i < 3; i++) {
                        p.state = backStop[n] + 7 * i;
                        K::fire(b, p, x, y, angle);
                    }
                }
            }
            return;
        }
        case Kind::F: {
            if (t < 120 || t >= 500) return;
            int u = t - 120;
            if (u % k.f.every != 0 || u % 100 >= k.f.window) return;
            // Grows from 0 to almost pi/3 over the 380 firing frames. With the pi/6 taken off
            // below, the aim swings from 30 degrees on one side of the centre to 30 degrees on the
            // other.
            float turn = (float)u * 3.1415927f / 3.0f / 380.0f;
            float a = (float)((double)a0 + (double)turn - (double)0.5235988f);
            BulletPrm p = barrier(colour(), u / 2, 3, true);
            K::fire(b, p, x, y, a);
            K::sound(SeId::EnemyShot);
            p.persistent = 0;
            float angle = a;
            for (int j = 0; j < 3; j++) {
                // The step grows with j, so the offsets from a add up to 0, 90 and 270 degrees:
                // one along the persistent shot and one square to it on each side.
                angle += (float)j * 1.5707964f;
                K::fire(b, p, x, y, angle);
            }
            return;
        }
        case Kind::G: {
            if (t < 120 || t >= 520) return;
            int u = t - 120;
            bool even = n % 2 == 0;
            if (c % 3 == 0) {
                bool second = even ? n % 4 == 0 : n % 4 == 1;
                // Adding 10000 flags the half that restarts 270 frames later. The stop part u / 2
                // is at most 199, so steer can split the two again with % 10000.
                BulletPrm p = barrier(even ? 0 : 2, u / 2 + (second ? 10000 : 0), 3, true);
                float angle = even ? (float)((double)a0 - u * 0.001) : (float)((double)a0 + u * 0.001);
                K::fire(b, p, x, y, angle);
                K::sound(SeId::EnemyShot);
            }
            double e = u * k.g.spread / 400.0;
            float plus = (float)((double)a0 + k.g.offset + e);
            float minus = (float)((double)a0 - k.g.offset - e);
            // Odd circles use counts 0 to 11 of every 30 and even circles 15 to 26, so the side
            // shots of the two sets take turns.
            if (!even && c % 30 < 12 && c % 3 == 0) {
                BulletPrm p = barrier(5, u / 2, 2, true);
                K::fire(b, p, x, y, minus);
                K::sound(SeId::EnemyShot);
                p.state += 10000;
                K::fire(b, p, x, y, plus);
            }
            if (even && c % 30 >= 15 && c % 30 < 27 && c % 3 == 0) {
                BulletPrm p = barrier(1, u / 2, 2, true);
                K::fire(b, p, x, y, plus);
                K::sound(SeId::EnemyShot);
                p.state += 10000;
                K::fire(b, p, x, y, minus);
            }
            return;
        }
        default: {  // H
            if (t < 120 || t >= 500) return;
            // The first barrier stops at age 1, near the orbit, and the last at age 95, about 350
            // units further in, which winds the wall into a spiral.
            BulletPrm p = barrier(colour(), (t - 120) / 4, 3.7f, true);
            K::fire(b, p, x, y, a0);
            K::sound(SeId::EnemyShot);
            // persistent is also the mark steer tests for this kind: the free shots carry the same
            // state and would be stopped too if it stayed set.
            p.persistent = 0;
            p.speed = 5;
            float angle = a0 + 3.1415927f;
            K::fire(b, p, x, y, angle);
            angle = angle + 0.5235988f;
            K::fire(b, p, x, y, angle);
            angle = angle + 1.0471976f;
            K::fire(b, p, x, y, angle);
            return;
        }
    }
}

// The steering rule of each kind at sub-phase frame t, over every bullet in the list.
void steer(BarrageBoss& b, const Chapter5LastSpell::Row055& k, Kind kind, int t) {
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        const int age = p.count, s = p.state;
        switch (kind) {
            case Kind::A:
                // The stop tests compare with ==, so they act on a single frame. With >= they
                // would cancel the restart again on each later frame.
                if (age == s + 1) p.speed = 0;
                // Counted in bullet age, so the barriers set off in the order in which they were
                // laid.
                if (age >= 600) K::addDouble(p.speed, 0.05);
                break;
            case Kind::B:
                if (s > 0) {
                    if (age == s + 1) p.speed = 0;
                    if (age >= 400) K::addDouble(p.speed, 0.11);
                } else if (s < 0) {
                    if (age == 1 - s) p.speed = 0;
                    // Counted in t, so the whole odd group sets off together.
                    if (t >= 1000) K::addDouble(p.speed, k.b.lateRestart);
                }
                break;
            case Kind::C:
                if (t >= s + 600) K::addDouble(p.speed, k.c.restart);
                break;
            case Kind::D:
                if (age == s + 20) p.speed = 0;
                // The gain lasts 150 frames and the speed is then held: 150 * 0.03 = 4.5 on
                // Normal, 7.5 on Hard.
                if (t >= 720 && t <= 869) K::addDouble(p.speed, k.d.restart);
                break;
            case Kind::E: {
                if (age == s) p.speed = 0;
                int delay = 0;
                // Colour stands for the circle number here, in the order given by selectColor, so
                // circles 0 to 3 set off at t = 700, 840, 980 and 1120. A bullet of another colour
                // in the list is fatal.
                switch (p.color) {
                    case 0:
                        delay = 0;
                        break;
                    case 2:
                        delay = 140;
                        break;
                    case 5:
                        delay = 280;
                        break;
                    case 1:
                        delay = 420;
                        break;
                    default:
                        reportFatalError("弾幕結界にて異常なエラー2", k.patternOperation, k.colourLine);
                }
                if (t >= 700 + delay) {
                    K::addDouble(p.speed, 0.04);
                    if (p.speed >= 3.0f) K::addDouble(p.speed, 0.03);
                }
                break;
            }
            case Kind::F:
                // Later shots stop sooner, state 0 at age 210 and state 189 at age 21. They come
                // to rest between about t = 330 and 520, ahead of the restart at 700.
                if (age == 210 - s) p.speed = 0;
                // 300 frames at 0.01 bring Normal and Hard to speed 3, which they keep because
                // late is 0. Easy reaches 2.1 and then gains 0.02 a frame.
                if (t >= 700 && t < k.f.earlyEnd) K::addDouble(p.speed, k.f.early);
                if (t >= k.f.earlyEnd && k.f.late != 0) K::addDouble(p.speed, k.f.late);
                break;
            case Kind::G: {
                p.persistent = 1;
                int w = s % 10000;
                bool h = s >= 10000;
                if (age == w + 1) p.speed = 0;
                int restart = -1;
                switch (p.color) {
                    case 0:
                        restart = h ? 1040 : 770;
                        break;
                    case 2:
                        restart = h ? 1170 : 900;
                        break;
                    case 5:
                        // A larger w restarts earlier, so the side walls set off from the last
                        // laid to the first: w = 0 at t = 840, w = 100 at 740, or 1010 if flagged.
                        restart = 840 - w + (h ? 270 : 0);
                        break;
                    case 1:
                        restart = 970 - w + (h ? 270 : 0);
                        break;
                    default:
                        break;
                }
                if (p.color == 0 || p.color == 2 || p.color == 5 || p.color == 1) {
                    if (t >= restart) K::addDouble(p.speed, k.g.restart);
                }
                break;
            }
            default:  // H
                if (!p.persistent) break;
                if (age == s + 1) p.speed = 0;
                // A single push on one frame. From 731 the speed loses 1 percent a frame and
                // halves in about 69 frames, so the spiral drifts and settles.
                if (t == 720) K::addDouble(p.speed, 0.85);
                if (t >= 731) p.speed = (float)((double)p.speed * 0.99);
                break;
        }
    }
}
}  // namespace

// clang-format off
const Chapter5LastSpell::Row055 Chapter5LastSpell::rows055[3] = {
    {5, {{A, 1450}, {B, 1200}, {E, 1320}, {F, 1250}, {H, 1200}, {H, 0}, {H, 0}}, 6300,
     {0.019, 50, 15, 0.05}, {0, 0, 0}, {0, 0, 0},
     {{15, 15, 21, 35}, {0.34906587f, -0.31415927f, 0.2617994f, -0.15707964f}},
     {4, 70, 0.007, 1000, 0.02}, {0, 0, 0},
     "getBulletColorFor55", 981, "BarrageEasy::Barrage055", 1375, 1394},
    {7, {{B, 1200}, {C, 1220}, {D, 1100}, {E, 1320}, {F, 1200}, {G, 1600}, {H, 1200}}, 8750,
     {0.023, 40, 15, 0.08}, {18, 340, 0.03}, {4, 13, 0.03},
     {{15, 21, 15, 21}, {0.31415927f, -0.28559935f, 0.20943952f, -0.06283186f}},
     {3, 80, 0.01, 1000, 0}, {0.942477822303772, 0.10471975803375244, 0.02},
     "getBulletColor", 1021, "BarrageNormal::Barrage055", 1561, 1580},
    {7, {{B, 1200}, {C, 1120}, {D, 1000}, {E, 1320}, {F, 1200}, {G, 1400}, {H, 1200}}, 8450,
     {0.03, 30, 20, 0.08}, {13, 320, 0.05}, {3, 16, 0.05},
     {{7, 9, 15, 15}, {0.31415927f, -0.24166098f, 0.18479957f, -0.044879895f}},
     {2, 90, 0.01, 1000, 0}, {1.0053096771240233, 0.04188790321350098, 0.07},
     "getBulletColor", 1022, "BarrageHard::Barrage055", 1753, 1780},
};
// clang-format on

int Chapter5LastSpell::selectColor(int number, const char* operation, int line) {
    // Kind E's rule in steer turns these colours back into circle numbers, so a change of order
    // here must be made there too.
    switch (number) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 5;
        case 3:
            return 1;
        default:
            reportFatalError("不正なnum(getBulletColor)", operation, line);
    }
}

int Chapter5LastSpell::phaseStart(const Row055& k, int i) {
    int start = 0;
    for (int j = 0; j < i && j < k.phases; j++) start += k.table[j].length;
    return start;
}

int Chapter5LastSpell::phaseAt(const Row055& k, int c, int* t) {
    int start = 0;
    for (int i = 0; i < k.phases; i++) {
        // The range is half open: on Normal c = 1200 is row 1 with t = 0. Rows beyond k.phases are
        // fillers and are not looked at.
        if (c >= start && c < start + k.table[i].length) {
            *t = c - start;
            return i;
        }
        start += k.table[i].length;
    }
    return -1;
}

int Chapter5LastSpell::jumpForward(const Row055& k, int c) {
    // i == k.phases is included, so from the last sub-phase the jump goes to the table's end,
    // where no pattern runs.
    for (int i = 1; i <= k.phases; i++) {
        int boundary = phaseStart(k, i);
        if (boundary > c) return boundary;
    }
    return -1;
}

int Chapter5LastSpell::jumpBack(const Row055& k, int c) {
    int to = -1;
    for (int i = 0; i < k.phases; i++) {
        // The strict < matters on a boundary: on Normal c = 2421 goes back to 1200, but c = 2420,
        // the first frame of D, goes to 0.
        if (phaseStart(k, i + 1) < c) to = phaseStart(k, i);
    }
    return to;
}

void Chapter5LastSpell::place(const Row055& k, Kind kind, int n, int t, float bossX, float bossY, float* x,
                              float* y) {
    if (kind == Kind::C) {
        // The rate times the 380 firing frames is 2.5 pi, the same as the offset between
        // neighbouring circles. Each circle so ends its stretch of the curve where the next one
        // began, and together the four draw it without a gap.
        double base = (t - 120) * 0.02066837329613535;
        double theta = (double)((float)n * 6.2831855f) * 1.25 + base;
        double cx, cy;
        hypotrochoid(&cx, &cy, 400.0, 181.81818181818184, 109.0909090909091, theta);
        double m;
        if (t < 120) {
            m = GetBeje(1, 0, t / 120.0);
        } else if (t < 500) {
            m = 1;
        } else {
            // With the easing at 1 the factor is -7, so the circles pass through the centre and
            // leave on the far side.
            m = 1 - GetBeje(1, 2, (t - 500) / 200.0) * 8.0;
        }
        *x = (float)(cx * m + 448.0);
        *y = (float)(cy * m + 480.0);
        return;
    }
    Orbit o = orbitOf(k, kind, n);
    double theta = o.turn * t - (double)((float)n * o.q) + o.p;
    double r;
    if (t < 120) {
        r = o.r0 * GetBeje(1, 0, t / 120.0);
    } else if (t < o.ts) {
        r = o.r0;
    } else {
        r = o.r0 - o.dive * GetBeje(1, 2, (t - o.ts) / o.len);
    }
    *x = (float)(std::cos(theta) * r + (double)bossX);
    *y = (float)(std::sin(theta) * r + (double)bossY);
}

// The boss glides to the centre; sub-phases follow one another by the table until the time runs out. In
// debug mode L jumps to the next sub-phase and K back to the previous one.
void Chapter5LastSpell::barrage055(BarrageBoss& b, const Row055& k) {
    if (b.frameCount == 0) {
        b.boss->moveTo(CENTRE_X, CENTRE_Y, 50);
        b.boss->time.set(k.timeLimit);
        b.boss->timeLimit = k.timeLimit;
    }
    if (DebugMode::getInstance().enabled) {
        const Keyboard& keys = Keyboard::getInstance();
        for (int key : {KEY_NEXT, KEY_BACK}) {
            if (keys.getPressingCount(key) != 1) continue;
            int to = key == KEY_NEXT ? jumpForward(k, b.frameCount) : jumpBack(k, b.frameCount);
            if (to < 0) continue;
            // Both lists belong to the sub-phase being left. A jump lands on a boundary, so the t
            // == 0 block below can build the new circles in this same call.
            K::deleteAllBullets(b);
            K::deleteAllLaunchers(b);
            b.frameCount = to;
        }
    }
    int t = 0;
    int i = phaseAt(k, b.frameCount, &t);
    // The tables add up to 6420, 8840 and 8440 frames against time limits of 6300, 8750 and 8450.
    // Past the table's end nothing is fired or steered.
    if (i < 0) return;
    Kind kind = k.table[i].kind;
    if (t == 0) {
        // Bullets on screen survive into A and C, where steer applies the new kind's rule to their
        // old state; the other kinds start from an empty list.
        if (kind != Kind::A && kind != Kind::C) K::deleteAllBullets(b);
        int circles = kind == Kind::G ? 8 : 4;
        for (int n = 0; n < circles; n++) {
            auto* l = new Launcher(b.boss->x, b.boss->y, b.launcherImages[(n + 1) % 4]);
            b.launchers.push_back(l);
            l->tag = n;
        }
        K::sound(SeId::EnemyShot);
    }
    // Done ahead of the loop, so no circle is placed or fires from here on. The rest of the
    // sub-phase is left to steer, which still has barriers to release.
    if (t == 700) K::deleteAllLaunchers(b);
    for (size_t j = 0; j < b.launchers.size(); j++) {
        Launcher* l = K::launcherAt(b, j);
        if (l == nullptr) break;
        place(k, kind, l->tag, t, b.boss->x, b.boss->y, &l->x, &l->y);
        fireFrom(b, k, kind, *l, t);
    }
    steer(b, k, kind, t);
}
