// The chapter's name shown over the field near its start (stand-in: nothing is shown).
#pragma once
#include "Task.h"

class Title : public Task {
  public:
    explicit Title(int chapter) : chapter(chapter) {}
    bool update() override { return true; }
    void draw() override {}

    int chapter;
};
