// The shared vocabulary of the boss patterns: schedules, aim, fans and rings, the reflecting walk,
// launch circles and the speed steps. Single precision unless a helper says otherwise.
#pragma once
#include <cstddef>

#include "barrage/Barrage.h"
#include "play/BulletPrm.h"

class BarrageBoss;
class Bullet;
class Laser;
class Launcher;

// A short set of frame numbers (volley times within a cycle).
struct FrameSet {
    int n = 0;
    int v[12] = {};
    constexpr FrameSet() = default;
    template <class... T>
    constexpr FrameSet(T... values) : n(sizeof...(T)), v{values...} {}
    constexpr bool has(int value) const {
        for (int i = 0; i < n; i++)
            if (v[i] == value) return true;
        return false;
    }
};

class PatternKit {
  public:
    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // Schedules.
    // counter % period == 0 and counter % cycle < length.
    static bool window(int c, int period, int cycle, int length) {
        return c % period == 0 && c % cycle < length;
    }
    // m is one of first, first + step, ... (count values).
    static bool run(int m, int first, int step, int count) {
        return m >= first && (m - first) % step == 0 && (m - first) / step < count;
    }

    // Aim: the direction from (x, y) to the player, atan2 in double precision stored as float.
    static float aimFrom(float x, float y);
    static float aimFromBoss(const BarrageBoss& b);
    // The boss's own angle to the player, atan2 in single precision (as the calculator gives it).
    static float angleToPlayer(const BarrageBoss& b);
    static float bossX(const BarrageBoss& b);
    static float bossY(const BarrageBoss& b);
    // The player's place.
    static float playerX();
    static float playerY();

    // Firing. A shot is a default record with the named fields set.
    static BulletPrm shot(int type, int color, int state, float speed);
    static Bullet* fire(Barrage& b, BulletPrm p, float x, float y, float angle);
    // n bullets at offset + i * (2pi / n).
    static void ring(Barrage& b, const BulletPrm& p, float x, float y, int n, float offset);
    // n bullets on a circle of radius r around (cx, cy), each flying outwards from its place.
    static void ringAround(Barrage& b, const BulletPrm& p, float cx, float cy, float r, int n, float offset);
    // n bullets at (centre - m * step) + i * step with m = (n - 1) / 2: a fan centred on centre.
    static void fan(Barrage& b, const BulletPrm& p, float x, float y, float centre, int n, float step);
    // n bullets at first + i * step.
    static void spread(Barrage& b, const BulletPrm& p, float x, float y, float first, int n, float step);
    static void sound(int seId);

    // A wedge volley: for each direction j (outer), bullet i (middle) and copy m = 1 .. copies (inner), one
    // bullet of p at (x, y), colour i mod 8, angle base - 4 s + i s + j d, speed first + perBullet i +
    // perCopy m; each requests EnemyShotSmall.
    static void wedgeVolley(Barrage& b, BulletPrm p, float x, float y, float base, int directions, float d,
                            int bullets, float s, int copies, float first, float perBullet, float perCopy);

    // A beam from (x, y) along angle, handed to the boss: drawn, harmless, no turn, batch 0.
    static Laser* beam(BarrageBoss& b, float x, float y, float angle, float length, float halfWidth);
    // The point num / den of a beam's length from its origin.
    static float alongBeamX(const Laser& l, int num, int den);
    static float alongBeamY(const Laser& l, int num, int den);

    // The speed steps the patterns widen to double for one addition.
    static void addDouble(float& v, double d) { v = (float)((double)v + d); }

    // The reflecting walk: state 0 slows while younger than limit and bounces once off x = 83 / 813;
    // state 1 the same off x = 20 / 876; a bounced bullet (state 2) flies on.
    static void reflectingWalk(Barrage& b, int limit);
    // The same wall bounce, recolouring a bullet as it bounces (bounceColor < 0 keeps its colour).
    static void wallBounce(Barrage& b, int limit, int bounceColor);

    // The proximity kick: every bullet of the list in state `from`, older than olderThan frames and closer
    // to (x, y) than the square root of reachSq (squared distance in single precision), in list order,
    // bullets fired this frame included, is handed to kick, which gives it its new state, speed and
    // direction (drawing what it needs from the generator).
    template <class Kick>
    static void kickNear(Barrage& b, float x, float y, float reachSq, int from, int olderThan, Kick kick) {
        for (Bullet* q : b.bullets) {
            BulletPrm& p = q->prm;
            if (p.state != from || p.count <= olderThan) continue;
            float dx = p.x - x, dy = p.y - y;
            if (dx * dx + dy * dy < reachSq) kick(p);
        }
    }

    // Launch circles sliding out from the boss by (ox, oy): the plain picture, or the firework one (style 1).
    static Launcher* placeLauncher(BarrageBoss& b, float ox, float oy);
    static Launcher* placeFireworkLauncher(BarrageBoss& b, float ox, float oy);

    // A firework burst of 22 rings from (x, y): ring j draws its offset randPlusMinus(bound) (plus turn),
    // speed 0.4 + 0.2 j in double, colour j mod 8, Kome, additive, the given state.
    static void fireworkBurst(Barrage& b, float x, float y, int n, float bound, float turn, int state);

    // n bullets at (i * step + base) + offset, summed in that order.
    static void turnedRing(Barrage& b, const BulletPrm& p, float x, float y, int n, float step, float base,
                           float offset);
    // The launch circle at index i, or null when there is none (the framework drops those that left).
    static Launcher* launcherAt(BarrageBoss& b, size_t i);
    // Deletes every bullet, or every launch circle, at once and without effects.
    static void deleteAllBullets(Barrage& b);
    static void deleteAllLaunchers(BarrageBoss& b);
};
