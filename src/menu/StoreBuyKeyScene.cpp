/*
 * Lists goods with their prices and lets the player move a highlight over them, showing the
 * highlighted row's description near the bottom of the screen. The constructor turns each table
 * row into an ItemFont, update moves the cursor and keeps one ItemFont selected, and draw sets the
 * prices from the same table beside the names. Shot is not read here, so the scene changes neither
 * money nor ownership.
 */
#include "menu/StoreBuyKeyScene.h"

#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "menu/SelectScreen.h"

const StoreEntry StoreBuyKeyScene::ENTRIES[ENTRY_COUNT] = {
    {"神秘のドレス", "好きな時に変身し性質の違う強いショットが撃てるようになる（未実装）", 100},
    {"輝く指輪", "低速移動時のアイテム吸収範囲がアップ", 100},
    {"魅惑の指輪", "低速移動時のアイテム吸収範囲が更にアップ", 1000},
    {"輝く宝石", "アイテムゲットボーダーラインが下にさがる", 100},
    {"魅惑の宝石", "アイテムゲットボーダーラインが更に下にさがる", 1000},
    {"輝くジャケット", "自機の当たり判定が小さくなる(あたりにくくなる)", 100},
    {"魅惑のジャケット", "自機の当たり判定が更に小さくなる(あたりにくくなる)", 1000},
    {"輝くフェロモン", "敵の当たり判定が大きくなる", 100},
    {"魅惑のフェロモン", "敵の当たり判定が更に大きくなる", 1000},
    {"輝く親父の根性魂", "食らいボム判定時間が長くなる", 100},
    {"魅惑の親父の根性魂", "食らいボム判定時間が更に長くなる", 1000},
    {"お色気の壺", "あるシーンでLirnaが服を脱ぐようになる", 50000},
};

StoreBuyKeyScene::StoreBuyKeyScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    font = SelectScreen::makeFont(30, 3, 19);
    textFont = SelectScreen::makeFont(18, 3, 19);
    for (int i = 0; i < ENTRY_COUNT; i++)
        entries.push_back(std::make_unique<ItemFont>(200, 150 + 50 * i, ENTRIES[i].name, font,
                                                     (int)PackColor(255, 255, 255)));
    entries[0]->selected = true;
}

StoreBuyKeyScene::~StoreBuyKeyScene() {
    // The entries were built with the font handle, so they go before the font is freed.
    entries.clear();
    FreeFontHandle(font);
    FreeFontHandle(textFont);
    FreeImageHandle(background);
}

bool StoreBuyKeyScene::update() {
    int to = cursor;
    // Adding ENTRY_COUNT - 1 steps back without a negative remainder: from row 0, (0 + 11) % 12
    // gives 11. Both keys start from the same cursor, so Down wins when both are pressed.
    if (SelectScreen::pressed(PadButton::Up)) to = (cursor + ENTRY_COUNT - 1) % ENTRY_COUNT;
    if (SelectScreen::pressed(PadButton::Down)) to = (cursor + 1) % ENTRY_COUNT;
    if (to != cursor) {
        cursor = to;
        for (auto& entry : entries) entry->selected = false;
        entries[cursor]->selected = true;
        SelectScreen::sound(SeId::UpDown);
    }
    if (SelectScreen::pressed(PadButton::Bomb)) {
        SelectScreen::sound(SeId::Cancel);
        // The return follows at once, so no member is used after the scene change has been
        // requested.
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& entry : entries) entry->update();
    return true;
}

void StoreBuyKeyScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& entry : entries) entry->draw();
    unsigned int white = PackColor(255, 255, 255), light = PackColor(200, 200, 200),
                 black = PackColor(0, 0, 0);
    DrawTextWithFont(100, 910, ENTRIES[cursor].description, white, textFont, black);
    // The prices repeat the constructor's row formula: row 11 has its name and its price at y 700.
    // Change both together.
    for (int i = 0; i < ENTRY_COUNT; i++)
        DrawFormattedTextWithFont(700, 150 + 50 * i, light, textFont, "%d円", ENTRIES[i].price);
}
