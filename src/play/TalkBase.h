// One portrait of a talk: slides in when first shown, comes forward and brightens while its speaker talks.
#pragma once
#include "app/Task.h"

class TalkBase : public Task {
  public:
    // Back to the state before the talk: not entered, dim, not pushed forward.
    void reset();

    int maxStep = 64;         // limit of the speaking shift
    int slideDistance = 300;  // pixels of the entry slide
    int image = 0;            // face shown; 0 until the first face is set
    int entryFrame = 0;
    float step = 0.0f;    // speaking shift, 0..maxStep
    float slide = 0.0f;   // entry offset
    int brightness = 64;  // tint 64..255
    bool speaking = false;
    bool entered = false;
    bool hasSpoken = false;

  protected:
    // The entry count, the brightness by the speaking state; the slide is left to the side's rule.
    void countEntry();
    void updateBrightness();
    // The face at (x, y) with the entry fade and the brightness tint.
    void drawAt(int x, int y) const;
};
