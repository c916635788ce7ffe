// Seams between the kit's modules: the window/platform layer calls these at start, frame and end.
#pragma once
#include <cstdint>
#include <vector>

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

// Pictures as the image loaders decode them, from bytes in memory (fuzzing): false for a broken or an
// oversized picture; sizeOnly reads the header alone, as the null backend does.
bool DecodePicture(const std::vector<std::uint8_t>& bytes, bool sizeOnly, int& width, int& height);
// A picture of the data set decoded to 8-bit RGBA rows on any backend (the window's icon); false, with one
// debug line naming the path, when it is missing, broken or oversized.
bool LoadPictureRgba(const char* path, int& width, int& height, std::vector<std::uint8_t>& rgba);

// Sound mixer. useDevice false: no audio device is opened (null backend / tests mix offline).
bool SoundStartup(bool useDevice);
void SoundShutdown();

}  // namespace kit
