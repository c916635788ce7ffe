/*
 * Counts frames until the timeout or a Shot press starts the fade-out, then asks for the menu once
 * the base class reports that the fade has ended.
 */
#include "menu/LogoScene.h"

#include "app/Pad.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"

LogoScene::LogoScene(ISceneChangedListener* listener, const ScenePrmBase*) : FadableScene(listener) {
    logo = LoadImageToHandle(PATH);
    if (QueryImageSize(logo, &width, &height) != 0) width = height = 0;
}

LogoScene::~LogoScene() { FreeImageHandle(logo); }

bool LogoScene::update() {
    frame++;
    // The frame test holds for a single frame, so the fade-in must be over by 240, or only Shot
    // could end the scene.
    if (isNotFading() && (frame == SHOW_UNTIL || Pad::getInstance().getPressingCount(PadButton::Shot) == 1))
        startFadeOut();
    if (!FadableScene::update()) {
        listener->onSceneChanged(SceneId::Menu, false, nullptr, 0);
        return false;  // this scene is gone now
    }
    return true;
}

void LogoScene::draw() {
    SetBlendRule(BLEND_ALPHA, alpha);
    DrawImageAt((1280 - width) / 2, (960 - height) / 2, logo, 1);
    SetBlendRule(BLEND_NONE, 0);
}
