// The unlock condition of one story-list entry, typed one character a frame: the hint, then the common tail.
#pragma once
#include "app/Task.h"

extern const char* const unlockHints[19];
extern const char* const unlockHintTail;

class Explanations : public Task {
  public:
    explicit Explanations(int index);
    ~Explanations() override;
    Explanations(const Explanations&) = delete;
    Explanations& operator=(const Explanations&) = delete;

    bool update() override;  // false; the owner ignores it
    void draw() override;

    int index;
    int font = -1;
    unsigned int colour = 0;
    int hintLength = 0;
    int tailLength = 0;
    bool hintDone = false;
    bool tailDone = false;
    char hintText[256] = {};
    char tailText[256] = {};
};
