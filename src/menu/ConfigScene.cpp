/*
 * Edits a private copy of the pad's key configuration and hands it back when the player confirms.
 * Each update steps the hidden key sequence first, then feeds the first pad's buttons to the
 * assignment step, then moves the cursor, and last looks at the Exit row for Z or X. Both keys set
 * the leaving flag, after which input stops and a counter runs until the listener is told to go
 * back. Drawing also advances the row highlights, so their speed follows the drawn frames.
 */
#include "menu/ConfigScene.h"

#include <cstdint>

#include "app/DebugMode.h"
#include "app/Keyboard.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/input.h"
#include "kit/sound.h"
#include "kit/text.h"

namespace {
// The hidden sequence, one scan code per byte from the lowest: T A L V, then E S K Enter.
constexpr uint32_t SEQUENCE_LOW = 0x2F261E14u;
constexpr uint32_t SEQUENCE_HIGH = 0x1C251F12u;

// In the order of the action buttons from PadButton::Shot on, because both the drawing and the
// assignment use Shot plus the row number.
const char* const LABELS[5] = {"ショット", "ボム", "低速移動", "スタート", "ドレス"};
}  // namespace

// Picks one byte out of the two words: index 5 takes the high word shifted by 8 bits, which gives
// 0x1F, the S key. The index must stay within 0 to 7.
int ConfigScene::sequenceKey(int index) {
    uint32_t word = index < 4 ? SEQUENCE_LOW : SEQUENCE_HIGH;
    return (int)((word >> (8 * (index % 4))) & 0xFFu);
}

ConfigScene::ConfigScene(ISceneChangedListener* listener, const ScenePrmBase*)
    : Scene(listener), white(PackColor(255, 255, 255)), grey(PackColor(50, 50, 50)) {
    background = LoadImageToHandle(SelectScreen::DARK_BACKGROUND);
    heading = LoadImageToHandle("dat/image/config/title.png");
    panel = LoadImageToHandle("dat/image/config/keyconfig.png");
    rowFont = SelectScreen::makeFont(24, 4, 18);
    helpFont = SelectScreen::makeFont(16, 4, 18);
    // The whole array is copied, not just the five rows shown, since applyKeyConfig hands the
    // whole array back. Leaving with X simply drops this copy.
    const int* config = Pad::getInstance().getKeyConfig();
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) edited[i] = config[i];
}

ConfigScene::~ConfigScene() {
    FreeImageHandle(background);
    FreeImageHandle(heading);
    FreeImageHandle(panel);
    FreeFontHandle(rowFont);
    FreeFontHandle(helpFont);
}

// The pad gets the mapping before save(), which takes no argument and so has to work from what the
// pad holds.
void ConfigScene::applyKeyConfig() {
    Pad& pad = Pad::getInstance();
    pad.setKeyConfig(edited);
    pad.save();
}

// A count of 1 means the key went down this frame, so holding a key neither advances nor breaks
// the sequence.
void ConfigScene::checkDebugSequence() {
    const Keyboard& keyboard = Keyboard::getInstance();
    int expected = sequenceKey(progress);
    for (int code = 0; code < 256; code++) {
        if (code != expected && keyboard.getPressingCount(code) == 1) {
            progress = 0;
            break;
        }
    }
    // Looked up again because a wrong key may have reset progress. After T A, a second T drops
    // progress to 0 and then counts as the first key, leaving it at 1.
    expected = sequenceKey(progress);
    if (keyboard.getPressingCount(expected) != 1) return;
    if (++progress < SEQUENCE_LENGTH) return;
    DebugMode::getInstance().allowed = true;
    PlaySoundFileOnce("dat/sound/menu/bought.wav", 1);
    // Starts over at once, which also keeps the index for sequenceKey below 8.
    progress = 0;
}

