/*
 * Paints the background textures and sprites of the data set onto a Canvas by formula, with no
 * image input. drawBackgroundPicture is the sole way in: it matches the entry's look to one
 * painter, and three of the branches also pass on the entry's param. Full-surface textures compute
 * a colour per pixel through opaque, while objects such as the tree and the lantern are built from
 * overlapping shapes, later fills covering earlier ones. Variation comes from hashed grid noise
 * with fixed seeds and no stored state, so the same look, param and size repeat the same picture.
 */
#include "BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Eases 0..1 to 0..1 with zero slope at both ends, so neighbouring noise cells meet without a
// visible crease; 0.25 becomes 0.156 and 0.5 stays 0.5.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Mixes a grid point and a seed into 32 well-spread bits. The casts to unsigned make negative
// coordinates and overflowing products wrap in a defined way. Changing a constant here changes the
// noise in every texture.
std::uint32_t hash3(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// Keeps the low 16 bits, so the result runs from 0 to 1 with both ends included.
float cellValue(int x, int y, int seed) { return static_cast<float>(hash3(x, y, seed) & 0xFFFF) / 65535.0f; }

// Value noise on a grid of `cells` per picture side, wrapping so the picture tiles in both directions.
float periodicNoise(float u, float v, int cells, int seed) {
    float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    // floor rather than a plain cast, so that the fraction left over stays in 0..1 for negative
    // coordinates too.
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
    // The double modulo brings any index, negative ones included, into 0..cells-1. With 8 cells
    // and u = 0.95, x is 7.6, so the right-hand neighbour is column 8, which reads column 0 and
    // closes the seam. cells must be above zero.
    auto at = [&](int i, int j) {
        return cellValue(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

// A few octaves of periodic noise, 0..1.
float fbm(float u, float v, int cells, int seed, int octaves = 4) {
    // Each octave doubles the grid and halves the weight: cells = 8 gives grids of 8, 16, 32 and
    // 64 with weights 0.5, 0.25, 0.125 and 0.0625. Dividing by their sum, 0.9375, restores the
    // 0..1 range. At least one octave is needed, or the division is 0 by 0.
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; o++) {
        // Whole multiples of the base grid keep the sum periodic, and the seed offset stops the
        // octaves from repeating one pattern at different scales.
        sum += periodicNoise(u, v, cells << o, seed + o * 17) * weight;
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

// Runs a colour function over the whole canvas in coordinates relative to its size, so the texture
// painters need not know the resolution. Alpha is 1 throughout.
void opaque(Canvas& c, const std::function<Rgb(float u, float v)>& colour) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.paint([&](float x, float y, Rgb& out, float& a) {
        out = colour(x / w, y / h);
        // Painters may brighten a colour past 1, as the flagstone tones do with factors up to 1.1;
        // the excess is cut off here.
        out = {clamp01(out.r), clamp01(out.g), clamp01(out.b)};
        a = 1.0f;
        return true;
    });
}

// ---- chapter 1: forest floor with a path, standing trees -----------------------------------------

// Snow-covered ground with a trodden path winding along the scroll direction.
void snowField(Canvas& c) {
    opaque(c, [](float u, float v) {
        float n = fbm(u, v, 8, 11);
        float drift = fbm(u, v, 4, 23, 3);
        Rgb snow = mix({0.78f, 0.82f, 0.90f}, {0.95f, 0.97f, 1.0f}, n);
        // Bluish hollows start where the drift noise passes 0.58 and reach full strength at about
        // 0.91.
        snow = mix(snow, {0.62f, 0.68f, 0.80f}, clamp01((drift - 0.58f) * 3.0f));
        // The path joins itself at the top and bottom edges.
        float centre = 0.5f + 0.06f * std::sin(2 * kPi * v) + 0.03f * std::sin(6 * kPi * v + 1.0f);
        // Signed distance from the path's edge, negative on the path. The half width is 0.09 of
        // the picture, and the noise shifts it by up to 0.01 either way to make the edge ragged.
        float d = std::fabs(u - centre) - 0.09f - 0.02f * (fbm(u, v, 16, 31, 2) - 0.5f);
        Rgb trodden = mix({0.48f, 0.46f, 0.50f}, {0.66f, 0.66f, 0.72f}, fbm(u, v, 32, 41, 2));
        // Blends over a band 1/60 of the picture wide: d = -1/120 gives pure path, 0 an even mix
        // and +1/120 pure snow.
        Rgb col = mix(trodden, snow, clamp01(d * 60.0f + 0.5f));
        // Footprints and bits of grass through the snow.
        float spot = periodicNoise(u, v, 64, 53);
        // The mix reaches 0.48 at most, so the ground still shows through the spots.
        if (spot > 0.88f) col = mix(col, {0.35f, 0.40f, 0.30f}, (spot - 0.88f) * 4.0f);
        return col;
    });
}

// Variant 0 is a green tree carrying snow; any other value gives dark bluish leaves without snow.
// The trunk goes first so that the foliage covers its upper end.
void standingTree(Canvas& c, int variant) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2;
    Rgb bark{0.30f, 0.20f, 0.12f};
    c.fill(box(cx, h * 0.86f, w * 0.06f, h * 0.14f, 3), bark);
    c.fill(box(cx - w * 0.02f, h * 0.86f, w * 0.015f, h * 0.12f), {0.22f, 0.14f, 0.08f});
    Rgb leaves = variant == 0 ? Rgb{0.14f, 0.40f, 0.16f} : Rgb{0.10f, 0.22f, 0.30f};
    // Four triangles from the top down, each wider and lighter than the last. Tops lie 0.16 h
    // apart but each is 0.30 h tall, so every lower layer overlaps the one above by 0.14 h. The
    // widest reaches 0.43 w from the centre and stays inside the picture.
    for (int layer = 0; layer < 4; layer++) {
        float top = h * (0.04f + 0.16f * static_cast<float>(layer));
        float bottom = top + h * 0.30f;
        float half = w * (0.22f + 0.07f * static_cast<float>(layer));
        auto tri = polygon({cx, top, cx + half, bottom, cx - half, bottom});
        c.fill(tri, scaled(leaves, 0.75f + 0.08f * static_cast<float>(layer)));
        // A lighter patch on the right-hand half only, which makes the flat triangle look lit from
        // one side. Its 4, 6 and 10 are pixels and do not scale with the canvas.
        c.fill(polygon({cx, top + 4, cx + half * 0.45f, bottom - 6, cx, bottom - 10}),
               mix(leaves, {0.6f, 0.8f, 0.4f}, 0.35f), 0.7f);
        if (variant == 0) {  // snow resting on each layer of branches
            c.fill(polygon({cx, top, cx + half * 0.55f, top + (bottom - top) * 0.55f, cx,
                            top + (bottom - top) * 0.4f, cx - half * 0.55f, top + (bottom - top) * 0.55f}),
                   {0.92f, 0.95f, 1.0f}, 0.9f);
        }
    }
}

// ---- chapter 2: shrine path at night, lanterns and lights ----------------------------------------

void pavedPath(Canvas& c) {
    opaque(c, [](float u, float v) {
        // Rows of rectangular flagstones, every other row shifted by half a stone.
        float rows = 4.0f, cols = 2.0f;
        float ry = v * rows;
        int row = static_cast<int>(std::floor(ry));
        // The number of rows has to stay even: row 3 is shifted and row 0 is not, so the
        // alternation carries on when the picture repeats vertically.
        float rx = u * cols + (row % 2 == 0 ? 0.0f : 0.5f);
        float fx = rx - std::floor(rx), fy = ry - std::floor(ry);
        // Distance to the nearest stone edge in 256ths of the picture. Dividing by cols and rows
        // puts both directions on one scale, so the joints are equally wide although the stones
        // are not square.
        float joint = std::min(std::min(fx, 1 - fx) * 2.0f * 128.0f / cols,
                               std::min(fy, 1 - fy) * 2.0f * 128.0f / rows);
        float n = fbm(u, v, 8, 71);
        Rgb stone = mix({0.45f, 0.44f, 0.42f}, {0.62f, 0.60f, 0.56f}, n);
        stone = scaled(stone, 0.9f + 0.2f * cellValue(static_cast<int>(std::floor(rx)) & 7, row & 7, 5));
        // Pure joint colour up to a distance of 1.5, pure stone from about 3.2.
        return mix({0.16f, 0.15f, 0.14f}, stone, clamp01((joint - 1.5f) * 0.6f));
    });
}

void gravel(Canvas& c) {
    opaque(c, [](float u, float v) {
        float n = fbm(u, v, 32, 91, 3);
        float peb = periodicNoise(u, v, 96, 97);
        Rgb g = mix({0.30f, 0.29f, 0.27f}, {0.52f, 0.50f, 0.46f}, n);
        // Only noise peaks above 0.7 turn into pale pebbles, on a grid finer than the base one of
        // the gravel tone.
        return mix(g, {0.70f, 0.68f, 0.64f}, clamp01((peb - 0.7f) * 3.0f));
    });
}

void stoneLantern(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2;
    Rgb stone{0.55f, 0.54f, 0.50f}, shade{0.38f, 0.37f, 0.35f};
    c.fill(box(cx, h * 0.95f, w * 0.36f, h * 0.04f, 2), shade);                 // base
    c.fill(box(cx, h * 0.70f, w * 0.10f, h * 0.22f, 2), stone);                 // post
    c.fill(box(cx, h * 0.47f, w * 0.30f, h * 0.03f, 2), shade);                 // platform
    c.fill(box(cx, h * 0.37f, w * 0.22f, h * 0.08f, 2), stone);                 // fire box
    c.fill(box(cx, h * 0.37f, w * 0.12f, h * 0.05f, 2), {1.0f, 0.78f, 0.35f});  // its lit window
    // The glow follows the window's fill, so the light lies over the stone around it; the roof is
    // drawn afterwards.
    c.glow(box(cx, h * 0.37f, w * 0.10f, h * 0.04f), {1.0f, 0.6f, 0.2f}, 6.0f, 0.5f);
    c.fill(polygon({cx, h * 0.12f, cx + w * 0.42f, h * 0.28f, cx - w * 0.42f, h * 0.28f}), shade);  // roof
    c.fill(circle(cx, h * 0.11f, w * 0.06f), stone);
}

// Fixes the variant at 1, so the entry's param has no effect on this look.
void nightTree(Canvas& c) { standingTree(c, 1); }

void woodenFence(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Rgb wood{0.55f, 0.16f, 0.10f};
    c.fill(box(w / 2, h * 0.30f, w / 2, h * 0.08f), wood);
    c.fill(box(w / 2, h * 0.62f, w / 2, h * 0.07f), scaled(wood, 0.85f));
    for (int i = 0; i < 4; i++) {
        // Posts stand at 1/8, 3/8, 5/8 and 7/8 of the width. The half gap at each side keeps the
        // spacing even when fence pictures are placed side by side.
        float x = w * (0.125f + 0.25f * static_cast<float>(i));
        c.fill(box(x, h * 0.55f, w * 0.03f, h * 0.45f), scaled(wood, 0.7f));
    }
}

void steppingStones(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(ellipse(w * 0.5f, h * 0.5f, w * 0.46f, h * 0.40f), {0.40f, 0.40f, 0.38f});
    // The smaller, lighter ellipse is offset up and to the left, leaving a darker rim at the lower
    // right that reads as the stone's thickness.
    c.fill(ellipse(w * 0.46f, h * 0.44f, w * 0.36f, h * 0.28f), {0.52f, 0.52f, 0.49f});
}

// Flickering flame light: four frames of one glow.
void flameLight(Canvas& c, int frame) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The size factor stays within 0.70..1.0: frame 0 gives 0.85, frame 1 about 1.0 and frame 3
    // about 0.71. The tilt uses another frequency so that size and lean do not change in step.
    float k = 0.85f + 0.15f * std::sin(static_cast<float>(frame) * 1.7f);
    float tilt = 0.08f * std::sin(static_cast<float>(frame) * 2.3f);
    c.glow(circle(w / 2, h / 2, w * 0.12f * k), {1.0f, 0.55f, 0.15f}, w * 0.14f, 0.9f);
    c.fill(ellipse(w / 2, h * 0.52f, w * 0.14f * k, h * 0.26f * k, tilt), {1.0f, 0.75f, 0.3f}, 0.9f);
    c.fill(ellipse(w / 2, h * 0.56f, w * 0.07f, h * 0.12f * k, tilt), {1.0f, 0.97f, 0.8f});
}

// ---- chapters 3, 4 and the extra chapter --------------------------------------------------------

// Frozen lake shore: cracked pale ice with frosted stony patches.
void icyShore(Canvas& c) {
    opaque(c, [](float u, float v) {
        float n = fbm(u, v, 8, 131);
        // Cracks follow the lines where the noise crosses 0.5, which form long thin curves instead
        // of spots.
        float crack = std::fabs(periodicNoise(u, v, 12, 137) - 0.5f);
        float stones = fbm(u, v, 4, 139, 3);
        Rgb ice = mix({0.50f, 0.66f, 0.80f}, {0.80f, 0.90f, 0.98f}, n);
        ice = mix(ice, {0.46f, 0.46f, 0.50f}, clamp01((stones - 0.6f) * 3.0f));
        // Half white on the crack itself, fading back to the ice colour once the noise is 1/30
        // away from 0.5.
        return mix(mix(ice, {1, 1, 1}, 0.5f), ice, clamp01(crack * 30.0f));
    });
}

void rockTexture(Canvas& c) {
    opaque(c, [](float u, float v) {
        float n = fbm(u, v, 8, 151);
        return mix({0.40f, 0.42f, 0.46f}, {0.70f, 0.72f, 0.76f}, n);
    });
}

void ruinFloor(Canvas& c) {
    opaque(c, [](float u, float v) {
        float fx = u * 8 - std::floor(u * 8), fy = v * 8 - std::floor(v * 8);
        // Distance to the nearest slab edge, scaled so that a slab measures 32 units; joints are
        // dark up to 0.8 and gone at 1.8.
        float joint = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)) * 32.0f;
        float n = fbm(u, v, 8, 171);
        Rgb slab = mix({0.50f, 0.48f, 0.40f}, {0.72f, 0.68f, 0.56f}, n);
        float moss = fbm(u, v, 4, 173, 3);
        // Moss is mixed into the slab before the joints are applied, so the joints stay dark
        // through mossy patches.
        slab = mix(slab, {0.28f, 0.40f, 0.18f}, clamp01((moss - 0.6f) * 2.5f));
        return mix({0.20f, 0.19f, 0.16f}, slab, clamp01(joint - 0.8f));
    });
}

