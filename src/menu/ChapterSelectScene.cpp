/*
 * Lets the player continue from a checkpoint or start the part again. Input is taken only while no
 * fade runs; Shot starts the fade-out, and once the base update returns false the next scene is
 * requested. That step does not look at continueChosen: it goes by whether a checkpoint can be
 * loaded. Choosing restart therefore works by removing the checkpoint before the fade.
 */
#include "menu/ChapterSelectScene.h"

#include "app/ChapterData.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "menu/SelectScreen.h"

namespace {
// The tiles are loaded before the items are built from them.
const int* loadTiles(int* tiles) {
    // Three tiles of 437 x 40 side by side: tile 0 is the heading, 1 and 2 belong to the two
    // items.
    LoadImageTiles("dat/image/menu/selectChapter.png", 3, 1, 3, 437, 40, tiles);
    return tiles;
}
}  // namespace

// Members are initialised in the order of their declaration, so continueItem has to be declared
// before restartItem: its initialiser loads the tiles, and tiles[2] is not set before that.
ChapterSelectScene::ChapterSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prmBase)
    : FadableScene(listener),
      continueItem(640, 450, loadTiles(tiles)[1], true),
      restartItem(640, 510, tiles[2], false) {
    // A parameter of another type leaves prm with its defaults.
    if (const auto* game = dynamic_cast<const GameScenePrm*>(prmBase)) {
        prm.stage = game->stage;
        prm.level = game->level;
        prm.singleStage = game->singleStage;
        prm.spellId = game->spellId;
    }
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    continueItem.skipFadeIn();
    restartItem.skipFadeIn();
}

ChapterSelectScene::~ChapterSelectScene() {
    for (int tile : tiles) FreeImageHandle(tile);
    FreeImageHandle(background);
}

bool ChapterSelectScene::update() {
    if (isNotFading()) {
        continueItem.update();
        restartItem.update();
        // With two items, Up and Down do the same: each moves to the other item.
        if (SelectScreen::pressed(PadButton::Down) || SelectScreen::pressed(PadButton::Up)) {
            (continueChosen ? continueItem : restartItem).deselect();
            continueChosen = !continueChosen;
            (continueChosen ? continueItem : restartItem).select();
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::pressed(PadButton::Shot)) {
            if (!continueChosen) ChapterData::remove(prm.stage, prm.level);
            continueItem.finalize();
            restartItem.finalize();
            SelectScreen::sound(SeId::SelectDetail);
            startFadeOut();
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            SelectScreen::sound(SeId::Cancel);
            listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
            // Leaves at once, before the base update, so going back has no fade-out.
            return false;
        }
    }
    if (!FadableScene::update()) {
        // A checkpoint file that does not load counts as none: the part starts from its opening.
        ChapterData* record =
            ChapterData::exists(prm.stage, prm.level) ? ChapterData::load(prm.stage, prm.level) : nullptr;
        if (record != nullptr) {
            // The record's values are copied into prm before it is deleted, and replace the stage
            // and level passed in; singleStage and spellId stay as they came.
            prm.stage = record->chapter;
            prm.level = record->level;
            delete record;
            listener->onSceneChanged(SceneId::Game, false, &prm, 0);
        } else {
            listener->onSceneChanged(SceneId::Op, false, &prm, 0);
        }
        return false;
    }
    return true;
}

void ChapterSelectScene::draw() {
    // The fade's alpha covers the background and the heading; the blend rule is reset at the end
    // so that later drawing is not affected.
    SetBlendRule(BLEND_ALPHA, alpha);
    DrawImageAt(0, 0, background, 0);
    int w = 0, h = 0;
    QueryImageSize(tiles[0], &w, &h);
    // Centres the heading on x = 640: a width of 437 puts its left edge at 640 - 218 = 422.
    DrawImageAt(640 - w / 2, 350, tiles[0], 1);
    continueItem.draw();
    restartItem.draw();
    SetBlendRule(BLEND_NONE, 0);
}
