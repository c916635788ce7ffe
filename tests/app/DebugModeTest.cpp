/*
 * Drives the DebugMode singleton without real input, sound or game state. The fixture swaps its
 * actions for lambdas that read held-key counts from g_keys and record their effects in the other
 * globals. A test sets allowed or enabled, feeds keys through frame(), which also calls update(),
 * and then checks flags and records. pickDebugStage needs no update() and is called directly after
 * filling g_keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DebugMode.h"

namespace debug_mode_test {

namespace {
// Indexed by key code; the value is the number of frames the key has been held, 0 when it is up.
int g_keys[256];
std::vector<std::string> g_messages;
int g_money, g_sounds, g_chapter, g_power;

class DebugModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DebugMode& d = DebugMode::getInstance();
        // The instance outlives the test, so its real actions are kept here and put back in
        // TearDown.
        saved = d.actions;
        // A code outside 0..255 gets -1 instead of an access beyond the array.
        d.actions = {[](int code) { return code >= 0 && code < 256 ? g_keys[code] : -1; },
                     [](const char* text) { g_messages.push_back(text); },
                     [](int amount) { g_money += amount; },
                     [] { g_sounds++; },
                     [](int chapter) { g_chapter = chapter; },
                     [](int power) { g_power = power; }};
        d.allowed = d.enabled = d.invincible = false;
        std::fill(std::begin(g_keys), std::end(g_keys), 0);
        g_messages.clear();
        g_money = g_sounds = 0;
        // -1 stands for "action not called", since 0 is a valid chapter.
        g_chapter = g_power = -1;
    }
    void TearDown() override {
        DebugMode& d = DebugMode::getInstance();
        d.actions = saved;
        d.allowed = d.enabled = d.invincible = false;
    }
    // One frame with the given keys held for `held` frames.
    static void frame(std::initializer_list<std::pair<int, int>> keys) {
        // Keys not listed count as released, so holding one over several frames means passing it
        // each time with a rising count.
        std::fill(std::begin(g_keys), std::end(g_keys), 0);
        for (auto [code, held] : keys) g_keys[code] = held;
        DebugMode::getInstance().update();
    }
    DebugModeActions saved;
};
}  // namespace

TEST_F(DebugModeTest, DDoesNothingBeforeTheHiddenSequence) {
    frame({{32, 1}});
    EXPECT_FALSE(DebugMode::getInstance().enabled);
    EXPECT_TRUE(g_messages.empty());
    frame({{2, 1}, {50, 1}});
    EXPECT_FALSE(DebugMode::getInstance().invincible);
    EXPECT_EQ(g_money, 0);
    EXPECT_EQ(pickDebugStage(), -1);
}

TEST_F(DebugModeTest, KeysSwitchAndAnnounce) {
    DebugMode& d = DebugMode::getInstance();
    d.allowed = true;
    // The steps share one state and depend on their order: the last one turns invincibility off
    // only because the third turned it on.
    const struct {
        int code, held;
        bool enabled, invincible;
        const char* message;  // nullptr: none
    } steps[] = {
        {32, 1, true, false, "デバックモードが有効になりました。"},
        {32, 2, true, false, nullptr},  // held: no second switch
        {2, 1, true, true, "無敵モードが有効になりました。"},
        {32, 1, false, true, "デバックモードが無効になりました。"},
        {2, 1, false, true, nullptr},  // 1 does nothing while off; invincibility stays
        {32, 1, true, true, "デバックモードが有効になりました。"},
        {2, 1, true, false, "無敵モードが無効になりました。"},
    };
    for (const auto& s : steps) {
        size_t before = g_messages.size();
        frame({{s.code, s.held}});
        EXPECT_EQ(d.enabled, s.enabled) << s.code;
        EXPECT_EQ(d.invincible, s.invincible) << s.code;
        if (s.message) {
            // Must be an ASSERT: back() on an empty vector is undefined.
            ASSERT_EQ(g_messages.size(), before + 1);
            EXPECT_EQ(g_messages.back(), s.message);
        } else {
            EXPECT_EQ(g_messages.size(), before);
        }
    }
}

TEST_F(DebugModeTest, HoldingMForSixtyFramesAdds3100) {
    DebugMode::getInstance().allowed = true;
    DebugMode::getInstance().enabled = true;
    // 3100 over 31 sounds is 100 per sound, and at least 29 of the 60 frames play none.
    for (int held = 1; held <= 60; held++) frame({{50, held}});
    EXPECT_EQ(g_money, 3100);
    EXPECT_EQ(g_sounds, 31);
}

TEST_F(DebugModeTest, NumberKeysPickAChapter) {
    DebugMode::getInstance().enabled = true;
    // The chapter is the key code minus 2, and with two keys held the lower code wins: {8, 3}
    // gives chapter 1. Chapters 1 to 4 also set power to 100 times the chapter, while 0, 5 and 6
    // leave it alone.
    const struct {
        std::vector<int> held;
        int chapter, power;
    } cases[] = {
        {{}, -1, -1},  {{2}, 0, -1}, {{3}, 1, 100}, {{4, 6}, 2, 200}, {{5}, 3, 300},
        {{6}, 4, 400}, {{7}, 5, -1}, {{8}, 6, -1},  {{8, 3}, 1, 100},
    };
    for (const auto& c : cases) {
        std::fill(std::begin(g_keys), std::end(g_keys), 0);
        // Held for 5 frames, so a key counts while it is down and not only on its first frame.
        for (int code : c.held) g_keys[code] = 5;
        g_chapter = g_power = -1;
        EXPECT_EQ(pickDebugStage(), c.chapter);
        EXPECT_EQ(g_chapter, c.chapter);
        EXPECT_EQ(g_power, c.power);
    }
    DebugMode::getInstance().enabled = false;
    // Key 4 would pick chapter 2 if enabled were still set, so the -1 is due to the flag alone.
    g_keys[4] = 1;
    EXPECT_EQ(pickDebugStage(), -1);
}

}  // namespace debug_mode_test
