// The endless corridor of chapter 5 and the further chapter: walls of sliding doors and a floor, a
// square tube of 32 panels flowing slowly towards the viewer into black fog.
#pragma once
#include <vector>

#include "background/CorridorPanel.h"

class Corridor {
  public:
    Corridor();
    ~Corridor();
    Corridor(const Corridor&) = delete;
    Corridor& operator=(const Corridor&) = delete;

    bool update();
    void draw(float shakeX, float shakeY, float shakeZ) const;

    std::vector<CorridorPanel*> panels;
    int images[4] = {0, 0, 0, 0};  // per face: doors, floor, doors, none
};
