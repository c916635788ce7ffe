// The bomb: a wide column of light from the player to the top of the field for 308 frames.
// The barrages, the enemies and the boss apply its strip; the bomb only offers the geometry.
#pragma once
#include "app/Task.h"
#include "play/BombWave.h"

class Player;

class Bomb : public Task {
  public:
    explicit Bomb(Player* player);
    bool update() override;  // false: the bomb is over
    void draw() override;
    void cancel() { cancelCount = 1; }
    float getHalfWidth() const { return wave.halfWidth; }

    float alpha = 255;
    int frame = 0;
    int cancelCount = 0;  // 0: running; from a cancel on, frames of the closing fade
    BombWave wave;
    Player* player;
};
