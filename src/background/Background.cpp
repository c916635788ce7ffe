#include "Background.h"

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

// Until the chapters' own backgrounds exist, each chapter gets a plain field of its own colour.
void createBackground(int stage, Background** background, Background** spellBackground) {
    static const unsigned char colours[7][3] = {{24, 40, 72}, {40, 64, 40}, {64, 40, 64}, {72, 56, 24},
                                                {24, 56, 72}, {56, 24, 40}, {32, 32, 48}};
    int i = stage >= 0 && stage < 7 ? stage : 0;
    *background = new PlainBackground(colours[i][0], colours[i][1], colours[i][2]);
    *spellBackground = new PlainBackground(72, 16, 24);
}
