/*
 * Keeps the timing state of a select screen and turns it into a black overlay, next to stateless
 * helpers for keys, sounds and fonts. decide() and cancel() only raise a flag and play a sound;
 * countFrame() then advances the matching counter, and the owning screen acts once that counter is
 * high enough. reset() makes the screen idle again.
 */
#include "menu/SelectScreen.h"

#include "app/Pad.h"
#include "app/SE.h"
#include "app/Toast.h"
#include "kit/draw.h"
#include "kit/text.h"

void SelectScreen::countFrame() {
    frameCounter++;
    if (decided) decideCounter++;
    if (cancelled) cancelCounter++;
}

void SelectScreen::decide(int se) {
    decided = true;
    sound(se);
}

void SelectScreen::cancel() {
    cancelled = true;
    sound(SeId::Cancel);
}

void SelectScreen::reset(bool restartFade) {
    decided = cancelled = false;
    decideCounter = cancelCounter = 0;
    if (restartFade) frameCounter = 0;
}

// Later tests override earlier ones, so cancelling wins over deciding and both over the fade-in.
// The fade-in runs from 255 at frame 0 to 7 at frame 31. A decision shows nothing up to count 16,
// then 16 at count 17 and 256 at count 32.
int SelectScreen::overlayAlpha() const {
    int alpha = -1;
    if (frameCounter < FADE_IN_FRAMES) alpha = 255 - 8 * frameCounter;
    if (decided && decideCounter > 16) alpha = (decideCounter - 16) * 16;
    if (cancelled && cancelCounter > 16) alpha = (cancelCounter - 16) * 16;
    return alpha;
}

void SelectScreen::drawOverlay() const {
    int alpha = overlayAlpha();
    if (alpha < 0) return;
    SetBlendRule(BLEND_ALPHA, alpha);
    DrawRectShape(0, 0, 1280, 960, PackColor(0, 0, 0), 1);
    SetBlendRule(BLEND_NONE, 0);
}

bool SelectScreen::pressed(int button) { return Pad::getInstance().getPressingCount(button) == 1; }

bool SelectScreen::menuRepeat(int button) { return isPadRepeat(button); }

bool SelectScreen::fastRepeat(int button) {
    int count = Pad::getInstance().getPressingCount(button);
    return count == 1 || count > 30;
}

bool SelectScreen::listRepeat(int button) {
    int count = Pad::getInstance().getPressingCount(button);
    return count == 1 || (count >= 20 && count % 4 == 0);
}

bool SelectScreen::held(int button) { return Pad::getInstance().getPressingCount(button) > 0; }

void SelectScreen::sound(int se) {
    if (se >= 0 && se < SeId::Count) SE::getInstance().request[se] = true;
}

void SelectScreen::refuse(const char* message) {
    Toast::getInstance().add(message);
    sound(SeId::Error);
}

int SelectScreen::makeFont(int size, int thickness, int type) {
    return MakeFontHandle("メイリオ", size, thickness, type, -1, -1, 0, -1);
}
