// Figures for measuring the kit's work per frame (the harness and tests; the game never needs them).
#pragma once
#include <cstdint>

namespace kit {

// Figures of the frame being drawn, since the last present: draw calls issued so far (gl only: 0 on the
// null backend), and the pixels its draws cover, the same on every backend: each image, shape, glyph
// and 3D triangle by its area clipped to the draw target and clip rectangle (3D: to the camera's depth
// range too); overlaps count as often as they are drawn, clears and the presentation are not draws, and
// draws of alpha 0 under alpha or additive blending are left out (they cannot change a pixel).
int CurrentFrameBatchCount();
double CurrentFrameFillPixels();
// The fill figure is counted only while switched on (off at start): measuring costs the null backend
// the geometry of every shape and glyph it would otherwise skip.
void SetFillCounting(bool on);
bool FillCounting();

// Frames decoded into a streamed handle's play buffers since their last start (0 for sounds held whole):
// a play leaves the decoding to the stream worker, or to the next MixAudio when no device is open.
uint64_t StreamFramesDecoded(int sound);

}  // namespace kit
