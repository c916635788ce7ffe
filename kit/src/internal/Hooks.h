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

// Sound mixer. useDevice false: no audio device is opened (null backend / tests mix offline).
bool SoundStartup(bool useDevice);
void SoundShutdown();

}  // namespace kit
