// Every number a menu screen formats, as a table of values against the text drawn: the music room's
// line numbers, the spell-card table's capture and try counts, the shop's prices and money, the key
// configuration's pad bits and the replay list's number, play time, misses, bombs and score.
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/ReplayFile.h"
#include "app/SpellNameTable.h"
#include "kit/image.h"
#include "kit/text.h"
#include "menu/ConfigScene.h"
#include "menu/MenuFixture.h"
#include "menu/MusicRoomScene.h"
#include "menu/MusicTrack.h"
#include "menu/ReplayCell.h"
#include "menu/SpellPracticeCellTexts.h"
#include "menu/SpellPracticeIcon.h"
#include "menu/SpellPracticeScene.h"
#include "menu/StoreBuyKeyScene.h"
#include "menu/StoreBuyScene.h"

namespace MenuNumberTextTest {

class MenuNumbers : public MenuTest {
  protected:
    static const kit::DrawRecord* textAt(const std::vector<kit::DrawRecord>& all, float x, float y) {
        for (const auto& r : all)
            if (!r.text.empty() && r.x == x && r.y == y) return &r;
        return nullptr;
    }
    static std::string shownAt(const std::vector<kit::DrawRecord>& all, float x, float y) {
        const kit::DrawRecord* r = textAt(all, x, y);
        return r != nullptr ? r->text : std::string("(nothing)");
    }
};

// The replay list reads its files from the save folder's replay folder.
class ReplayCellNumbers : public MenuNumbers {
  protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(pathOf("リプレイデータ"), ec);
        MenuNumbers::TearDown();
    }
    // A replay file of `number` whose header holds these counts, little-endian at their offsets.
    static void writeHeader(int number, unsigned misses, unsigned bombs, int score, unsigned playTimeMs) {
        std::vector<uint8_t> h(ReplayHeader::SIZE, 0);
        auto put = [&](int offset, uint32_t value, int bytes) {
            for (int i = 0; i < bytes; i++) h[size_t(offset + i)] = uint8_t(value >> (8 * i));
        };
        put(92, misses, 2);
        put(94, bombs, 2);
        put(96, uint32_t(score), 4);
        put(104, playTimeMs, 4);
        char name[40];
        std::snprintf(name, sizeof name, "リプレイデータ/%03d.rpy", number);
        writeBytes(name, h);
    }
};

}  // namespace MenuNumberTextTest

using namespace MenuNumberTextTest;

// "%02d: title" for a heard track, "%02d:" and twelve full-width question marks for the others, with the
// line's number i + 1, in white on the cursor's line.
TEST_F(MenuNumbers, MusicRoomLinesAreNumberedFrom01To17) {
    SavedData& saved = SavedData::getInstance();
    for (int i = 0; i < SavedData::MUSIC_TRACK_COUNT; i++) saved.musicUnlocked[i] = i % 2;
    MusicRoomScene room(&listener, nullptr);
    const auto all = drawn(room);
    for (int i = 0; i < MUSIC_TRACKS; i++) {
        SCOPED_TRACE(i);
        char number[8];
        std::snprintf(number, sizeof number, "%02d", i + 1);
        const kit::DrawRecord* line = textAt(all, 50, 200.0f + 40 * i);
        ASSERT_NE(line, nullptr);
        const std::string expected = i % 2 == 1 ? std::string(number) + ": " + musicTracks[i].title
                                                : std::string(number) + ":？？？？？？？？？？？？";
        EXPECT_EQ(line->text, expected);
        EXPECT_EQ(line->color, i == 0 ? PackColor(255, 255, 255) : PackColor(50, 50, 50));
    }
    for (int i = 0; i < SavedData::MUSIC_TRACK_COUNT; i++) saved.musicUnlocked[i] = 0;
}

