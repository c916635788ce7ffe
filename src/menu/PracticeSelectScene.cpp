/*
 * Lets the player pick a chapter vertically and a level horizontally, then waits for the items'
 * closing effects before asking for play or for the previous scene. Both choices share one items
 * list, chapters first, so a level is reached at CHAPTER_COUNT + level. The scene stays alive
 * during play, which is why a decision puts its state back in order before the request.
 */
#include "menu/PracticeSelectScene.h"

#include "app/BGM.h"
#include "app/GameScenePrm.h"
#include "app/Image.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "kit/image.h"
#include "kit/sound.h"

PracticeSelectScene::PracticeSelectScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    LoadImageTiles("dat/image/menu/prctice_stage.png", CHAPTER_COUNT, 1, CHAPTER_COUNT, 239, 100, tiles);
    for (int c = 0; c < CHAPTER_COUNT; c++)
        items.push_back(std::make_unique<LevelItem>(640, 217 + 131 * c, tiles[c], c == chapter));
    // These pictures belong to the shared Image object, so the destructor leaves them alone and
    // frees just the tiles and the background.
    const int* icons = Image::getInstance().level;
    int iconWidth = 120, iconHeight = 40;
    QueryImageSize(icons[0], &iconWidth, &iconHeight);
    // The icons are two widths apart around the centre: at width 120 they get x = 400, 640 and
    // 880.
    for (int l = 0; l < 3; l++)
        items.push_back(std::make_unique<LevelItem>(640 + (l - 1) * 2 * iconWidth, 50, icons[l], l == level));
}

PracticeSelectScene::~PracticeSelectScene() {
    // The items go first, so none is left holding a picture that has been freed.
    items.clear();
    for (int tile : tiles) FreeImageHandle(tile);
    FreeImageHandle(background);
}

bool PracticeSelectScene::update() {
    // Started from update instead of the constructor, so the same path brings the music back when
    // play returns here.
    if (musicStarted == 0) {
        BGM::getInstance().playMenu();
        musicStarted = 1;
    }
    screen.frameCounter++;
    if (screen.isIdle()) {
        if (SelectScreen::pressed(PadButton::Down) || SelectScreen::pressed(PadButton::Up)) {
            items[chapter]->deselect();
            // Down wins when both are pressed. Up adds 4 modulo 5, so chapter 0 wraps to 4.
            chapter = SelectScreen::pressed(PadButton::Down) ? (chapter + 1) % CHAPTER_COUNT
                                                             : (chapter + CHAPTER_COUNT - 1) % CHAPTER_COUNT;
            items[chapter]->select();
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::pressed(PadButton::Right) || SelectScreen::pressed(PadButton::Left)) {
            items[CHAPTER_COUNT + level]->deselect();
            level = SelectScreen::pressed(PadButton::Right) ? (level + 1) % 3 : (level + 2) % 3;
            items[CHAPTER_COUNT + level]->select();
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::pressed(PadButton::Shot)) {
            // The first chapter needs no unlocking; the others are checked for the chosen level.
            // Note that level is the first argument.
            if (chapter == 0 || isChapterUnlocked(level, chapter)) {
                for (auto& item : items) item->finalize();
                screen.decide(SeId::SelectDetail);
                StopSoundHandle(BGM::getInstance().handle);
            } else {
                SelectScreen::refuse(LOCKED);
            }
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            // Reached only without Shot in the same frame, so a refused or accepted choice cannot
            // also cancel.
            for (auto& item : items) item->startCancelEffect();
            screen.cancel();
        }
    }
    if (screen.decided) screen.decideCounter++;
    if (screen.cancelled) screen.cancelCounter++;
    if (screen.decided && screen.decideCounter >= DECIDE_WAIT) {
        GameScenePrm prm(chapter, level);
        prm.singleStage = 1;
        screen.reset(false);  // the frame counter runs on: no black fade-in after play
        // Restores the highlights after the closing effects. For chapter 1 and level 2, items 1
        // and 7 are selected and the rest are not.
        for (int i = 0; i < (int)items.size(); i++)
            items[i]->setSelected(i < CHAPTER_COUNT ? i == chapter : i - CHAPTER_COUNT == level);
        // Makes the next update start the menu music again, since the decision stopped it.
        musicStarted = 0;
        // Counted per chapter, whatever the level, and before the request hands over control.
        SavedData::getInstance().practiceRunCount[chapter]++;
        listener->onSceneChanged(SceneId::Game, true, &prm, 0);
        return false;
    }
    if (screen.cancelled && screen.cancelCounter >= CANCEL_WAIT) {
        musicStarted = 0;
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& item : items) item->update();
    return true;
}

void PracticeSelectScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& item : items) item->draw();
    screen.drawOverlay();
}
