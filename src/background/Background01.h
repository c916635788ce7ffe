// Chapter 1: a floor picture with forty wood pictures standing over it, in three tiles of 1024 units
// that scroll past a fixed camera at 3 units a frame.
#pragma once
#include <vector>

#include "background/Background.h"
#include "background/Background01Tile.h"
#include "background/Camera.h"

class Background01 : public Background {
  public:
    using MapModelTask = Background01Tile;
    Background01();
    ~Background01() override;
    bool update() override;
    void draw() override;

    Camera* camera = nullptr;
    std::vector<Background01Tile*> tiles;
    int floorImage = -1;
    int woodImage = -1;
    int frameCount = 0;
};
