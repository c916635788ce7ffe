/*
 * Hands a tenth of the shake to a corridor, which moves and draws itself.
 */
#include "background/BackgroundPH.h"

BackgroundPH::BackgroundPH() : corridor(new Corridor()) {}

BackgroundPH::~BackgroundPH() {
    delete corridor;
    // Deleting the corridor does not end its fog.
    EnableFog(0);
}

bool BackgroundPH::update() {
    Background::update();
    shakeX /= 10.0f;
    shakeY /= 10.0f;
    shakeZ /= 10.0f;
    corridor->update();
    return true;
}

void BackgroundPH::draw() { corridor->draw(shakeX, shakeY, shakeZ); }
