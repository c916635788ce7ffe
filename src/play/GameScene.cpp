#include "GameScene.h"

#include "GameScenePrm.h"
#include "kit/draw.h"
#include "kit/text.h"

GameScene::GameScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : PlaceholderScene(listener, "GameScene") {
    if (const auto* game = dynamic_cast<const GameScenePrm*>(prm)) {
        stage = game->stage;
        level = game->level;
    }
}

void GameScene::draw() {
    PlaceholderScene::draw();
    DrawFormattedTextDefault(40, 100, PackColor(255, 255, 255), "chapter %d, level %d", stage, level);
}
