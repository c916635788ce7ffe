/*
 * Runs the screen shakes of a play field and builds the pair of backgrounds for a chapter.
 * addShake queues a request in a list; update steps every queued shake once and deletes those that
 * report their end by returning false. Shakes still running when the background goes are deleted
 * with it.
 */
#include "background/Background.h"

#include <cstdio>

#include "app/FatalError.h"
#include "background/Background01.h"
#include "background/Background01spell.h"
#include "background/Background02.h"
#include "background/Background03.h"
#include "background/Background04.h"
#include "background/Background05.h"
#include "background/BackgroundEX.h"
#include "background/BackgroundPH.h"
#include "background/ShakeTask.h"

Background::~Background() {
    for (ShakeTask* s : shakes) delete s;
}

bool Background::update() {
    for (ShakeTask* s : shakes) {
        // An ended shake is only noted here: removing it from the list at this point would
        // invalidate the iterator the loop stands on.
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
    // The new task belongs to this background, which deletes it when it ends or in the destructor.
    shakes.push_back(new ShakeTask(this, ax, ay, az, frames));
}

void createBackground(int stage, Background** background, Background** spellBackground) {
    // An index without a background would leave the game scene drawing through null pointers.
    if (stage < 0 || stage > 6) {
        char message[64];
        std::snprintf(message, sizeof message, "背景のないステージ番号です(%d)", stage);
        reportFatalError(message, "createBackground", __LINE__);
    }
    switch (stage) {
        case 0:
            *background = new Background01();
            break;
        case 1:
            *background = new Background02();
            break;
        case 2:
            *background = new Background03();
            break;
        case 3:
            *background = new Background04();
            break;
        case 4:
            *background = new Background05();
            break;
        case 5:
            *background = new BackgroundEX();
            break;
        // Of the valid indexes 0 to 6, only 6 lands here.
        default:
            *background = new BackgroundPH();
            break;
    }
    *spellBackground = new Background01spell();
}
