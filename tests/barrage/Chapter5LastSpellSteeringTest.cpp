// The last spell card (slot 55), kind by kind: every bullet a sub-phase fires is checked as fired (state,
// speed, persistence, angle from its launcher's aim at the centre point, sound), and sampled bullets of
// every firing rule are followed frame by frame through the sub-phase: speed, angle, age and state after
// each frame against the stop and restart rules of their kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/Chapter5LastSpell.h"
#include "barrage/Chapter5Rig.h"

namespace chapter5_last_spell_steering_test {

namespace {
using Kind = Chapter5LastSpell::Kind;

struct Case {
    int level;
    Kind kind;
    int start, length;  // the sub-phase's first counter and its length, from the timeline
};

// Every sub-phase of the timeline on every level.
const Case cases[] = {
    {0, Kind::A, 0, 1450},    {0, Kind::B, 1450, 1200}, {0, Kind::E, 2650, 1320}, {0, Kind::F, 3970, 1250},
    {0, Kind::H, 5220, 1200}, {1, Kind::B, 0, 1200},    {1, Kind::C, 1200, 1220}, {1, Kind::D, 2420, 1100},
    {1, Kind::E, 3520, 1320}, {1, Kind::F, 4840, 1200}, {1, Kind::G, 6040, 1600}, {1, Kind::H, 7640, 1200},
    {2, Kind::B, 0, 1200},    {2, Kind::C, 1200, 1120}, {2, Kind::D, 2320, 1000}, {2, Kind::E, 3320, 1320},
    {2, Kind::F, 4640, 1200}, {2, Kind::G, 5840, 1400}, {2, Kind::H, 7240, 1200},
};

// The colour cell of each launcher number.
const int colourOf[4] = {0, 2, 5, 1};
double add(float v, double d) { return (float)((double)v + d); }

// One frame of a kind's steering on a bullet at sub-phase frame t (its age as the pattern sees it).
float steered(const Case& c, const BulletPrm& p, int age, int t, float v) {
    const int s = p.state, L = c.level;
    switch (c.kind) {
        case Kind::A:
            if (age == s + 1) v = 0;
            if (age >= 600) v = (float)add(v, 0.05);
            return v;
        case Kind::B: {
            const double late[3] = {0.05, 0.08, 0.08};
            if (s > 0) {
                if (age == s + 1) v = 0;
                if (age >= 400) v = (float)add(v, 0.11);
            } else if (s < 0) {
                if (age == 1 - s) v = 0;
                if (t >= 1000) v = (float)add(v, late[L]);
            }
            return v;
        }
        case Kind::C: {
            const double restart[3] = {0, 0.03, 0.05};
            if (t >= s + 600) v = (float)add(v, restart[L]);
            return v;
        }
        case Kind::D: {
            const double restart[3] = {0, 0.03, 0.05};
            if (age == s + 20) v = 0;
            if (t >= 720 && t <= 869) v = (float)add(v, restart[L]);
            return v;
        }
        case Kind::E: {
            const int delay[8] = {0, 420, 140, -1, -1, 280, -1, -1};
            if (age == s) v = 0;
            if (t >= 700 + delay[p.color]) {
                v = (float)add(v, 0.04);
                if (v >= 3.0f) v = (float)add(v, 0.03);
            }
            return v;
        }
        case Kind::F:
            if (age == 210 - s) v = 0;
            if (L == 0) {
                if (t >= 700 && t < 1000) v = (float)add(v, 0.007);
                if (t >= 1000) v = (float)add(v, 0.02);
            } else if (t >= 700 && t <= 999) {
                v = (float)add(v, 0.01);
            }
            return v;
        case Kind::G: {
            const double restart[3] = {0, 0.02, 0.07};
            int w = s % 10000;
            bool h = s >= 10000;
            if (age == w + 1) v = 0;
            int T = 1 << 30;
            if (p.color == 0) T = h ? 1040 : 770;
            if (p.color == 2) T = h ? 1170 : 900;
            if (p.color == 5) T = 840 - w + (h ? 270 : 0);
            if (p.color == 1) T = 970 - w + (h ? 270 : 0);
            if (t >= T) v = (float)add(v, restart[L]);
            return v;
        }
        default:  // H: the waiting (persistent) bullets only
            if (!p.persistent) return v;
            if (age == s + 1) v = 0;
            if (t == 720) v = (float)add(v, 0.85);
            if (t >= 731) v = (float)((double)v * 0.99);
            return v;
    }
}

// The expected bullets of one launcher's firing at sub-phase frame t: state, speed, persistence and the
// angle's offset from the aim a0 (or, with `exact`, the angle itself from a0).
struct Shot {
    int state;
    float speed;
    bool persistent;
    int colour;
    float angle;
    bool loud = true;  // the rule requests EnemyShot
};

// The bullets a launcher of number k with counter c fires at t, as the firing rules give them.
std::vector<Shot> expectedShots(const Case& cs, int k, int c, int t, float a0) {
    std::vector<Shot> out;
    const int L = cs.level;
    const int col = k < 4 ? colourOf[k] : -1;
    switch (cs.kind) {
        case Kind::A: {
            if (t < 120 || t >= 500 || c % 3 != 0) break;
            int s0 = (500 - t) / 4;
            double d = (t - 120) / 200.0 * 1.0471975803375244;
            float back = a0 + 3.1415927f + 0.5235988f;
            out.push_back({s0, 3, true, col, a0});
            out.push_back({s0 + 10, 1.5f, false, col, back});
            out.push_back({s0 + 10, 1.5f, false, col, back - 1.0471976f});
            out.push_back({s0 + 300, 1.5f, false, col, (float)((double)(a0 + 0.3926991f) + d)});
            out.push_back({(t - 120) / 4 + 300, 1.5f, false, col, (float)((double)(a0 - 0.3926991f) - d)});
            break;
        }
        case Kind::B: {
            if (t < 120 || t >= 500) break;
            const int W[3] = {50, 40, 30}, K[3] = {15, 15, 20};
            if (k % 2 == 0 && c % 2 == 0) out.push_back({(500 - t) / 10 + 1, 3, true, col, a0});
            if (k % 2 == 1 && c % W[L] < K[L] && c % 4 == 0)
                out.push_back({-20 - (500 - t) / 3, 3, true, col, a0});
            if (c % 2 == 0) {
                float a = a0 + 4.1887903f;
                out.push_back({0, 1, false, col, a});
                out.push_back({0, 1, false, col, a - 2.0943952f});
            }
            break;
        }
        case Kind::D: {
            const int m[3] = {0, 4, 3}, K[3] = {0, 13, 16};
            if (t < 120 || t >= 500 || c % m[L] != 0 || c % 30 >= K[L]) break;
            float a = (float)((double)a0 + (t - 120) * 0.001);
            out.push_back({(t - 120) / 2, 3, true, col, a});
            out.push_back({(t - 120) / 2, 3, false, col, a + 0.5235988f});
            out.push_back({(t - 120) / 2, 3, false, col, a + 0.5235988f - 1.0471976f});
            break;
        }
        case Kind::E: {
            if (t < 120 || t >= 435) break;
            const int S1[4] = {185, 177, 169, 161};
            const int P1[3][4] = {{15, 15, 21, 35}, {15, 21, 15, 21}, {7, 9, 15, 15}};
            const int P2[4] = {3, 5, 5, 5};
            const float O[3][4] = {{0.34906587f, -0.31415927f, 0.2617994f, -0.15707964f},
                                   {0.31415927f, -0.28559935f, 0.20943952f, -0.06283186f},
                                   {0.31415927f, -0.24166098f, 0.18479957f, -0.044879895f}};
            const int Ls[4] = {0, 22, 44, 66}, R[4] = {0, 10, 30, 50};
            int u = t - 120;
            if (u % P1[L][k] == 0) out.push_back({S1[k], 3, true, col, a0, false});  // no sound
            if (u % P2[k] == 0) {
                float a = a0 + O[L][k];
                for (int i = 0; i < 3; i++) out.push_back({Ls[k] + 7 * i, 3, true, col, a});
                if (k >= 1)
                    for (int i = 0; i < 3; i++) out.push_back({R[k] + 7 * i, 3, false, col, a + 3.1415927f});
            }
            break;
        }
        case Kind::F: {
            const int m[3] = {4, 3, 2}, K[3] = {70, 80, 90};
            if (t < 120 || t >= 500) break;
            int u = t - 120;
            if (u % m[L] != 0 || u % 100 >= K[L]) break;
            float turn = (float)u * 3.1415927f / 3.0f / 380.0f;
            float a = (float)((double)a0 + (double)turn - (double)0.5235988f);
            out.push_back({u / 2, 3, true, col, a});
            out.push_back({u / 2, 3, false, col, a});
            out.push_back({u / 2, 3, false, col, a + 1.5707964f});
            out.push_back({u / 2, 3, false, col, a + 1.5707964f + 2 * 1.5707964f});
            break;
        }
        case Kind::G: {
            if (t < 120 || t >= 520) break;
            const double F[3] = {0, 0.942477822303772, 1.0053096771240233};
            const double O[3] = {0, 0.10471975803375244, 0.04188790321350098};
            int u = t - 120;
            bool even = k % 2 == 0;
            if (c % 3 == 0) {
                bool key = even ? k % 4 == 0 : k % 4 == 1;
                float a = even ? (float)((double)a0 - u * 0.001) : (float)((double)a0 + u * 0.001);
                out.push_back({u / 2 + (key ? 10000 : 0), 3, true, even ? 0 : 2, a});
            }
            double e = u * F[L] / 400.0;
            float plus = (float)((double)a0 + O[L] + e), minus = (float)((double)a0 - O[L] - e);
            if (!even && c % 30 < 12 && c % 3 == 0) {
                out.push_back({u / 2, 2, true, 5, minus});
                out.push_back({u / 2 + 10000, 2, true, 5, plus});
            }
            if (even && c % 30 >= 15 && c % 30 < 27 && c % 3 == 0) {
                out.push_back({u / 2, 2, true, 1, plus});
                out.push_back({u / 2 + 10000, 2, true, 1, minus});
            }
            break;
        }
        default: {  // H
            if (t < 120 || t >= 500) break;
            float back = a0 + 3.1415927f;
            out.push_back({(t - 120) / 4, 3.7f, true, col, a0});
            out.push_back({(t - 120) / 4, 5, false, col, back});
            out.push_back({(t - 120) / 4, 5, false, col, back + 0.5235988f});
            out.push_back({(t - 120) / 4, 5, false, col, back + 0.5235988f + 1.0471976f});
            break;
        }
    }
    return out;
}

struct Followed {
    Bullet* bullet;
    BulletPrm fired;
    int firedAt;
    float speed;  // the model's speed after the last frame
};

std::string caseName(const testing::TestParamInfo<Case>& info) {
    const char* kinds = "ABCDEFGH";
    return std::string(levelName(info.param.level)) + "Kind" + kinds[info.param.kind];
}

class LastSpellKind : public testing::TestWithParam<Case> {};
}  // namespace

TEST_P(LastSpellKind, FiringAndSteeringFrameByFrame) {
    const Case& cs = GetParam();
    Ch5Run run(cs.level, 55, 20261217, false);
    run.rig.moveBoss = false;
    run.barrage().frameCount = cs.start;
    run.rig.boss.x = 448;
    run.rig.boss.y = 480;
    const int circles = cs.kind == Kind::G ? 8 : 4;
    std::vector<Followed> followed;
    std::map<int, int> perRule;  // samples taken per (launcher colour, volley index)
    int volleys = 0, fired = 0;
    for (int t = 0; t < cs.length; t++) {
        PatternFrame f = run.step();
        ASSERT_EQ(f.frame, cs.start + t);
        // The kind's firing: the launchers still out, in order, each by its own rule. Kind C's curve is
        // checked elsewhere; here its bullets are only followed.
        std::vector<Launcher*>& ls = run.barrage().launchers;
        if (t == 0) {
            ASSERT_EQ((int)ls.size(), circles);
            EXPECT_TRUE(run.requested(SeId::EnemyShot));
        }
        const std::vector<BulletPrm>& v = run.volley();
        if (cs.kind != Kind::C && t < 700) {
            std::vector<Shot> want;
            for (Launcher* l : ls) {
                // The launcher's counter as the rule read it; its position is where it fired from.
                int c = l->count - 1;
                float a0 = getAngle(l->x, l->y, 448, 480);
                for (const Shot& s : expectedShots(cs, l->tag, c, t, a0)) want.push_back(s);
            }
            ASSERT_EQ(v.size(), want.size()) << "t " << t;
            for (size_t i = 0; i < v.size(); i++) {
                EXPECT_EQ(v[i].state, want[i].state) << "t " << t << " bullet " << i;
                // As the call left it: its own frame's steering (age 0) has run.
                BulletPrm asFired = v[i];
                asFired.state = want[i].state;
                asFired.color = want[i].colour >= 0 ? want[i].colour : v[i].color;
                asFired.persistent = want[i].persistent;
                EXPECT_EQ(v[i].speed, steered(cs, asFired, 0, t, want[i].speed))
                    << "t " << t << " bullet " << i;
                EXPECT_EQ(v[i].persistent != 0, want[i].persistent) << "t " << t << " bullet " << i;
                EXPECT_EQ(v[i].angle, want[i].angle) << "t " << t << " bullet " << i;
                if (want[i].colour >= 0) {
                    EXPECT_EQ(v[i].color, want[i].colour) << "t " << t << " bullet " << i;
                }
                EXPECT_EQ(v[i].additive, 0);
            }
            bool loud = false;
            for (const Shot& s : want) loud = loud || s.loud;
            if (t > 0) {
                EXPECT_EQ(run.requested(SeId::EnemyShot), loud) << "t " << t;
            }
            if (!want.empty()) volleys++;
            fired += (int)v.size();
        }
        // Follow the first bullets of each rule (launcher colour and index in its volley) and a few later.
        for (size_t i = 0; i < v.size() && t < 700; i++) {
            int key = v[i].color * 100 + (int)(i % 16);
            int& n = perRule[key];
            bool take = n == 0 || (n < 3 && t % 97 == 0);
            if (!take) continue;
            n++;
            followed.push_back({run.record->fired[i], v[i], t, v[i].speed});
        }
        // Every followed bullet after this frame's steering and move.
        std::set<const Bullet*> listed;
        for (const Followed& b : followed) {
            if (b.bullet != nullptr && !b.fired.persistent) {
                for (Bullet* x : run.barrage().bullets) listed.insert(x);
                break;
            }
        }
        for (Followed& b : followed) {
            if (b.bullet == nullptr) continue;
            int age = t - b.firedAt;
            // A bullet that may leave the field is followed while it is in the list; a freed place taken
            // by a newer bullet shows by its age.
            if (!b.fired.persistent && cs.kind != Kind::G &&
                (listed.count(b.bullet) == 0 || b.bullet->prm.count != age + 1)) {
                b.bullet = nullptr;
                continue;
            }
            if (age > 0) b.speed = steered(cs, b.fired, age, t, b.speed);  // age 0: as recorded
            const BulletPrm& p = b.bullet->prm;
            SCOPED_TRACE("fired at t " + std::to_string(b.firedAt) + " colour " +
                         std::to_string(b.fired.color) + " state " + std::to_string(b.fired.state));
            ASSERT_EQ(p.count, age + 1) << "t " << t;
            ASSERT_EQ(p.state, b.fired.state) << "t " << t;
            ASSERT_EQ(p.angle, b.fired.angle) << "t " << t;
            ASSERT_NEAR(p.speed, b.speed, 1e-5f) << "t " << t;
            if (cs.kind == Kind::G) {
                ASSERT_EQ(p.persistent, 1) << "t " << t;
            }
        }
    }
    if (cs.kind != Kind::C) {
        EXPECT_GT(volleys, 30);
        EXPECT_GT(fired, 200);
    }
    EXPECT_GT(followed.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Chapter5LastSpell, LastSpellKind, testing::ValuesIn(cases), caseName);

}  // namespace chapter5_last_spell_steering_test
