// The title banner of a boss phase: fades in while sliding left, drifts, then fades out.
#pragma once
#include "app/Task.h"

class SpellCutIn : public Task {
  public:
    SpellCutIn();
    ~SpellCutIn() override;
    SpellCutIn(const SpellCutIn&) = delete;
    SpellCutIn& operator=(const SpellCutIn&) = delete;

    void start(const char* title);
    bool update() override;  // whether it is still shown
    void draw() override;

    int font;
    int count = 0;
    float x = 0, y = 0, speed = 0, alpha = 0;
    const char* text = "";
    bool visible = false;
};
