// Figures for measuring the kit's work per frame (the harness and tests; the game never needs them).
#pragma once
namespace kit {

// Figures of the frame being drawn, since the last present: draw calls issued so far (gl only: 0 on the
// null backend), and the pixels its draws cover, the same on every backend: each image, shape, glyph
// and 3D triangle by its area clipped to the draw target and clip rectangle (3D: to the camera's depth
// range too); overlaps count as often as they are drawn, clears and the presentation are not draws.
int CurrentFrameBatchCount();
double CurrentFrameFillPixels();

}  // namespace kit
