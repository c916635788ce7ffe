#include "barrage/BarrageBoss.h"

#include "app/Image.h"
#include "play/Launcher.h"

BarrageBoss::BarrageBoss(Boss* boss, int patternIndex, IPlayerInfoGettable* player,
                         BulletEffectRegistable* effects)
    : Barrage(player, effects), boss(boss), patternIndex(patternIndex) {
    const Image& image = Image::getInstance();
    launcherImages[0] = image.launcher;
    launcherImages[1] = image.launcher5;
    launcherImages[2] = image.launcher3;
    launcherImages[3] = image.launcher4;
    angle = 0;
    frameCount = 0;
}

BarrageBoss::~BarrageBoss() {
    for (Launcher* l : launchers) delete l;
    launchers.clear();
}

// The pattern acts first, then the bullets and launch circles move, then the player tests run, so bullets
// fired this frame can already graze or hit.
bool BarrageBoss::update() {
    runPattern(patternIndex);
    moveBullets();
    size_t kept = 0;
    for (size_t i = 0; i < launchers.size(); i++) {
        Launcher* l = launchers[i];
        if (l->update()) {
            launchers[kept++] = l;
        } else {
            delete l;
        }
    }
    launchers.resize(kept);
    Barrage::update();
    frameCount += 1;
    return true;
}

void BarrageBoss::draw() {
    drawBullets();
    for (Launcher* l : launchers) l->draw();
}
