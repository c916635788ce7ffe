// The dress-mode twin laser: two flickering columns of light pieces, rebuilt every frame.
#pragma once
#include <vector>

#include "app/Task.h"

class Player;

class PlayerShotLaser : public Task {
  public:
    struct Factor {
        int tile;  // cell 0..4 of the laser sheet
        float x, y;
        int alpha;  // additive strength
    };

    explicit PlayerShotLaser(Player* player) : player(player) {}
    bool update() override;
    void draw() override;

    std::vector<Factor> pieces;  // capacity kept from frame to frame
    Player* player;

  private:
    void buildColumn(float cx);
};
