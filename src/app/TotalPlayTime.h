// Total play time, counted in frames into SavedData::playFrames; stops after a long time without
// input and resumes at the next held button.
#pragma once
#include "app/Singleton.h"

class TotalPlayTime : public Singleton<TotalPlayTime> {
  public:
    static constexpr int IDLE_LIMIT = 119999;  // frames without input that still count

    void update();  // once per display frame, right after the Pad update
    void draw(int x, int y) const;

    int font;
    int idleFrames = 0;

  private:
    friend class Singleton<TotalPlayTime>;
    TotalPlayTime();
};
