/*
 * Builds bullets, beams and launch circles for the boss patterns and adds them to the lists of the
 * barrage or the boss. A pattern prepares a record with shot, may set more fields, and passes it
 * to a fan, ring or volley; these only work out angles, places and speeds and leave the allocation
 * to fire. Aim is read afresh at each call from the player held by the Calculator singleton.
 * Nothing here remembers anything between frames, so the calling pattern decides when a volley is
 * due.
 */
#include "barrage/PatternKit.h"

#include <cmath>

#include "app/BulletType.h"
#include "app/Helpers.h"
#include "app/SE.h"
#include "barrage/BarrageBoss.h"
#include "play/Boss.h"
#include "play/Bullet.h"
#include "play/Calculator.h"
#include "play/IPlayerInfoGettable.h"
#include "play/Laser.h"
#include "play/Launcher.h"

// Needs a player set in the Calculator. As y grows down the screen, a player straight below gives
// PI / 2 and one straight to the right gives 0.
float PatternKit::aimFrom(float x, float y) {
    IPlayerInfoGettable* p = Calculator::getInstance().player;
    return (float)std::atan2((double)(p->getY() - y), (double)(p->getX() - x));
}

float PatternKit::aimFromBoss(const BarrageBoss& b) { return aimFrom(b.boss->x, b.boss->y); }
float PatternKit::angleToPlayer(const BarrageBoss& b) {
    IPlayerInfoGettable* p = Calculator::getInstance().player;
    return std::atan2(p->getY() - b.boss->y, p->getX() - b.boss->x);
}

float PatternKit::bossX(const BarrageBoss& b) { return b.boss->x; }
float PatternKit::bossY(const BarrageBoss& b) { return b.boss->y; }
float PatternKit::playerX() { return Calculator::getInstance().player->getX(); }
float PatternKit::playerY() { return Calculator::getInstance().player->getY(); }

BulletPrm PatternKit::shot(int type, int color, int state, float speed) {
    BulletPrm p;
    p.type = type;
    p.color = color;
    p.state = state;
    p.speed = speed;
    return p;
}

// p arrives by value, so a caller can reuse one record for a whole ring; its place and angle are
// overwritten here. The list keeps the bullet, and the returned pointer is only for further
// changes.
Bullet* PatternKit::fire(Barrage& b, BulletPrm p, float x, float y, float angle) {
    p.x = x;
    p.y = y;
    p.angle = angle;
    Bullet* bullet = new Bullet(p);
    b.bullets.push_back(bullet);
    return bullet;
}

void PatternKit::ring(Barrage& b, const BulletPrm& p, float x, float y, int n, float offset) {
    float step = 2.0f * PI / (float)n;
    for (int i = 0; i < n; i++) fire(b, p, x, y, offset + (float)i * step);
}

void PatternKit::ringAround(Barrage& b, const BulletPrm& p, float cx, float cy, float r, int n,
                            float offset) {
    float step = 2.0f * PI / (float)n;
    for (int i = 0; i < n; i++) {
        float a = offset + (float)i * step;
        fire(b, p, cx + r * std::cos(a), cy + r * std::sin(a), a);
    }
}

void PatternKit::fan(Barrage& b, const BulletPrm& p, float x, float y, float centre, int n, float step) {
    // The integer division decides the balance: five bullets start two steps before centre and end
    // two after, while four start one step before and end two after.
    float first = centre - (float)((n - 1) / 2) * step;
    for (int i = 0; i < n; i++) fire(b, p, x, y, first + (float)i * step);
}

void PatternKit::spread(Barrage& b, const BulletPrm& p, float x, float y, float first, int n, float step) {
    for (int i = 0; i < n; i++) fire(b, p, x, y, first + (float)i * step);
}

// Only raises a flag, so asking again for each bullet of a ring changes nothing more.
void PatternKit::sound(int seId) { SE::getInstance().request[seId] = true; }

void PatternKit::wedgeVolley(Barrage& b, BulletPrm p, float x, float y, float base, int directions, float d,
                             int bullets, float s, int copies, float first, float perBullet, float perCopy) {
    for (int j = 0; j < directions; j++) {
        for (int i = 0; i < bullets; i++) {
            for (int m = 1; m <= copies; m++) {
                p.color = i % 8;
                p.speed = first + perBullet * (float)i + perCopy * (float)m;
                // The 4 s is fixed, so a wedge is centred on its direction only with nine bullets:
                // i = 0 lies at -4 s, i = 4 on the direction and i = 8 at +4 s.
                fire(b, p, x, y, base - 4.0f * s + (float)i * s + (float)j * d);
                sound(SeId::EnemyShotSmall);
            }
        }
    }
}

