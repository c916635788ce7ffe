// The burst shown where an enemy dies: three randomly chosen, randomly turned burst pictures that grow
// and fade.
#pragma once
#include <vector>

#include "app/Task.h"

class DisappearEffect : public Task {
  public:
    struct Piece {
        float x, y;
        int frame;
        int image;  // burst picture 0..4
        float angle;
    };

    DisappearEffect(float x, float y) : x(x), y(y) { pieces.reserve(3); }
    bool update() override;  // false once every piece has faded
    void draw() override;

    int count = 0;
    float x, y;
    std::vector<Piece> pieces;
};
