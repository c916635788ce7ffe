#include "Background.h"

#include <cstdio>

#include "Background01spell.h"
#include "FatalError.h"
#include "PlainBackground.h"
#include "ShakeTask.h"

Background::~Background() {
    for (ShakeTask* s : shakes) delete s;
}

bool Background::update() {
    for (ShakeTask* s : shakes) {
        if (!s->update()) finishedShakes.push_back(s);
    }
    for (ShakeTask* s : finishedShakes) {
        shakes.remove(s);
        delete s;
    }
    finishedShakes.clear();
    return true;
}

void Background::addShake(int frames, float ax, float ay, float az) {
    shakes.push_back(new ShakeTask(this, ax, ay, az, frames));
}

void createBackground(int stage, Background** background, Background** spellBackground) {
    // An index without a background would leave the game scene drawing through null pointers.
    if (stage < 0 || stage > 6) {
        char message[64];
        std::snprintf(message, sizeof message, "背景のないステージ番号です(%d)", stage);
        reportFatalError(message, "createBackground", __LINE__);
    }
    static const unsigned char colours[7][3] = {{24, 40, 72}, {40, 64, 40}, {64, 40, 64}, {72, 56, 24},
                                                {24, 56, 72}, {56, 24, 40}, {32, 32, 48}};
    *background = new PlainBackground(colours[stage][0], colours[stage][1], colours[stage][2]);
    *spellBackground = new Background01spell();
}
