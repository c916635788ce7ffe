/*
 * Offers three choices, of which only the first opens another scene; the others answer Shot with a
 * refusal message. The cursor and the entries' selected flags change together in select, which
 * update calls before it looks at Shot, so a choice made in the same frame uses the new row.
 */
#include "menu/StoreScene.h"

#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/text.h"
#include "menu/SelectScreen.h"

StoreScene::StoreScene(ISceneChangedListener* listener, const ScenePrmBase*) : Scene(listener) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    font = SelectScreen::makeFont(30, 3, 19);
    const char* const texts[ENTRY_COUNT] = {"装備を買う", "オマケ弾幕解放の鍵を買う", "装備を変更する"};
    for (int i = 0; i < ENTRY_COUNT; i++)
        entries.push_back(
            std::make_unique<ItemFont>(200, 150 + 50 * i, texts[i], font, (int)PackColor(255, 255, 255)));
    entries[0]->selected = true;
}

StoreScene::~StoreScene() {
    // The entries hold text set in this font, so they are removed first.
    entries.clear();
    FreeFontHandle(font);
    FreeImageHandle(background);
}

void StoreScene::select(int to) {
    SelectScreen::sound(SeId::UpDown);
    cursor = to;
    for (auto& entry : entries) entry->selected = false;
    entries[cursor]->selected = true;
}

bool StoreScene::update() {
    // Adding 2 is one step back among three entries: 0 goes to 2, and 2 goes to 1. The literal is
    // ENTRY_COUNT - 1 and must follow that constant.
    if (SelectScreen::pressed(PadButton::Up)) select((cursor + 2) % ENTRY_COUNT);
    if (SelectScreen::pressed(PadButton::Down)) select((cursor + 1) % ENTRY_COUNT);
    if (SelectScreen::pressed(PadButton::Shot)) {
        if (cursor == 0) {
            SelectScreen::sound(SeId::Select);
            // Unlike the way back below, this does not return: the entries are still updated
            // afterwards, so the scene has to stay alive under the one it opens.
            listener->onSceneChanged(SceneId::StoreBuy, true, nullptr, 0);
        } else {
            SelectScreen::refuse(cursor == 1 ? KEYS_LATER : NOT_AVAILABLE);
        }
    }
    if (SelectScreen::pressed(PadButton::Bomb)) {
        SelectScreen::sound(SeId::Cancel);
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    for (auto& entry : entries) entry->update();
    return true;
}

void StoreScene::draw() {
    DrawImageAt(0, 0, background, 0);
    for (auto& entry : entries) entry->draw();
}
