// Every number the play screen formats, as a table of values against what is drawn: the board's figures
// in digit cells and its bomb thirds, the boss's statistics and spell-card bonus, the "BONUS" display of
// a capture, the frame rate, and the replay overlay's frame rate and speed.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/Fps.h"
#include "app/GameData.h"
#include "app/Image.h"
#include "app/Replayer.h"
#include "app/SavedData.h"
#include "app/SpellNameTable.h"
#include "kit/text.h"
#include "kit/timer.h"
#include "play/Board.h"
#include "play/BossDrawFixture.h"
#include "play/GetSpellcardEffect.h"
#include "play/NullKitFixture.h"

namespace PlayNumberTextTest {

using Digits = std::vector<int>;

class PlayNumbers : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        GameData::getInstance().resetForTest();
        SavedData::getInstance().reset();
        Replayer::getInstance().state = ReplayState::Idle;
    }
    void TearDown() override {
        kit::SetClockSource(nullptr);
        kit::SetSleepFunction(nullptr);
        Replayer& replayer = Replayer::getInstance();
        replayer.state = ReplayState::Idle;
        replayer.speedIndex = 0;
        replayer.sampleCount = 0;
        replayer.shownFrameRate = 0;
        replayer.frameRateLog.clear();
        GameData::getInstance().resetForTest();
        SavedData::getInstance().reset();
        NullKitSuite::TearDown();
    }
    // The board's digit cells drawn at (x, y) going right, 14 pixels apart, as digits.
    static Digits digitsAt(int x, int y) {
        const Image& image = Image::getInstance();
        Digits digits;
        for (int i = 0;; i++) {
            const kit::DrawRecord* r = recordAt("DrawImageAt", float(x + 14 * i), float(y));
            if (r == nullptr) break;
            int digit = -1;
            for (int d = 0; d < 10; d++)
                if (image.boardNumber[d] == r->handle) digit = d;
            digits.push_back(digit);
        }
        return digits;
    }
    static std::string textAt(float x, float y) {
        for (const auto& r : kit::DrawRecords())
            if (!r.text.empty() && r.x == x && r.y == y) return r.text;
        return "(nothing)";
    }

    int now = 0;  // the millisecond clock the frame-rate test sets
};

class BossNumbers : public BossDrawFixture {
  protected:
    std::string statusTextAt(float x, float y) {
        kit::ClearDrawRecords();
        boss->drawStatus();
        for (const auto& r : kit::DrawRecords())
            if (std::string(r.op) == "DrawFormattedTextWithFont" && r.x == x && r.y == y) return r.text;
        return "(nothing)";
    }
};

}  // namespace PlayNumberTextTest

using namespace PlayNumberTextTest;

// Every figure of the board in its row: plain decimal digits, most significant first, zero as one digit,
// inner and trailing zeros kept; the bomb row shows whole bombs and "(thirds/3)".
TEST_F(PlayNumbers, TheBoardsFiguresInTheirRows) {
    struct Case {
        int high, score, bombs, power, point, money, graze;
        Digits highShown, scoreShown, bombsShown;
        const char* thirds;
        Digits powerShown, pointShown, moneyShown, grazeShown;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0, {0}, {0}, {0}, "(0/3)", {0}, {0}, {0}, {0}},
        {10, 9, 1, 1, 10, 100, 1000, {1, 0}, {9}, {0}, "(1/3)", {1}, {1, 0}, {1, 0, 0}, {1, 0, 0, 0}},
        {INT_MAX,
         1000000000,
         2,
         400,
         999999,
         50000,
         9999,
         {2, 1, 4, 7, 4, 8, 3, 6, 4, 7},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0},
         "(2/3)",
         {4, 0, 0},
         {9, 9, 9, 9, 9, 9},
         {5, 0, 0, 0, 0},
         {9, 9, 9, 9}},
        {123450,
         123450,
         3,
         128,
         305,
         1001,
         20,
         {1, 2, 3, 4, 5, 0},
         {1, 2, 3, 4, 5, 0},
         {1},
         "(0/3)",
         {1, 2, 8},
         {3, 0, 5},
         {1, 0, 0, 1},
         {2, 0}},
        {0, 0, 29, 0, 0, 0, 0, {0}, {0}, {9}, "(2/3)", {0}, {0}, {0}, {0}},
        {0, 0, 30, 0, 0, 0, 0, {0}, {0}, {1, 0}, "(0/3)", {0}, {0}, {0}, {0}},
    };
    GameData& data = GameData::getInstance();
    Board board;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        SavedData::getInstance().highScore[0][0] = c.high;
        data.score = c.score;
        data.bombs = c.bombs;
        data.power = c.power;
        data.pointItems = c.point;
        data.setMoney(c.money);
        data.graze = c.graze;
        kit::ClearDrawRecords();
        board.draw();
        EXPECT_EQ(digitsAt(1106, 67), c.highShown);
        EXPECT_EQ(digitsAt(1106, 110), c.scoreShown);
        EXPECT_EQ(digitsAt(1131, 198), c.bombsShown);
        EXPECT_EQ(textAt(1151, 204), c.thirds);
        EXPECT_EQ(digitsAt(1131, 244), c.powerShown);
        EXPECT_EQ(digitsAt(1131, 290), c.pointShown);
        EXPECT_EQ(digitsAt(1131, 336), c.moneyShown);
        EXPECT_EQ(digitsAt(1131, 382), c.grazeShown);
    }
}

