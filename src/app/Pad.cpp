/*
 * Counts how long each pad bit has been held, merges in the keyboard, and lets callers ask by
 * logical button. The key configuration maps each button to a pad bit, and the counts are stored
 * by bit, not by button. Configurations are range-checked before use because their entries index
 * the count array directly. The keyboard has to be updated first in a frame, or its merged counts
 * lag by one.
 */
#include "app/Pad.h"

#include <cstdint>
#include <cstdio>

#include "app/FatalError.h"
#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "app/SaveFile.h"
#include "kit/input.h"
#include "kit/shell.h"
#include "kit/system.h"

// In PadButton order: Left reads bit 1, Up bit 3, and Shot bit 5.
const int Pad::DEFAULT_KEY_CONFIG[PAD_BUTTON_COUNT] = {1, 3, 2, 0, 5, 4, 11, 12, 8};

namespace {
constexpr int KEY_CONFIG_BYTES = PAD_BUTTON_COUNT * 4;
constexpr int KEY_LCONTROL = 29;

// Fixed keyboard keys of each button, in merge order (0 ends a list).
const int FIXED_KEYS[PAD_BUTTON_COUNT][2] = {
    {KEY_LEFT, 0}, {KEY_UP, 0},     {KEY_RIGHT, 0},  {KEY_DOWN, 0},         {KEY_Z, KEY_RETURN},
    {KEY_X, 0},    {KEY_LSHIFT, 0}, {KEY_ESCAPE, 0}, {KEY_LCONTROL, KEY_C},
};

// Checks the range only; two buttons may share one bit.
bool validConfig(const int* config) {
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) {
        if (config[i] < 0 || config[i] >= PAD_BIT_COUNT) return false;
    }
    return true;
}
}  // namespace

Pad::Pad() { loadKeyConfig(); }

std::string Pad::keyConfigPath() { return getSaveFolderPath() + "SavedData/Keyconfig.dat"; }

void Pad::loadKeyConfig() {
    // Set first, so each early return below leaves a complete configuration.
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) keyConfig[i] = DEFAULT_KEY_CONFIG[i];
    FILE* f = std::fopen(kit::Cp932ToUtf8(keyConfigPath()).c_str(), "rb");
    if (f == nullptr) return;  // no file yet: the defaults, silently
    // The spare byte exposes a file that is too long: 9 * 4 = 36 bytes are expected, and a longer
    // file reads as 37.
    unsigned char bytes[KEY_CONFIG_BYTES + 1];
    size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    int config[PAD_BUTTON_COUNT];
    // config is filled only for the exact length. The test after this block checks the length
    // first, so unfilled entries are never read.
    if (got == (size_t)KEY_CONFIG_BYTES) {
        for (int i = 0; i < PAD_BUTTON_COUNT; i++) {
            const unsigned char* p = bytes + i * 4;
            // Least significant byte first, whatever the machine's byte order: 5, 0, 0, 0 gives 5.
            config[i] =
                (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
        }
    }
    // A damaged file counts as missing: every entry indexes the pad counts.
    if (got != (size_t)KEY_CONFIG_BYTES || !validConfig(config)) {
        PrintDebugText("Keyconfig.datが壊れているため初期設定を使います\n");
        return;
    }
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) keyConfig[i] = config[i];
}

void Pad::update() { update(ReadPadButtons(1)); }

void Pad::update(int bits) {
    for (int i = 0; i < PAD_BIT_COUNT; i++) count[i] = (bits >> i) & 1 ? count[i] + 1 : 0;
    const Keyboard& keyboard = Keyboard::getInstance();
    for (int b = 0; b < PAD_BUTTON_COUNT; b++) {
        // A reference into the counts, so buttons that share a bit share the merged result. The
        // longer hold wins and nothing is added up: pad 3 and key 10 give 10. If the key is then
        // released with the pad still down, the next count is 11.
        int& c = count[keyConfig[b]];
        for (int key : FIXED_KEYS[b]) {
            if (key == 0) break;
            int k = keyboard.getPressingCount(key);
            if (k > c) c = k;
        }
    }
}

int Pad::getPressingCount(int button) const {
    if (button < 0 || button >= PAD_BUTTON_COUNT) return 0;
    return count[keyConfig[button]];
}

int Pad::getBitCount(int bit) const { return bit >= 0 && bit < PAD_BIT_COUNT ? count[bit] : 0; }

// Replaces the counts by bit, with the keyboard's share already overwritten; the next update
// counts on from these values.
void Pad::setCounts(const int* counts) {
    for (int i = 0; i < PAD_BIT_COUNT; i++) count[i] = counts[i];
}

void Pad::setKeyConfig(const int* config) {
    // Checked before anything is copied, so a refused configuration leaves the current one whole.
    // An accepted one reaches the file only through save.
    if (!validConfig(config)) {
        PrintDebugText("不正なキー設定は使えません\n");
        return;
    }
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) keyConfig[i] = config[i];
}

void Pad::save() const {
    uint8_t bytes[KEY_CONFIG_BYTES];
    for (int i = 0; i < PAD_BUTTON_COUNT; i++) putI32(bytes + i * 4, keyConfig[i]);
    // Written beside the old file and renamed over it: a write cut short keeps the old layout whole.
    if (SaveFile::write(keyConfigPath(), bytes, sizeof bytes) != SaveFile::WriteResult::Ok)
        reportFatalError("Keyconfigが書き込めませんでした", "Pad::save", 59);
}

void Pad::resetForTest() {
    for (int i = 0; i < PAD_BIT_COUNT; i++) count[i] = 0;
    // The pad's counts take in the keyboard's: no key an earlier test held may count here.
    Keyboard::getInstance().resetForTest();
    // Reads the file again, so changes that were not saved are lost.
    loadKeyConfig();
}

bool isPadRepeat(int button) {
    int c = Pad::getInstance().getPressingCount(button);
    // The first multiple of 3 above 22 is 24, so after frame 1 the repeat pauses until frame 24.
    return c == 1 || (c > 22 && c % 3 == 0);
}
