/*
 * Shows one page of the replay list and, on Shot, fades out before handing the chosen file to the
 * game scene. update() reads the pad only while no fade runs; once the base class reports the
 * fade-out over, startChosenReplay() either enters the game or brings the list back. The page and
 * row fields decide everything shown: buildPage() recreates the cells from them and markRow()
 * highlights one. A change of page needs buildPage(), while a move inside the page needs only
 * markRow().
 */
#include "menu/ReplayScene.h"

#include <vector>

#include "app/BGM.h"
#include "app/ChapterData.h"
#include "app/GameScenePrm.h"
#include "app/Helpers.h"
#include "app/Pad.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SaveFile.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/text.h"

namespace {

// First frame of a hold, then every `every` frames once held longer than 30.
bool repeats(int count, int every) { return count == 1 || (count > 30 && count % every == 0); }

}  // namespace

ReplayScene::ReplayScene(ISceneChangedListener* listener, const ScenePrmBase*) : FadableScene(listener) {
    background = LoadImageToHandle("dat/image/menu/back_dark.jpg");
    cellImage = LoadImageToHandle("dat/image/menu/replay/cell.png");
    titleCellImage = LoadImageToHandle("dat/image/menu/replay/titleCell.png");
    selectedImage = LoadImageToHandle("dat/image/menu/replay/cellSelected.png");
    font = MakeFontHandle("メイリオ", 15, 3, 19);
    // Must come after the loads, since the cells are given these image and font handles.
    buildPage();
}

ReplayScene::~ReplayScene() {
    FreeImageHandle(background);
    FreeImageHandle(cellImage);
    FreeImageHandle(titleCellImage);
    FreeImageHandle(selectedImage);
    FreeFontHandle(font);
}

void ReplayScene::buildPage() {
    cells.clear();
    for (int n = 0; n < ROWS; n++)
        cells.push_back(
            std::make_unique<ReplayCell>(14, 138 + 36 * n, page * ROWS + n, cellImage, selectedImage, font));
    markRow();
}

// Indexes cells by row without a check, so row must stay in 0..ROWS - 1 and the page must already
// be built.
void ReplayScene::markRow() {
    for (auto& c : cells) c->selected = false;
    cells[static_cast<size_t>(row)]->selected = true;
}

void ReplayScene::handleKeys() {
    Pad& pad = Pad::getInstance();
    SE& se = SE::getInstance();
    if (pad.getPressingCount(PadButton::Shot) == 1) {
        // A header naming a chapter or level the game lacks is refused like a missing file.
        if (cells[static_cast<size_t>(row)]->isPlayable()) {
            startFadeOut();
            se.request[SeId::Select] = true;
        } else {
            se.request[SeId::Error] = true;
        }
    }
    // Held keys repeat on even counts from 32, while the page keys below use multiples of four.
    // Stepping past the last line opens the first line of the next page.
    if (repeats(pad.getPressingCount(PadButton::Down), 2)) {
        row += 1;
        if (row == ROWS) {
            row = 0;
            page = (page + 1) % PAGES;
            buildPage();
        } else {
            markRow();
        }
        se.request[SeId::UpDown] = true;
    }
    if (repeats(pad.getPressingCount(PadButton::Up), 2)) {
        row -= 1;
        if (row < 0) {
            row = ROWS - 1;
            // Adding PAGES - 1 steps back without going negative: page 0 gives 49 % 50 = 49.
            page = (page + PAGES - 1) % PAGES;
            buildPage();
        } else {
            markRow();
        }
        se.request[SeId::UpDown] = true;
    }
    if (repeats(pad.getPressingCount(PadButton::Right), 4)) {
        page = (page + 1) % PAGES;
        row = 0;
        buildPage();
        se.request[SeId::UpDown] = true;
    }
    if (repeats(pad.getPressingCount(PadButton::Left), 4)) {
        page = (page + PAGES - 1) % PAGES;
        row = 0;
        buildPage();
        se.request[SeId::UpDown] = true;
    }
}

// Runs when the fade-out has ended. A refused file returns true with the list fading in again on
// the same page and row; a started one returns false.
bool ReplayScene::startChosenReplay() {
    ChapterData::removeReplay();
    const ReplayCell& cell = *cells[static_cast<size_t>(row)];
    // The file is read again: it may have gone or changed since the list was made.
    std::vector<uint8_t> bytes;
    Replayer& replayer = Replayer::getInstance();
    // The order matters: the file is read only for a playable cell, and the replayer gets the
    // bytes only after a successful read. Its header is used further down only once the start has
    // succeeded.
    if (!cell.isPlayable() || !SaveFile::read(getSaveFolderPath() + cell.path, bytes) ||
        !replayer.startReplayFrom(bytes.data(), bytes.size())) {
        SE::getInstance().request[SeId::Error] = true;
        startFadeIn();
        buildPage();
        return true;
    }
    // Lives on the stack, so the pointer passed on is good only for the duration of the call.
    GameScenePrm prm(replayer.header.startChapter, replayer.header.level);
    listener->onSceneChanged(SceneId::Game, true, &prm, 0);
    StopSoundHandle(BGM::getInstance().handle);
    startFadeIn();  // for the return to the list
    return false;
}

bool ReplayScene::update() {
    BGM::getInstance().playMenu();
    frame += 1;
    if (isNotFading()) {
        if (Pad::getInstance().getPressingCount(PadButton::Bomb) == 1) {
            listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
            return true;  // this scene is gone now
        }
        handleKeys();
    }
    // True covers both the idle list and a fade still under way; only false leads on to the chosen
    // replay.
    if (FadableScene::update()) return true;
    return startChosenReplay();
}

void ReplayScene::draw() {
    SetBlendRule(1, alpha);
    DrawImageAt(0, 0, background, 1);
    DrawImageAt(14, 102, titleCellImage, 1);
    for (auto& c : cells) c->draw();
    SetBlendRule(0, 0);
}
