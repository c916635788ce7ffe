// A floating-point RGBA picture with anti-aliased shape drawing, text and PNG output.
#pragma once
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct Rgb {
    float r, g, b;
};

inline Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scaled(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

inline constexpr float kPi = 3.14159265f;
inline constexpr Rgb kWhite{1, 1, 1};
// A colour taken a part t of the way to white, or darkened by t.
inline Rgb light(Rgb c, float t = 0.7f) { return mix(c, kWhite, t); }
inline Rgb dark(Rgb c, float t = 0.5f) { return scaled(c, 1.0f - t); }

// Signed distance of a point to a shape: negative inside, in pixels.
using Sdf = std::function<float(float x, float y)>;

class Canvas {
  public:
    Canvas(int width, int height);
    int width() const { return w; }
    int height() const { return h; }

    // Clip every drawing to this rectangle (a tile of a sheet); origin moves to its corner.
    void setTile(int x, int y, int tw, int th);
    int tileW() const { return clipW; }
    int tileH() const { return clipH; }

    // Paint colour over the shape with the given opacity (edge anti-aliased).
    void fill(const Sdf& shape, Rgb color, float alpha = 1.0f);
    // A soft halo outside (and across) the shape: opacity falls off as exp(-d / radius).
    void glow(const Sdf& shape, Rgb color, float radius, float alpha = 1.0f, bool additive = true);
    // Paint with a per-pixel colour and coverage.
    void paint(const std::function<bool(float x, float y, Rgb& color, float& alpha)>& shader);
    // Text centred on (cx, cy) at the given pixel size (shrunk to fit maxWidth), with a dark edge.
    void text(const std::string& utf8, float cx, float cy, float size, Rgb color, float maxWidth,
              Rgb edge = {0, 0, 0}, float edgeWidth = 2.0f);

    // Keeps only what lies inside the shape (edge anti-aliased); everything else becomes transparent.
    void keepInside(const Sdf& shape);

    // Composes another picture over this one with its top-left corner at (x, y).
    void drawOver(const Canvas& src, int x, int y);

    bool writePng(const std::string& path) const;
    bool writeJpeg(const std::string& path, int quality = 90) const;  // opaque pictures

  private:
    void blend(int px, int py, Rgb c, float a, bool additive);
    int w, h;
    int clipX = 0, clipY = 0, clipW, clipH;
    std::vector<float> rgba;  // premultiplied
};

// Shapes (centre cx, cy).
Sdf circle(float cx, float cy, float r);
Sdf ellipse(float cx, float cy, float rx, float ry, float angle = 0.0f);
Sdf ringShape(float cx, float cy, float r, float halfWidth);
Sdf box(float cx, float cy, float hw, float hh, float radius = 0.0f, float angle = 0.0f);
Sdf capsule(float x1, float y1, float x2, float y2, float r);
Sdf polygon(std::vector<float> xy);  // x0, y0, x1, y1, ...
Sdf starShape(float cx, float cy, int points, float outer, float inner, float angle = 0.0f);
Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);

// Font file used for lettering.
void setFontFile(const std::string& path);

}  // namespace datagen
