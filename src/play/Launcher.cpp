/*
 * Moves and draws the flickering mark. count picks the phase: up to 30 the position is worked out
 * from the base point, afterwards it advances by angle and speed, so with speed 0 it stays put.
 * Each update also picks new random strengths and sizes for the four layers that draw stacks up.
 */
#include "play/Launcher.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Image.h"
#include "kit/draw.h"
#include "kit/image.h"

// Starting at 31 skips the slide, which would overwrite x and y from the base point.
Launcher::Launcher(float x, float y, int image) : image(image), x(x), y(y), count(31) {}

Launcher::Launcher(float baseX, float baseY, float offsetX, float offsetY, int image)
    : image(image), baseX(baseX), baseY(baseY), offsetX(offsetX), offsetY(offsetY) {}

Launcher* Launcher::withStyle(float baseX, float baseY, float offsetX, float offsetY, int style) {
    auto* l = new Launcher(baseX, baseY, offsetX, offsetY, Image::getInstance().launcherHanabi);
    l->style = style;
    return l;
}

bool Launcher::update() {
    if (count <= 30) {
        // A quarter sine wave that slows towards its end: half the offset at count 10, all of it
        // at count 30.
        float s = std::sin(count * 0.05235988f);
        x = baseX + offsetX * s;
        y = baseY + offsetY * s;
    } else {
        x += std::cos(angle) * speed;
        y += std::sin(angle) * speed;
    }
    // The field widened by a tenth of its width on every side.
    if (x < -89.6f || x > 985.6f || y < -89.6f || y > 1049.6f) return false;
    // Flicker from the effects generator, so replays are not disturbed.
    for (int i = 0; i < 4; i++) {
        layerAlpha[i] = 128 + randZeroToCoarse(128);
        layerScale[i] = 1 + randPlusMinusCoarse(0.4f);
    }
    count += 1;
    return true;
}

void Launcher::draw() {
    if (style == 0) {
        for (int i = 0; i < 4; i++) {
            SetBlendRule(BLEND_ADD, static_cast<int>(layerAlpha[i]));
            DrawImageRotatedFloat(x, y, layerScale[i], 0, image, 1, 0);
        }
        SetBlendRule(BLEND_NONE, 0);
    } else if (style == 1) {
        // Here the layers flicker in strength only, at half power, and a steady half-transparent
        // copy goes on top.
        for (int i = 0; i < 4; i++) {
            SetBlendRule(BLEND_ADD, static_cast<int>(layerAlpha[i] * 0.5f));
            DrawImageRotatedFloat(x, y, 1, 0, image, 1, 0);
        }
        SetBlendRule(BLEND_NONE, 0);
        SetBlendRule(BLEND_ALPHA, 128);
        DrawImageRotatedFloat(x, y, 1, 0, image, 1, 0);
        SetBlendRule(BLEND_NONE, 0);
    }
}
