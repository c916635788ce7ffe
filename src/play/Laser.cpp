/*
 * Turns root, angle, length and half width into two quads each frame, one to draw and one to hit.
 * LaserMgr tests hitQuad against the player once the lasers have been updated. While a turn runs
 * it overwrites angle, and the root as well if it orbits.
 */
#include "play/Laser.h"

#include <cmath>

#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

namespace {
constexpr float halfPi = 1.5707964f;
}

bool Laser::update() {
    if (!alive) return false;
    // The quads follow the angle as it stood before this frame's turn.
    const float w = halfWidth, L = length, h = hitScale;
    const float ca = std::cos(angle), sa = std::sin(angle);
    const float lx = std::cos(angle + halfPi), ly = std::sin(angle + halfPi);
    const float rx = std::cos(angle - halfPi), ry = std::sin(angle - halfPi);
    drawQuad[0] = {x + w * lx, y + w * ly};
    drawQuad[1] = {x + w * rx, y + w * ry};
    drawQuad[2] = {drawQuad[1].x + L * ca, drawQuad[1].y + L * sa};
    drawQuad[3] = {drawQuad[0].x + L * ca, drawQuad[0].y + L * sa};
    // The hit area shrinks towards the middle of the beam: hitScale 1 covers all of it, 0.5 covers
    // half the width from 0.15 to 0.85 of the length.
    const float nearLen = 0.3f * (1 - h) * L;
    const float farLen = (h + 0.7f * (1 - h)) * L;
    hitQuad[0] = {x + h * w * lx + nearLen * ca, y + h * w * ly + nearLen * sa};
    hitQuad[1] = {x + h * w * rx + nearLen * ca, y + h * w * ry + nearLen * sa};
    hitQuad[2] = {x + h * w * rx + farLen * ca, y + h * w * ry + farLen * sa};
    hitQuad[3] = {x + h * w * lx + farLen * ca, y + h * w * ly + farLen * sa};

    // Eased turn: fast at first, still at its end.
    double t = count, T = turnFrames;
    // count is the clock of the turn, so it must be 0 when a turn starts; half-way through, three
    // quarters of turnAngle is done.
    double e = T != 0 ? turnAngle * (2 * t / T - t * t / (T * T)) : 0.0;
    if (T != 0) angle = static_cast<float>(turnStartAngle + e);
    if (orbiting == 1) {
        // The root is rotated from its start point by the whole angle so far, so rounding errors
        // do not add up.
        double c = std::cos(e), s = std::sin(e);
        double dx = orbitStartX - orbitCenterX, dy = orbitStartY - orbitCenterY;
        x = static_cast<float>(orbitCenterX + c * dx - s * dy);
        y = static_cast<float>(orbitCenterY + s * dx + c * dy);
    }
    if (static_cast<float>(count) > turnFrames) {
        turnFrames = 0;
        orbiting = 0;
    }
    count += 1;
    return true;
}

void Laser::draw() {
    const Image& image = Image::getInstance();
    // Other kinds draw with the handles already in the fields.
    if (kind == 0 || kind == 1) {
        rootImage = image.laserRoot[kind];
        bodyImage = image.laserBody[kind];
    }
    SetBlendRule(BLEND_ADD, 255);
    DrawImageRotatedFloat(x, y, 1, 0, rootImage, 1, 0);
    DrawImageQuadFloat(drawQuad[0].x, drawQuad[0].y, drawQuad[1].x, drawQuad[1].y, drawQuad[2].x,
                       drawQuad[2].y, drawQuad[3].x, drawQuad[3].y, bodyImage, 1);
    SetBlendRule(BLEND_NONE, 0);
}
