// Images: loading, tiles, render targets and drawing.
#pragma once

int LoadImageToHandle(const char* path, int notUsed = 0);  // -1 on failure
// Cuts a sheet into `count` equal tiles, row by row; 0 on success, -1 on failure (outHandles set to -1).
int LoadImageTiles(const char* path, int count, int across, int down, int tileWidth, int tileHeight,
                   int* outHandles, int notUsed = 0);
int QueryImageSize(int image, int* width, int* height);  // 0 on success
int FreeImageHandle(int image, int notUsed = 0);
int SetImageCreateOption(int renderTarget);               // 1: next MakeRenderTargetImage keeps alpha
int MakeRenderTargetImage(int width, int height, int alpha);  // an image that can be drawn into
int FillImageColor(int image, int r, int g, int b, int a);

// transparent 1 uses the image's alpha, 0 copies it opaque.
int DrawImageAt(int x, int y, int image, int transparent);
int DrawImageAtFloat(float x, float y, int image, int transparent);
// Centred on (cx, cy), scaled, then turned clockwise on screen by `angle` radians.
int DrawImageRotated(int cx, int cy, double scale, double angle, int image, int transparent,
                     int mirror = 0);
int DrawImageRotatedFloat(float cx, float cy, double scale, double angle, int image, int transparent,
                          int mirror = 0);
// Corners: top-left, top-right, bottom-right, bottom-left.
int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  int transparent);
int DrawImageQuadFloat(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                       int image, int transparent);
int DrawImageFile(int x, int y, const char* path, int transparent);  // load, draw, free
// The sector from startPercent to endPercent of a full turn, from twelve o'clock clockwise.
int DrawRingGauge(int cx, int cy, double endPercent, int image, double startPercent = 0.0);

namespace kit {
// The data file an image was loaded from (a tile: its sheet's), "" for made or unknown handles. Lets
// tests tell which picture a draw used.
const char* ImageSource(int image);
}  // namespace kit