void pillarTexture(Canvas& c) {
    opaque(c, [](float u, float v) {
        // Eight whole waves across the width, so the shading meets itself where the left and right
        // edges join. The factor runs from 0.70 in the grooves to 1.0.
        float flute = 0.85f + 0.15f * std::cos(u * 2 * kPi * 8);
        float n = fbm(u, v, 8, 191);
        return scaled(mix({0.62f, 0.60f, 0.54f}, {0.80f, 0.78f, 0.70f}, n), flute);
    });
}

void cloud(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.paint([&](float x, float y, Rgb& out, float& a) {
        float dx = (x / w - 0.5f) * 2, dy = (y / h - 0.5f) * 2;
        float r = std::sqrt(dx * dx + dy * dy);
        float n = fbm(x / w, y / h, 4, 211);
        // The first factor is full within half the radius and reaches 0 at r = 1, so the corners
        // are empty. The second thins the body by noise, from nothing below about 0.19 to full
        // above 0.81. At r = 0.9 with n = 0.5 the product is 0.1, which the cut-off below turns
        // into 0.
        a = clamp01((1.0f - r) * 2.0f) * clamp01(n * 1.6f - 0.3f);
        // Clear outside the body: the kit drops texels of alpha 0, so the sprite's square hides nothing
        // drawn after it behind the cloud.
        if (a < 0.15f) a = 0.0f;
        out = mix({0.55f, 0.60f, 0.78f}, {0.92f, 0.94f, 1.0f}, n);
        return a > 0;
    });
}

