/*
 * Shows two help images over a dark background and goes back to the scene before when closed. Keys
 * count only while no fade runs, so one press cannot both turn the page and close. Closing merely
 * starts the fade-out; the scene change follows in update() when the base class returns false.
 */
#include "menu/ShoIntroScene.h"

#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "menu/SelectScreen.h"

ShoIntroScene::ShoIntroScene(ISceneChangedListener* listener, const ScenePrmBase*) : FadableScene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    pages[0] = LoadImageToHandle("dat/image/menu/shoIntro00.png");
    pages[1] = LoadImageToHandle("dat/image/menu/shoIntro01.png");
}

ShoIntroScene::~ShoIntroScene() {
    FreeImageHandle(background);
    for (int p : pages) FreeImageHandle(p);
}

bool ShoIntroScene::update() {
    if (isNotFading()) {
        if (SelectScreen::pressed(PadButton::Shot)) {
            // The page only moves forward, from 0 to 1, which keeps it a valid index into pages.
            if (page == 0) {
                page = 1;
                SelectScreen::sound(SeId::Page);
            } else {
                startFadeOut();
            }
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            startFadeOut();
        }
    }
    if (!FadableScene::update()) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    return true;
}

void ShoIntroScene::draw() {
    SetBlendRule(BLEND_ALPHA, alpha);
    DrawImageAt(0, 0, background, 0);
    DrawImageAt(0, 0, pages[page], 1);
    SetBlendRule(BLEND_NONE, 0);
}
