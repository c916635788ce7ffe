/*
 * Counts updates until frame 240 or a new shot press starts the fade-out, then hands over to the
 * menu once the base update returns false.
 */
#include "play/ContinueScene.h"

#include "app/Pad.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"

ContinueScene::ContinueScene(ISceneChangedListener* listener, const ScenePrmBase*) : FadableScene(listener) {
    picture = LoadImageToHandle("dat/image/else/continue.png", 0);
    QueryImageSize(picture, &width, &height);
}

ContinueScene::~ContinueScene() { FreeImageHandle(picture, 0); }

bool ContinueScene::update() {
    frames++;
    if (isNotFading() && (frames == 240 || Pad::getInstance().getPressingCount(PadButton::Shot) == 1)) {
        startFadeOut();
    }
    if (!FadableScene::update()) {
        listener->onSceneChanged(SceneId::Menu, false, nullptr, 0);
        return false;
    }
    return true;
}

void ContinueScene::draw() {
    SetBlendRule(1, alpha);
    // Pins the picture's lower right corner at (1260, 940), whatever its size.
    DrawImageAt(1260 - width, 940 - height, picture, 1);
    SetBlendRule(0, 0);
}
