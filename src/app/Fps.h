// Holds the game at 60 frames per second and measures the rate reached.
#pragma once
#include "app/Task.h"

class Fps : public Task {
  public:
    Fps();
    ~Fps() override;
    Fps(const Fps&) = delete;
    Fps& operator=(const Fps&) = delete;

    bool update() override;  // measures the rate; true when it did
    void draw() override;    // the rate text, once there is one
    void wait();             // waits for the next frame start and records it

    float getShownFps() const { return shownFps; }

    static constexpr int SAMPLE_COUNT = 120;

  private:
    int sample(int i) const { return samples[(first + i) % SAMPLE_COUNT]; }

    int samples[SAMPLE_COUNT] = {};  // frame start times, oldest at `first`
    int first = 0;
    int sampleCount = 0;
    int font = -1;
    float shownFps = 0;
    int callCount = 0;
};
