/*
 * Shows a name and a hint, and asks the listener to go back when Shot is pressed.
 */
#include "PlaceholderScene.h"

#include "Pad.h"
#include "SceneId.h"
#include "kit/draw.h"
#include "kit/text.h"

// Only the pointer is kept, so the text must outlive the scene; a string literal does.
PlaceholderScene::PlaceholderScene(ISceneChangedListener* listener, const char* name)
    : Scene(listener), name(name) {}

bool PlaceholderScene::update() {
    if (Pad::getInstance().getPressingCount(PadButton::Shot) == 1) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return true;  // this scene may be gone now
    }
    return true;
}

void PlaceholderScene::draw() {
    DrawFormattedTextDefault(40, 40, PackColor(255, 255, 255), "%s", name);
    DrawFormattedTextDefault(40, 70, PackColor(160, 160, 160), "%s", "shot: back");
}
