#include <gtest/gtest.h>

#include <vector>

#include "app/Fps.h"
#include "kit/timer.h"

namespace {

// Drives Fps with a clock the test sets and records every sleep it asks for.
class FpsClock : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::SetClockSource([this] { return now; });
        kit::SetSleepFunction([this](int ms) { sleeps.push_back(ms); });
        now = 12345;
        ASSERT_EQ(GetMillisecondClock(), 12345) << "the kit reads another clock than the one set";
        now = 0;
    }
    void TearDown() override {
        kit::SetClockSource(nullptr);
        kit::SetSleepFunction(nullptr);
    }

    int now = 0;
    std::vector<int> sleeps;
};

}  // namespace

TEST_F(FpsClock, SleepTargetsFollowTheSinglePrecisionGrid) {
    Fps fps;
    for (int i = 0; i < 121; i++) fps.wait();  // the clock stands still: every sleep is the full target
    ASSERT_EQ(sleeps.size(), 121u);
    EXPECT_EQ(sleeps[0], 0);
    const int early[] = {16, 33, 50, 66, 83, 100};
    for (int n = 1; n <= 6; n++) EXPECT_EQ(sleeps[n], early[n - 1]) << "n = " << n;
    EXPECT_EQ(sleeps[15], 249);
    EXPECT_EQ(sleeps[120], 1999);        // the window holds 120 samples
    EXPECT_EQ(fps.getShownFps(), 0.0f);  // a clock that stands still measures nothing
}

TEST_F(FpsClock, ALateFrameSleepsZeroAndTheGridStaysOnTheOldestSample) {
    Fps fps;
    fps.wait();  // sample at 0
    now = 40;    // this frame overran its slot
    fps.wait();
    now = 41;
    fps.wait();
    ASSERT_EQ(sleeps.size(), 3u);
    EXPECT_EQ(sleeps[1], 0);
    EXPECT_EQ(sleeps[2], 0);  // target 33 after the oldest: already past
    now = 45;
    fps.wait();
    EXPECT_EQ(sleeps[3], 50 - 45);
}

TEST_F(FpsClock, ShowsNothingBeforeTheHundredTwentiethFrame) {
    Fps fps;
    for (int i = 0; i < 119; i++) {
        now = i * 17;
        fps.wait();
        EXPECT_EQ(fps.getShownFps(), 0.0f) << "frame " << i + 1;
    }
    now = 119 * 17;
    fps.wait();
    EXPECT_NE(fps.getShownFps(), 0.0f);
}

TEST_F(FpsClock, ShownRateIsRoundedHalfUpToOneDecimal) {
    struct Case {
        int spanMs;
        float shown;
    };
    const Case cases[] = {{1983, 60.0f}, {2000, 59.5f}, {1990, 59.8f}};
    for (const Case& c : cases) {
        Fps fps;
        for (int i = 0; i < 120; i++) {
            now = i * c.spanMs / 119;  // first sample at 0, last at the span
            fps.wait();
        }
        EXPECT_FLOAT_EQ(fps.getShownFps(), c.shown) << "span " << c.spanMs;
    }
}

TEST_F(FpsClock, MeasuresAgainEverySixtyFrames) {
    Fps fps;
    for (int i = 0; i < 120; i++) {
        now = i * 1983 / 119;
        fps.wait();
    }
    ASSERT_FLOAT_EQ(fps.getShownFps(), 60.0f);
    for (int i = 120; i < 180; i++) {
        now = 1983 + (i - 119) * 20;  // slower frames
        if (i < 179) {
            fps.wait();
            EXPECT_FLOAT_EQ(fps.getShownFps(), 60.0f);
        } else {
            fps.wait();
        }
    }
    EXPECT_LT(fps.getShownFps(), 60.0f);
}
