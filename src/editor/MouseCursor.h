// The mouse cursor of the editors: a small cyan disc at the mouse position.
#pragma once
#include "app/Task.h"

namespace Gui {

class MouseCursor : public Task {
  public:
    bool update() override { return true; }
    void draw() override;
};

}  // namespace Gui
