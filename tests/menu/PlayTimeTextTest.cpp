// The total play time as the title menu shows it: "総プレイ時間 HH:MM" at (10, 910) in white with the
// play-time font, hours = frames / 216000 and minutes = frames / 3600 mod 60 (60 frames a second,
// whole minutes, never rounded up), read from the text the menu hands to the kit.
#include <climits>
#include <string>
#include <vector>

#include "app/SavedData.h"
#include "app/TotalPlayTime.h"
#include "menu/MenuFixture.h"
#include "menu/MenuScene.h"

namespace PlayTimeTextTest {

const int MINUTE = 60 * 60;    // frames
const int HOUR = 60 * MINUTE;  // frames

struct Case {
    int frames;
    const char* shown;
};

// Zero, under a minute, minutes (with the ten-minute step a wrong divisor moves), an hour and more,
// three-digit hours, and the largest count the save's 32-bit field holds.
const Case cases[] = {
    {0, "00:00"},
    {1, "00:00"},
    {MINUTE - 1, "00:00"},  // 59.98 seconds: minutes are whole, not rounded
    {MINUTE, "00:01"},
    {2 * MINUTE - 1, "00:01"},
    {9 * MINUTE, "00:09"},
    {10 * MINUTE - 1, "00:09"},
    {10 * MINUTE, "00:10"},
    {37 * MINUTE + 1800, "00:37"},
    {HOUR - 1, "00:59"},
    {HOUR, "01:00"},
    {HOUR + MINUTE, "01:01"},
    {HOUR + 59 * MINUTE + MINUTE - 1, "01:59"},
    {2 * HOUR, "02:00"},
    {10 * HOUR + 5 * MINUTE, "10:05"},
    {23 * HOUR + 45 * MINUTE, "23:45"},  // hours do not wrap at a day
    {99 * HOUR + 59 * MINUTE, "99:59"},
    {100 * HOUR, "100:00"},
    {1234 * HOUR + 6 * MINUTE + 59, "1234:06"},
    {INT_MAX, "9942:03"},  // 2147483647 frames: 9942 hours, 3 minutes and some seconds
};

class PlayTimeText : public MenuTest {
  protected:
    // The texts drawn at (x, y), in order.
    static std::vector<kit::DrawRecord> textsAt(const std::vector<kit::DrawRecord>& all, float x, float y) {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : all)
            if (!r.text.empty() && r.x == x && r.y == y) out.push_back(r);
        return out;
    }
};

}  // namespace PlayTimeTextTest

using namespace PlayTimeTextTest;

TEST_F(PlayTimeText, TheTitleMenuShowsHoursAndWholeMinutesAt10_910) {
    MenuScene menu(&listener, nullptr);
    SavedData& saved = SavedData::getInstance();
    const int font = TotalPlayTime::getInstance().font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        saved.playFrames = c.frames;
        const auto texts = textsAt(drawn(menu), 10, 910);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0].op, "DrawFormattedTextWithFont");
        EXPECT_EQ(texts[0].text, std::string("総プレイ時間 ") + c.shown);
        EXPECT_EQ(texts[0].color, PackColor(255, 255, 255));
        EXPECT_EQ(texts[0].handle, font);
        // Drawn from the saved count alone: nothing else on the screen carries it.
        int withTime = 0;
        for (const auto& r : kit::DrawRecords())
            if (r.text.find("総プレイ時間") != std::string::npos) withTime++;
        EXPECT_EQ(withTime, 1);
    }
    saved.playFrames = 0;
}

// The menu shows what the counter counted: a minute of held input makes 00:01, and the time keeps up as
// the frames go by under the menu.
TEST_F(PlayTimeText, FramesCountedByTheGameShowOnTheMenu) {
    MenuScene menu(&listener, nullptr);
    SavedData& saved = SavedData::getInstance();
    TotalPlayTime& time = TotalPlayTime::getInstance();
    saved.playFrames = HOUR - MINUTE - 1;  // 00:58 and 59.98 seconds
    time.idleFrames = 0;
    auto shown = [&] {
        const auto texts = textsAt(drawn(menu), 10, 910);
        return texts.size() == 1 ? texts[0].text : std::string("(none)");
    };
    EXPECT_EQ(shown(), "総プレイ時間 00:58");
    pad({PadButton::Shot});
    time.update();
    EXPECT_EQ(shown(), "総プレイ時間 00:59");
    for (int i = 0; i < MINUTE - 1; i++) time.update();
    EXPECT_EQ(shown(), "総プレイ時間 00:59");
    time.update();
    EXPECT_EQ(shown(), "総プレイ時間 01:00");
    saved.playFrames = 0;
    time.idleFrames = 0;
}
