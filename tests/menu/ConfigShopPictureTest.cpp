// The key configuration screen and the equipment shop as drawn: rows, highlight boxes, values, prices,
// the sold-out mark and the money, read from the recorded draw calls.
#include <string>
#include <vector>

#include "app/StoreItem.h"
#include "menu/ConfigScene.h"
#include "menu/MenuFixture.h"
#include "menu/StoreBuyScene.h"

namespace {

// Checks what the key configuration screen and the equipment list draw, by looking up single draw
// calls by operation and position. Each test brings its scene to a known state, takes the records
// of one picture through drawn(), and compares text, colour and tint at computed coordinates. The
// configuration test also follows the highlight through successive pictures, since its brightness
// advances with each drawing. Positions are part of the lookup, so a shifted element shows up as a
// missing record.
class ConfigShopPicture : public MenuTest {
  protected:
    // Returns the first record that matches exactly, or null when nothing was drawn there. The
    // pointer leads into `all`, so it is valid only while that vector lives unchanged.
    static const kit::DrawRecord* at(const std::vector<kit::DrawRecord>& all, const char* op, float x,
                                     float y) {
        for (const auto& r : all)
            if (std::string(r.op) == op && r.x == x && r.y == y) return &r;
        return nullptr;
    }
};

TEST_F(ConfigShopPicture, KeyConfigurationRowsAndTheirHighlightBoxes) {
    ConfigScene scene(&listener, nullptr);
    for (int f = 0; f < 40; f++) step(scene);
    const unsigned white = PackColor(255, 255, 255), grey = PackColor(50, 50, 50), black = PackColor(0, 0, 0);
    // Rows r = 0..4 at y0 = 303 + 70 r: label at (160, y0 - 40), the black box from (300, y0 - 63), the
    // highlight box from (305, y0 - 58), the assigned bit at (360, y0 - 43). Default bits 5, 4, 11, 12, 8.
    const char* labels[5] = {"ショット", "ボム", "低速移動", "スタート", "ドレス"};
    const char* bits[5] = {"05", "04", "11", "12", "08"};
    std::vector<kit::DrawRecord> all;
    // Five pictures at 4 a step reach the full 20, so the cursor row's box is at 255 below. Only
    // the last picture's records are kept.
    for (int i = 0; i < 5; i++) all = drawn(scene);  // the cursor row's box brightens 4 a picture up to 20
    EXPECT_NE(at(all, "DrawImageAt", 491, 100), nullptr);
    EXPECT_NE(at(all, "DrawImageAt", 600, 250), nullptr);
    for (int r = 0; r < 5; r++) {
        SCOPED_TRACE(r);
        // For r = 2, y0 is 443, which puts the label at y 403, the highlight box at 385 and the
        // bit at 400.
        const int y0 = 303 + 70 * r;
        const unsigned colour = r == 0 ? white : grey;
        const kit::DrawRecord* label = at(all, "DrawTextWithFont", 160, y0 - 40);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, labels[r]);
        EXPECT_EQ(label->color, colour);
        const kit::DrawRecord* frame = at(all, "DrawRectShape", 300, y0 - 63);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->color, black);
        const kit::DrawRecord* box = at(all, "DrawRectShape", 305, y0 - 58);
        ASSERT_NE(box, nullptr);
        // Only the cursor's row is lit; the boxes of the other rows are still drawn, but in black.
        EXPECT_EQ(box->color, r == 0 ? PackColor(255, 0, 255) : black);
        const kit::DrawRecord* value = at(all, "DrawFormattedTextWithFont", 360, y0 - 43);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->text, bits[r]);
        EXPECT_EQ(value->color, colour);
    }
    const kit::DrawRecord* exit = at(all, "DrawTextWithFont", 165, 610);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->color, grey);
    for (int k = 0; k < 4; k++) {
        const kit::DrawRecord* help = at(all, "DrawTextWithFont", 150, 680 + 30 * k);
        ASSERT_NE(help, nullptr) << k;
        EXPECT_EQ(help->color, white);
    }
    // Down: the old row's box fades and the new row's brightens, 4 steps of 20 a picture (255 / 20 each).
    press(scene, PadButton::Down);
    // Each step of 4 out of 20 changes the colour by 51. The fifth picture reaches the end, and
    // the sixth shows that the values stop at 255 and 0.
    const int brighter[6] = {51, 102, 153, 204, 255, 255}, darker[6] = {204, 153, 102, 51, 0, 0};
    for (int k = 0; k < 6; k++) {
        // Replaces the records, so pointers found in the earlier picture must not be used from
        // here on.
        all = drawn(scene);
        const kit::DrawRecord* oldBox = at(all, "DrawRectShape", 305, 303 - 58);
        // 373 is the y0 of row 1, 303 + 70.
        const kit::DrawRecord* newBox = at(all, "DrawRectShape", 305, 373 - 58);
        ASSERT_NE(oldBox, nullptr);
        ASSERT_NE(newBox, nullptr);
        const int v = brighter[k], o = darker[k];
        EXPECT_EQ(newBox->color, PackColor(v, 0, v)) << k;
        EXPECT_EQ(oldBox->color, PackColor(o, 0, o)) << k;
    }
}

