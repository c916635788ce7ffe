// What a pattern fills in to fire a bullet; the bullet keeps a copy and its barrage steers it through it.
#pragma once
#include <cstdint>

struct BulletPrm {
    int32_t count = 0;  // age in frames
    int32_t param = 0;  // free for the pattern
    int32_t type = 0;   // BulletType
    int32_t color = 0;  // colour cell 0..7
    int32_t state = 0;  // free for the pattern
    float alpha = 255.0f;
    float x = 0;
    float y = 0;
    float speed = 0;
    float angle = 0;  // radians, 0 = +x, pi/2 = down
    float work[3] = {0, 0, 0};
    float scale = 1.0f;
    float hitRadius = 0;     // replaced by the kind's radius when the bullet is built
    uint8_t hittable = 1;    // takes part in the hit (and graze) test
    uint8_t grazable = 1;    // not grazed yet
    uint8_t alive = 1;       // 0: dead, removed by the clip rule once 60 frames old
    uint8_t erase = 0;       // 1: removed at the next update
    uint8_t persistent = 0;  // never clipped, survives hitting the player, ignored by the bomb
    uint8_t additive = 0;    // drawn additively
};
