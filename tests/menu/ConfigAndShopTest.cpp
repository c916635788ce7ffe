// The key configuration screen (assignment, swap, keep or discard, the hidden sequence) and the shop.
#include "app/SceneId.h"
#include "menu/ConfigScene.h"
#include "menu/MenuFixture.h"
#include "menu/StoreBuyKeyScene.h"
#include "menu/StoreBuyScene.h"
#include "menu/StoreScene.h"

namespace {

// Steps the key configuration screen and the shop scenes one frame at a time and checks cursor,
// sounds, messages, scene requests, money and the saved file. Input goes in as raw pad bits, a
// whole keyboard state or logical buttons, and a step then lets the scene react. Calling sounds()
// also empties the record, so tests call it just before the action whose sounds they compare.
// Configuration edits stay inside the scene until Z on the Exit row hands them to the pad and the
// file, while a purchase changes SavedData and GameData at once.
class ConfigTest : public MenuTest {
  protected:
    // One frame with these raw bits on the first pad (and no logical buttons).
    void padBits(ConfigScene& scene, int bits) {
        kit::InjectPadButtons(bits);
        step(scene);
    }
    // The second frame releases the bit. Held bits assign nothing, so without it a later press of
    // the same bit would not count as new.
    void pressBit(ConfigScene& scene, int bit) {
        padBits(scene, 1 << bit);
        padBits(scene, 0);
    }
    // One frame with exactly these keyboard keys down.
    static void keys(ConfigScene& scene, std::initializer_list<int> codes) {
        // The array starts zeroed and replaces the whole keyboard state, so a key that is not
        // listed counts as up and an empty list releases everything.
        char state[256] = {};
        for (int c : codes) state[c] = 1;
        Keyboard::getInstance().update(state);
        step(scene);
    }
    // The empty frame ends the press, which lets the same key be typed twice in a row as two
    // presses.
    void typeKey(ConfigScene& scene, int code) {
        keys(scene, {code});
        keys(scene, {});
    }
};

// Default bits: shot 5, bomb 4, slow 11, start 12, dress 8.
TEST_F(ConfigTest, APressedButtonGoesToTheRowAndSwapsWithItsFormerHolder) {
    struct Case {
        int bit;
        int row;                 // the cursor before the press
        std::vector<int> after;  // shot, bomb, slow, start, dress
        int rowAfter;
    } cases[] = {
        {9, 0, {9, 4, 11, 12, 8}, 1},   // a free bit
        {9, 1, {4, 9, 11, 12, 8}, 2},   // shot held it: shot takes bomb's former bit
        {2, 2, {4, 9, 11, 12, 8}, 2},   // a direction assigns nothing
        {8, 2, {4, 9, 8, 12, 11}, 3},   // dress held 8: swapped with slow
        {12, 3, {4, 9, 8, 12, 11}, 4},  // its own bit again
        {15, 4, {4, 9, 8, 12, 15}, 5},  // dress: the cursor goes on to Exit
        {6, 5, {4, 9, 8, 12, 15}, 5},   // on Exit a button changes nothing
    };
    // One scene serves the whole table, so each case starts from the bits and row the case before
    // it left. Reordering or dropping a case breaks those after it.
    ConfigScene scene(&listener, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        ASSERT_EQ(scene.getRow(), c.row);
        sounds();
        pressBit(scene, c.bit);
        // Copying from Shot on skips the four directions and leaves the five action buttons, in
        // the order of the `after` lists.
        std::vector<int> edited(scene.getEdited() + PadButton::Shot, scene.getEdited() + PAD_BUTTON_COUNT);
        EXPECT_EQ(edited, c.after);
        EXPECT_EQ(scene.getRow(), c.rowAfter);
        EXPECT_EQ(sounds().count(SeId::UpDown), c.row != c.rowAfter ? 1u : 0u);
    }
    // The directions stay as they were, and nothing reached the pad yet.
    EXPECT_EQ(scene.getEdited()[PadButton::Down], 0);
    EXPECT_EQ(Pad::getInstance().getKeyConfig()[PadButton::Shot], 5);
}

TEST_F(ConfigTest, TwoButtonsInOneFrameGoToSuccessiveRows) {
    ConfigScene scene(&listener, nullptr);
    // The lower bit is taken first: 6 goes to the shot row, the cursor moves on, and 7 goes to the
    // bomb row in the same frame, leaving the cursor on row 2.
    padBits(scene, (1 << 6) | (1 << 7));
    EXPECT_EQ(scene.getEdited()[PadButton::Shot], 6);
    EXPECT_EQ(scene.getEdited()[PadButton::Bomb], 7);
    EXPECT_EQ(scene.getRow(), 2);
    // Held, they assign nothing more.
    padBits(scene, (1 << 6) | (1 << 7));
    EXPECT_EQ(scene.getRow(), 2);
}

TEST_F(ConfigTest, XOnExitDiscardsAndZKeepsAndWritesTheConfiguration) {
    {
        ConfigScene scene(&listener, nullptr);
        pressBit(scene, 9);
        // Binding bit 9 has already moved the cursor from row 0 to row 1, so four presses reach
        // row 5, Exit.
        for (int i = 0; i < 4; i++) press(scene, PadButton::Down);
        ASSERT_EQ(scene.getRow(), ConfigScene::EXIT_ROW);
        sounds();
        kit::InjectKey(KEY_X, true);
        step(scene);
        kit::InjectKey(KEY_X, false);
        EXPECT_TRUE(scene.isLeaving());
        EXPECT_EQ(sounds(), std::set<int>{SeId::Cancel});
        // The step that saw X is the first of the 32 frames, hence the added 1.
        EXPECT_EQ(1 + idleUntilRequest(scene), 32);
        ASSERT_EQ(listener.requests.size(), 1u);
        EXPECT_EQ(listener.requests[0].id, SceneId::Back);
        EXPECT_TRUE(listener.requests[0].keepStack);
        EXPECT_EQ(Pad::getInstance().getKeyConfig()[PadButton::Shot], 5);
        // Holds only if no earlier step has written the file, so the discarding half has to run
        // before the keeping half.
        EXPECT_FALSE(fileExists("SavedData/Keyconfig.dat"));
    }
    // Drops the first scene's request, so that the count at the end covers the second scene alone.
    listener.requests.clear();
    ConfigScene scene(&listener, nullptr);
    pressBit(scene, 9);
    press(scene, PadButton::Up);
    press(scene, PadButton::Up);  // from the shot row up wraps to Exit
    ASSERT_EQ(scene.getRow(), ConfigScene::EXIT_ROW);
    sounds();
    kit::InjectKey(KEY_Z, true);
    step(scene);
    EXPECT_TRUE(scene.isLeaving());
    kit::InjectKey(KEY_Z, false);
    EXPECT_EQ(sounds(), std::set<int>{SeId::Select});
    // Read after a single step: the pad and the file have the new configuration in the frame of
    // the press, not when the scene finally leaves.
    const int* config = Pad::getInstance().getKeyConfig();
    EXPECT_EQ(config[PadButton::Shot], 9);
    EXPECT_EQ(config[PadButton::Left], 1);
    std::vector<uint8_t> file = readBytes("SavedData/Keyconfig.dat");
    // Nine values of four bytes each.
    ASSERT_EQ(file.size(), 36u);
    // In PadButton order: left, up, right and down keep 1, 3, 2, 0, then come the action buttons.
    // Bit 9 was free, so only shot changes, from 5 to 9.
    const int expected[9] = {1, 3, 2, 0, 9, 4, 11, 12, 8};
    // Rebuilds each value from its four bytes, lowest first; shot is stored as 9, 0, 0, 0.
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(file[4 * i] | file[4 * i + 1] << 8 | file[4 * i + 2] << 16 | file[4 * i + 3] << 24,
                  expected[i]);
    EXPECT_EQ(1 + idleUntilRequest(scene), 32);
    EXPECT_EQ(listener.requests.size(), 1u);
}

TEST_F(ConfigTest, ZOnAButtonRowLeavesNothing) {
    ConfigScene scene(&listener, nullptr);
    kit::InjectKey(KEY_Z, true);
    // Forty frames outlast the 32 that leaving takes, so an exit begun by mistake would show up as
    // a request.
    for (int i = 0; i < 40; i++) step(scene);
    kit::InjectKey(KEY_Z, false);
    EXPECT_FALSE(scene.isLeaving());
    EXPECT_TRUE(listener.requests.empty());
}

TEST_F(ConfigTest, AKeyConfigurationThatCannotBeWrittenIsAFatalError) {
    // Makes a directory, with an entry in it, where the file should go, so opening that path for
    // writing fails.
    std::filesystem::create_directories(pathOf("SavedData/Keyconfig.dat") / "x");
    ConfigScene scene(&listener, nullptr);
    // The call runs in a child process, so its exit with code 99 does not end the test run.
    EXPECT_EXIT(scene.applyKeyConfig(), ::testing::ExitedWithCode(99),
                fatalReport("Keyconfigが書き込めませんでした", "Pad::save(59)"));
}

TEST_F(ConfigTest, TheHiddenSequenceAllowsTheDebugModeAndAWrongKeyRestartsIt) {
    ConfigScene scene(&listener, nullptr);
    for (int i = 0; i < 5; i++) typeKey(scene, ConfigScene::sequenceKey(i));
    EXPECT_EQ(scene.getProgress(), 5);
    typeKey(scene, KEY_C);  // a wrong key
    EXPECT_EQ(scene.getProgress(), 0);
    // These are the last three keys of the sequence. They would complete it only if the progress
    // of 5 had survived the wrong key.
    for (int i = 5; i < 8; i++) typeKey(scene, ConfigScene::sequenceKey(i));
    EXPECT_FALSE(DebugMode::getInstance().allowed);
    // A wrong key that is the sequence's first starts it anew.
    typeKey(scene, ConfigScene::sequenceKey(0));
    // At position 1 this key is wrong, but it also begins the sequence, so progress is 1 and not
    // 0. The loop below therefore goes on from key 1.
    typeKey(scene, ConfigScene::sequenceKey(0));
    EXPECT_EQ(scene.getProgress(), 1);
    for (int i = 1; i < 8; i++) typeKey(scene, ConfigScene::sequenceKey(i));
    EXPECT_TRUE(DebugMode::getInstance().allowed);
    EXPECT_EQ(scene.getProgress(), 0);
    // Completing the sequence only permits the debug mode; it does not switch it on.
    EXPECT_FALSE(DebugMode::getInstance().enabled);
    // Eight distinct keyboard keys, none of them a cursor or action key of the menus.
    std::set<int> codes;
    for (int i = 0; i < ConfigScene::SEQUENCE_LENGTH; i++) codes.insert(ConfigScene::sequenceKey(i));
    EXPECT_EQ(codes.size(), 8u);
    for (int code : {KEY_Z, KEY_X, KEY_ESCAPE, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_LSHIFT})
        EXPECT_EQ(codes.count(code), 0u);
}

class ShopTest : public MenuTest {
  protected:
    // The equipment list with the cursor on `item`, Shot: the sounds and messages of the frame.
    void buyAt(StoreBuyScene& scene, int item) {
        // Bounded, so that a cursor that cannot reach the entry fails rather than hangs.
        for (int i = 0; i < StoreBuyScene::ENTRY_COUNT && scene.getCursor() != item; i++)
            press(scene, PadButton::Down);
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_EQ(scene.getCursor(), item);
        sounds();
        // Clears older messages, so that the caller reads only those of this purchase.
        Toast::getInstance().resetForTest();
        press(scene, PadButton::Shot);
    }
};

TEST_F(ShopTest, PurchasesFollowOwnershipAndMoney) {
    // The amounts are set against the prices: item 1 costs 200 and leaves 0, item 2 costs 2000 so
    // 1999 is refused, and item 13 costs 50000, leaving 10000 of 60000.
    struct Case {
        int item, money;
        bool ownedBefore;
        int sound;
        const char* message;
        int moneyAfter;
        bool owned;
    } cases[] = {
        {1, 200, false, SeId::Bought, StoreBuyScene::BOUGHT, 0, true},                // exactly the price
        {2, 1999, false, SeId::Error, StoreBuyScene::TOO_LITTLE_MONEY, 1999, false},  // one less
        {13, 60000, false, SeId::Bought, StoreBuyScene::BOUGHT, 10000, true},
        {0, 5000, true, SeId::Error, StoreBuyScene::OWNED, 5000, true},  // owned: costs nothing
        {11, 0, true, SeId::Error, StoreBuyScene::OWNED, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SavedData& saved = SavedData::getInstance();
        saved.reset();
        // Has to follow reset(), which would wipe the flag.
        saved.itemOwned[c.item] = c.ownedBefore;
        GameData::getInstance().setMoney(c.money);
        StoreBuyScene scene(&listener, nullptr);
        buyAt(scene, c.item);
        EXPECT_EQ(sounds(), std::set<int>{c.sound});
        EXPECT_EQ(messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(GameData::getInstance().getMoney(), c.moneyAfter);
        EXPECT_EQ(saved.itemOwned[c.item] != 0, c.owned);
        // A new purchase is equipped at once. An item owned beforehand starts unequipped after the
        // reset, and the refused purchase must leave it so.
        EXPECT_EQ(saved.itemEquipped[c.item] != 0, c.owned && !c.ownedBefore);
    }
}

TEST_F(ShopTest, ASpentConsumableCanBeBoughtAgain) {
    SavedData& saved = SavedData::getInstance();
    // Exactly enough for item 12 twice at 1500, so the money ends at 0.
    GameData::getInstance().setMoney(3000);
    StoreBuyScene scene(&listener, nullptr);
    buyAt(scene, 12);
    EXPECT_EQ(saved.itemOwned[12], 1);
    saved.itemOwned[12] = saved.itemEquipped[12] = 0;  // used up in play
    // The cursor still stands on 12, so this goes straight to the purchase. The open scene has to
    // notice the cleared flags without being rebuilt.
    buyAt(scene, 12);
    EXPECT_EQ(messages(), std::vector<std::string>{StoreBuyScene::BOUGHT});
    EXPECT_EQ(GameData::getInstance().getMoney(), 0);
}

TEST_F(ShopTest, TheListMovesFastWhileHeldAndWraps) {
    StoreBuyScene scene(&listener, nullptr);
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getCursor(), 13);
    step(scene);
    std::vector<int> moves;
    // The first held frame moves once, then nothing happens until frame 31, from which every frame
    // moves. Four moves from entry 13 wrap through 0, 1 and 2 to 3.
    for (int held = 1; held <= 33; held++) {
        int before = scene.getCursor();
        step(scene, {PadButton::Down});
        if (scene.getCursor() != before) moves.push_back(held);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 31, 32, 33}));
    EXPECT_EQ(scene.getCursor(), 3);
    EXPECT_TRUE(scene.getEntries()[3]->selected);
    EXPECT_FALSE(scene.getEntries()[13]->selected);
}

