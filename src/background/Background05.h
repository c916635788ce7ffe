// Chapter 5: the endless corridor, shaken by a tenth of the shake requests.
#pragma once
#include "background/Background.h"
#include "background/Corridor.h"

class Background05 : public Background {
  public:
    Background05();
    ~Background05() override;
    bool update() override;
    void draw() override;

    Corridor* corridor;
};
