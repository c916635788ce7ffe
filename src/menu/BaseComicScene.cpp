#include "BaseComicScene.h"

#include "SceneStoryParam.h"
#include "kit/draw.h"
#include "kit/text.h"

BaseComicScene::BaseComicScene(ISceneChangedListener* listener, const ScenePrmBase* prm, const char* name)
    : PlaceholderScene(listener, name) {
    if (const auto* story = dynamic_cast<const SceneStoryParam*>(prm)) {
        storyIndex = story->storyIndex;
        afterGame = story->afterGame;
    }
}

void BaseComicScene::draw() {
    PlaceholderScene::draw();
    DrawFormattedTextDefault(40, 100, PackColor(255, 255, 255), "story %d%s", storyIndex,
                             afterGame ? " after game" : "");
}
