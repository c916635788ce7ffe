// One tile of chapter 1: the floor picture and forty wood pictures of the description's "MapRoot".
// The background draws the parts itself so that every floor comes before every wood.
#pragma once
#include <tinyxml2.h>

#include "app/Task.h"
#include "background/SpriteRenderer.h"

class Background01Tile : public Task {
  public:
    static constexpr int WOOD_COUNT = 40;

    // path: the description file, named when an element is missing.
    Background01Tile(int floorImage, int woodImage, const tinyxml2::XMLElement* root, Vec3f origin,
                     const char* path);
    bool update() override;

    void setOffset(Vec3f o) { offset = o; }

    Vec3f origin;
    Vec3f offset{0.0f, 0.0f, 0.0f};
    SpriteRenderer floor;
    SpriteRenderer woods[WOOD_COUNT];
    Vec3f woodPositions[WOOD_COUNT];
};
