/*
 * Steps a counter through a fade and derives alpha from it, up to 255 fading in and down to 0
 * fading out.
 */
#include "app/FadableScene.h"

FadableScene::FadableScene(ISceneChangedListener* listener) : Scene(listener) {}

bool FadableScene::initialize() {
    fadeFrames = getFadeFrames();
    return true;
}

bool FadableScene::update() {
    if (!fadingIn && !fadingOut) return true;
    counter++;
    if (fadingIn) {
        // With 30 frames, step 15 gives 15 * 255 / 30 = 127; step 30 reaches exactly 255.
        alpha = counter * 255 / fadeFrames;
    } else {
        alpha = 255 - counter * 255 / fadeFrames;
    }
    if (counter < fadeFrames) return true;
    if (fadingOut) return false;
    fadingIn = false;
    fadingOut = false;
    counter = 0;
    return true;
}

void FadableScene::startFadeIn() {
    fadingIn = true;
    fadingOut = false;
    counter = 0;
}

void FadableScene::startFadeOut() {
    fadingOut = true;
    fadingIn = false;
    counter = 0;
}
