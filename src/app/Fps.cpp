/*
 * Paces frames against a ring of the last 120 start times and derives the shown rate from the same
 * ring. wait sleeps, records the new start and calls update on every 60th call, so the first rate
 * appears at the 120th wait.
 */
#include "app/Fps.h"

#include <cmath>

#include "app/Helpers.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "kit/timer.h"

namespace {

// One frame at 60 per second, in single precision: the frame grid depends on its rounding.
constexpr float FRAME_MS = 16.666666f;

}  // namespace

Fps::Fps() { font = MakeFontHandle("メイリオ", 15, 3, FONT_TYPE_ANTIALIASING_EDGE, -1, -1, 0, -1); }

Fps::~Fps() { FreeFontHandle(font); }

void Fps::wait() {
    callCount++;
    int n = sampleCount;
    if (n == 0) {
        Sleep(0);
    } else {
        // Aiming from the oldest start keeps per-frame truncation from adding up: two samples aim
        // 33 ms after it, four aim 66.
        int target = sample(0) + static_cast<int>(static_cast<float>(n) * FRAME_MS);
        int ms = target - GetMillisecondClock();
        Sleep(ms > 0 ? ms : 0);
    }
    int now = GetMillisecondClock();
    if (sampleCount < SAMPLE_COUNT) {
        samples[(first + sampleCount) % SAMPLE_COUNT] = now;
        sampleCount++;
    } else {
        samples[first] = now;  // the oldest gives way
        first = (first + 1) % SAMPLE_COUNT;
    }
    if (callCount % 60 == 0) {
        update();
        callCount = 0;
    }
}

bool Fps::update() {
    if (sampleCount < SAMPLE_COUNT) return false;
    // 120 starts span 119 intervals: 1990 ms gives a mean of 16.72 and shows 59.8.
    float mean =
        static_cast<float>(sample(sampleCount - 1) - sample(0)) / static_cast<float>(sampleCount - 1);
    if (mean == 0) return false;
    shownFps = roundTo(1000.0f / mean, 2);
    return true;
}

void Fps::draw() {
    if (shownFps == 0) return;
    DrawFormattedTextWithFont(1200, 0, PackColor(255, 255, 255), font, "%04.1ffps", shownFps);
}