// "BONUS %d" with the points paid, centred on x 448 (left edge 448 - width / 2) at y 680.
TEST_F(PlayNumbers, TheCapturesBonusTextIsCentred) {
    const int font = MakeFontHandle("メイリオ", 40, 3, 19);
    const struct {
        int bonus;
        const char* shown;
    } cases[] = {{1000000, "BONUS 1000000"},
                 {999667, "BONUS 999667"},
                 {333, "BONUS 333"},
                 {1, "BONUS 1"},
                 {0, "BONUS 0"},
                 {INT_MAX, "BONUS 2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        GetSpellcardEffect effect(c.bonus, 0);
        effect.update();
        kit::ClearDrawRecords();
        effect.draw();
        const auto texts = recordsOf("DrawFormattedTextWithFont");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.shown);
        EXPECT_EQ(texts[0].y, 680);
        const int width = MeasureTextWidth(c.shown, int(std::string(c.shown).size()), font);
        EXPECT_EQ(texts[0].x, float(448 - width / 2));
        EXPECT_GT(width, 50) << "a measured width, so that the centring is checked";
    }
    FreeFontHandle(font);
}

// The rate "%04.1f" + "fps" at (1200, 0): one decimal, zero-padded to four characters, not cut above 99.9;
// nothing before the first measurement.
TEST_F(PlayNumbers, TheFrameRateText) {
    kit::SetClockSource([this] { return now; });
    kit::SetSleepFunction([](int) {});
    const struct {
        int spanMs;  // from the oldest to the newest of 120 frame starts
        const char* shown;
    } cases[] = {{1983, "60.0fps"},  {1990, "59.8fps"},   {2000, "59.5fps"},  {12020, "09.9fps"},
                 {23800, "05.0fps"}, {119000, "01.0fps"}, {1190, "100.0fps"}, {1000, "119.0fps"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spanMs);
        Fps fps;
        now = 0;
        kit::ClearDrawRecords();
        fps.draw();
        EXPECT_TRUE(kit::DrawRecords().empty()) << "no rate measured yet";
        for (int i = 0; i < Fps::SAMPLE_COUNT; i++) {
            now = i * c.spanMs / (Fps::SAMPLE_COUNT - 1);
            fps.wait();
        }
        kit::ClearDrawRecords();
        fps.draw();
        EXPECT_EQ(textAt(1200, 0), c.shown);
    }
}

// While a replay plays: its recorded rate "%.1ffps" at (1184, 20) and the speed "%d倍速" at (960, 850),
// for every speed the keys reach.
TEST_F(PlayNumbers, TheReplayOverlaysRateAndSpeed) {
    Replayer& replayer = Replayer::getInstance();
    replayer.state = ReplayState::Playing;
    replayer.frameRateLog = {598, 600, 5, 12345, 0};
    const char* rates[] = {"59.8fps", "60.0fps", "0.5fps", "1234.5fps", "0.0fps"};
    for (int i = 0; i < 5; i++) {
        replayer.sampleCount = i * Replayer::SAMPLE_INTERVAL;
        replayer.updateSpeed();
        kit::ClearDrawRecords();
        replayer.draw();
        EXPECT_EQ(textAt(1184, 20), rates[i]) << i;
    }
    const char* speeds[Replayer::SPEED_COUNT] = {"1倍速",  "2倍速",  "3倍速",  "4倍速", "5倍速",
                                                 "6倍速",  "7倍速",  "8倍速",  "9倍速", "10倍速",
                                                 "20倍速", "50倍速", "100倍速"};
    for (int k = 0; k < Replayer::SPEED_COUNT; k++) {
        replayer.speedIndex = k;
        kit::ClearDrawRecords();
        replayer.draw();
        EXPECT_EQ(textAt(960, 850), speeds[k]) << k;
    }
}

// The statistics "[captures/tries]" of the phase at (63, 5), absent ones as -1.
TEST_F(BossNumbers, TheStatisticsOfThePhase) {
    fightFrom(2150);
    SavedBarrageData& stats = SavedBarrageData::getInstance();
    const char* name = spellNameTable[0][0];
    const struct {
        int cleared, tried;
        const char* shown;
    } cases[] = {{0, 1, "[0/1]"},
                 {3, 12, "[3/12]"},
                 {10, 10, "[10/10]"},
                 {123, 4567, "[123/4567]"},
                 {-1, -1, "[-1/-1]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        stats.counts.clear();
        if (c.cleared >= 0) stats.set(name, Cleared, 0, c.cleared);
        if (c.tried >= 0) stats.set(name, Tried, 0, c.tried);
        EXPECT_EQ(statusTextAt(63, 5), c.shown);
    }
}

// In a spell card the bonus as plain decimal at (596, 20): the full million, decayed values, and 0 once
// the card can no longer be captured.
TEST_F(BossNumbers, TheSpellCardBonus) {
    fightFrom(6120);
    win();  // the encounter's second phase is a spell card
    ASSERT_GT(runUntilBarrage(), 0);
    ASSERT_TRUE(boss->isSpellPhase());
    const struct {
        int bonus;
        bool capturable;
        const char* shown;
    } cases[] = {{1000000, true, "1000000"}, {999667, true, "999667"}, {100000, true, "100000"},
                 {333, true, "333"},         {1, true, "1"},           {0, true, "0"},
                 {999667, false, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        boss->bonus = c.bonus;
        boss->capturable = c.capturable;
        EXPECT_EQ(statusTextAt(596, 20), c.shown);
    }
}
