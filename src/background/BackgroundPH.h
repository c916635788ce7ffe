// The further chapter: the endless corridor, shaken by a tenth of the shake requests.
#pragma once
#include "background/Background.h"
#include "background/Corridor.h"

class BackgroundPH : public Background {
  public:
    BackgroundPH();
    ~BackgroundPH() override;
    bool update() override;
    void draw() override;

    Corridor* corridor;
};
