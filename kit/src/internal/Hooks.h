// Seams between the kit's modules: the window/platform layer calls these at start, frame and end.
#pragma once

namespace kit {

// Renderer (draw2d/text/image modules). Called after the GL context is current (Gl backend) or
// at InitializeKit (Null backend).
bool RendererStartup(int screenWidth, int screenHeight);
void RendererShutdown();
// Draws the debug text over the virtual screen and shows it scaled into a window of that size
// (Gl backend; the platform swaps buffers afterwards). Null backend: ends the recorded frame.
void RendererPresent(int windowWidth, int windowHeight);
// Clears the selected draw target (colour and depth); ClearDrawTarget calls it.
void RendererClear();

// Where the virtual screen is shown in a window (or drawable) of the given size: scaled to fit
// with its aspect kept and centred, bars around it; coordinates from the top-left corner.
// The renderer places its picture and the platform maps the mouse with the same rectangle.
struct ScreenPlacement {
    int x, y, width, height;
};
ScreenPlacement PlaceScreen(int windowWidth, int windowHeight);

// Sound mixer. useDevice false: no audio device is opened (null backend / tests mix offline).
bool SoundStartup(bool useDevice);
void SoundShutdown();

}  // namespace kit
