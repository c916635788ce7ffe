// Every pad bit the key configuration screen reads, on every row. The four lowest bits are the
// directions (0 down, 1 left, 2 right, 3 up): they only move the cursor, through the pad's own down and
// up buttons, and never bind. Bits 4 to 15 are the pad's buttons 1 to 12: a new press binds to the
// action button of the cursor's row, the button that held the bit takes the row's old one, and the
// cursor moves on. On the Exit row nothing binds.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "menu/ConfigScene.h"
#include "menu/MenuFixture.h"

namespace {

// The default configuration in PadButton order: left 1, up 3, right 2, down 0, shot 5, bomb 4, slow 11,
// start 12, dress 8.
const std::vector<int> DEFAULTS{1, 3, 2, 0, 5, 4, 11, 12, 8};

class ConfigPadBits : public MenuTest {
  protected:
    // One frame with these bits on the first pad, seen by the screen and by the pad's counters alike.
    static void padFrame(ConfigScene& scene, int bits) {
        kit::InjectPadButtons(bits);
        Pad::getInstance().update(bits);
        scene.update();
    }
    static std::vector<int> edited(const ConfigScene& scene) {
        return std::vector<int>(scene.getEdited(), scene.getEdited() + PAD_BUTTON_COUNT);
    }
    // A fresh screen with its cursor moved to `row` by the keyboard's Down key, sounds cleared.
    void onRow(ConfigScene& scene, int row) {
        for (int i = 0; i < row; i++) press(scene, PadButton::Down);
        ASSERT_EQ(scene.getRow(), row);
        sounds();
    }
};

TEST_F(ConfigPadBits, DirectionBitsMoveTheCursorAndNeverBind) {
    struct Case {
        int bit;
        int step;  // rows the cursor moves: down +1, up -1 (both wrap), left and right none
    } cases[] = {{0, +1}, {1, 0}, {2, 0}, {3, -1}};
    for (const Case& c : cases) {
        for (int row = 0; row < ConfigScene::ROW_COUNT; row++) {
            SCOPED_TRACE("bit " + std::to_string(c.bit) + ", row " + std::to_string(row));
            resetState();
            ConfigScene scene(&listener, nullptr);
            onRow(scene, row);
            padFrame(scene, 1 << c.bit);
            EXPECT_EQ(edited(scene), DEFAULTS);
            EXPECT_EQ(scene.getRow(), (row + c.step + ConfigScene::ROW_COUNT) % ConfigScene::ROW_COUNT);
            EXPECT_EQ(sounds(), c.step != 0 ? std::set<int>{SeId::UpDown} : std::set<int>{});
            // Held on: still nothing bound (the cursor repeats only from the 24th frame).
            for (int f = 0; f < 5; f++) padFrame(scene, 1 << c.bit);
            padFrame(scene, 0);
            EXPECT_EQ(edited(scene), DEFAULTS);
            EXPECT_FALSE(scene.isLeaving());
        }
    }
}

TEST_F(ConfigPadBits, EveryButtonBitBindsToTheCursorRowAndTheDisplacedButtonTakesTheOldBit) {
    // The action button holding each bit in the default configuration (-1: none).
    int holderOf[PAD_BIT_COUNT];
    std::fill(std::begin(holderOf), std::end(holderOf), -1);
    for (int b = PadButton::Shot; b < PAD_BUTTON_COUNT; b++) holderOf[DEFAULTS[b]] = b;
    for (int bit = 4; bit < PAD_BIT_COUNT; bit++) {
        for (int row = 0; row < ConfigScene::EXIT_ROW; row++) {
            SCOPED_TRACE("bit " + std::to_string(bit) + ", row " + std::to_string(row));
            resetState();
            ConfigScene scene(&listener, nullptr);
            onRow(scene, row);
            const int button = PadButton::Shot + row;
            std::vector<int> expected = DEFAULTS;
            if (holderOf[bit] >= 0) expected[holderOf[bit]] = DEFAULTS[button];
            expected[button] = bit;
            padFrame(scene, 1 << bit);
            EXPECT_EQ(edited(scene), expected);
            EXPECT_EQ(scene.getRow(), row + 1);  // after the dress row, Exit
            EXPECT_EQ(sounds(), std::set<int>{SeId::UpDown});
            // Held, and released: nothing more, and nothing reached the pad before a confirmation.
            padFrame(scene, 1 << bit);
            padFrame(scene, 0);
            EXPECT_EQ(edited(scene), expected);
            EXPECT_EQ(scene.getRow(), row + 1);
            EXPECT_EQ(std::vector<int>(Pad::getInstance().getKeyConfig(),
                                       Pad::getInstance().getKeyConfig() + PAD_BUTTON_COUNT),
                      DEFAULTS);
        }
    }
}

TEST_F(ConfigPadBits, OnTheExitRowNoButtonBitBinds) {
    for (int bit = 4; bit < PAD_BIT_COUNT; bit++) {
        SCOPED_TRACE(bit);
        resetState();
        ConfigScene scene(&listener, nullptr);
        onRow(scene, ConfigScene::EXIT_ROW);
        padFrame(scene, 1 << bit);
        padFrame(scene, 0);
        EXPECT_EQ(edited(scene), DEFAULTS);
        EXPECT_EQ(scene.getRow(), ConfigScene::EXIT_ROW);
        EXPECT_EQ(sounds(), std::set<int>{});
        EXPECT_FALSE(scene.isLeaving());
    }
    // All twelve buttons at once on the shot row fill the five rows with the lowest five bits, in bit
    // order, and the rest fall on Exit.
    resetState();
    ConfigScene scene(&listener, nullptr);
    padFrame(scene, 0xFFF0);
    EXPECT_EQ(edited(scene), (std::vector<int>{1, 3, 2, 0, 4, 5, 6, 7, 8}));
    EXPECT_EQ(scene.getRow(), ConfigScene::EXIT_ROW);
}

}  // namespace
