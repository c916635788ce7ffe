/*
 * Sells equipment against the player's money. The row under the cursor is the common index into
 * ENTRIES, the drawn entries and the ownership and equipment flags in SavedData, while the money
 * itself lives in GameData. Each update copies the money for display, moves the cursor, then
 * handles a purchase and leaving; draw reads the flags afresh, so a bought piece is marked sold
 * out in the next drawing.
 */
#include "menu/StoreBuyScene.h"

#include "app/GameData.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/StoreItem.h"
#include "app/Toast.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "menu/SelectScreen.h"

// The position in this table is also the index into itemOwned and itemEquipped. Moving or
// inserting a row would attach flags already set to a different piece.
const StoreEntry StoreBuyScene::ENTRIES[ENTRY_COUNT] = {
    {"レーザーのドレス", "ショットを切り替えて強いレーザーが撃てるようになる", 1400},
    {"輝く指輪", "低速移動時のアイテム吸収範囲がアップ", 200},
    {"輝く指輪・改", "低速移動時のアイテム吸収範囲が更にアップ", 2000},
    {"煌く宝石", "アイテムゲットボーダーラインが下にさがる", 400},
    {"煌く宝石・改", "アイテムゲットボーダーラインが更に下にさがる", 2400},
    {"避けるジャケット", "自機の当たり判定が小さくなる(あたりにくくなる)", 1000},
    {"避けるジャケット・改", "自機の当たり判定が更に小さくなる(あたりにくくなる)", 5000},
    {"集うフェロモン", "敵の当たり判定が大きくなる", 200},
    {"集うフェロモン・改", "敵の当たり判定が更に大きくなる", 2000},
    {"親父の根性魂", "ショットがわずかに強くなる", 800},
    {"親父の根性魂・改", "更にショットがわずかに強くなる", 4000},
    {"精霊の祝福", "ボム数が0の時一度だけボムが使える(消耗品)", 1000},
    {"精霊の祝福・改", "ボム数が0の時もう一度だけボムが使える(消耗品)", 1500},
    {"お色気の壺", "どこかでLirnaが服を脱ぐようになるかもしれない", 50000},
};

StoreBuyScene::StoreBuyScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    cell = LoadImageToHandle("dat/image/menu/shop/cell.png");
    titleCell = LoadImageToHandle("dat/image/menu/shop/titleCell.png");
    soldOut = LoadImageToHandle("dat/image/menu/shop/soldout.png");
    nameFont = SelectScreen::makeFont(20, 3, 19);
    textFont = SelectScreen::makeFont(18, 3, 19);
    for (int i = 0; i < ENTRY_COUNT; i++)
        entries.push_back(std::make_unique<ItemFont>(340, 237 + 36 * i, ENTRIES[i].name, nameFont,
                                                     (int)PackColor(255, 255, 255)));
    entries[0]->selected = true;
}

StoreBuyScene::~StoreBuyScene() {
    // The entries use nameFont, so they are destroyed before it is freed.
    entries.clear();
    FreeFontHandle(nameFont);
    FreeFontHandle(textFont);
    FreeImageHandle(background);
    FreeImageHandle(cell);
    FreeImageHandle(titleCell);
    FreeImageHandle(soldOut);
}

// Clears every flag before setting one, so a single entry stays selected wherever the cursor was.
// The argument must lie in 0..13; update wraps it before calling.
void StoreBuyScene::select(int to) {
    SelectScreen::sound(SeId::UpDown);
    cursor = to;
    for (auto& entry : entries) entry->selected = false;
    entries[cursor]->selected = true;
}

void StoreBuyScene::buy() {
    SavedData& saved = SavedData::getInstance();
    GameData& game = GameData::getInstance();
    const StoreEntry& entry = ENTRIES[cursor];
    // Ownership is tested before the price, so an owned piece is refused as owned even when the
    // money would not reach either.
    if (saved.itemOwned[cursor]) {
        SelectScreen::refuse(OWNED);
    } else if (game.getMoney() < entry.price) {
        SelectScreen::refuse(TOO_LITTLE_MONEY);
    } else {
        // Reached only when the money covers the price, so the balance cannot drop below zero:
        // 1500 less 1400 leaves 100, and exactly 1400 leaves 0.
        saved.itemOwned[cursor] = 1;
        saved.itemEquipped[cursor] = 1;
        game.setMoney(game.getMoney() - entry.price);
        SelectScreen::sound(SeId::Bought);
        Toast::getInstance().add(BOUGHT);
    }
}

bool StoreBuyScene::update() {
    money = GameData::getInstance().getMoney();
    // The wrap turns row 0 into (0 + 13) % 14 = 13. Down is computed from the cursor as Up left
    // it, so both in one update end on the row they started from.
    if (SelectScreen::fastRepeat(PadButton::Up)) select((cursor + ENTRY_COUNT - 1) % ENTRY_COUNT);
    if (SelectScreen::fastRepeat(PadButton::Down)) select((cursor + 1) % ENTRY_COUNT);
    if (SelectScreen::pressed(PadButton::Shot)) {
        buy();
        // Read again because buy may just have lowered it; otherwise this frame would still show
        // the old sum.
        money = GameData::getInstance().getMoney();
    }
    if (SelectScreen::pressed(PadButton::Bomb)) {
        SelectScreen::sound(SeId::Cancel);
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& entry : entries) entry->update();
    return true;
}

void StoreBuyScene::draw() {
    unsigned int white = PackColor(255, 255, 255), light = PackColor(200, 200, 200),
                 black = PackColor(0, 0, 0);
    DrawImageAt(0, 0, background, 0);
    DrawImageAt(240, 192, titleCell, 1);
    DrawTextWithFont(100, 910, ENTRIES[cursor].description, white, textFont, black);
    DrawTextWithFont(540, 201, "商品名", light, textFont, black);
    DrawTextWithFont(840, 201, "価格", light, textFont, black);
    const SavedData& saved = SavedData::getInstance();
    for (int i = 0; i < ENTRY_COUNT; i++) {
        // Must match the y given to the names in the constructor, as the cell, price and sold-out
        // mark are all placed from it: row 13 lies at 705.
        int y = 237 + 36 * i;
        DrawImageAt(240, y - 9, cell, 1);
        entries[i]->draw();
        DrawFormattedTextWithFont(840, y, light, textFont, "%d円", ENTRIES[i].price);
        // Drawn after the cell and the name so that the mark lies on top of them.
        if (saved.itemOwned[i]) DrawImageAt(260, y - 2, soldOut, 1);
    }
    DrawFormattedTextWithFont(240, 158, white, textFont, "所持金 : %d円", money);
}