// Night sky far below the islands: a faint milky band, crisp stars and a few falling ones.
void nightSky(Canvas& c) {
    opaque(c, [](float u, float v) {
        float n = fbm(u, v, 4, 231, 3);
        // A soft diagonal band centred on u = 0.35 at the top and 0.65 at the bottom, down to
        // about 37% at a horizontal distance of 1/3.
        float band = std::exp(-std::pow((u - 0.35f - 0.3f * v) * 3.0f, 2.0f));
        Rgb sky = mix({0.05f, 0.06f, 0.20f}, {0.16f, 0.12f, 0.36f}, n);
        return mix(sky, {0.42f, 0.40f, 0.62f}, band * n * 0.6f);
    });
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int i = 0; i < 160; i++) {
        // The second argument acts as a channel number, giving each star unrelated values for x,
        // y, size and tint from one seed.
        float x = cellValue(i, 1, 241) * w, y = cellValue(i, 2, 241) * h;
        // Multiplying two values favours small stars: radii span 0.8 to 3.0 pixels but average
        // about 1.35.
        float r = 0.8f + 2.2f * cellValue(i, 3, 241) * cellValue(i, 4, 241);
        Rgb col = mix({0.75f, 0.85f, 1.0f}, {1.0f, 0.95f, 0.75f}, cellValue(i, 5, 241));
        // The tint shows only in the halo, since the white disc is drawn over the middle.
        c.glow(circle(x, y, r * 0.5f), col, r, 0.8f);
        c.fill(circle(x, y, r), {1, 1, 1});
    }
    for (int i = 0; i < 4; i++) {  // falling stars: short bright streaks with fading tails
        float x = w * (0.15f + 0.22f * static_cast<float>(i)),
              y = h * (0.2f + 0.17f * static_cast<float>(i % 3));
        float dx = -w * 0.10f, dy = h * 0.06f;
        // Twelve overlapping discs form the streak, from the head at k = 0, radius 2.7 and full
        // alpha, to k = 11, radius about 0.7 and alpha 0.08.
        for (int k = 0; k < 12; k++) {
            float t = static_cast<float>(k) / 12.0f;
            c.fill(circle(x + dx * t, y + dy * t, 2.2f * (1 - t) + 0.5f), {1.0f, 0.95f, 0.8f}, 1.0f - t);
        }
        c.glow(circle(x, y, 2.0f), {1.0f, 0.9f, 0.6f}, 5.0f, 0.9f);
    }
}

