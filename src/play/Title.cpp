/*
 * Waits for the game counter to reach the chapter's frame, then runs its own counter through 300
 * drawn values, from which draw() takes the strength of the blend.
 */
#include "play/Title.h"

#include "app/GameCounter.h"
#include "kit/draw.h"
#include "kit/text.h"

const char* const Title::NAMES[CHAPTER_COUNT] = {
    "ステージ1", "ステージ2", "ステージ3", "ステージ4", "最終ステージ", "Extraステージ", "Phantasmステージ"};
const char* const Title::SUBTITLES[CHAPTER_COUNT] = {"雪原に続く道", "静寂の森", "氷の湖畔", "風の塔",
                                                     "白夜の城",     "星降る丘", "夢の果て"};
const int Title::APPEAR_FRAMES[CHAPTER_COUNT] = {300, 300, 400, 250, 400, 660, 400};

Title::Title(int chapter) : chapter(chapter) { font = MakeFontHandle("メイリオ", 50, 8, 35, -1, -1, 0, -1); }

Title::~Title() { FreeFontHandle(font); }

bool Title::update() {
    if (chapter < 0 || chapter >= CHAPTER_COUNT) return true;  // no title beyond the last chapter
    if (GameCounter::getInstance().get() == APPEAR_FRAMES[chapter]) shown = true;
    if (shown) {
        counter++;
        // Nothing here resets the counter, so the title shows once per object.
        if (counter > 300) shown = false;
    }
    return true;
}

// Rises by 4 to 252 at 63, holds 255 from 64 to 180, then falls by 2 from 253 at 181 to 15 at 300.
int Title::strengthAt(int counter) {
    if (counter < 64) return 4 * counter;
    if (counter > 180) return 615 - 2 * counter;
    return 255;
}

void Title::draw() {
    if (!shown) return;
    SetBlendRule(1, strengthAt(counter));
    unsigned int white = PackColor(255, 255, 255);
    DrawTextWithFont(120, 140, NAMES[chapter], white, font, 0, 0);
    DrawTextWithFont(80, 220, SUBTITLES[chapter], white, font, 0, 0);
    SetBlendRule(0, 0);
}
