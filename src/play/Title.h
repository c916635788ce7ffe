// The chapter's name and subtitle, faded in over the field at a fixed game frame near its start.
#pragma once
#include "app/Task.h"

class Title : public Task {
  public:
    static constexpr int CHAPTER_COUNT = 7;
    static const char* const NAMES[CHAPTER_COUNT];
    static const char* const SUBTITLES[CHAPTER_COUNT];
    static const int APPEAR_FRAMES[CHAPTER_COUNT];

    explicit Title(int chapter);
    ~Title() override;
    Title(const Title&) = delete;
    Title& operator=(const Title&) = delete;

    bool update() override;
    void draw() override;
    // Strength of the alpha blend for a shown counter value.
    static int strengthAt(int counter);

    int chapter;
    int counter = 0;
    bool shown = false;
    int font;
};
