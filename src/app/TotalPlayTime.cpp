/*
 * Counts display frames as play time until input has been absent too long, and draws the total as
 * hours and minutes.
 */
#include "app/TotalPlayTime.h"

#include "app/Pad.h"
#include "app/SavedData.h"
#include "kit/draw.h"
#include "kit/text.h"

TotalPlayTime::TotalPlayTime() : font(MakeFontHandle("メイリオ", 17, 3, FONT_TYPE_ANTIALIASING_EDGE)) {}

void TotalPlayTime::update() {
    const Pad& pad = Pad::getInstance();
    for (int b = 0; b < PAD_BUTTON_COUNT; b++)
        if (pad.getPressingCount(b) > 0) idleFrames = 0;
    // Stops one above the limit, so the counter cannot overflow.
    if (idleFrames < IDLE_LIMIT + 1) idleFrames++;
    if (idleFrames <= IDLE_LIMIT) SavedData::getInstance().playFrames++;
}

void TotalPlayTime::draw(int x, int y) const {
    int frames = SavedData::getInstance().playFrames;
    // At 60 frames per second, 450000 frames show as 02:05.
    DrawFormattedTextWithFont(x, y, PackColor(255, 255, 255), font, "総プレイ時間 %02d:%02d", frames / 216000,
                              (frames / 3600) % 60);
}
