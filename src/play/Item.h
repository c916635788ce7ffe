// One item: pops up, falls ever faster, and flies to the player when drawn in or auto-collected.
#pragma once
#include "app/Task.h"

class Item : public Task {
  public:
    Item(float x, float y, int kind);  // kind: ItemKind 0..8
    bool update() override;            // false once it fell off the field
    void draw() override;

    float x, y;
    float vy = -5;              // rises first, then falls up to 3.5 a frame
    float angle = 1.57079633f;  // toward the player while drawn in
    float speed = 10;           // while the slow button draws it in
    float scale;
    const int* cells;  // the kind's face (0) and ring (1) pictures
    int frame = 0;
    float radius;  // pick-up distance
    bool attracted = false;
    bool autoCollected = false;  // stays set once set
    int kind;
};
