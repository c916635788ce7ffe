/*
 * Types two texts in turn into fixed buffers that draw prints as they stand. The tail starts in
 * the same update that finds the hint complete. An index outside the table leaves both buffers
 * empty.
 */
#include "menu/Explanations.h"

#include <cstring>

#include "kit/draw.h"
#include "kit/text.h"
#include "play/TypedText.h"

const char* const unlockHints[19] = {
    "ゲームを一度でもプレイ",
    "5章までクリア",
    "5章までクリア",
    "5章までクリア",
    "ゲームを一度でもプレイ",
    "ゲームを一度でもプレイ",
    "ゲームを一度でもプレイ",
    "ゲームを一度でもプレイ",
    "1章をクリア",
    "2章をクリア",
    "3章をクリア",
    "4章をクリア",
    "5章をクリア",
    "6章を一度でもプレイ",
    "6章を一度でもプレイ",
    "6章をクリア",
    "最終章を一度でもプレイ",
    "最終章を一度でもプレイ",
    "最終章をクリア",
};
const char* const unlockHintTail = "すると見ることができるようになります。";

namespace {

// One more whole character of `text` shown in `shown`; done once the whole text is shown.
void typeStep(const char* text, int& length, bool& done, char (&shown)[256]) {
    // Lengths are in bytes, and the text must be at most 255 of them to leave room for the
    // terminator.
    const int total = static_cast<int>(std::strlen(text));
    if (!done) {
        if (length >= total) {
            done = true;
        } else {
            // Advances by a whole character, so a multi-byte one is never shown half copied.
            length = typeOneCharacter(text, total, length);
            std::memcpy(shown, text, static_cast<size_t>(length));
            shown[length] = '\0';
        }
    }
    // Completion is noticed one call after the last character. This branch also shows the full
    // text at once if done was set early.
    if (done) {
        std::memcpy(shown, text, static_cast<size_t>(total));
        shown[total] = '\0';
    }
}

}  // namespace

Explanations::Explanations(int index) : index(index) {
    font = MakeFontHandle("メイリオ", 24, 3, 19);
    colour = PackColor(255, 255, 255);
}

Explanations::~Explanations() { FreeFontHandle(font); }

bool Explanations::update() {
    if (index < 0 || index >= 19) return false;
    typeStep(unlockHints[index], hintLength, hintDone, hintText);
    if (hintDone) typeStep(unlockHintTail, tailLength, tailDone, tailText);
    return false;
}

void Explanations::draw() {
    DrawTextWithFont(650, 780, hintText, colour, font);
    if (hintDone) DrawTextWithFont(650, 820, tailText, colour, font);
}
