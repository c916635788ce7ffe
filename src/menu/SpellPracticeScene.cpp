/*
 * Runs a table of spell cards with one row per card, three columns of clear and try counts and a
 * name column, spread over seven pages. buildItems() makes a render target and an icon for each
 * cell, and rewriteItemGraph() fills them from the saved statistics on the first update and after
 * each return. The cursor is 3 * row + column within the page. Moving it shifts the frame, while
 * turning the page shifts the target of every icon. targets and items share one order, with the
 * cursor frame as an extra last item.
 */
#include "menu/SpellPracticeScene.h"

#include "app/BGM.h"
#include "app/FatalError.h"
#include "app/GameData.h"
#include "app/GameScenePrm.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedBarrageData.h"
#include "app/SceneId.h"
#include "app/SpellNameTable.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/text.h"
#include "menu/SpellPracticeCursol.h"
#include "menu/SpellPracticeIcon.h"

// Rows per page, 86 in all, which gives 258 count cells followed by 86 name cells. The sums over
// these rows fix every index into targets.
const int SpellPracticeScene::barrageNumPerStage[PAGE_COUNT] = {6, 9, 12, 12, 17, 25, 5};

int SpellPracticeScene::rowsBefore(int p) {
    int rows = 0;
    for (int i = 0; i < p && i < PAGE_COUNT; i++) rows += barrageNumPerStage[i];
    return rows;
}

unsigned int SpellPracticeScene::levelColor(int level) {
    switch (level) {
        case 0:
            return PackColor(64, 255, 64);
        case 1:
            return PackColor(64, 64, 255);
        case 2:
            return PackColor(255, 255, 64);
        default:
            reportFatalError("SpellPractice::makeItemGraphで不明なk", "SpellPracticeScene::rewriteItemGraph",
                             142);
    }
}

SpellPracticeScene::SpellPracticeScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    hintFont = SelectScreen::makeFont(15, 2, 35);
    headingFont = SelectScreen::makeFont(50, 2, 35);
    // The option is switched on for cellFont alone and put back for fonts made later.
    SetFontCreateOption(1);
    cellFont = SelectScreen::makeFont(16, 2, 35);
    SetFontCreateOption(0);
    LoadImageTiles("dat/image/menu/level/level2.png", 3, 1, 3, 120, 40, icons);
    buildItems();
    // The frame must stay the last item: getCursorFrame() and moveCursorItem() cast items.back()
    // to it, and turnPage() leaves the last item out. It starts at 500, 188 because the icon at
    // 600, 200 is placed by its centre and is 200 by 25.
    items.push_back(
        std::make_unique<SpellPracticeCursol>(500 + 202 * (cursor % 3), 188 + 27 * (cursor / 3), 200, 25));
}

SpellPracticeScene::~SpellPracticeScene() {
    // The icons hold the handles in targets, so they go before the images are freed.
    items.clear();
    for (int target : targets) FreeImageHandle(target);
    for (int icon : icons) FreeImageHandle(icon);
    FreeFontHandle(hintFont);
    FreeFontHandle(headingFont);
    FreeFontHandle(cellFont);
    FreeImageHandle(background);
}

const SpellPracticeCursol& SpellPracticeScene::getCursorFrame() const {
    return static_cast<const SpellPracticeCursol&>(*items.back());
}

// All count cells come first, page by page and row by row, then all names. rewriteItemGraph()
// walks the same order with a running index, so a change to one loop needs the same change in the
// other.
void SpellPracticeScene::buildItems() {
    SetImageCreateOption(1);
    for (int p = 0; p < PAGE_COUNT; p++) {
        for (int r = 0; r < barrageNumPerStage[p]; r++) {
            for (int c = 0; c < 3; c++) {
                int target = MakeRenderTargetImage(200, 25, 1);
                // A cell starts fully transparent: the Hard cells of the last two pages are never drawn into.
                FillImageColor(target, 0, 0, 0, 0);
                targets.push_back(target);
                items.push_back(
                    std::make_unique<SpellPracticeIcon>(600 + 202 * c + 1280 * p, 200 + 27 * r, target));
            }
        }
    }
    for (int p = 0; p < PAGE_COUNT; p++) {
        for (int r = 0; r < barrageNumPerStage[p]; r++) {
            int target = MakeRenderTargetImage(400, 25, 1);
            FillImageColor(target, 0, 0, 0, 0);
            targets.push_back(target);
            items.push_back(std::make_unique<SpellPracticeIcon>(300 + 1280 * p, 200 + 27 * r, target));
        }
    }
    SetImageCreateOption(0);
    // Filling done, drawing is pointed back at the screen.
    SelectDrawTarget(DRAW_TARGET_SCREEN);
}

