// A player driven by a scripted pad, with recording listeners.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/DebugMode.h"
#include "app/GameData.h"
#include "app/PadButton.h"
#include "app/SE.h"
#include "app/SavedData.h"
#include "play/IOnPlayerDiedListener.h"
#include "play/IShakeListener.h"
#include "play/ITalkStatusGettable.h"
#include "play/Player.h"

// One object serves as all three interfaces, so a test can read back deaths and shake types in
// call order, and start a dialogue by setting talk.
struct RecordingListeners : IOnPlayerDiedListener, IShakeListener, ITalkStatusGettable {
    int died = 0;
    std::vector<int> shakes;
    bool talk = false;
    void onPlayerDied() override { died++; }
    void shake(int type) override { shakes.push_back(type); }
    bool isTalking() override { return talk; }
};

class ScriptedPlayer : public Player {
  public:
    using Player::Player;
    int held[PAD_BUTTON_COUNT] = {};
    int getPressingCount(int button) const override { return held[button]; }
    // One frame with exactly these buttons down.
    void step(std::initializer_list<int> down = {}) {
        for (int b = 0; b < PAD_BUTTON_COUNT; b++) {
            bool isDown = false;
            for (int d : down) isDown = isDown || d == b;
            // The count is 1 on the frame a button goes down and grows while it stays listed, so
            // two calls with Shot give 1, then 2. A button left out drops to 0, which makes its
            // next appearance a new press.
            held[b] = isDown ? held[b] + 1 : 0;
        }
        update();
    }
};

struct PlayerFixture : ::testing::Test {
    RecordingListeners listeners;
    // Declared after listeners, because members are built in order and the player takes their
    // address. Talk status isn't passed here; a test hands it over with setTalkStatus.
    ScriptedPlayer player{&listeners, &listeners};
    void SetUp() override { resetWorld(); }
    // The singletons outlive the test, so they are put back afterwards as well.
    void TearDown() override { resetWorld(); }
    static void resetWorld() {
        GameData::getInstance().resetForTest();
        auto& saved = SavedData::getInstance();
        for (int i = 0; i < StoreItem::Count; i++) saved.itemEquipped[i] = saved.itemOwned[i] = 0;
        for (bool& r : SE::getInstance().request) r = false;
        DebugMode::getInstance().invincible = false;
    }
    static void equip(int item) {
        SavedData::getInstance().itemEquipped[item] = 1;
        SavedData::getInstance().itemOwned[item] = 1;
    }
};