// ---- the corridor of chapter 5 and the further chapter -------------------------------------------

// Sliding doors: the texture's x runs along the corridor, y from the top of the wall down.
void slidingDoor(Canvas& c) {
    opaque(c, [](float u, float v) {
        Rgb frame{0.28f, 0.17f, 0.10f};
        Rgb paper = mix({0.86f, 0.82f, 0.70f}, {0.94f, 0.90f, 0.80f}, fbm(u, v, 16, 251, 2));
        if (v < 0.08f || v > 0.92f || u < 0.04f || u > 0.96f) return frame;
        if (std::fabs(u - 0.5f) < 0.015f) return frame;  // where the two doors meet
        // Lattice of thin bars over the paper.
        float gu = std::fmod(u * 6.0f, 1.0f), gv = std::fmod((v - 0.08f) * 7.0f, 1.0f);
        if (gu < 0.05f || gv < 0.05f) return scaled(frame, 1.4f);
        return paper;
    });
}

// Floor boards: long boards along the corridor (the texture's x), seams across.
void floorBoards(Canvas& c) {
    opaque(c, [](float u, float v) {
        int board = static_cast<int>(v * 6.0f);
        float fv = v * 6.0f - static_cast<float>(board);
        // Stretching the coordinates gives 2 noise cells along the board against 24 across the
        // picture, which draws the noise out into long grain. Seeding by board makes the grain
        // break off at each seam.
        float grain = fbm(u * 0.25f, v * 3.0f, 8, 271 + board, 3);
        Rgb wood = mix({0.36f, 0.22f, 0.12f}, {0.52f, 0.34f, 0.18f}, grain);
        wood = scaled(wood, 0.88f + 0.2f * cellValue(board, 0, 277));
        if (fv < 0.04f || fv > 0.96f) wood = scaled(wood, 0.45f);
        return wood;
    });
}

