/*
 * Turns drop codes into items and runs them until they are picked up or fall off the field.
 * update() first moves an item, then tests for pick-up, and last sets the flags and angle that the
 * item follows in its next move. Pick-ups change the totals in GameData directly.
 */
#include "play/ItemMgr.h"

#include <cmath>

#include "app/GameData.h"
#include "app/Helpers.h"
#include "app/PadButton.h"
#include "app/Replayer.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "play/ItemDrop.h"
#include "play/ItemKind.h"
#include "play/Player.h"

void ItemMgr::addItems(float x, float y, int itemDrop) {
    if (itemDrop == ItemDrop::Bomb || itemDrop == ItemDrop::BombPiece) {
        items.push_back(
            std::make_unique<Item>(x, y, itemDrop == ItemDrop::Bomb ? ItemKind::Bomb : ItemKind::BombPiece));
        return;
    }
    if (itemDrop < 0 || itemDrop > ItemDrop::MoneyBigAndSmall) return;
    // Each group of three codes is small, big, big with five small of one kind; the y offset is drawn
    // before the x offset.
    int small = itemDrop / 3 * 2;
    // Code 5 gives small = 5 / 3 * 2 = 2 and first = 3: one big point item here, then five small
    // ones below.
    int first = itemDrop % 3 == 0 ? small : small + 1;
    float j2 = randPlusMinus(5);
    float j1 = randPlusMinus(5);
    items.push_back(std::make_unique<Item>(x + j1, y + j2, first));
    if (itemDrop % 3 != 2) return;
    for (int i = 0; i < 5; i++) {
        float dy = randPlusMinus(70);
        float dx = randPlusMinus(70);
        items.push_back(std::make_unique<Item>(x + dx, y + dy, small));
    }
}

void ItemMgr::pickUp(const Item& item) {
    GameData& data = GameData::getInstance();
    float line = static_cast<float>(data.getAutoCollectLineY());
    // Falls to 0 at y 960. With the line at 300 and the player at 630 it is 1 - 330 / 660 = 0.5,
    // so a big point item passes 5 to addScore() instead of 10.
    float u = 1 - (player->getY() - line) / (960 - line);  // height factor: 1 at the line
    bool playing = Replayer::getInstance().state == ReplayState::Playing;
    switch (item.kind) {
        case ItemKind::PowerSmall:
        case ItemKind::PowerBig: {
            int n = item.kind == ItemKind::PowerSmall ? 1 : 10;
            data.power = data.power + n > 500 ? 500 : data.power + n;
            data.addScore(n, ScoreCategory::PowerItem);
            break;
        }
        case ItemKind::PointSmall:
        case ItemKind::PointBig: {
            int n = item.kind == ItemKind::PointSmall ? 1 : 10;
            data.pointItems += n;
            data.addScore(item.autoCollected ? n : n * u, ScoreCategory::PointItem);
            break;
        }
        case ItemKind::MoneySmall:
        case ItemKind::MoneyBig: {
            int n = item.kind == ItemKind::MoneySmall ? 1 : 10;
            // Playing back a replay must not earn its money a second time.
            if (!playing) data.money += n;
            data.addScore(n, ScoreCategory::PowerItem);
            break;
        }
        case ItemKind::Extra:
            data.addScore(1, ScoreCategory::PowerItem);
            break;
        case ItemKind::Bomb:
            // Bombs are counted in thirds, so a whole one adds 3 and a piece 1.
            data.bombs += 3;
            data.addScore(5, ScoreCategory::PowerItem);
            break;
        case ItemKind::BombPiece:
            data.bombs += 1;
            data.addScore(1, ScoreCategory::PowerItem);
            break;
        default:
            break;
    }
}

bool ItemMgr::update() {
    GameData& data = GameData::getInstance();
    const auto& saved = SavedData::getInstance();
    for (auto it = items.begin(); it != items.end();) {
        Item& item = **it;
        if (!item.update()) {
            it = items.erase(it);
            continue;
        }
        float px = player->getX(), py = player->getY();
        float d2 = (px - item.x) * (px - item.x) + (py - item.y) * (py - item.y);
        // Compares squares, so no square root is needed.
        if (item.radius * item.radius > d2) {
            pickUp(item);
            SE::getInstance().request[SeId::GetItem] = true;
            it = items.erase(it);
            continue;
        }
        float r = data.itemPickupRadius;
        // The two factors multiply: with both items equipped the radius is 1.69 times the base.
        if (saved.itemEquipped[StoreItem::Ring]) r *= 1.3f;
        if (saved.itemEquipped[StoreItem::RingPlus]) r *= 1.3f;
        // Nothing here clears the flag, so one moment above the line or in a bomb draws in the
        // items present, even after the player drops back.
        if (data.getAutoCollectLineY() > py || player->isBombing()) item.autoCollected = true;
        if (item.autoCollected) {
            item.angle = std::atan2(py - item.y, px - item.x);
        } else if (player->getPressingCount(PadButton::Slow) != 0 && d2 < r * r) {
            item.angle = std::atan2(py - item.y, px - item.x);
            item.attracted = true;
        } else {
            // Letting go of the slow button or leaving the radius lets the item fall again.
            item.attracted = false;
        }
        ++it;
    }
    // The manager itself does not end, even with no items left.
    return true;
}

void ItemMgr::draw() {
    for (auto& item : items) item->draw();
}
