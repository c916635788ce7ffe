/*
 * Draws the pictures of the menu table and synthesises its music. drawMenuPicture compares the
 * row's look with a chain of names, splits the text into words and paints straight onto the
 * caller's canvas, with sky laying the background for the title, dark and page pictures.
 * synthMenuMusic stands apart from the canvas and returns mono samples. Star positions come from
 * fixed seeds, so repeated runs give the same picture.
 */
#include "MenuArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Sound.h"

namespace datagen {
namespace {

std::vector<std::string> split(const char* text) {
    // Starts with one empty string, so the result is never empty and callers may read words[0]
    // even when the text is "". A trailing '|' likewise yields a last empty word.
    std::vector<std::string> out(1);
    for (const char* p = text; *p; ++p) {
        // Comparing single bytes cannot cut a Japanese character in two, because every byte of a
        // multi-byte UTF-8 sequence is 0x80 or above.
        if (*p == '|') {
            out.emplace_back();
        } else {
            out.back() += *p;
        }
    }
    return out;
}

// A vertical gradient from top to bottom colour, with faint stars.
void sky(Canvas& c, Rgb top, Rgb bottom, unsigned seed) {
    const float h = static_cast<float>(c.height());
    c.paint([&](float, float y, Rgb& col, float& a) {
        col = mix(top, bottom, y / h);
        a = 1.0f;
        return true;
    });
    // Unsigned arithmetic wraps, which this generator relies on. Each star takes three steps: x,
    // y, then one value shared by its radius (0.6 to 1.59) and its opacity (0.35 to 0.84).
    unsigned s = seed;
    for (int i = 0; i < 180; ++i) {
        s = s * 1664525u + 1013904223u;
        float x = static_cast<float>(s % static_cast<unsigned>(c.width()));
        s = s * 1664525u + 1013904223u;
        float y = static_cast<float>(s % static_cast<unsigned>(c.height()));
        s = s * 1664525u + 1013904223u;
        float r = 0.6f + static_cast<float>(s % 100) / 100.0f;
        c.fill(circle(x, y, r), kWhite, 0.35f + static_cast<float>(s % 50) / 100.0f);
    }
}

}  // namespace

bool drawMenuPicture(const Entry& e, Canvas& c) {
    const std::string look = e.look;
    const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
    const std::vector<std::string> words = split(e.text);
    if (look == "logo") {
        c.glow(box(w / 2, h / 2, w * 0.3f, h * 0.12f), {0.4f, 0.7f, 1.0f}, 30.0f, 0.5f);
        c.fill(starShape(w / 2, h * 0.22f, 4, 26, 7), {0.8f, 0.9f, 1.0f});
        c.text(words[0], w / 2, h * 0.55f, 72, kWhite, w - 40, {0.1f, 0.2f, 0.45f}, 3.0f);
        if (words.size() > 1) c.text(words[1], w / 2, h * 0.84f, 28, {0.75f, 0.85f, 1.0f}, w - 40);
    } else if (look == "titleBack") {
        bool april = e.param == 1;
        sky(c, april ? Rgb{0.35f, 0.08f, 0.25f} : Rgb{0.02f, 0.04f, 0.16f},
            april ? Rgb{0.95f, 0.55f, 0.65f} : Rgb{0.25f, 0.2f, 0.45f}, 77u + e.param);
        // A hill and a tower on the right, the shine's point above them.
        c.fill(ellipse(900, 1180, 700, 420), april ? Rgb{0.3f, 0.1f, 0.2f} : Rgb{0.04f, 0.05f, 0.1f});
        c.fill(box(1040, 640, 26, 150), april ? Rgb{0.25f, 0.08f, 0.16f} : Rgb{0.06f, 0.06f, 0.12f});
        c.fill(polygon({1000, 492, 1080, 492, 1040, 420}),
               april ? Rgb{0.3f, 0.1f, 0.2f} : Rgb{0.08f, 0.08f, 0.15f});
        // The same centre, (863, 308), is used by titleShine, so the separate shine picture lines
        // up with this one. Move both together.
        c.glow(circle(863, 308, 30), {0.7f, 0.8f, 1.0f}, 60.0f, 0.6f);
        c.text(words[0], 900, 560, 110, kWhite, 700, {0.1f, 0.15f, 0.4f}, 4.0f);
        if (words.size() > 1) c.text(words[1], 900, 660, 40, {0.85f, 0.9f, 1.0f}, 700, {0.1f, 0.15f, 0.4f});
    } else if (look == "titleShine") {
        Rgb col = e.param == 1 ? Rgb{1.0f, 0.6f, 0.8f} : Rgb{0.5f, 0.7f, 1.0f};
        c.glow(circle(863, 308, 40), col, 120.0f, 0.5f);
        c.glow(box(900, 560, 330, 40, 20), col, 40.0f, 0.25f);
    } else if (look == "glow") {
        c.glow(circle(w / 2, h / 2, 4), {0.8f, 0.9f, 1.0f}, w / 6, 1.0f);
    } else if (look == "darkBack") {
        sky(c, {0.02f, 0.02f, 0.06f}, {0.08f, 0.06f, 0.16f}, 5u);
    } else if (look == "menuTiles") {
        static const Rgb tints[7] = {{0.55f, 0.75f, 1.0f}, {1.0f, 0.8f, 0.5f}, {0.6f, 1.0f, 0.75f},
                                     {0.9f, 0.8f, 1.0f},   {0.8f, 0.9f, 1.0f}, {1.0f, 0.7f, 0.7f},
                                     {0.7f, 0.9f, 1.0f}};
        const Rgb tint = tints[e.param % 7];
        // Integer division: menuItem.png at 264 x 400 with 1 x 10 tiles gives 264 x 40.
        const int tw = e.width / e.across, th = e.height / e.down;
        for (int k = 0; k < e.across * e.down; ++k) {
            // From here coordinates count from the tile's own corner, which is why the centre
            // below is fw / 2, fh / 2 for every k.
            c.setTile((k % e.across) * tw, (k / e.across) * th, tw, th);
            Rgb col = tint;
            if (e.param == 3)
                col = k == 0 ? Rgb{0.5f, 1.0f, 0.6f} : k == 1 ? Rgb{0.5f, 0.8f, 1.0f} : Rgb{1.0f, 0.5f, 0.5f};
            float fw = static_cast<float>(tw), fh = static_cast<float>(th);
            // Only tiles at least 60 high get a plate behind the words: the 188 high tiles of
            // level.png do, the 40 high ones of menuItem.png do not.
            if (fh >= 60) c.fill(box(fw / 2, fh / 2, fw / 2 - 4, fh / 2 - 6, 12), scaled(col, 0.18f), 0.7f);
            c.text(k < static_cast<int>(words.size()) ? words[k] : "", fw / 2, fh / 2,
                   std::min(fh * 0.62f, 64.0f), col, fw - 12, {0.02f, 0.02f, 0.1f}, fh >= 60 ? 3.0f : 2.0f);
        }
        // Gives the canvas back its full area; otherwise later drawing would still be placed in
        // the last tile.
        c.setTile(0, 0, e.width, e.height);
    } else if (look == "page") {
        sky(c, {0.05f, 0.05f, 0.15f}, {0.12f, 0.08f, 0.22f}, 11u + e.param);
        c.fill(box(w / 2, h / 2, w / 2 - 80, h / 2 - 80, 20), {0.0f, 0.0f, 0.05f}, 0.6f);
        // The first word is the heading at y = 200, and the others follow 110 apart, so five words
        // end at y = 640.
        for (size_t i = 0; i < words.size(); ++i)
            c.text(words[i], w / 2, 200 + 110 * static_cast<float>(i), i == 0 ? 60 : 40,
                   i == 0 ? Rgb{1, 0.9f, 0.5f} : kWhite, w - 240);
    } else if (look == "frame") {
        Rgb col = e.param == 1 ? Rgb{0.9f, 0.75f, 0.35f} : Rgb{0.4f, 0.55f, 0.9f};
        c.fill(box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 6), col, 0.9f);
        c.fill(box(w / 2, h / 2, w / 2 - 3, h / 2 - 3, 5), scaled(col, 0.2f), 0.75f);
    } else if (look == "stamp") {
        c.fill(box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 4, -0.05f), {0.9f, 0.15f, 0.15f}, 0.9f);
        c.text(words[0], w / 2, h / 2, h * 0.65f, kWhite, w - 12, {0.4f, 0.0f, 0.0f}, 1.5f);
    } else if (look == "padPanel") {
        c.fill(box(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 16), {0.1f, 0.12f, 0.25f}, 0.8f);
        c.fill(box(w / 2, h / 2 + 20, 200, 110, 60), {0.25f, 0.25f, 0.35f});
        c.fill(box(w / 2 - 120, h / 2 + 20, 14, 40, 4), {0.8f, 0.8f, 0.85f});
        c.fill(box(w / 2 - 120, h / 2 + 20, 40, 14, 4), {0.8f, 0.8f, 0.85f});
        static const float bx[4] = {120, 160, 120, 80}, by[4] = {-20, 20, 60, 20};
        for (int i = 0; i < 4; ++i) c.fill(circle(w / 2 + bx[i], h / 2 + by[i], 16), {0.9f, 0.5f, 0.6f});
        c.text(words[0], w / 2, 50, 36, kWhite, w - 40);
    } else {
        return false;
    }
    return true;
}

