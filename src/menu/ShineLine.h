// One glowing line segment of the title menu's shine: a head that travels and a tail that follows.
#pragma once

class ShineLine {
  public:
    virtual ~ShineLine() = default;
    virtual bool update() { return true; }  // false: the line is over
    virtual void draw();

    static constexpr float CENTER_X = 863.0f;
    static constexpr float CENTER_Y = 308.0f;

    float tailX = 0, tailY = 0, headX = 0, headY = 0;
    float angle = 0;
    float speed = 0;
    int alpha = 0;
    int frame = 0;
    bool tailMoving = false;
    bool headMoving = false;
    unsigned int color;

  protected:
    ShineLine();
};
