#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "../play/NullKitFixture.h"
#include "background/Background01spell.h"

namespace {
using SpellBackgroundTest = NullKitSuite;

// The strips sorted from the top: each starts where the one above ends and the pictures alternate.
void expectUnbrokenChain(const Background01spell& bg, int update) {
    std::array<Background01spell::Strip, 4> s;
    std::copy(std::begin(bg.strips), std::end(bg.strips), s.begin());
    std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    for (int i = 1; i < 4; i++) {
        ASSERT_EQ(s[i].y - s[i - 1].y, 879.0f) << "after " << update << " updates";
        ASSERT_NE(s[i].image, s[i - 1].image) << "after " << update << " updates";
    }
    // The play field (0 to 960) is covered.
    ASSERT_LE(s[0].y, 0.0f);
    ASSERT_GE(s[0].y, -879.0f);
    ASSERT_GE(s[3].y + 879.0f, 960.0f);
}
}  // namespace

TEST_F(SpellBackgroundTest, StripsScrollTwoPixelsAFrameAndWrapBelowTheChain) {
    Background01spell bg;
    ASSERT_GT(bg.images[0], 0);
    ASSERT_GT(bg.images[1], 0);
    const float start[4] = {0, 879, 1758, 2637};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(bg.strips[i].x, 0.0f);
        EXPECT_EQ(bg.strips[i].y, start[i]);
        EXPECT_EQ(bg.strips[i].image, bg.images[i % 2]);
    }
    int updates = 0;
    auto runTo = [&](int n) {
        for (; updates < n; updates++) {
            bg.update();
            expectUnbrokenChain(bg, updates + 1);
        }
    };
    runTo(439);
    EXPECT_EQ(bg.strips[0].y, -878.0f);
    runTo(440);
    EXPECT_EQ(bg.strips[0].y, 2636.0f);  // -880 is below -879: straight under strip 3
    EXPECT_EQ(bg.strips[3].y, 1757.0f);
    runTo(1758);  // 3516 pixels: strips 0 to 2 are back where they started...
    for (int i = 0; i < 3; i++) EXPECT_EQ(bg.strips[i].y, start[i]) << i;
    EXPECT_EQ(bg.strips[3].y, -879.0f);  // ...strip 3 sits exactly at -879, not below it, so it stays
    for (int i = 0; i < 4; i++) EXPECT_EQ(bg.strips[i].image, bg.images[i % 2]);
    runTo(1759);
    EXPECT_EQ(bg.strips[3].y, 2635.0f);
}

TEST_F(SpellBackgroundTest, DrawsEveryStripOpaqueInOrderMovedByTheShakeInPixels) {
    Background01spell bg;
    for (int i = 0; i < 10; i++) bg.update();
    bg.shakeX = 7.0f;
    bg.shakeY = 3.0f;
    bg.shakeZ = 12.0f;
    kit::ClearDrawRecords();
    bg.draw();
    auto draws = recordsOf("DrawImageAtFloat");
    ASSERT_EQ(draws.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(draws[i].x, 7.0f);
        EXPECT_EQ(draws[i].y, bg.strips[i].y + 3.0f);
        EXPECT_EQ(draws[i].handle, bg.images[i % 2]);
    }
}