// Expects an index into targets from the count part. The old content is wiped to transparent
// first, because the same image is redrawn whenever the scene is entered again.
void SpellPracticeScene::drawHistoryCell(int cell, const char* title, int level) {
    int target = targets[cell];
    SelectDrawTarget(target);
    SetBlendRule(BLEND_WRITE_ALPHA, 255);
    FillImageColor(target, 0, 0, 0, 0);
    unsigned int color = levelColor(level);
    SetBlendRule(BLEND_WRITE_ALPHA, 192);
    DrawRectShape(0, 0, 200, 25, color, 1);
    SetBlendRule(BLEND_NONE, 0);
    const SavedBarrageData& stats = SavedBarrageData::getInstance();
    unsigned int white = PackColor(255, 255, 255);
    DrawFormattedTextWithFont(25, 3, white, cellFont, "%6d", stats.get(title, Cleared, level));
    DrawFormattedTextWithFont(80, 3, white, cellFont, "%s", "/");
    DrawFormattedTextWithFont(95, 3, white, cellFont, "%-6d", stats.get(title, Tried, level));
}

// The real name appears once the card has been tried on at least one of the three levels; until
// then question marks stand in its place.
void SpellPracticeScene::drawNameCell(int cell, const char* title) {
    int target = targets[cell];
    SelectDrawTarget(target);
    SetBlendRule(BLEND_WRITE_ALPHA, 255);
    FillImageColor(target, 0, 0, 0, 0);
    const SavedBarrageData& stats = SavedBarrageData::getInstance();
    bool met = false;
    for (int level = 0; level < 3 && !met; level++) met = stats.get(title, Tried, level) > 0;
    DrawFormattedTextWithFont(0, 3, PackColor(255, 255, 255), cellFont, "%-20s", met ? title : "？？？");
}

void SpellPracticeScene::rewriteItemGraph() {
    int cell = 0;
    for (int p = 0; p < PAGE_COUNT; p++) {
        for (int r = 0; r < barrageNumPerStage[p]; r++) {
            for (int c = 0; c < 3; c++, cell++) {
                // Skipping still advances cell, since the increment sits in the loop header.
                // Without that, later counts would land in the wrong images and the names would
                // not begin at 258.
                if (c == 2 && p >= 5) continue;
                drawHistoryCell(cell, spellNameTable[p][r], c);
            }
        }
    }
    for (int p = 0; p < PAGE_COUNT; p++)
        for (int r = 0; r < barrageNumPerStage[p]; r++, cell++) drawNameCell(cell, spellNameTable[p][r]);
    SetBlendRule(BLEND_NONE, 255);
    SelectDrawTarget(DRAW_TARGET_SCREEN);
}

// Page 2 with cursor 4 gives 3 * (6 + 9) + 4 = 49, the place of that cell in targets and items.
int SpellPracticeScene::getCellIndex() const { return 3 * rowsBefore(page) + cursor; }

void SpellPracticeScene::moveCursorItem() {
    static_cast<SpellPracticeCursol&>(*items.back())
        .setTarget(500 + 202 * (cursor % 3), 188 + 27 * (cursor / 3));
}

void SpellPracticeScene::setCursor(int value) {
    cursor = value;
    moveCursorItem();
    SelectScreen::sound(SeId::UpDown);
}

// The added PAGE_COUNT keeps a step of -1 from page 0 positive: (0 - 1 + 7) % 7 = 6.
void SpellPracticeScene::turnPage(int step) {
    page = (page + step + PAGE_COUNT) % PAGE_COUNT;
    int rows = barrageNumPerStage[page];
    int moved = cursor;
    // A row the new page lacks becomes its last row, in the same column. Cursor 73 on page 5 is
    // row 24, column 1; page 6 has 5 rows, so it becomes 1 - 3 + 15 = 13, row 4, column 1.
    if (moved / 3 >= rows) moved = moved % 3 - 3 + 3 * rows;
    // The last two pages use only two columns, so a cursor in the third moves one to the left.
    if (page >= 5 && moved % 3 == 2) moved--;
    if (moved != cursor) {
        cursor = moved;
        moveCursorItem();
    }
    // Only the targets move, so turning again during a glide adds up. The loop stops short of the
    // cursor frame, which is not an icon.
    for (size_t i = 0; i + 1 < items.size(); i++)
        static_cast<SpellPracticeIcon&>(*items[i]).targetX -= 1280.0 * step;
    SelectScreen::sound(SeId::UpDown);
}

