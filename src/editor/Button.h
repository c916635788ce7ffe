// A push button with an id: clicked on the frame the left button goes down over it, released on the
// next frame, drawn in its pressed colour for the one frame after the click.
#pragma once
#include <string>

#include "app/Task.h"
#include "editor/MouseClickEvent.h"
#include "kit/draw3d.h"

namespace Gui {

class Button : public Task {
  public:
    Button(const std::string& label, Vec3f position, Vec3f size, unsigned int colour,
           unsigned int pressedColour, MouseClickEvent* listener, int id);

    bool update() override;
    void draw() override;
    void setPosition(float x, float y) { position = {x, y, 0.0f}; }
    int getId() const { return id; }

    int id;
    std::string label;  // cp932
    Vec3f position;
    Vec3f size;
    unsigned int colour;
    unsigned int pressedColour;
    int shownState = 0;  // the state at the start of the latest update; draw shows it
    int state = 0;       // 0 idle, 1 clicked
    bool down = false, wasDown = false, pressEdge = false, hit = false;
    MouseClickEvent* listener;  // not owned
};

// Whether the point lies in the half-open box [left, left + width) x [top, top + height).
bool contains(Vec3f position, Vec3f size, int x, int y);

}  // namespace Gui
