// Pattern 68 worked out from its rules alone, in single precision: the bursts of sticks from the boss, their
// wheeling from age 10, their freeing after age 149 and the calls on which a free stick is found outside the
// field and turns back. A stick that turned back flies straight out and plays no further part, so it is
// dropped. The tests hand it the boss's position and the burst angle's draw of each call, and compare what
// the pattern did (sounds, draws) with the turns it gives.
#pragma once
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

class Pattern68Model {
  public:
    explicit Pattern68Model(int level) : level(level) {}

    // One pattern call at `count` with the boss at (bossX, bossY); `draw45` is the RandomUpTo(45) of a call
    // with count % 120 == 0 (ignored otherwise). Returns the sticks that turn back in this call, in list
    // order; then moves the others as the bullets' own update does (position by angle and speed, age + 1).
    int call(int count, float bossX, float bossY, int draw45) {
        const float pi = 3.1415927f;
        if (count % 120 == 0) base = (float)draw45 * 2 * pi / 360;
        const int window = level == 0 ? 10 : 30, n = level == 0 ? 7 : 8;
        const float step = level == 0 ? 2 * pi / 7 : pi / 4;
        if (count >= 120 && count % 5 == 0 && count % 120 < window) {
            for (int i = 0; i < n; i++) sticks.push_back({bossX, bossY, (float)i * step + base, 4.0f, 0, 0});
        }
        int turned = 0;
        std::vector<Stick> kept;
        for (Stick s : sticks) {
            if (s.state == 0 && s.age > 9) s.state = 1;
            if (s.state == 1) {
                s.angle += 0.05235988f;
                if (s.age > 149) s.state = 2;
            }
            if (s.state == 2 && (s.x < 0 || s.x > 896 || s.y < 0 || s.y > 960)) {
                turned++;
                // How far past the edge it was found: a turn decided by less than this is fragile.
                float past = std::fmax(std::fmax(-s.x, s.x - 896), std::fmax(-s.y, s.y - 960));
                closest = std::fmin(closest, past);
                continue;
            }
            s.x += std::cos(s.angle) * s.speed;
            s.y += std::sin(s.angle) * s.speed;
            s.age += 1;
            kept.push_back(s);
        }
        sticks.swap(kept);
        return turned;
    }

    struct Stick {
        float x, y, angle, speed;
        int age, state;
    };
    std::vector<Stick> sticks;
    float base = 0;
    float closest = 1e9f;  // the smallest distance past the edge at which a stick was found

  private:
    int level;
};

// The kit's seeded generator as the game's design fixes it (a 32-bit Mersenne Twister seeded with the seed;
// RandomUpTo(max) = (next output x (max + 1)) >> 32), for following a pattern's draws without the kit.
class MirrorRandom {
  public:
    explicit MirrorRandom(int seed) : mt((uint32_t)seed) {}
    int upTo(int max) { return (int)(((uint64_t)mt() * ((uint64_t)max + 1)) >> 32); }

  private:
    std::mt19937 mt;
};
