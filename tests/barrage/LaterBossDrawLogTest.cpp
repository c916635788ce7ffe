// The draws of the chapter 4, chapter 5 and extra chapter boss patterns from the kit's seeded generator,
// frame by frame: the range asked of every draw, in order, against the draws each pattern's schedule
// gives. A boss movement is replayed from the drawn values (pairs of offsets until a target fits) and the
// target it gives must be where the boss is sent, so a movement drawn after a volley's base (or a volley
// drawn before the movement) fails even where the ranges match. The number of draws a frame owes is worked
// out from the rules: by schedule, by the ages of beams and stars, from where the bullets stood before the
// call (kicks, slowing), or by following pattern 68's sticks; never from what the call itself did.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Helpers.h"
#include "barrage/Pattern68Model.h"
#include "barrage/PatternRig.h"
#include "kit/random.h"
#include "play/BossMover.h"

namespace {
constexpr int P = 1000000;  // the range of randPlusMinus and randZeroTo

// What a script may read of the frame, all as it stood before the pattern ran: the counter, the boss, the
// player, the bullets, the launch circles and the pattern's timers.
struct Ctx {
    int c = 0, level = 0;
    float bossX = 0, bossY = 0, playerX = 0, playerY = 0;
    std::vector<BulletPrm> bullets;
    std::vector<std::pair<float, float>> launchers;
    std::vector<float> timersBefore;  // Barrage::work4[0..5] before the frame
};

// Squared distance in single precision, as the patterns compare it.
float dist2(float ax, float ay, float bx, float by) {
    float dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// The bullets of state `target` (and older than `minAge`, when given) that lie closer than sqrt(limit2) to
// at least one of `from`: each is kicked once, whichever comes first.
int kickedBy(const std::vector<BulletPrm>& bullets, const std::vector<std::pair<float, float>>& from,
             int target, int minAge, float limit2) {
    int n = 0;
    for (const BulletPrm& q : bullets) {
        if (q.state != target || q.count <= minAge) continue;
        for (const auto& b : from) {
            if (dist2(b.first, b.second, q.x, q.y) < limit2) {
                n++;
                break;
            }
        }
    }
    return n;
}
std::vector<std::pair<float, float>> positionsOfState(const std::vector<BulletPrm>& bullets, int state) {
    std::vector<std::pair<float, float>> out;
    for (const BulletPrm& b : bullets)
        if (b.state == state) out.push_back({b.x, b.y});
    return out;
}

// Walks one frame's log; a script takes the draws it expects, in order.
class Cursor {
  public:
    explicit Cursor(const std::vector<RandomDraw>& log) : log(log) {}
    int take(int max) {
        if (i >= log.size()) {
            fail("missing draw of " + std::to_string(max));
            return 0;
        }
        if (log[i].max != max)
            fail("draw " + std::to_string(i) + " asked " + std::to_string(log[i].max) + ", expected " +
                 std::to_string(max));
        return log[i++].value;
    }
    void times(int n, std::initializer_list<int> group) {
        for (int k = 0; k < n; k++)
            for (int m : group) take(m);
    }
    // Boss::moveRandom(d): offsets within +-(d + 20) until a target inside the movement area at least d
    // away comes up.
    void move(const Ctx& x, float d) {
        const float range = d + 20;
        for (int tries = 0; tries < 1000 && ok(); tries++) {
            float tx = x.bossX + ((float)take(P) / 500000.0f * range - range);
            float ty = x.bossY + ((float)take(P) / 500000.0f * range - range);
            if (143 <= tx && tx <= 753 && 80 <= ty && ty <= 260 &&
                getDistance(x.bossX, x.bossY, tx, ty) >= d) {
                target = {tx, ty};
                moved = true;
                return;
            }
        }
    }
    // Boss::moveRandomWide(d): one offset per try along the line y = 280.
    void moveWide(const Ctx& x, float d) {
        const float range = d + 20;
        for (int tries = 0; tries < 1000 && ok(); tries++) {
            float tx = x.bossX + ((float)take(P) / 500000.0f * range - range);
            if (213 <= tx && tx <= 683 && getDistance(x.bossX, x.bossY, tx, 280) >= d) {
                target = {tx, 280};
                moved = true;
                return;
            }
        }
    }
    bool ok() const { return error.empty(); }
    bool done() const { return i == log.size(); }
    void fail(const std::string& e) {
        if (error.empty()) error = e;
    }

    const std::vector<RandomDraw>& log;
    size_t i = 0;
    std::string error;
    bool moved = false;
    struct {
        float x, y;
    } target = {0, 0};
};

using Script = std::function<void(Cursor&, const Ctx&)>;

struct Log {
    int slot, level, frames;
    float hp;  // life in percent for the whole run
    Script script;
    std::function<void(PatternRig&)> prepare = nullptr;  // set-up of the rig before the first frame
};

std::string runLog(const Log& l) {
    PatternRig rig(l.level, l.slot, 20261217, false);
    rig.setHpPercent(l.hp);
    if (l.prepare) l.prepare(rig);
    SeedRandom(20261217, 0);
    std::vector<RandomDraw> log;
    for (int f = 0; f < l.frames; f++) {
        Ctx x;
        x.c = rig.barrage->frameCount;
        x.level = l.level;
        x.bossX = rig.boss.x;
        x.bossY = rig.boss.y;
        x.playerX = rig.player.x;
        x.playerY = rig.player.y;
        for (Bullet* b : rig.barrage->bullets) x.bullets.push_back(b->prm);
        for (Launcher* L : rig.barrage->launchers) x.launchers.push_back({L->x, L->y});
        for (int k = 0; k < 6; k++) x.timersBefore.push_back(rig.barrage->work4[k]);
        log.clear();
        SetRandomDrawLog(&log);
        rig.advance();
        SetRandomDrawLog(nullptr);
        rig.boss.lasers->update();
        if (rig.boss.time.frames > 0) rig.boss.time.frames -= 1;
        Cursor cur(log);
        l.script(cur, x);
        std::string at = "slot " + std::to_string(l.slot) + " " + levelName(l.level) + " frame " +
                         std::to_string(x.c) + ": ";
        if (!cur.ok()) return at + cur.error;
        if (!cur.done())
            return at + std::to_string(log.size() - cur.i) + " more draws, the next of " +
                   std::to_string(log[cur.i].max);
        if (cur.moved) {
            if (rig.boss.mover == nullptr) return at + "the boss was not sent";
            if (rig.boss.mover->targetX != cur.target.x || rig.boss.mover->targetY != cur.target.y)
                return at + "the boss was sent elsewhere than the replayed target";
        }
    }
    return "";
}

// Chapter 4 (slots 27 to 38).
std::vector<Log> chapter4Logs() {
    std::vector<Log> out;
    for (int L = 0; L < 3; L++) {
        const int R27[3] = {120, 50, 50};
        const float D27[3] = {50, 60, 60};
        out.push_back({27, L, 400, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % R27[L] == 0) k.move(x, D27[L]);
                       }});
        // Seeded stars of the beams: a direction each, and a colour on Easy and Normal. Five beams come at
        // count 0 and four at 200; a beam seeds at its ages 80 to 180 on its level's seeding ages.
        out.push_back({28, L, 400, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 240 == 0) k.move(x, 50);
                           int stars = 0;
                           for (auto [born, beams] : {std::pair<int, int>{0, 5}, {200, 4}}) {
                               int age = x.c - born;
                               bool seeds = L == 0 ? age % 5 == 0 : L == 1 ? age % 2 == 1 : age % 5 % 2 == 0;
                               if (age >= 80 && age <= 180 && seeds) stars += beams;
                           }
                           if (L < 2)
                               k.times(stars, {P, 7});
                           else
                               k.times(stars, {P});
                       }});
        out.push_back({29, L, 400, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 120 == 0) k.move(x, 50);
                       }});
        // The beams of the cycle (10, 17, 21) break into 30, 50, 70 stars each at t = 320; the wide
        // movement at 340.
        const int beams30[3] = {10, 17, 21}, stars30[3] = {30, 50, 70};
        out.push_back({30, L, 700, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 400 == 340) k.moveWide(x, 30);
                           if (x.c % 400 == 320) k.times(beams30[L] * stars30[L], {P, 7});
                       }});
        out.push_back({31, L, 400, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 120 == 0) k.move(x, 50);
                       }});
        // Below 60 % life: the second dim volley (Easy, Normal) and the big balls that kick the stars.
        const int P1[3] = {50, 50, 40}, F1[3] = {11, 15, 20}, P2[3] = {50, 40, 0}, Q2[3] = {25, 20, 0},
                  F2[3] = {2, 10, 0};
        out.push_back({32, L, 500, 50, [=](Cursor& k, const Ctx& x) {
                           if (x.c % P1[L] == 0) {
                               k.take(P);
                               k.times(F1[L], {7});
                           }
                           if (L < 2 && x.c % P2[L] == Q2[L]) {
                               k.take(P);
                               k.times(F2[L], {7});
                           }
                           // Kicks: the dim stars older than 50 within 54 of a big ball, the balls of
                           // this call (at the boss, below the life threshold) included.
                           const int H32[3] = {60, 60, 75}, P3[3] = {180, 180, 120};
                           auto balls = positionsOfState(x.bullets, 1);
                           if (50 < H32[L] && x.c % P3[L] == 0) balls.push_back({x.bossX, x.bossY});
                           k.times(kickedBy(x.bullets, balls, 0, 50, 2916.0f), {P});
                       }});
        out.push_back({33, L, 400, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 120 == 0) k.move(x, 60);
                       }});
        // The timer machine, from the timers as they stood (each first counts on or down), then the rice.
        struct Machine {
            int A, ra, onAt, B, rb, C;
        };
        const Machine first[3] = {
            {50, 15, 0, 10, 20, 50}, {35, 15, -50, 10, 15, 35}, {40, 15, 0, 15, 15, 35}};
        const Machine second[3] = {
            {30, 15, 0, 15, 15, 50}, {30, 15, 0, 20, 20, 46}, {20, 12, -35, 15, 15, 32}};
        const int Kn[3] = {4, 12, 12};
        for (float hp : {100.0f, 30.0f}) {
            out.push_back({34, L, 300, hp, [=](Cursor& k, const Ctx& x) {
                               const Machine& m = hp < 60 ? second[L] : first[L];
                               for (float v : x.timersBefore) {
                                   float t = v > 0 ? v + 1 : v - 1;
                                   if (t <= -m.A) k.take(m.ra);
                                   if (t > m.B) k.take(m.rb);
                               }
                               if (hp < 33 && x.c % 30 == 0) k.times(Kn[L], {P, P});
                           }});
        }
        const int S1[3] = {15, 11, 9}, S2[3] = {15, 11, 10};
        out.push_back({35, L, 480, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 100 == 0) k.move(x, 60);
                           int u = x.c % 240;
                           if ((u < 100 && x.c % S1[L] == 0) || (u >= 100 && u < 200 && x.c % S2[L] == 0))
                               k.take(P);
                       }});
        const int P36[3] = {90, 50, 50}, D36[3] = {8, 10, 12};
        out.push_back({36, L, 300, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 240 == 0) k.move(x, 50);
                           if (x.c % P36[L] == 0) k.times(D36[L], {P, P});
                       }});
        const int J37[3] = {20, 20, 22}, n37[3] = {1, 2, 2};
        out.push_back({37, L, 300, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 120 == 0) k.move(x, 50);
                           if (x.c % 240 < 120 && x.c % 8 == 0) {
                               k.take(P);
                               k.times(J37[L] * n37[L], {P});
                           }
                       }});
        // Rain for 400 frames of the cycle; at 640 the rainbow breaks into stars.
        out.push_back({38, L, 660, 100, [=](Cursor& k, const Ctx& x) {
                           int e = x.c % 1200;
                           bool rain = L == 0 ? e % 5 == 0 : L == 1 ? e % 2 == 0 : true;
                           if (e < 400 && rain) {
                               k.take(896);
                               k.take(P);
                               k.take(960);
                               k.take(P);
                           }
                           if (x.c != 640) return;
                           while (k.ok() && !k.done()) {
                               if (L == 0) {
                                   if (k.take(1) == 0) k.times(1, {P, P});
                               } else {
                                   k.times(1, {P, P});
                                   if (L == 2 && k.take(2) == 0) k.times(1, {P, P});
                               }
                           }
                       }});
    }
    return out;
}