TEST_F(ShopTest, TheTopOpensTheListAndOnlyShowsMessagesForTheOtherEntries) {
    StoreScene top(&listener, nullptr);
    sounds();
    step(top, {PadButton::Shot});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::StoreBuy);
    EXPECT_TRUE(listener.requests[0].keepStack);
    EXPECT_EQ(sounds(), std::set<int>{SeId::Select});
    // Releases Shot, so that the later press is a new one.
    step(top);
    press(top, PadButton::Down);
    press(top, PadButton::Shot);
    EXPECT_EQ(sounds(), (std::set<int>{SeId::UpDown, SeId::Error}));
    press(top, PadButton::Up);
    // From entry 1 the first Up reaches 0 and this one wraps to 2, the last entry.
    press(top, PadButton::Up);
    EXPECT_EQ(top.getCursor(), 2);
    press(top, PadButton::Shot);
    // Both messages have piled up since the start, entry 1's first and then entry 2's.
    EXPECT_EQ(messages(), (std::vector<std::string>{StoreScene::KEYS_LATER, StoreScene::NOT_AVAILABLE}));
    EXPECT_EQ(listener.requests.size(), 1u);
    EXPECT_FALSE(step(top, {PadButton::Bomb}));
    EXPECT_EQ(listener.requests.back().id, SceneId::Back);
    EXPECT_TRUE(sounds().count(SeId::Cancel));

    StoreBuyScene list(&listener, nullptr);
    // Bomb was still down in the last frame of the other scene, so an idle frame is needed before
    // it can count as a new press.
    step(list);
    EXPECT_FALSE(step(list, {PadButton::Bomb}));
    EXPECT_EQ(listener.requests.back().id, SceneId::Back);
}

TEST_F(ShopTest, TheOlderListOnlyMovesAndGoesBack) {
    // Plenty of money, so an unchanged amount shows that Shot buys nothing here and not that the
    // price was too high.
    GameData::getInstance().setMoney(100000);
    StoreBuyKeyScene scene(&listener, nullptr);
    press(scene, PadButton::Up);
    EXPECT_EQ(scene.getCursor(), 11);
    press(scene, PadButton::Shot);
    EXPECT_EQ(GameData::getInstance().getMoney(), 100000);
    EXPECT_EQ(SavedData::getInstance().itemOwned[StoreItem::Pot], 0);
    EXPECT_FALSE(step(scene, {PadButton::Bomb}));
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].id, SceneId::Back);
}

}  // namespace
