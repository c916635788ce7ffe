// Before each appearance of the boss: two banners sliding in from both sides and the auto-saving
// picture, which fades in, flickers and fades out. Also tells the scene when to clear the field.
#pragma once
#include <vector>

#include "app/Task.h"

class Boss;

class ChapterClear : public Task {
  public:
    // One banner: slows down while it fades in, drifts, speeds up while it fades out.
    class Actor : public Task {
      public:
        Actor(int picture, float x, float y, int direction);
        bool update() override;  // false after 190 frames
        void draw() override;

        int picture;
        float x, y;
        float speed = 10;
        float alpha = 0;
        int direction;  // 0 moves left, 1 moves right
        int counter = 0;
    };

    explicit ChapterClear(Boss* boss);
    ~ChapterClear() override;
    ChapterClear(const ChapterClear&) = delete;
    ChapterClear& operator=(const ChapterClear&) = delete;

    bool update() override;  // always false; the scene ignores it
    void draw() override;
    // The game counter stands 200 frames before one of the boss's appearance frames.
    bool isBossLeadInFrame() const;
    // Strength of the auto-saving picture for a counter value of 0..189.
    int savingStrength() const;

    // The game counter values of the boss's three appearances; null when it has none.
    virtual const int* appearFrames() const;

    int banner;
    int savingPicture;
    int counter = 0;
    int flickerAlpha = 0;
    std::vector<Actor> actors;
    Boss* boss;
};