// ---- spell-card strips ------------------------------------------------------------------------

// Two strips of 879 rows that join end to end both ways: the colour depends on the row within the
// pair (a period of 1758 rows), the lattice repeats six times per pair and twice across the width.
void spellStrip(Canvas& c, int which) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float pair = 2.0f * h;
    c.paint([&](float x, float y, Rgb& out, float& a) {
        // Row within the pair: strip 0 covers 0..h and any other strip h..2h. Everything below
        // that depends on height must use gy rather than y, or the strips no longer join.
        float gy = y + (which == 0 ? 0.0f : h);
        // 0 at both ends of the pair and 1 at its middle, so the base colour matches at the inner
        // join and at the wrap-around. With h = 879, the second strip starts at gy = 879 and t =
        // 1, just where the first one ends.
        float t = 0.5f - 0.5f * std::cos(2 * kPi * gy / pair);
        Rgb base = mix({0.10f, 0.04f, 0.20f}, {0.20f, 0.05f, 0.22f}, t);
        // A diagonal lattice of fine lines.
        float p = 2 * kPi * gy / (pair / 6.0f);
        // p makes six whole turns per pair and q four across the width. The absolute sines below
        // repeat with each whole turn of either, so these divisors must give whole numbers for the
        // edges to meet.
        float q = 2 * kPi * x / (w / 4.0f);
        float line = std::max(std::fabs(std::sin((p + q) * 0.5f)), std::fabs(std::sin((p - q) * 0.5f)));
        // Only the crests of the sines pass 0.985, which keeps the lines thin; at their brightest
        // they mix in 0.36 of the violet.
        base = mix(base, {0.55f, 0.30f, 0.75f}, clamp01((line - 0.985f) * 40.0f) * 0.6f);
        out = base;
        a = 1.0f;
        return true;
    });
    // A large faint circle of runes in the middle of each strip, clear of the joining edges.
    const float cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.40f;
    Rgb ring = which == 0 ? Rgb{0.75f, 0.45f, 1.0f} : Rgb{1.0f, 0.45f, 0.70f};
    c.fill(ringShape(cx, cy, r, 3.0f), ring, 0.45f);
    c.fill(ringShape(cx, cy, r * 0.86f, 2.0f), ring, 0.35f);
    c.fill(starShape(cx, cy, which == 0 ? 6 : 5, r * 0.84f, r * 0.42f), ring, 0.12f);
    for (int i = 0; i < 24; i++) {
        float ang = 2 * kPi * static_cast<float>(i) / 24.0f;
        // A radius of 0.93 r puts the dots midway between the two rings at r and 0.86 r.
        c.fill(circle(cx + std::cos(ang) * r * 0.93f, cy + std::sin(ang) * r * 0.93f, 5.0f), ring, 0.4f);
    }
    c.glow(circle(cx, cy, r * 0.1f), ring, r * 0.2f, 0.25f);
}

}  // namespace

