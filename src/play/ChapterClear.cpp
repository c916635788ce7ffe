/*
 * Watches the game counter for the boss's coming appearances and plays the banner and
 * saving-picture animation before each. update adds two actors 150 frames ahead and drops them
 * when they finish, while one counter here times the saving picture in step with them. The lead-in
 * query is separate: it looks 200 frames ahead and changes nothing.
 */
#include "play/ChapterClear.h"

#include <algorithm>

#include "app/GameCounter.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/random.h"
#include "play/Boss.h"

namespace {
// In 35 steps speed falls from 10 to 0.1 and alpha rises from 0 to 255; counters 156 to 190 are
// again 35 steps and undo both.
constexpr float SPEED_STEP = 9.9f / 35.0f;
constexpr float ALPHA_STEP = 255.0f / 35.0f;
}  // namespace

ChapterClear::Actor::Actor(int picture, float x, float y, int direction)
    : picture(picture), x(x), y(y), direction(direction) {}

bool ChapterClear::Actor::update() {
    x += direction == 0 ? -speed : speed;
    if (counter < 35) {
        speed -= SPEED_STEP;
        alpha += ALPHA_STEP;
    }
    if (counter > 155) {
        speed += SPEED_STEP;
        alpha -= ALPHA_STEP;
    }
    if (counter == 190) return false;
    counter++;
    return true;
}

void ChapterClear::Actor::draw() {
    SetBlendRule(1, (int)alpha);
    DrawImageRotatedFloat(x, y, 1, 0, picture, 1);
    SetBlendRule(0, 0);
}

ChapterClear::ChapterClear(Boss* boss) : boss(boss) {
    banner = LoadImageToHandle("dat/image/else/chapterClear.png", 0);
    savingPicture = LoadImageToHandle("dat/image/else/autoSaving.png", 0);
    actors.reserve(4);
}

ChapterClear::~ChapterClear() {
    FreeImageHandle(banner, 0);
    FreeImageHandle(savingPicture, 0);
}

// Virtual, so a subclass can supply the frames without a boss.
const int* ChapterClear::appearFrames() const { return boss != nullptr ? boss->getAppearFrames() : nullptr; }

bool ChapterClear::isBossLeadInFrame() const {
    const int* frames = appearFrames();
    if (frames == nullptr) return false;
    int c = GameCounter::getInstance().get() + 200;
    return c == frames[0] || c == frames[1] || c == frames[2];
}

bool ChapterClear::update() {
    const int* frames = appearFrames();
    if (frames != nullptr) {
        int c = GameCounter::getInstance().get() + 150;
        for (int i = 0; i < 3; i++) {
            if (c != frames[i]) continue;
            // The banners slide about 182 pixels while slowing, to x 466 and 430, then creep
            // toward the centre at 448 by 0.1 a frame.
            actors.emplace_back(banner, 648.0f, 200.0f, 0);
            actors.emplace_back(banner, 248.0f, 245.0f, 1);
            counter = 0;
        }
    }
    // remove_if calls the predicate once per actor, so update can serve as the test; new banners
    // take their first step here too.
    actors.erase(std::remove_if(actors.begin(), actors.end(), [](Actor& a) { return !a.update(); }),
                 actors.end());
    // The flicker draws from the seeded generator: part of what a replay repeats.
    if (counter >= 35 && counter <= 154) flickerAlpha = RandomUpTo(128) + 128;
    // Halts when the last banner goes, until the next appearance resets it to 0.
    if (!actors.empty()) counter++;
    return false;
}

int ChapterClear::savingStrength() const {
    // Multiplying first keeps the integer division from giving 0: counter 34 yields 124.
    if (counter < 35) return counter * 128 / 35;
    if (counter < 155) return flickerAlpha;
    // Falls from 128 at counter 155 to 4 at 189.
    return (155 - counter) * 128 / 35 + 128;
}

void ChapterClear::draw() {
    if (actors.empty()) return;
    if (counter >= 0 && counter < 190) {
        SetBlendRule(1, savingStrength());
        DrawImageRotatedFloat(448, 150, 1, 0, savingPicture, 1);
        SetBlendRule(0, 0);
    }
    for (Actor& actor : actors) actor.draw();
}
