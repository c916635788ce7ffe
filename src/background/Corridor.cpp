/*
 * Builds a tube from four faces of eight panels and keeps it endless by sending passed panels to
 * the far end. The constructor also sets the kit's camera, fog and material, which the destructor
 * leaves as they are.
 */
#include "background/Corridor.h"

#include "kit/draw.h"
#include "kit/image.h"

Corridor::Corridor() {
    int door = LoadImageToHandle("dat/image/background/05/襖.png", 0);
    int floor = LoadImageToHandle("dat/image/background/05/床.png", 0);
    images[0] = door;
    images[1] = floor;
    images[2] = door;
    images[3] = 0;
    for (int face = 0; face < 4; face++) {
        // The eight panels of a face start at z -40, 0, 40 and so on up to 240.
        for (int index = -1; index <= 6; index++)
            panels.push_back(new CorridorPanel(index, images[face], face));
    }
    // Set once: nothing changes them while the corridor lives.
    SetCameraClipRange(1.0f, 10000.0f);
    SetCameraViewCenter(448.0f, 480.0f);
    PlaceCameraLookAt({0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, 0.0f});
    EnableFog(1);
    SetFogRgb(0, 0, 0);
    SetFogRange(0.0f, 300.0f);
    SetSurfaceMaterial(MakeFloatColor(0, 0, 0, 1), MakeFloatColor(1, 1, 1, 1), MakeFloatColor(0, 0, 0, 0),
                       MakeFloatColor(1, 1, 1, 0), 20.0f);
    UseVertexDiffuse(0);
    UseVertexSpecular(0);
}

Corridor::~Corridor() {
    // Index 2 holds the same handle as index 0, so it is not freed again.
    FreeImageHandle(images[0]);
    FreeImageHandle(images[1]);
    for (CorridorPanel* p : panels) delete p;
}

// A panel whose near edge passes -80 goes to the far end, right behind the farthest of its face.
bool Corridor::update() {
    for (CorridorPanel* p : panels) {
        p->update();
        // Eight lengths of 40 make 320: a panel at -80.1 goes to 239.9, directly behind the one at
        // 199.9.
        if (p->getZ() < -2.0f * p->getLength()) p->moveZ(8.0f * p->getLength());
    }
    return true;
}

void Corridor::draw(float shakeX, float shakeY, float shakeZ) const {
    SetSamplingFilter(1);
    for (const CorridorPanel* p : panels) p->draw(shakeX, shakeY, shakeZ);
    SetSamplingFilter(0);
}
