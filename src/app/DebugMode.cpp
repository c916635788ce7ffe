/*
 * Turns key hold counts into debug switches and changes to the run, reaching the game through the
 * function table in actions. update flips enabled on D only while allowed is set, and looks at 1
 * and M only while enabled is on; clearing allowed later leaves an enabled mode running.
 * pickDebugStage is a separate query that shares enabled and the table.
 */
#include "app/DebugMode.h"

#include <cstdio>

#include "app/GameData.h"
#include "app/Keyboard.h"
#include "app/Toast.h"

namespace {
constexpr int KEY_1 = 2;
constexpr int KEY_D = 32;
constexpr int KEY_M = 50;

int keyboardCount(int code) { return Keyboard::getInstance().getPressingCount(code); }
void toastMessage(const char* text) { Toast::getInstance().add(text); }
void addMoneyToRun(int amount) { GameData::getInstance().addMoney(amount); }
// Seam: the request flag of SeId::Bought, once the sound-effect flags land.
void requestBought() {}
void setChapterOfRun(int chapter) { GameData::getInstance().stage = chapter; }
void setPowerOfRun(int power) { GameData::getInstance().power = power; }

void announce(const DebugModeActions& a, const char* what, bool on) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s%s", what, on ? "有効" : "無効", "になりました。");
    a.showMessage(text);
}
}  // namespace

DebugModeActions DebugMode::defaultActions() {
    return {keyboardCount, toastMessage, addMoneyToRun, requestBought, setChapterOfRun, setPowerOfRun};
}

DebugMode::DebugMode() : actions(defaultActions()) {}

void DebugMode::update() {
    if (allowed && actions.keyCount(KEY_D) == 1) {
        enabled = !enabled;
        announce(actions, "デバックモードが", enabled);
    }
    if (!enabled) return;
    if (actions.keyCount(KEY_1) == 1) {
        invincible = !invincible;
        announce(actions, "無敵モードが", invincible);
    }
    // Adds 100 on the first count, then on every update from count 31 on, so a tap pays once and a
    // long hold pays continuously.
    int m = actions.keyCount(KEY_M);
    if (m == 1 || m > 30) {
        actions.addRunMoney(100);
        actions.requestBoughtSound();
    }
}

int pickDebugStage() {
    const DebugMode& d = DebugMode::getInstance();
    if (!d.enabled) return -1;
    // Keys 1 to 7 (scan codes 2 to 8) pick chapters 0 to 6; the lowest held key wins.
    static const int powers[7] = {-1, 100, 200, 300, 400, -1, -1};
    // The loop tests for any nonzero count, so a key already held counts too, not just a fresh
    // press.
    for (int chapter = 0; chapter < 7; chapter++) {
        if (d.actions.keyCount(KEY_1 + chapter) != 0) {
            d.actions.setRunChapter(chapter);
            // A power of -1 leaves the run's power as it is: key 3 sets 200, key 1 sets none.
            if (powers[chapter] >= 0) d.actions.setRunPower(powers[chapter]);
            return chapter;
        }
    }
    return -1;
}