bool SpellPracticeScene::update() {
    // Cleared on both ways out, so coming back from play restarts the menu music and redraws the
    // counts with the new results.
    if (musicStarted == 0) {
        BGM::getInstance().playMenu();
        rewriteItemGraph();
        musicStarted = 1;
    }
    screen.frameCounter++;
    if (screen.isIdle()) {
        int rows = barrageNumPerStage[page];
        int cells = 3 * rows;
        bool lastTwo = page >= 5;
        // One chain of tests, so a frame performs at most one action, and Slow held down keeps
        // Right and Left for turning pages as well as blocking Shot and Bomb.
        if (SelectScreen::listRepeat(PadButton::Down)) {
            // The wrap keeps the column, as cells is a multiple of three: with 18 cells, cursor 16
            // goes to 19 % 18 = 1.
            setCursor((cursor + 3) % cells);
        } else if (SelectScreen::listRepeat(PadButton::Up)) {
            setCursor((cursor - 3 + cells) % cells);
        } else if (SelectScreen::held(PadButton::Slow)) {
            if (SelectScreen::pressed(PadButton::Right)) {
                turnPage(1);
            } else if (SelectScreen::pressed(PadButton::Left)) {
                turnPage(-1);
            }
        } else if (SelectScreen::pressed(PadButton::Right)) {
            int next = cursor + 1;
            // Right stays in its row: cursor 4 returns to 3 on the last two pages, where column 2
            // is unused, and cursor 5 returns to 3 on the others.
            if (lastTwo && next % 3 == 2) {
                next -= 2;
            } else if (next % 3 == 0) {
                next -= 3;
            }
            setCursor(next);
        } else if (SelectScreen::pressed(PadButton::Left)) {
            // From Easy the cursor goes to the row's last column; it never leaves the row.
            setCursor(cursor % 3 == 0 ? cursor + (lastTwo ? 1 : 2) : cursor - 1);
        } else if (SelectScreen::pressed(PadButton::Shot)) {
            const char* title = spellNameTable[page][cursor / 3];
            // A card can be practised only on a level where it has already been tried.
            if (SavedBarrageData::getInstance().get(title, Tried, cursor % 3) > 0) {
                for (auto& item : items) item->finalize();
                screen.decide(SeId::SelectDetail);
            } else {
                SelectScreen::sound(SeId::Error);
            }
        } else if (SelectScreen::pressed(PadButton::Bomb)) {
            for (auto& item : items) item->startCancelEffect();
            screen.cancel();
        }
    }
    // Runs after the key handling, so the frame of the decision already counts as 1.
    if (screen.decided) screen.decideCounter++;
    if (screen.cancelled) screen.cancelCounter++;
    if (screen.decided && screen.decideCounter >= DECIDE_WAIT) {
        StopSoundHandle(BGM::getInstance().handle);
        screen.reset(false);  // the frame counter runs on: no black fade-in after play
        for (auto& item : items) item->setSelected(true);
        musicStarted = 0;
        GameData::getInstance().spellPractice = true;
        // The cursor is split again for the game: 7 means card row 2 on level 1, with the page as
        // the chapter.
        GameScenePrm prm(page, cursor % 3);
        prm.singleStage = 1;
        prm.spellId = cursor / 3;
        listener->onSceneChanged(SceneId::Game, true, &prm, 0);
        return false;
    }
    if (screen.cancelled && screen.cancelCounter >= CANCEL_WAIT) {
        musicStarted = 0;
        // Leaving the practice menu drops the flag that starting a card sets.
        GameData::getInstance().spellPractice = false;
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& item : items) item->update();
    return true;
}

void SpellPracticeScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& item : items) item->draw();
    screen.drawOverlay();
    // Drawn after the overlay, so the column icons, heading and hints are not darkened by a fade.
    for (int c = 0; c < columnsOf(page); c++) DrawImageRotated(600 + 202 * c, 150, 1.0, 0.0, icons[c], 1, 0);
    unsigned int white = PackColor(255, 255, 255);
    if (page == 6) {
        DrawFormattedTextWithFont(500, 20, white, headingFont, "%s", "最終章");
    } else {
        DrawFormattedTextWithFont(500, 20, white, headingFont, "第%d章", page + 1);
    }
    DrawFormattedTextWithFont(100, 20, white, hintFont, "%s", "前ページ：Slow＋←");
    DrawFormattedTextWithFont(1000, 20, white, hintFont, "%s", "後ページ：Slow＋→");
}