// The history cell: captures "%6d" (right-aligned in six) at x 25, "/" at 80, tries "%-6d" (left-aligned
// in six) at 95; wider numbers are not cut, and an attack absent from the statistics shows -1.
TEST_F(MenuNumbers, SpellPracticeCountsArePaddedToSixEachWay) {
    struct Case {
        int captures, tries;
        const char* capturesShown;
        const char* triesShown;
    } cases[] = {
        {0, 0, "     0", "0     "},
        {0, 1, "     0", "1     "},
        {9, 10, "     9", "10    "},
        {42, 317, "    42", "317   "},
        {99999, 100000, " 99999", "100000"},
        {123456, 654321, "123456", "654321"},
        {1234567, 7654321, "1234567", "7654321"},
        {-1, -1, "    -1", "-1    "},
    };
    SpellPracticeScene scene(&listener, nullptr);
    step(scene);
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    const char* title = spellNameTable[2][4];
    // Page 2, row 4: the cells of the level columns.
    const int firstCell = 3 * SpellPracticeScene::rowsBefore(2) + 3 * 4;
    auto textsOf = [&](int cell) { return spellPracticeCellTexts(scene, cell); };
    using Texts = CellTexts;
    for (int level = 0; level < 3; level++) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(level) + ": " + std::to_string(c.captures) + "/" +
                         std::to_string(c.tries));
            stats.counts.clear();
            if (c.captures >= 0) stats.set(title, Cleared, level, c.captures);
            if (c.tries >= 0) stats.set(title, Tried, level, c.tries);
            kit::ClearDrawRecords();
            kit::SetDrawRecording(true);
            scene.rewriteItemGraph();
            kit::SetDrawRecording(false);
            EXPECT_EQ(textsOf(firstCell + level),
                      (Texts{{25, c.capturesShown}, {80, "/"}, {95, c.triesShown}}));
        }
    }
}

// Each price as plain decimal digits and "円" at (840, 237 + 36 i); the money as "所持金 : " + digits + "円"
// at (240, 158), before and after a purchase.
TEST_F(MenuNumbers, ShopPricesAndMoney) {
    const int prices[StoreBuyScene::ENTRY_COUNT] = {1400, 200,  2000, 400,  2400, 1000, 5000,
                                                    200,  2000, 800,  4000, 1000, 1500, 50000};
    const struct {
        int money;
        const char* shown;
    } monies[] = {{0, "所持金 : 0円"},
                  {7, "所持金 : 7円"},
                  {1399, "所持金 : 1399円"},
                  {50000, "所持金 : 50000円"},
                  {1000000, "所持金 : 1000000円"},
                  {INT_MAX, "所持金 : 2147483647円"}};
    for (const auto& m : monies) {
        SCOPED_TRACE(m.money);
        GameData::getInstance().setMoney(m.money);
        StoreBuyScene shop(&listener, nullptr);
        step(shop);
        const auto all = drawn(shop);
        EXPECT_EQ(shownAt(all, 240, 158), m.shown);
        for (int i = 0; i < StoreBuyScene::ENTRY_COUNT; i++)
            EXPECT_EQ(shownAt(all, 840, 237.0f + 36 * i), std::to_string(prices[i]) + "円") << i;
    }
    // Buying the first entry with exactly its price leaves nothing; a refused one changes nothing.
    GameData::getInstance().setMoney(1400);
    StoreBuyScene shop(&listener, nullptr);
    step(shop);
    EXPECT_EQ(shownAt(drawn(shop), 240, 158), "所持金 : 1400円");
    press(shop, PadButton::Shot);
    EXPECT_EQ(shownAt(drawn(shop), 240, 158), "所持金 : 0円");
    press(shop, PadButton::Down);
    press(shop, PadButton::Shot);
    EXPECT_EQ(shownAt(drawn(shop), 240, 158), "所持金 : 0円");
}

TEST_F(MenuNumbers, TheOlderShopListShowsItsPrices) {
    const int prices[StoreBuyKeyScene::ENTRY_COUNT] = {100,  100, 1000, 100, 1000, 100,
                                                       1000, 100, 1000, 100, 1000, 50000};
    StoreBuyKeyScene shop(&listener, nullptr);
    step(shop);
    const auto all = drawn(shop);
    for (int i = 0; i < StoreBuyKeyScene::ENTRY_COUNT; i++) {
        const kit::DrawRecord* price = textAt(all, 700, 150.0f + 50 * i);
        ASSERT_NE(price, nullptr) << i;
        EXPECT_EQ(price->text, std::to_string(prices[i]) + "円") << i;
        EXPECT_EQ(price->color, PackColor(200, 200, 200)) << i;
    }
}

