/*
 * Draws the segment from tail to head with additive blending, at whole-pixel ends, then restores
 * blend and filter.
 */
#include "menu/ShineLine.h"

#include "kit/draw.h"

ShineLine::ShineLine() : color(PackColor(255, 255, 255)) {}

void ShineLine::draw() {
    SetSamplingFilter(1);
    SetBlendRule(BLEND_ADD, alpha);
    DrawSmoothSegment((float)(int)tailX, (float)(int)tailY, (float)(int)headX, (float)(int)headY, color,
                      1.0f);
    SetBlendRule(BLEND_NONE, 0);
    SetSamplingFilter(0);
}