std::vector<float> synthMenuMusic(int loopStartMs) {
    // A calm track of its own: the slowest chapter theme an octave and a fifth away would clash, so
    // the menu gets arpeggios over a slow minor progression.
    const float seconds = loopStartMs / 1000.0f + 10.0f;
    // Begins as silence because the notes are added on top of each other.
    std::vector<float> out(static_cast<size_t>(seconds * kSampleRate), 0.0f);
    static const int prog[4] = {57, 53, 55, 52};
    static const int arp[8] = {0, 3, 7, 12, 15, 12, 7, 3};
    const float step = 0.25f;
    // Sixteen steps of 0.25 seconds make 4 seconds per chord, and the four chords repeat after 16
    // seconds.
    for (size_t n = 0; n * step < seconds; ++n) {
        int chord = prog[(n / 16) % 4];
        // Note 69 is 440 Hz and 12 notes are an octave, so chord 57 with arp 0 gives 220 Hz.
        float f = 440.0f * std::pow(2.0f, (chord + arp[n % 8] - 69) / 12.0f);
        size_t start = static_cast<size_t>(n * step * kSampleRate);
        // A note rings for 0.6 seconds, past the start of the next two. The second test cuts the
        // last notes off at the end of the buffer.
        for (size_t i = 0; i < static_cast<size_t>(0.6f * kSampleRate) && start + i < out.size(); ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            float env = std::exp(-4.0f * t);
            out[start + i] += 0.18f * env * std::sin(2.0f * 3.14159265f * f * t);
            // Leaving out the factor 2 puts this an octave lower, a slowly fading bass under the
            // first note of each chord: 110 Hz below 220.
            if (n % 16 == 0) out[start + i] += 0.12f * std::exp(-1.0f * t) * std::sin(3.14159265f * f * t);
        }
    }
    return out;
}

}  // namespace datagen