// The pad bit of each action button as "%02d" at (360, y0 - 43): every button bit bound on the shot
// row shows there with two digits, and the button it came from shows the shot row's former bit.
TEST_F(MenuNumbers, KeyConfigurationShowsEachPadBitWithTwoDigits) {
    const char* defaults[5] = {"05", "04", "11", "12", "08"};  // shot, bomb, slow, start, dress
    for (int bit = 4; bit < PAD_BIT_COUNT; bit++) {
        SCOPED_TRACE(bit);
        resetState();
        ConfigScene scene(&listener, nullptr);
        step(scene);
        kit::InjectPadButtons(1 << bit);
        pad();
        scene.update();
        kit::InjectPadButtons(0);
        const auto all = drawn(scene);
        char expected[4];
        std::snprintf(expected, sizeof expected, "%02d", bit);
        EXPECT_EQ(shownAt(all, 360, 303 - 43), expected);
        for (int r = 1; r < 5; r++) {
            const std::string before = defaults[r];
            const std::string shown = shownAt(all, 360, 303.0f + 70 * r - 43);
            // The row that held the bit now holds the shot row's old one.
            EXPECT_EQ(shown, before == expected ? std::string("05") : before) << "row " << r;
        }
    }
}

// Each line: the file number "%03d"; the play time "%02d分%02d秒" of whole minutes and seconds; misses
// and bombs "%03d"; the score "%09d"; wider values are not cut.
TEST_F(ReplayCellNumbers, NumberTimeMissesBombsAndScore) {
    struct Case {
        int number;
        unsigned misses, bombs;
        int score;
        unsigned playTimeMs;
        const char *numberShown, *time, *missesShown, *bombsShown, *scoreShown;
    } cases[] = {
        {0, 0, 0, 0, 0, "000", "00分00秒", "000", "000", "000000000"},
        {7, 1, 2, 5, 999, "007", "00分00秒", "001", "002", "000000005"},
        {42, 9, 10, 123456, 1000, "042", "00分01秒", "009", "010", "000123456"},
        {99, 99, 100, 99999999, 59999, "099", "00分59秒", "099", "100", "099999999"},
        {100, 100, 999, 100000000, 60000, "100", "01分00秒", "100", "999", "100000000"},
        {512, 1000, 1000, 999999999, 599999, "512", "09分59秒", "1000", "1000", "999999999"},
        {998, 65535, 65535, 1000000000, 3600000, "998", "60分00秒", "65535", "65535", "1000000000"},
        {999, 3, 4, INT_MAX, 5999999, "999", "99分59秒", "003", "004", "2147483647"},
        {999, 0, 0, 0, 6000000, "999", "100分00秒", "000", "000", "000000000"},
        {1, 0, 0, 0, 0xFFFFFFFFu, "001", "71582分47秒", "000", "000", "000000000"},
    };
    const int cellImage = LoadImageToHandle("dat/image/menu/replay/cell.png");
    const int font = MakeFontHandle("メイリオ", 15, 3, 19);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        writeHeader(c.number, c.misses, c.bombs, c.score, c.playTimeMs);
        ReplayCell cell(14, 138, c.number, cellImage, cellImage, font);
        ASSERT_TRUE(cell.hasHeader());
        kit::ClearDrawRecords();
        kit::SetDrawRecording(true);
        cell.draw();
        kit::SetDrawRecording(false);
        const auto& all = kit::DrawRecords();
        const float y = 138 + 10;
        EXPECT_EQ(shownAt(all, 14 + 4, y), c.numberShown);
        EXPECT_EQ(shownAt(all, 14 + 593, y), c.time);
        EXPECT_EQ(shownAt(all, 14 + 682, y), c.missesShown);
        EXPECT_EQ(shownAt(all, 14 + 726, y), c.bombsShown);
        EXPECT_EQ(shownAt(all, 14 + 780, y), c.scoreShown);
        // The same time from the header bytes alone.
        std::vector<uint8_t> h(ReplayHeader::SIZE, 0);
        for (int i = 0; i < 4; i++) h[size_t(104 + i)] = uint8_t(c.playTimeMs >> (8 * i));
        EXPECT_EQ(ReplayCell::playTimeOf(h.data()), c.time);
    }
    FreeFontHandle(font);
    FreeImageHandle(cellImage);
}
