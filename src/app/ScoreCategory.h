// The nine score categories of the run; their sum is the score.
#pragma once

namespace ScoreCategory {
enum : int {
    EnemyKill = 0,
    EnemyHit = 1,
    Graze = 2,
    PowerItem = 3,
    PointItem = 4,
    SpellCapture = 5,
    ChapterClear = 6,
    BulletErase = 7,
    BombBonus = 8,
};
constexpr int Count = 9;
}  // namespace ScoreCategory
