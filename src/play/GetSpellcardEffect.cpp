/*
 * Shows the bonus for a captured spell card. update() counts frames and asks for the sound on the
 * first one, and draw() derives size and opacity from that count alone: the card fades in, holds
 * and fades out, while the lettering joins after frame 20.
 */
#include "play/GetSpellcardEffect.h"

#include "app/Image.h"
#include "app/SE.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"

GetSpellcardEffect::GetSpellcardEffect(int bonus, int picture)
    : bonus(bonus), font(MakeFontHandle("メイリオ", 40, 3, 19)), picture(picture) {}

GetSpellcardEffect::~GetSpellcardEffect() { FreeFontHandle(font); }

bool GetSpellcardEffect::update() {
    count += 1;
    if (count == 1) SE::getInstance().request[SeId::SpellCardGet] = true;
    return count != 112;
}

void GetSpellcardEffect::draw() {
    const Image& image = Image::getInstance();
    const int c = count;
    const int card = image.spellcard[(picture >= 0 && picture <= 5) ? picture : 0];
    SetSamplingFilter(1);
    double scale;
    if (c < 20) {
        SetBlendRule(BLEND_ALPHA, static_cast<int>(c * 12.8f));
        // At count 10 the opacity is 128 and the scale 0.75; the scale reaches 1 at count 20.
        scale = c * 0.025f + 0.5f;
    } else {
        // Falls from 248 at count 81 to 8 at count 111.
        if (80 < c && c < 112) SetBlendRule(BLEND_ALPHA, 256 - (c - 80) * 8);
        scale = (c - 20) * 0.002f + 1;
    }
    DrawImageRotatedFloat(448, 480, scale, 0, card, 1, 0);
    int w = MeasureFormattedTextWidth(font, "BONUS %d", bonus);
    DrawFormattedTextWithFont(448 - w / 2, 680, PackColor(255, 255, 255), font, "BONUS %d", bonus);
    SetBlendRule(BLEND_NONE, 0);
    if (20 < c && c < 112) {
        if (c > 80) SetBlendRule(BLEND_ALPHA, 256 - (c - 80) * 8);
        DrawImageRotatedFloat(448, 480, (c - 20) * 0.001f + 1, 0, image.spellcardText, 1, 0);
    }
    if (20 < c && c < 60) {
        // Five copies spread apart as they fade: at count 40 the last has scale 20 * 0.005 * 4 + 1
        // = 1.4.
        SetBlendRule(BLEND_ADD, static_cast<int>(255 - (c - 20) * 6.375f));
        for (int i = 0; i < 5; i++)
            DrawImageRotatedFloat(448, 480, (c - 20) * 0.005f * i + 1, 0, image.spellcardText, 1, 0);
    }
    SetBlendRule(BLEND_NONE, 0);
    SetSamplingFilter(0);
}