// Looks are compared as exact, case-sensitive text. A new picture needs both a painter above and a
// branch here; param reaches only the tree, flame and spell painters.
bool drawBackgroundPicture(const Entry& e, Canvas& c) {
    const std::string look = e.look;
    if (look == "bgSnowField") {
        snowField(c);
    } else if (look == "bgTree") {
        standingTree(c, e.param);
    } else if (look == "bgPaved") {
        pavedPath(c);
    } else if (look == "bgGravel") {
        gravel(c);
    } else if (look == "bgLantern") {
        stoneLantern(c);
    } else if (look == "bgNightTree") {
        nightTree(c);
    } else if (look == "bgFence") {
        woodenFence(c);
    } else if (look == "bgStones") {
        steppingStones(c);
    } else if (look == "bgFlame") {
        flameLight(c, e.param);
    } else if (look == "bgIcyShore") {
        icyShore(c);
    } else if (look == "bgRock") {
        rockTexture(c);
    } else if (look == "bgRuinFloor") {
        ruinFloor(c);
    } else if (look == "bgPillar") {
        pillarTexture(c);
    } else if (look == "bgCloud") {
        cloud(c);
    } else if (look == "bgSky") {
        nightSky(c);
    } else if (look == "bgSlidingDoor") {
        slidingDoor(c);
    } else if (look == "bgFloorBoards") {
        floorBoards(c);
    } else if (look == "bgSpell") {
        spellStrip(c, e.param);
    } else {
        // Nothing has been drawn at this point, so the canvas is left as it was handed in.
        return false;
    }
    return true;
}

}  // namespace datagen
