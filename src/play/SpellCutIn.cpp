/*
 * Runs the banner from one frame counter: start rewinds it, and update returns false once the
 * fade-out has taken alpha below 0.
 */
#include "play/SpellCutIn.h"

#include "kit/draw.h"
#include "kit/text.h"

SpellCutIn::SpellCutIn() : font(MakeFontHandle("メイリオ", 40, 3, 19)) {}

SpellCutIn::~SpellCutIn() { FreeFontHandle(font); }

void SpellCutIn::start(const char* title) {
    // Only the pointer is kept, so the title must outlive the banner.
    text = title != nullptr ? title : "";
    alpha = 0;
    x = 280;
    y = 80;
    speed = -5;
    count = 0;
    visible = true;
}

bool SpellCutIn::update() {
    if (!visible) return false;
    if (count < 32) alpha += 8;
    if (count == 32) {
        // The 32 steps of 8 end at 256; exactly 255 lets draw skip blending.
        alpha = 255;
        speed = -0.5f;
    }
    if (count > 180) {
        alpha -= 8;
        if (alpha < 0) visible = false;
    }
    count += 1;
    x += speed;
    return visible;
}

void SpellCutIn::draw() {
    if (!visible) return;
    bool blend = alpha != 255;
    if (blend) SetBlendRule(BLEND_ALPHA, static_cast<int>(alpha));
    DrawTextWithFont(static_cast<int>(x), static_cast<int>(y), text, PackColor(255, 169, 169), font, 0, 0);
    if (blend) SetBlendRule(BLEND_NONE, 0);
}