// Chapter 5 (slots 39 to 55; slot 42's draws follow its circles' counters and are logged by its own test).
std::vector<Log> chapter5Logs() {
    std::vector<Log> out;
    for (int L = 0; L < 3; L++) {
        // Two sweeps a cycle, each redrawing its base on its first frame (a firing frame).
        const int C39[3] = {400, 300, 400}, B39[3] = {200, 150, 200};
        out.push_back({39, L, 700, 100, [=](Cursor& k, const Ctx& x) {
                           if (L < 2 && x.c % 200 == 0) k.move(x, 50);
                           int u = x.c % C39[L];
                           if (x.c % 2 == 0 && (u == 0 || u == B39[L])) k.take(P);
                       }});
        out.push_back({40, L, 200, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c >= 60 && x.c % 60 == 0) k.times(2, {P});
                       }});
        out.push_back({41, L, 700, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 200 == 0) k.move(x, 50);
                           int u = x.c % 400;
                           if (u == 0 || u == 200) k.take(P);
                       }});
        const int C43[3] = {400, 400, 300}, B43[3] = {200, 200, 150}, E43[3] = {6, 5, 5};
        out.push_back({43, L, 700, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 200 == 0) k.move(x, 50);
                           int u = x.c % C43[L];
                           if (x.c % E43[L] == 0 && (u == 0 || u == B43[L])) k.take(P);
                       }});
        const int C44[3] = {120, 120, 90};
        out.push_back({44, L, 400, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % C44[L] == 0) k.take(P);
                       }});
        out.push_back({45, L, 420, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 200 == 0) k.move(x, 50);
                           if (x.c % 30 == 0) k.take(P);
                       }});
        out.push_back({46, L, 300, 100, [](Cursor&, const Ctx&) {}});
        out.push_back({47, L, 420, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 200 == 0) k.move(x, 50);
                           if (x.c % 20 == 0) k.take(P);
                       }});
        // Per slowed bullet (a ring bullet within R of the player): its speed, its veer, the draw that
        // decides whether it stays.
        const int K48[3] = {6, 4, 3};
        const float R48[3] = {22500.0f, 14400.0f, 14400.0f};
        out.push_back({48, L, 200, 100, [=](Cursor& k, const Ctx& x) {
                           int slowed = 0;
                           for (const BulletPrm& b : x.bullets)
                               if (b.state == 0 && dist2(b.x, b.y, x.playerX, x.playerY) < R48[L]) slowed++;
                           k.times(slowed, {P, P, K48[L]});
                       }});
        out.push_back({49, L, 420, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 200 == 0) k.move(x, 50);
                           if (x.c == 0) k.take(P);
                       }});
        const int P50[3] = {50, 36, 30}, Q50[3] = {35, 24, 19};
        for (float hp : {100.0f, 30.0f}) {
            out.push_back({50, L, 260, hp, [=](Cursor& k, const Ctx& x) {
                               if (x.c % 120 == 119) k.move(x, 50);
                               if (x.c % (hp >= 50 ? P50[L] : Q50[L]) == 0) k.take(P);
                           }});
        }
        for (int slot : {51, 53}) {
            out.push_back({slot, L, 420, 100, [](Cursor& k, const Ctx& x) {
                               if (x.c % 200 == 0) k.move(x, 50);
                               if (x.c == 0) k.take(P);
                           }});
        }
        // A base for the inner circle, then one per outer circle; below half life the second stage counts
        // its own frames from the switch (its first volley 60 frames on).
        const int P52[3] = {320, 280, 230}, G52[3] = {3, 5, 7}, Q52[3] = {280, 240, 200}, H52[3] = {4, 6, 6};
        out.push_back({52, L, 500, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % P52[L] == 0) k.times(1 + G52[L], {P});
                       }});
        out.push_back({52, L, 500, 40, [=](Cursor& k, const Ctx& x) {
                           if (x.c % Q52[L] == 60) k.times(1 + H52[L], {P});
                       }});
        // Star stage: Normal and Hard draw a base per volley, Easy turns with the counter.
        const int I54[3] = {35, 25, 23};
        out.push_back({54, L, 200, 100, [](Cursor&, const Ctx&) {}});
        out.push_back({54, L, 200, 40, [=](Cursor& k, const Ctx& x) {
                           if (L > 0 && x.c % I54[L] == 0) k.take(P);
                       }});
        out.push_back({55, L, 300, 100, [](Cursor&, const Ctx&) {}});
    }
    return out;
}

