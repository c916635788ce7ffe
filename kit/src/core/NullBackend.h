// The backend without a window: no events, no pixels, no devices.
#pragma once
#include "core/Backend.h"

namespace kit {

class NullBackend : public Backend {
  public:
    bool start(const WindowSettings&, std::string&) override { return true; }
    void stop() override {}
    bool pumpEvents() override { return false; }
    void drawableSize(int& width, int& height) override { width = height = 0; }
    void swap() override {}
    void applyWindowMode(const WindowSettings&) override {}
    void setCaption(const std::string&) override {}
    int padBits(int) override { return 0; }
    int mouseButtons() override { return 0; }
    void mousePosition(int& x, int& y) override { x = y = 0; }
};

}  // namespace kit
