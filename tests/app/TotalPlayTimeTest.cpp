/*
 * Checks that play time keeps counting through idle frames up to a limit and resumes with the
 * first input. Both counts live in singletons, so the test zeroes them before and after.
 */
#include <gtest/gtest.h>

#include "app/Pad.h"
#include "app/SavedData.h"
#include "app/TotalPlayTime.h"

namespace {
// The slot comes from the key config, so the count lands on Shot whatever it is bound to.
void setShot(int count) {
    int counts[16] = {};
    counts[Pad::getInstance().getKeyConfig()[PadButton::Shot]] = count;
    Pad::getInstance().setCounts(counts);
}
}  // namespace

TEST(TotalPlayTime, CountingStopsAfterLongIdlingAndResumesOnInput) {
    SavedData& d = SavedData::getInstance();
    TotalPlayTime& t = TotalPlayTime::getInstance();
    d.playFrames = 0;
    t.idleFrames = 0;
    setShot(0);
    for (int i = 0; i < 119999; i++) t.update();
    EXPECT_EQ(d.playFrames, 119999);
    for (int i = 0; i < 500; i++) t.update();
    EXPECT_EQ(d.playFrames, 119999);  // stopped from the 120000th idle frame
    setShot(1);
    t.update();
    EXPECT_EQ(d.playFrames, 120000);  // resumes the same frame
    setShot(0);
    t.update();
    EXPECT_EQ(d.playFrames, 120001);
    d.playFrames = 0;
    t.idleFrames = 0;
}