// The hold counters run for every bit, even on the Exit row, so a button already held when the
// cursor reaches an action row is not taken as a new press.
void ConfigScene::readPad(int bits) {
    for (int bit = 0; bit < PAD_BIT_COUNT; bit++) {
        held[bit] = (bits >> bit) & 1 ? held[bit] + 1 : 0;
        // The four lowest bits are the directions: they only move the cursor.
        if (held[bit] != 1 || bit <= 3 || row >= EXIT_ROW) continue;
        int button = PadButton::Shot + row;
        // With shot on bit 4 and bomb on bit 5, pressing bit 5 on the shot row gives bomb the old
        // 4 and shot the 5, so no action loses its button.
        int previous = edited[button];
        for (int other = PadButton::Shot; other < PAD_BUTTON_COUNT; other++) {
            if (other != button && edited[other] == bit) edited[other] = previous;
        }
        edited[button] = bit;
        // Moves on within the bit loop: two buttons pressed in the same frame go to two successive
        // rows, and after the last action row the Exit test stops further assignments.
        row = (row + 1) % ROW_COUNT;
        SelectScreen::sound(SeId::UpDown);
    }
}

bool ConfigScene::update() {
    screen.frameCounter++;
    checkDebugSequence();
    if (!leaving) {
        readPad(ReadPadButtons(1));
        if (SelectScreen::menuRepeat(PadButton::Down)) {
            SelectScreen::sound(SeId::UpDown);
            row = (row + 1) % ROW_COUNT;
        }
        if (SelectScreen::menuRepeat(PadButton::Up)) {
            SelectScreen::sound(SeId::UpDown);
            row = (row + ROW_COUNT - 1) % ROW_COUNT;
        }
        if (row == EXIT_ROW) {
            // X is tested first, so holding both keys discards the changes.
            if (IsKeyDown(KEY_X)) {
                SelectScreen::sound(SeId::Cancel);
                leaving = screen.cancelled = true;
            } else if (IsKeyDown(KEY_Z)) {
                SelectScreen::sound(SeId::Select);
                applyKeyConfig();
                leaving = screen.cancelled = true;
            }
        }
    }
    // Counts from the very frame the key was seen, so the scene changes 31 updates later.
    if (leaving && ++screen.cancelCounter >= LEAVE_WAIT) {
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return false;
    }
    return true;
}

void ConfigScene::draw() {
    for (int r = 0; r < ROW_COUNT; r++) {
        if (r == row) {
            // Steps of 4 between 0 and 20, so a row lights up or goes dark in five drawn frames; a
            // value of 4 gives a colour part of 51.
            highlight[r] = highlight[r] + 4 > 20 ? 20 : highlight[r] + 4;
        } else {
            highlight[r] = highlight[r] - 4 < 0 ? 0 : highlight[r] - 4;
        }
    }
    DrawImageAt(0, 0, background, 1);
    DrawImageAt(491, 100, heading, 1);
    DrawImageAt(600, 250, panel, 1);
    for (int r = 0; r < 5; r++) {
        int y0 = 303 + 70 * r;
        unsigned int color = r == row ? white : grey;
        DrawTextWithFont(160, y0 - 40, LABELS[r], color, rowFont);
        DrawRectShape(300, y0 - 63, 450, y0, PackColor(0, 0, 0), 1);
        int v = highlight[r];
        DrawRectShape(305, y0 - 58, 445, y0 - 5, PackColor(v * 255 / 20, 0, v * 255 / 20), 1);
        DrawFormattedTextWithFont(360, y0 - 43, color, rowFont, "%02d", edited[PadButton::Shot + r]);
    }
    DrawTextWithFont(165, 610, "Exit", row == EXIT_ROW ? white : grey, rowFont);
    DrawTextWithFont(150, 680, "※パッドのボタンを押すと、選択中のカテゴリに応じて", white, helpFont);
    DrawTextWithFont(150, 710, "　キーコンフィグが自動でなされます。", white, helpFont);
    DrawTextWithFont(150, 740, "　Exitに合わせて、Ｚキーを押すと確定、", white, helpFont);
    DrawTextWithFont(150, 770, "　Ｘキーを押すとキャンセルになります。", white, helpFont);
    screen.drawOverlay();
}
