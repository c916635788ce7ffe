/*
 * Feeds reduced shakes to a corridor that does the moving and drawing.
 */
#include "background/Background05.h"

Background05::Background05() : corridor(new Corridor()) {}

Background05::~Background05() {
    delete corridor;
    // The corridor turns fog on and leaves it on.
    EnableFog(0);
}

bool Background05::update() {
    Background::update();
    shakeX /= 10.0f;
    shakeY /= 10.0f;
    shakeZ /= 10.0f;
    corridor->update();
    return true;
}

void Background05::draw() { corridor->draw(shakeX, shakeY, shakeZ); }
