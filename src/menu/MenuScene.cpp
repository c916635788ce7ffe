/*
 * Runs the title menu as a small state machine: input moves the cursor or starts a decision, the
 * decision wait lets the entries blink and slide out, and request then maps the cursor to the next
 * scene. While the wait runs, input is ignored but the entries and the shine go on updating. The
 * entries are rebuilt before the request, so a menu that stays below the next scene is ready to be
 * shown again.
 */
#include "menu/MenuScene.h"

#include <cstring>

#include "app/BGM.h"
#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/MenuScenePrm.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "app/TotalPlayTime.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/random.h"
#include "kit/sound.h"
#include "kit/text.h"

MenuScene::MenuScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    font = SelectScreen::makeFont(20, 3, 19);
    // Read once here, so a change of equipment shows only when the scene is constructed again.
    potShown = SavedData::getInstance().itemEquipped[StoreItem::Pot] != 0;
    background = LoadImageToHandle(potShown ? "dat/image/menu/april/back.jpg" : "dat/image/menu/back.jpg");
    shineOverlay =
        LoadImageToHandle(potShown ? "dat/image/menu/april/backShine.png" : "dat/image/menu/backShine.png");
    LoadImageTiles("dat/image/menu/menuItem.png", ENTRY_COUNT, 1, ENTRY_COUNT, 264, 40, tiles);
    version = getVersionString();
    // Measured once, as the version stays the same; draw subtracts it to end the text at x = 1255.
    versionWidth = MeasureTextWidth(version.c_str(), (int)version.size(), font);
    buildItems();
    // The shine starts in its steady state on the first frame.
    for (int i = 0; i < 1000; i++) shine.update();
    BGM::getInstance().playMenu();
    SavedData::getInstance().unlockMusic(0);
}

MenuScene::~MenuScene() {
    BGM& bgm = BGM::getInstance();
    FreeSoundHandle(bgm.handle);
    // The handle belongs to the shared BGM object, which outlives this scene; clearing it keeps a
    // freed handle from being used later.
    bgm.handle = 0;
    FreeImageHandle(background);
    FreeImageHandle(shineOverlay);
    for (int tile : tiles) FreeImageHandle(tile);
    FreeFontHandle(font);
}

// New items start with all counters at zero. The one under the cursor is marked through the
// constructor instead of select(), so it does not shake on entry.
void MenuScene::buildItems() {
    items.clear();
    for (int i = 0; i < ENTRY_COUNT; i++)
        items.push_back(std::make_unique<MenuItem>(i, tiles[i], i == cursor));
}

void MenuScene::moveCursor(int to) {
    // Must come before the assignment, since cursor still names the entry to leave.
    items[cursor]->deselect();
    cursor = to;
    items[cursor]->select();
}

void MenuScene::decide() {
    for (auto& item : items) item->finalize();
    screen.decide(SeId::Select);
}

bool MenuScene::update() {
    if (!screen.decided) {
        if (SelectScreen::menuRepeat(PadButton::Down)) {
            moveCursor((cursor + 1) % ENTRY_COUNT);
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::menuRepeat(PadButton::Up)) {
            // Adding 9 steps back by one modulo 10 without a negative remainder: from 0 it gives
            // 9, from 5 it gives 4.
            moveCursor((cursor + 9) % ENTRY_COUNT);
            SelectScreen::sound(SeId::UpDown);
        }
        if (SelectScreen::pressed(PadButton::Shot)) {
            // These two entries have no case in request, so they must be refused here, or the wait
            // would end in the fatal error.
            if (cursor == 4 || cursor == 7) {
                SelectScreen::refuse(NOT_AVAILABLE);
            } else {
                decide();
            }
        }
        // Shot and Bomb in one frame: the choice made first stands.
        if (!screen.decided && SelectScreen::pressed(PadButton::Bomb)) {
            SelectScreen::sound(SeId::Cancel);
            // Bomb elsewhere only jumps to the exit entry; a second press there chooses it.
            if (cursor == EXIT_ENTRY) {
                decide();
            } else {
                moveCursor(EXIT_ENTRY);
            }
        }
    }
    screen.countFrame();
    if (screen.decideCounter >= DECIDE_WAIT) {
        // Reset and rebuild come before request, because the exit entry replaces this scene and
        // its members may be gone afterwards.
        screen.reset(true);
        buildItems();  // so that the menu fades in again when it is the top scene once more
        request();
        return false;
    }
    for (auto& item : items) item->update();
    shine.update();
    return true;
}

// Relies on cursor being unchanged since the decision. Every entry but the last passes true and
// leaves this menu to come back to; the exit passes false.
void MenuScene::request() {
    MenuScenePrm prm(-1);
    switch (cursor) {
        case 0:
            listener->onSceneChanged(SceneId::ShoSelect, true, nullptr, 0);
            break;
        case 1:
            listener->onSceneChanged(SceneId::PracticeSelect, true, &prm, 0);
            break;
        case 2:
            listener->onSceneChanged(SceneId::SpellPractice, true, &prm, 0);
            break;
        case 3:
            listener->onSceneChanged(SceneId::Store, true, nullptr, 0);
            break;
        case 5:
            listener->onSceneChanged(SceneId::StorySelect, true, nullptr, 0);
            break;
        case 6:
            listener->onSceneChanged(SceneId::MusicRoom, true, &prm, 0);
            break;
        case 8:
            listener->onSceneChanged(SceneId::Config, true, nullptr, 0);
            break;
        case 9:
            listener->onSceneChanged(SceneId::Exit, false, nullptr, 0);
            break;
        default:
            reportFatalError("MenuScene::updateにて不明な_selectID", "MenuScene::update", 125);
    }
}

void MenuScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& item : items) item->draw();
    shine.draw();
    // The brightness is drawn anew on every third frame and kept in a member, so the frames
    // between repeat it and the shine flickers more slowly than the frame rate.
    if (screen.frameCounter % 3 == 0) shineAlpha = 32 + RandomUpTo(96);
    SetBlendRule(BLEND_ADD, shineAlpha);
    // Added over the entries as well as the background, so it brightens both.
    DrawImageAt(0, 0, shineOverlay, 1);
    SetBlendRule(BLEND_NONE, 0);
    DrawFormattedTextWithFont(1255 - versionWidth, 939, PackColor(255, 255, 255), font, "v%s",
                              version.c_str());
    TotalPlayTime::getInstance().draw(10, 910);
    screen.drawOverlay();
}
