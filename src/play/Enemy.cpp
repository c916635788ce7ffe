/*
 * Runs one enemy: each update moves it, registers its barrage when its age matches the record,
 * then ages it and reports whether it is still alive. Drawing picks a sprite from the heading and
 * age, or two turning layers, and adds a gauge for graphics 0 and 1.
 */
#include "play/Enemy.h"

#include <cmath>

#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/Image.h"
#include "app/SavedData.h"
#include "kit/image.h"
#include "play/BarrageRegistable.h"
#include "play/EnemyMover.h"

// Positions are summed in 64 bits because two 32-bit script values could overflow an int.
Enemy::Enemy(EnemyAppearRecord record, BarrageRegistable* barrageRegistable)
    : barrageRegistable(barrageRegistable),
      record(record),
      x(static_cast<float>(static_cast<long long>(record.x) + record.xSpread)),
      y(static_cast<float>(static_cast<long long>(record.y) + record.ySpread)),
      hitSize(60),
      hp(static_cast<float>(record.hp)),
      maxHp(static_cast<float>(record.hp)) {
    const auto& saved = SavedData::getInstance();
    if (saved.itemEquipped[StoreItem::Pheromone]) hitSize += 20;
    if (saved.itemEquipped[StoreItem::PheromonePlus]) hitSize += 20;
}

bool Enemy::update() {
    EnemyMover::getInstance().move(shared_from_this(), record.moveType);
    // Tested after the move, so an enemy that leaves the field in this update registers nothing.
    if (frame == record.barrageFrame && alive && barrageRegistable != nullptr)
        barrageRegistable->registerBarrage(GameData::getInstance().level, shared_from_this(), record);
    frame++;
    return alive;
}

void Enemy::draw() {
    if (!alive) return;
    const Image& image = Image::getInstance();
    int g = record.graphic;
    if (g == 0 || g == 1) {
        float c = std::cos(angle);
        // Heading right starts at column 6, left at 0, near vertical at 3. At frame 20 heading
        // right, kSteps[2] + 6 gives tile 8.
        int column = c > 0.1f ? 6 : (c < -0.1f ? 0 : 3);
        static constexpr int kSteps[4] = {0, 1, 2, 1};
        int tile = kSteps[(frame / 8) % 4] + column;
        const int* sheet = g == 0 ? image.enemy00 : image.enemy01;
        DrawImageRotated(saturatingInt(x), saturatingInt(y), 1, 0, sheet[tile], 1, 0);
        drawGauge();
    } else if (g == 2) {
        const float degree = PI / 180;
        DrawImageRotated(saturatingInt(x), saturatingInt(y), 1, frame * 3 * degree, image.enemyRotate[0], 1,
                         0);
        // Sixty frames ahead at 3 degrees each keeps this layer half a turn from the first.
        DrawImageRotated(saturatingInt(x), saturatingInt(y), 1, (frame + 60) * 3 * degree,
                         image.enemyRotate[1], 1, 0);
    }
}

int Enemy::gaugeColumns() const {
    int length = record.graphic == 1 ? 40 : (record.graphic == 0 ? 15 : 0);
    // A large enemy with 50 of 200 hit points gets 50 * 40 / 200 = 10 columns.
    return saturatingInt(hp * length / maxHp);
}

void Enemy::drawGauge() {
    if (!alive || (record.graphic != 0 && record.graphic != 1)) return;
    const Image& image = Image::getInstance();
    DrawImageAtFloat(x + 10, y - 20, record.graphic == 1 ? image.enemyHpBack : image.enemyHpBackShort, 1);
    int n = gaugeColumns();
    for (int i = 0; i < n; i++) DrawImageAtFloat(x + 11 + i, y - 20, image.enemyHp, 1);
}
