/*
 * Drives the Toast singleton frame by frame and checks its message queue, frame counter and fade
 * strengths. Both queue tests call resetForTest first, since messages and the counter outlive a
 * single test.
 */
#include <gtest/gtest.h>

#include "app/Toast.h"

TEST(Toast, RepeatedNewestMessageIsQueuedOnce) {
    auto& t = Toast::getInstance();
    t.resetForTest();
    t.add("A");
    t.add(std::string("A"));
    t.add("B");
    t.add("A");
    // Only the newest entry counts as a repeat: the last "A" follows "B", so it is queued although
    // an "A" already waits.
    ASSERT_EQ(t.getMessages().size(), 3u);
    EXPECT_EQ(t.getMessages()[0], "A");
    EXPECT_EQ(t.getMessages()[1], "B");
    EXPECT_EQ(t.getMessages()[2], "A");
    t.resetForTest();
}

TEST(Toast, MessageShowsFor244FramesThenTheNextStartsAtZero) {
    auto& t = Toast::getInstance();
    t.resetForTest();
    t.add("first");
    t.add("second");
    for (int frame = 1; frame <= 244; frame++) {
        t.update();
        ASSERT_EQ(t.getCounter(), frame);
        ASSERT_EQ(t.getMessages().front(), "first");
    }
    t.update();  // the 245th frame removes it
    EXPECT_EQ(t.getCounter(), 0);
    EXPECT_EQ(t.getMessages().front(), "second");
    t.resetForTest();
    t.update();  // an empty queue does not count
    EXPECT_EQ(t.getCounter(), 0);
}

TEST(Toast, FadesLinearlyOverTheLast64Frames) {
    struct Case {
        int n, box, text;
    };
    // Frame 212 has 32 of the 64 fade frames left: 169 * 32 / 64 = 84.5, cut to 84.
    for (Case c :
         {Case{1, 169, 255}, Case{180, 169, 255}, Case{181, 166, 251}, Case{212, 84, 127}, Case{244, 0, 0}}) {
        EXPECT_EQ(Toast::boxStrength(c.n), c.box) << c.n;
        EXPECT_EQ(Toast::textStrength(c.n), c.text) << c.n;
    }
}
