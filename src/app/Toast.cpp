/*
 * Queues messages and shows the front one, with update advancing its frame counter and draw
 * turning that counter into the strength of box and text.
 */
#include "app/Toast.h"

#include <cstring>

#include "kit/draw.h"
#include "kit/text.h"

Toast::Toast() { font = MakeFontHandle("メイリオ", 24, 2, 35, -1, -1, 0, -1); }

Toast::~Toast() { FreeFontHandle(font); }

// The same text twice in a row is queued once.
void Toast::add(const char* text) {
    if (!messages.empty() && messages.back() == text) return;
    messages.emplace_back(text);
}

void Toast::update() {
    if (messages.empty()) return;
    // At 244 both strengths have faded to 0; halfway through the fade, at 212, the box has 32 *
    // 169 / 64 = 84.
    if (counter == 244) {
        messages.pop_front();
        counter = 0;
    } else {
        counter += 1;
    }
}

void Toast::draw() {
    if (messages.empty()) return;
    int n = counter;
    SetBlendRule(1, boxStrength(n));
    DrawRectShape(32, 870, 1248, 928, PackColor(0, 0, 0), 1);
    SetBlendRule(1, textStrength(n));
    DrawTextWithFont(64, 887, messages.front().c_str(), PackColor(255, 255, 255), font, 0, 0);
    SetBlendRule(0, 0);
}
