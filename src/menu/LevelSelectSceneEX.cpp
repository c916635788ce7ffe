/*
 * Supplies the two-entry rules of the shared difficulty select: the constructor points entryTiles
 * at its own pictures, onShot refuses or starts the decision wait, and onDecided runs when that
 * wait is over. The choice passes along in cursor, which is both the entry index and the level.
 */
#include "menu/LevelSelectSceneEX.h"

#include "app/ChapterData.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SelectedData.h"
#include "kit/image.h"

LevelSelectSceneEX::LevelSelectSceneEX(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : LevelSelectScene(listener, prm) {
    LoadImageTiles("dat/image/menu/level/level.png", 3, 1, 3, 513, 188, ownTiles);
    entryTiles = ownTiles;
}

LevelSelectSceneEX::~LevelSelectSceneEX() {
    for (int tile : ownTiles) FreeImageHandle(tile);
}

int LevelSelectSceneEX::initialCursor() const {
    // A stored 2 has no entry here, so it falls back to 1, as does a negative value.
    int level = SelectedData::load();
    return level < 0 || level > 1 ? 1 : level;
}

void LevelSelectSceneEX::onShot() {
    if (cursor == 1) {
        // Stage 5 accepts a story clear on level 1 or 2; the other part looks at level 1 alone.
        bool open = stage == 5 ? isStoryCleared(1) || isStoryCleared(2) : isExCleared(1);
        if (!open) {
            SelectScreen::refuse(stage == 5 ? PART2_NORMAL_LOCKED : PART3_NORMAL_LOCKED);
            return;
        }
    }
    for (auto& item : items) item->finalize();
    GameData::getInstance().level = cursor;
    screen.decide(SeId::SelectDetail);
}

void LevelSelectSceneEX::onDecided() {
    SelectedData::save(cursor);
    ChapterData::remove(stage, cursor);
    countPlay();
    GameScenePrm prm(stage, cursor);
    listener->onSceneChanged(stage == 5 ? SceneId::ExOp : SceneId::PhOp, false, &prm, 0);
}
