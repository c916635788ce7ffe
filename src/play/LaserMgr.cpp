/*
 * Keeps the boss's lasers and tests the player's hit circle against their quads. An update first
 * moves the lasers and drops those that are done, and only then looks for a hit, so the test uses
 * this frame's quads. Lasers handed to add belong to the manager, which deletes them in update or
 * clear.
 */
#include "play/LaserMgr.h"

#include <cmath>

#include "kit/draw.h"
#include "play/IPlayerInfoGettable.h"

bool isCircleOnQuad(const QuadPoint q[4], float px, float py, float r) {
    for (int i = 0; i < 4; i++) {
        float dx = q[i].x - px, dy = q[i].y - py;
        if (dx * dx + dy * dy < r * r) return true;
    }
    // Signed angle from u to v, positive clockwise on screen.
    auto angleBetween = [](float ux, float uy, float vx, float vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const float quarter = 1.5707964f;
    // A quad without width has no inside (the signed angle to a zero edge would read 0 everywhere).
    const bool flat = (q[1].x == q[0].x && q[1].y == q[0].y) || (q[3].x == q[2].x && q[3].y == q[2].y);
    // Seen from two opposite corners, a point inside a rectangle lies within a quarter turn of the
    // edge; this needs right angles and corners running clockwise on screen.
    float a1 = angleBetween(q[1].x - q[0].x, q[1].y - q[0].y, px - q[0].x, py - q[0].y);
    float a2 = angleBetween(q[3].x - q[2].x, q[3].y - q[2].y, px - q[2].x, py - q[2].y);
    if (!flat && 0 <= a1 && a1 <= quarter && 0 <= a2 && a2 <= quarter) return true;
    for (int i = 0; i < 4; i++) {
        const QuadPoint& a = q[i];
        const QuadPoint& b = q[(i + 1) % 4];
        float ex = b.x - a.x, ey = b.y - a.y;
        float ee = ex * ex + ey * ey;
        // Nearest point on the edge as a fraction from a to b, clamped to the segment; an edge of
        // no length falls back to its corner.
        float s = ee > 0 ? -((a.x - px) * ex + (a.y - py) * ey) / ee : 0.0f;
        if (s < 0) s = 0;
        if (s > 1) s = 1;
        float cx = a.x + s * ex - px, cy = a.y + s * ey - py;
        if (r > std::sqrt(cx * cx + cy * cy)) return true;
    }
    return false;
}

LaserMgr::LaserMgr(IPlayerInfoGettable* player) : player(player) {}

LaserMgr::~LaserMgr() { clear(); }

void LaserMgr::add(Laser* laser) { lasers.push_back(laser); }

bool LaserMgr::update() {
    size_t kept = 0;
    for (size_t i = 0; i < lasers.size(); i++) {
        Laser* l = lasers[i];
        if (l->update()) {
            lasers[kept++] = l;
        } else {
            delete l;
        }
    }
    lasers.resize(kept);
    if (player->isInvincible()) return false;
    if (isLaserHittingPlayer()) player->hit();
    return false;
}

bool LaserMgr::isLaserHittingPlayer() {
    float x = player->getX(), y = player->getY();
    for (Laser* l : lasers) {
        // At scale 0 the hit quad shrinks to a line, which the edge test could still hit.
        if (l->hitScale == 0) continue;
        if (isCircleOnQuad(l->hitQuad, x, y, player->getHitRadius())) return true;
    }
    return false;
}

void LaserMgr::draw() {
    SetSamplingFilter(1);
    for (Laser* l : lasers) l->draw();
    SetSamplingFilter(0);
}

void LaserMgr::clear() {
    for (Laser* l : lasers) delete l;
    lasers.clear();
}
