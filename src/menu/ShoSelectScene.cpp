/*
 * Lets the player pick one of three story parts or the help pages, with the cursor indexing both
 * the items and PART_STAGE. A permitted choice or a cancel only starts a counter in the shared
 * SelectScreen; the scene changes when that counter reaches its wait. Help is the exception and
 * opens at once, leaving the screen idle.
 */
#include "menu/ShoSelectScene.h"

#include "app/GameScenePrm.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/image.h"

const int ShoSelectScene::PART_STAGE[3] = {0, 5, 6};

ShoSelectScene::ShoSelectScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    help = LoadImageToHandle("dat/image/menu/shoIntro.png");
    LoadImageTiles("dat/image/menu/sho.png", 3, 1, 3, 500, 200, tiles);
    buildItems();
}

ShoSelectScene::~ShoSelectScene() {
    items.clear();
    for (int tile : tiles) FreeImageHandle(tile);
    FreeImageHandle(help);
    FreeImageHandle(background);
}

// The order of the items must match the cursor values, with help last at HELP_ENTRY. Help can be
// built unselected because the cursor is 0 at construction and 0 to 2 after a decision.
void ShoSelectScene::buildItems() {
    items.clear();
    for (int i = 0; i < 3; i++)
        items.push_back(std::make_unique<LevelItem>(640, 240 + 240 * i, tiles[i], i == cursor));
    items.push_back(std::make_unique<LevelItem>(300, 900, help, false));
}

void ShoSelectScene::moveCursor(int to) {
    items[cursor]->deselect();
    cursor = to;
    items[cursor]->select();
    SelectScreen::sound(SeId::UpDown);
}

bool ShoSelectScene::update() {
    if (screen.isIdle()) {
        if (SelectScreen::pressed(PadButton::Down)) moveCursor((cursor + 1) % ENTRY_COUNT);
        // Adding 3 modulo 4 is one step back, so 0 goes to 3.
        if (SelectScreen::pressed(PadButton::Up)) moveCursor((cursor + 3) % ENTRY_COUNT);
        if (SelectScreen::pressed(PadButton::Shot)) {
            if (cursor == HELP_ENTRY) {
                SelectScreen::sound(SeId::Select);
                listener->onSceneChanged(SceneId::ShoIntro, true, nullptr, 0);
                return true;  // this screen stays below the help pages
            }
            // One cleared entry is enough: part two is refused only if all three checks fail, part
            // three only if both of its checks do.
            if (cursor == 1 && !isStoryCleared(0) && !isStoryCleared(1) && !isStoryCleared(2)) {
                SelectScreen::refuse(PART2_LOCKED);
            } else if (cursor == 2 && !isExCleared(0) && !isExCleared(1)) {
                SelectScreen::refuse(PART3_LOCKED);
            } else {
                for (auto& item : items) item->finalize();
                screen.decide(SeId::Select);
            }
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            for (auto& item : items) item->startCancelEffect();
            screen.cancel();
        }
    }
    // Counting after the key handling makes the frame of the choice count as 1.
    screen.countFrame();
    // By count 32 the overlay has reached full black, so the change is hidden; a cancel leaves at
    // 16, before any black is drawn.
    if (screen.decided && screen.decideCounter >= DECIDE_WAIT) {
        // Done before the scene change so that the screen is idle when it is shown again; the
        // cursor is kept.
        screen.reset(true);
        buildItems();  // the screen fades in anew on return
        GameScenePrm prm;
        prm.stage = PART_STAGE[cursor];
        listener->onSceneChanged(cursor == 0 ? SceneId::LevelSelect : SceneId::LevelSelectEX, true, &prm, 0);
        return false;
    }
    if (screen.cancelled && screen.cancelCounter >= CANCEL_WAIT) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& item : items) item->update();
    return true;
}

void ShoSelectScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& item : items) item->draw();
    screen.drawOverlay();
}