Laser* PatternKit::beam(BarrageBoss& b, float x, float y, float angle, float length, float halfWidth) {
    Laser* l = new Laser();
    l->kind = 0;
    l->count = 0;
    l->batch = 0;
    l->x = x;
    l->y = y;
    l->angle = angle;
    l->length = length;
    l->halfWidth = halfWidth;
    l->hitScale = 0;
    b.boss->addLaser(l);
    return l;
}

float PatternKit::alongBeamX(const Laser& l, int num, int den) {
    // num and den become floats before the division, so 1 of 3 gives a third of the length and not
    // an integer 0.
    return l.x + l.length * std::cos(l.angle) * (float)num / (float)den;
}

float PatternKit::alongBeamY(const Laser& l, int num, int den) {
    return l.y + l.length * std::sin(l.angle) * (float)num / (float)den;
}

void PatternKit::reflectingWalk(Barrage& b, int limit) { wallBounce(b, limit, -1); }

void PatternKit::wallBounce(Barrage& b, int limit, int bounceColor) {
    for (Bullet* bullet : b.bullets) {
        BulletPrm& p = bullet->prm;
        if (p.state == 0) {
            if (p.count < limit) p.speed -= 0.1f;
            if (p.x < 83 || p.x > 813) {
                // Leaving state 0 ends the walk: next frame the bullet may still be beyond the
                // line, and would otherwise be turned back again.
                p.state = 2;
                // Mirrors the horizontal part and keeps the vertical one: PI / 4 becomes 3 PI / 4.
                p.angle = PI - p.angle;
                if (bounceColor >= 0) p.color = bounceColor;
            }
        }
        if (p.state == 1) {
            if (p.count < limit) p.speed -= 0.1f;
            if (p.x < 20 || p.x > 876) {
                p.state = 2;
                p.angle = PI - p.angle;
                if (bounceColor >= 0) p.color = bounceColor;
            }
        }
    }
}

Launcher* PatternKit::placeLauncher(BarrageBoss& b, float ox, float oy) {
    Launcher* l = new Launcher(b.boss->x, b.boss->y, ox, oy, b.launcherImages[0]);
    b.launchers.push_back(l);
    return l;
}

Launcher* PatternKit::placeFireworkLauncher(BarrageBoss& b, float ox, float oy) {
    Launcher* l = Launcher::withStyle(b.boss->x, b.boss->y, ox, oy, 1);
    b.launchers.push_back(l);
    return l;
}

void PatternKit::fireworkBurst(Barrage& b, float x, float y, int n, float bound, float turn, int state) {
    for (int j = 0; j < 22; j++) {
        // One draw for each ring, not for each bullet, so a ring stays even while the 22 rings are
        // turned against each other. Their speeds run from 0.4 to 4.6.
        float r = randPlusMinus(bound);
        BulletPrm p = shot(BulletType::Kome, j % 8, state, (float)(0.4 + 0.2 * j));
        p.additive = 1;
        ring(b, p, x, y, n, r + turn);
    }
}

void PatternKit::turnedRing(Barrage& b, const BulletPrm& p, float x, float y, int n, float step, float base,
                            float offset) {
    // Each float addition rounds, so grouping the sum differently could change the last bits of an
    // angle.
    for (int i = 0; i < n; i++) fire(b, p, x, y, (float)i * step + base + offset);
}

Launcher* PatternKit::launcherAt(BarrageBoss& b, size_t i) {
    return i < b.launchers.size() ? b.launchers[i] : nullptr;
}

// Not to be called from a loop over b.bullets, which it empties. Pointers kept from fire are dead
// afterwards.
void PatternKit::deleteAllBullets(Barrage& b) {
    for (Bullet* bullet : b.bullets) delete bullet;
    b.bullets.clear();
}

void PatternKit::deleteAllLaunchers(BarrageBoss& b) {
    for (Launcher* l : b.launchers) delete l;
    b.launchers.clear();
}
