#include "LogoScene.h"

#include "SceneId.h"
#include "kit/draw.h"
#include "kit/text.h"

LogoScene::LogoScene(ISceneChangedListener* listener, const ScenePrmBase*) : FadableScene(listener) {}

bool LogoScene::update() {
    if (!FadableScene::update()) {
        listener->onSceneChanged(SceneId::Menu, false, nullptr, 0);
        return true;  // this scene is gone now
    }
    if (isNotFading() && ++holdFrames >= HOLD_FRAMES) startFadeOut();
    return true;
}

void LogoScene::draw() {
    SetBlendRule(BLEND_ALPHA, alpha);
    DrawFormattedTextDefault(600, 470, PackColor(255, 255, 255), "%s", "Kestrune");
    SetBlendRule(BLEND_NONE, 0);
}
