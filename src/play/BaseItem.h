// A selectable picture of a menu. The menu owns the picture; the item only draws it.
#pragma once
#include "app/Task.h"

class BaseItem : public Task {
  public:
    // (cx, cy) is the centre of the picture.
    BaseItem(double cx, double cy, int image, bool selected);
    bool update() override;
    void draw() override;
    virtual void select();               // starts the selection animation
    virtual void deselect();             // idle again
    void setSelected(bool selected);     // no animation
    void setPosition(float x, float y);  // the top left corner, not the centre

    int image;
    double x, y;            // top left corner
    int selectFrames = -1;  // -1 idle, else frames since select
    bool selected;
};