// The extra chapter (slots 56 to 80, Easy and Normal).
std::vector<Log> extraLogs() {
    std::vector<Log> out;
    auto none = [](Cursor&, const Ctx&) {};
    for (int L = 0; L < 2; L++) {
        for (int slot : {56, 58, 60, 62, 69, 73}) out.push_back({slot, L, 300, 100, none});
        out.push_back({57, L, 320, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c > 0 && x.c % 150 == 0) k.move(x, 50);
                       }});
        const int Q59[2] = {5, 2};
        out.push_back({59, L, 200, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % Q59[L] == 0) k.times(5, {960, 3, P});
                       }});
        const int R61[2] = {50, 30};
        out.push_back({61, L, 200, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c >= 30 && x.c % R61[L] == 0) k.take(360);
                       }});
        const int P63[2] = {15, 6};
        out.push_back({63, L, 100, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % P63[L] == 0) k.times(3, {896});
                       }});
        const int R64[2] = {180, 60};
        out.push_back({64, L, 620, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 300 == 0 && x.c != 0) k.move(x, 100);
                           if (x.c % R64[L] == 0) k.take(360);
                       }});
        const int P65[2] = {60, 120};
        out.push_back({65, L, 300, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % P65[L] == 0) k.take(P);
                       }});
        out.push_back({66, L, 500, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 240 == 180) k.move(x, 50);
                       }});
        out.push_back({67, L, 300, 100, [=](Cursor& k, const Ctx& x) {
                           int t = x.c % 240;
                           if (t == 0 || t == 120 || (L == 1 && (t == 8 || t == 128))) k.take(P);
                       }});
        // The base turn every 120 frames, then per stick turned back: its turn and its new speed. The
        // sticks are followed by their rules; the player stands aside so that none is lost on it.
        auto model = std::make_shared<Pattern68Model>(L);
        out.push_back({68, L, 400, 100,
                       [=](Cursor& k, const Ctx& x) {
                           if (x.c == 0) *model = Pattern68Model(L);
                           int base = x.c % 120 == 0 ? k.take(45) : 0;
                           k.times(model->call(x.c, x.bossX, x.bossY, base), {90, P});
                       },
                       [](PatternRig& rig) { rig.player.x = 2000; }});
        for (int slot : {70, 72}) {
            out.push_back({slot, L, 250, 100, [](Cursor& k, const Ctx& x) {
                               if (x.c % 120 == 0) k.move(x, 150);
                           }});
        }
        for (float hp : {100.0f, 50.0f}) {
            out.push_back({71, L, 200, hp, [=](Cursor& k, const Ctx& x) {
                               int period = L == 0 ? 22 : hp > 60 ? 13 : 9;
                               if (x.c >= 30 && x.c % period == 0) k.times(6, {896, P});
                           }});
        }
        for (float hp : {100.0f, 50.0f}) {
            out.push_back({74, L, 200, hp, [=](Cursor& k, const Ctx& x) {
                               int c = x.c;
                               bool ring = L == 0    ? c % 50 == 0 || (c + 30) % 50 == 0
                                           : hp > 60 ? c % 38 == 0 || (c + 19) % 38 == 0
                                                     : c % 28 == 0 || (c + 14) % 28 == 0;
                               if (ring) k.take(P);
                           }});
        }
        out.push_back({75, L, 400, 100, [](Cursor& k, const Ctx& x) {
                           if (x.c % 180 == 0 && x.c != 0) k.move(x, 150);
                       }});
        out.push_back({76, L, 320, 100, [](Cursor& k, const Ctx& x) {
                           int a = x.c % 300;
                           if (a == 180 || a == 240) k.take(180);
                       }});
        out.push_back({77, L, 560, 100, [](Cursor& k, const Ctx& x) {
                           int a = x.c % 270;
                           if (a == 0 || a == 210 || a == 240) k.take(360);
                       }});
        const int K78[2] = {1, 3};
        out.push_back({78, L, 500, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % 10 == 0) k.times(K78[L], {960, P});
                       }});
        // Rising stars, then in the steering pass one speed per star that starts to fall (a pair rises
        // every P frames and falls 187 calls later: 67 to the top, 120 there) and two draws per knocked star
        // (a falling star within 50 of a big ball, the balls of this call from the launch circles included).
        const int P79[2] = {32, 20};
        out.push_back({79, L, 400, 100, [=](Cursor& k, const Ctx& x) {
                           if (x.c % P79[L] == 0) k.times(2, {896});
                           int falls = x.c >= 187 && (x.c - 187) % P79[L] == 0 ? 2 : 0;
                           auto balls = positionsOfState(x.bullets, 10);
                           bool fromL0 = L == 1 ? x.c > 240 && x.c % 180 == 0 : x.c > 240 && x.c % 340 == 0;
                           bool fromL1 = L == 1 ? fromL0 : x.c > 240 && x.c % 340 == 170;
                           if (fromL0 && x.launchers.size() > 0) balls.push_back(x.launchers[0]);
                           if (fromL1 && x.launchers.size() > 1) balls.push_back(x.launchers[1]);
                           k.times(falls + 2 * kickedBy(x.bullets, balls, 2, -1, 2500.0f), {P});
                       }});
        // Stage 1 at full life (volleys at tA and tB of M), stage 4 at a fifth of it.
        const int M1[2] = {400, 360}, A1[2] = {40, 40}, B1[2] = {240, 220};
        out.push_back({80, L, 500, 100, [=](Cursor& k, const Ctx& x) {
                           int m = x.c % M1[L];
                           if (m == A1[L] || m == B1[L]) k.take(P);
                       }});
        out.push_back({80, L, 200, 20, [](Cursor& k, const Ctx& x) {
                           if (x.c % 80 == 0 || x.c % 80 == 40) k.take(P);
                       }});
    }
    return out;
}

std::string logName(const testing::TestParamInfo<Log>& info) {
    return "Slot" + std::to_string(info.param.slot) + levelName(info.param.level) + "Life" +
           std::to_string((int)info.param.hp) + "_" + std::to_string(info.index);
}

class DrawLog : public testing::TestWithParam<Log> {};
}  // namespace

TEST_P(DrawLog, EveryDrawInOrder) {
    std::string error = runLog(GetParam());
    SetRandomDrawLog(nullptr);
    EXPECT_EQ(error, "");
}

INSTANTIATE_TEST_SUITE_P(Chapter4, DrawLog, testing::ValuesIn(chapter4Logs()), logName);
INSTANTIATE_TEST_SUITE_P(Chapter5, DrawLog, testing::ValuesIn(chapter5Logs()), logName);
INSTANTIATE_TEST_SUITE_P(ExtraChapter, DrawLog, testing::ValuesIn(extraLogs()), logName);
