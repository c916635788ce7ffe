// What a platform backend does for the kit: the window (or none), its events, frame
// presentation and the device input read on demand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// Window settings gathered before InitializeKit.
struct WindowSettings {
    std::string captionUtf8 = "Talvesk";
    bool windowed = false;  // full screen is the default
    double scaleX = 1.0, scaleY = 1.0;
    bool resizable = false;
    bool runWhileInactive = false;
    int screenWidth = 1280, screenHeight = 960;
    // The window's icon, 8-bit RGBA rows (empty: the desktop's default icon).
    int iconWidth = 0, iconHeight = 0;
    std::vector<std::uint8_t> iconRgba;

    // The window's client size in window mode.
    int windowWidth() const;
    int windowHeight() const;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Opens the window and the drawing context; false with a message in `error`.
    virtual bool start(const WindowSettings& settings, std::string& error) = 0;
    virtual void stop() = 0;
    // Handles pending events; true once the window was closed.
    virtual bool pumpEvents() = 0;
    // Size of the drawable the frame is shown in (0 x 0 without a window).
    virtual void drawableSize(int& width, int& height) = 0;
    // Shows the frame the renderer just presented.
    virtual void swap() = 0;
    virtual void applyWindowMode(const WindowSettings& settings) = 0;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual void setIcon(const WindowSettings&) {}
    virtual int padBits(int pad) = 0;
    virtual int mouseButtons() = 0;
    // Mouse position in virtual-screen coordinates.
    virtual void mousePosition(int& x, int& y) = 0;
    // Text and input-method events on or off (a text entry has the keyboard).
    virtual void setTextEvents(bool) {}
};

// The backend of the running kit; null before InitializeKit and after ShutdownKit.
Backend* ActiveBackend();

}  // namespace kit
