/*
 * Lets the player pick a level for one stage and sends them on to the checkpoint choice or
 * straight to the opening. The entries are built on the first update and cleared on a decision, so
 * coming back to this scene rebuilds them with the cursor from the saved selection. Choosing or
 * cancelling just starts a counter in the shared screen state; the scene change follows when that
 * counter reaches its wait.
 */
#include "menu/LevelSelectScene.h"

#include "app/ChapterData.h"
#include "app/GameScenePrm.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SelectedData.h"
#include "kit/image.h"

namespace {
const int ITEM_Y[3] = {229, 459, 689};
}

LevelSelectScene::LevelSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm)
    : Scene(listener) {
    // A null or different parameter type fails the cast and leaves the stage at its initial value.
    if (const auto* game = dynamic_cast<const GameScenePrm*>(prm)) stage = game->stage;
    // The pictures are loaded once; initialize only rebuilds the entries.
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    LoadImageTiles("dat/image/menu/level/level.png", 3, 1, 3, 513, 188, tiles);
}

LevelSelectScene::~LevelSelectScene() {
    // The entries were given the tile handles, so they go before the tiles are freed.
    items.clear();
    for (int tile : tiles) FreeImageHandle(tile);
    FreeImageHandle(background);
}

int LevelSelectScene::initialCursor() const {
    int level = SelectedData::load();  // -1 for an absent or damaged file
    // Falls back to the middle level for values outside 0 to 2.
    return level < 0 || level > 2 ? 1 : level;
}

bool LevelSelectScene::initialize() {
    cursor = initialCursor();
    screen.reset(true);
    items.clear();
    for (int i = 0; i < entryCount(); i++)
        items.push_back(std::make_unique<LevelItem>(640, ITEM_Y[i], entryTiles[i], i == cursor));
    return true;
}

// Maps stages 0, 5 and 6 to parts 0, 1 and 2 of a seven-entry counter table, three per level.
// Stage 5 on level 1 gives 4; on level 2 stage 0 gives 6, while stages 5 and 6 give -1 and are not
// counted.
int LevelSelectScene::runCounterIndex(int stage, int level) {
    int part = stage == 0 ? 0 : stage == 5 ? 1 : stage == 6 ? 2 : -1;
    if (part < 0 || level < 0 || level > 2) return -1;
    int index = level * 3 + part;
    return index < 7 ? index : -1;
}

void LevelSelectScene::countPlay() {
    int index = runCounterIndex(stage, cursor);
    if (index >= 0) SavedData::getInstance().storyRunCount[index]++;
}

bool LevelSelectScene::hasCheckpoint(int stage, int level) {
    ChapterData* record = ChapterData::load(stage, level);
    // A record that names another level does not count as a checkpoint. The loaded record belongs
    // to the caller, hence the delete.
    bool found = record != nullptr && record->level == level;
    delete record;
    return found;
}

void LevelSelectScene::decide(int se) {
    for (auto& item : items) item->finalize();
    screen.decide(se);
}

// The sound already tells the two paths apart: one when the checkpoint choice follows, another
// when the game starts over.
void LevelSelectScene::onShot() { decide(hasCheckpoint(stage, cursor) ? SeId::Select : SeId::SelectDetail); }

void LevelSelectScene::onDecided() {
    items.clear();
    screen.reset(true);
    countPlay();
    SelectedData::save(cursor);
    GameScenePrm prm(stage, cursor);
    if (hasCheckpoint(stage, cursor)) {
        listener->onSceneChanged(SceneId::ChapterSelect, true, &prm, 0);
    } else {
        // Reached also when a record exists but names another level, so that one is cleared before
        // the opening starts.
        ChapterData::remove(stage, cursor);
        listener->onSceneChanged(SceneId::Op, false, &prm, 0);
    }
}

bool LevelSelectScene::update() {
    if (items.empty()) initialize();  // the entries are built when the screen becomes the top
    int count = entryCount();
    if (screen.isIdle()) {
        int to = cursor;
        if (SelectScreen::pressed(PadButton::Down)) to = (cursor + 1) % count;
        // Adding 2 modulo 3 steps back by one, so 0 goes to 2. With two entries that would stay in
        // place, so they toggle instead. Up is read after Down and wins if both are pressed.
        if (SelectScreen::pressed(PadButton::Up)) to = count == 2 ? (cursor + 1) % 2 : (cursor + 2) % count;
        if (to != cursor) {
            items[cursor]->deselect();
            cursor = to;
            items[cursor]->select();
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::pressed(PadButton::Shot)) {
            onShot();
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            for (auto& item : items) item->startCancelEffect();
            screen.cancel();
        }
    }
    screen.countFrame();
    // The wait leaves the entries time to play their closing effect; onDecided then empties the
    // list, so nothing below may run.
    if (screen.decided && screen.decideCounter >= DECIDE_WAIT) {
        onDecided();
        return false;
    }
    if (screen.cancelled && screen.cancelCounter >= CANCEL_WAIT) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& item : items) item->update();
    return true;
}

void LevelSelectScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& item : items) item->draw();
    screen.drawOverlay();
}
