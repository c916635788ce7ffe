/*
 * Moves and draws one item. update() only follows the angle and flags that ItemMgr sets, so
 * steering and pick-up are decided there.
 */
#include "play/Item.h"

#include <cmath>

#include "app/Image.h"
#include "kit/image.h"
#include "play/ItemKind.h"

namespace {
struct KindInfo {
    float scale;
    float radius;
};
// Indexed by kind without a check, so the rows must stay in the order of ItemKind.
constexpr KindInfo kKinds[ItemKind::Count] = {{0.5f, 35}, {1, 50}, {0.5f, 35}, {1, 50}, {0.5f, 35},
                                              {1, 50},    {1, 25}, {1, 50},    {1, 50}};

const int* cellsOf(int kind) {
    const Image& image = Image::getInstance();
    switch (kind) {
        case ItemKind::PowerSmall:
        case ItemKind::PowerBig:
            return image.itemPower;
        case ItemKind::PointSmall:
        case ItemKind::PointBig:
            return image.itemScore;
        case ItemKind::MoneySmall:
        case ItemKind::MoneyBig:
            return image.itemMoney;
        case ItemKind::Extra:
            return image.itemEmpty;
        case ItemKind::Bomb:
            return image.itemBomb;
        default:
            return image.itemBombParts;
    }
}
}  // namespace

Item::Item(float x, float y, int kind)
    : x(x), y(y), scale(kKinds[kind].scale), cells(cellsOf(kind)), radius(kKinds[kind].radius), kind(kind) {}

bool Item::update() {
    frame++;
    if (y > 995) return false;
    // Comes on top of the movement below: an item still marked attracted covers 15 + 10 = 25 a
    // frame.
    if (autoCollected) {
        x += 15 * std::cos(angle);
        y += 15 * std::sin(angle);
    }
    // Grows even while the item is drawn in. Left alone, an item rises for 62 updates before it
    // starts to fall.
    if (vy < 3.5f) vy += 0.08f;
    if (attracted) {
        x += speed * std::cos(angle);
        y += speed * std::sin(angle);
    } else {
        y += vy;
    }
    return true;
}

void Item::draw() {
    const float degree = 3.14159265358979f / 180;
    DrawImageRotatedFloat(x, y, scale, frame * degree, cells[1], 1);
    // The half-size copy turns the other way, also by one degree a frame.
    DrawImageRotatedFloat(x, y, scale / 2, -frame * degree, cells[1], 1);
    DrawImageRotatedFloat(x, y, scale, 0, cells[0], 1);
}
