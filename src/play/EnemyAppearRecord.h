// One record of a chapter's enemy script: when and where an enemy appears, how it moves and looks,
// how tough it is, which ordinary-enemy pattern it fires and what it drops. Fifteen 32-bit values in
// the script's column order.
#pragma once
#include <cstdint>

struct EnemyAppearRecord {
    int32_t spawnFrame = 0;  // game-counter frame of the spawn; the warning sign shows 64 frames earlier
    int32_t moveType = 0;    // movement rule 0..9; anything else stands still
    int32_t graphic = 0;     // 0 small sprite, 1 large sprite, 2 two rotating layers
    int32_t x = 0;           // spawn position in play-field pixels
    int32_t xSpread = 0;     // random offset, drawn once when the script is read
    int32_t y = 0;
    int32_t ySpread = 0;
    float extra = 0;           // read and kept; unused
    int32_t barrageFrame = 0;  // the enemy's age at which its barrage is registered
    int32_t barrageType = 0;   // ordinary-enemy pattern slot
    int32_t bulletColor = 0;   // colour cell of the pattern's bullets
    int32_t bulletType = 0;    // BulletType of the pattern's bullets
    int32_t hp = 0;
    int32_t moveWait = 0;  // wait of movement rules 0, 6 and 9
    int32_t itemDrop = 0;  // ItemDrop code dropped when destroyed
};

inline constexpr int ENEMY_SCRIPT_FIELD_COUNT = 15;
static_assert(sizeof(EnemyAppearRecord) == ENEMY_SCRIPT_FIELD_COUNT * 4, "fifteen 32-bit values");
