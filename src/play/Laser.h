// A long beam fixed at a root point. Boss patterns fill its fields, hand it to the boss and steer it frame by
// frame: width, hit area on or off, an eased turn (optionally orbiting the root about a centre), removal.
#pragma once
#include "app/Task.h"

struct QuadPoint {
    float x = 0, y = 0;
};

class Laser : public Task {
  public:
    bool update() override;  // false once the pattern cleared alive
    void draw() override;

    int count = 0;
    int batch = 0;
    int kind = 0;
    float halfWidth = 0;
    float angle = 0;
    float length = 0;
    float hitScale = 0;  // 0: harmless warning line
    float x = 0, y = 0;
    QuadPoint drawQuad[4];
    QuadPoint hitQuad[4];
    int orbiting = 0;
    float turnFrames = 0;
    float turnStartAngle = 0;
    float turnAngle = 0;
    float orbitStartX = 0, orbitStartY = 0;
    float orbitCenterX = 0, orbitCenterY = 0;
    bool alive = true;
    int bodyImage = 0, rootImage = 0;
};
