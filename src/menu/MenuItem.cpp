/*
 * Animates one picture purely from frame counters: select, deselect and finalize switch the state,
 * update advances the counters, and draw turns them into an x offset, a tint and a blend.
 */
#include "menu/MenuItem.h"

#include "app/Helpers.h"
#include "kit/draw.h"
#include "kit/image.h"

namespace {
// Each offset lasts two frames, so the shake dies out after 16.
const int SHAKE[8] = {-4, 4, -3, 3, -2, 2, -1, 1};
}

MenuItem::MenuItem(int index, int image, bool selected) : image(image), selected(selected) {
    int w = 0, h = 40;
    if (QueryImageSize(image, &w, &h) != 0) h = 40;
    // Entries sit 4 pixels closer than their height: at height 40, index 2 gets y = 36 * 2 + 45 =
    // 117.
    y = (h - 4) * index + 45;
}

void MenuItem::finalize() { decided = true; }

bool MenuItem::update() {
    if (selectCounter >= 0) selectCounter++;
    fadeInFrame++;
    if (decided) {
        decidedCounter++;
        if (decidedCounter > 16) fadeOutCounter++;
    }
    return true;
}

void MenuItem::select() {
    selectCounter = 0;
    selected = true;
}

void MenuItem::deselect() {
    selectCounter = -1;
    selected = false;
}

int MenuItem::slideOutOffset() const { return (int)(easeDown((float)fadeOutCounter / 16.0f, 30) - 30); }

int MenuItem::fadeInOffset() const {
    return fadeInFrame < 64 ? (int)(50 - easeOut((float)fadeInFrame / 60.0f, 50)) : 0;
}

// An idle entry (-1) reads the first cell, as -1 / 2 truncates to 0.
int MenuItem::shakeOffset() const { return selectCounter < 16 ? SHAKE[selectCounter / 2] : 0; }

void MenuItem::draw() {
    // Counts 2 and 3 hide the picture, 4 and 5 show it, and so on.
    if (selected && decided && (decidedCounter / 2) % 2 == 1) return;
    if (!selected) SetDrawTint(64, 64, 64);
    if (fadeInFrame < 64) SetBlendRule(BLEND_ALPHA, 4 * fadeInFrame);
    if (fadeOutCounter > 0) SetBlendRule(BLEND_ALPHA, 255 - 16 * fadeOutCounter);
    DrawImageAt(x + slideOutOffset() + fadeInOffset() + shakeOffset(), y, image, 1);
    SetBlendRule(BLEND_NONE, 0);
    SetDrawTint(255, 255, 255);
}
