// One 40-unit quad of the corridor: a piece of wall, floor or ceiling.
#pragma once
#include <cstdint>

#include "kit/draw3d.h"

class CorridorPanel {
  public:
    static constexpr float LENGTH = 40.0f;

    // face: 0 left wall, 1 floor, 2 right wall, 3 ceiling; index: the panel's place along z.
    CorridorPanel(int index, int image, int face);
    bool update();  // flows 0.1 towards the viewer
    void draw(float shakeX, float shakeY, float shakeZ) const;
    void moveZ(float dz);
    float getZ() const { return corners[0].pos.z; }
    float getLength() const { return LENGTH; }

    LitVertex3D corners[4];
    std::uint16_t indices[6] = {0, 1, 2, 2, 3, 0};
    int image;
};