TEST_F(ConfigShopPicture, EquipmentListRowsPricesSoldOutAndMoney) {
    // Ownership is set before the scene is built; these two items are the ones expected to carry
    // the sold-out mark.
    SavedData::getInstance().itemOwned[StoreItem::Pot] = 1;
    SavedData::getInstance().itemOwned[2] = 1;
    GameData::getInstance().setMoney(1234);
    StoreBuyScene scene(&listener, nullptr);
    // Moves the cursor to entry 1, which the name offset, the tint and the description below
    // depend on.
    press(scene, PadButton::Down);
    const auto all = drawn(scene);
    const unsigned light = PackColor(200, 200, 200), white = PackColor(255, 255, 255);
    EXPECT_NE(at(all, "DrawImageAt", 240, 192), nullptr);
    const kit::DrawRecord* name = at(all, "DrawTextWithFont", 540, 201);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color, light);
    ASSERT_NE(at(all, "DrawTextWithFont", 840, 201), nullptr);
    const int prices[14] = {1400, 200, 2000, 400, 2400, 1000, 5000, 200, 2000, 800, 4000, 1000, 1500, 50000};
    for (int i = 0; i < 14; i++) {
        SCOPED_TRACE(i);
        // Rows are 36 apart, so the last entry, 13, stands at y 705.
        const int y = 237 + 36 * i;
        EXPECT_NE(at(all, "DrawImageAt", 240, y - 9), nullptr);
        // The name: 5 to the left and untinted under the cursor, dimmed elsewhere.
        const kit::DrawRecord* entry = at(all, "DrawTextWithFont", i == 1 ? 335 : 340, y);
        // The x used in the lookup already tests the shift: a name under the cursor that stayed at
        // 340 would not be found.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->tintR, i == 1 ? 255 : 100);
        const kit::DrawRecord* price = at(all, "DrawFormattedTextWithFont", 840, y);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->text, std::to_string(prices[i]) + "円");
        EXPECT_EQ(price->color, light);
        // Compares both ways, so a missing mark fails and so does one on an item that is not
        // owned.
        EXPECT_EQ(at(all, "DrawImageAt", 260, y - 2) != nullptr, i == 2 || i == StoreItem::Pot);
    }
    const kit::DrawRecord* money = at(all, "DrawFormattedTextWithFont", 240, 158);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text, "所持金 : 1234円");
    EXPECT_EQ(money->color, white);
    // One Down from the top has selected entry 1, so the text expected here is that entry's.
    const kit::DrawRecord* description = at(all, "DrawTextWithFont", 100, 910);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->text, "低速移動時のアイテム吸収範囲がアップ");
}

}  // namespace
