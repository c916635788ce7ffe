// The spell-card background: two pictures alternating in a chain of four strips that scrolls up the play
// field, drawn flat in screen pixels and opaque.
#pragma once
#include "background/Background.h"

class Background01spell : public Background {
  public:
    static constexpr int STRIP_HEIGHT = 879;
    static constexpr int STRIP_COUNT = 4;
    static constexpr int CHAIN_LENGTH = STRIP_HEIGHT * STRIP_COUNT;  // 3516

    struct Strip {
        float x, y;
        int image;
    };

    Background01spell();
    ~Background01spell() override;
    bool update() override;
    void draw() override;

    int images[2];
    Strip strips[STRIP_COUNT];
};
