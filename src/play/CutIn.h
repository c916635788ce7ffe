// The opponent's portrait sliding across the field when a spell card starts.
#pragma once
#include "app/Task.h"

class CutIn : public Task {
  public:
    explicit CutIn(int image);
    bool update() override;
    void draw() override;

    float x = 700;
    float y = 200;
    float speed = 10;
    float alpha = 0;
    int frame = 0;
    int image;
};
