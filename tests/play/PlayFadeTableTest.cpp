// The pictures that come and go during play, frame by frame: what each draw hands the kit (blend,
// strength, position, scale) after every update. The expected values are written out by hand at the
// turning points of each fade; between two points a fade steps evenly, so every frame is checked.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NullKitFixture.h"
#include "app/GameCounter.h"
#include "app/Image.h"
#include "app/SE.h"
#include "kit/text.h"
#include "play/BossDeathParticle.h"
#include "play/ChapterClear.h"
#include "play/CutIn.h"
#include "play/GameEnding.h"
#include "play/GetSpellcardEffect.h"
#include "play/Pause.h"
#include "play/SpellCutIn.h"
#include "play/TheLast.h"
#include "play/Title.h"

namespace {

// A turning point of a fade: after update `n` the value is `v`.
struct Knot {
    int n;
    double v;
};

// The value after update n on the even steps between the written points.
double along(const std::vector<Knot>& knots, int n) {
    for (size_t k = 1; k < knots.size(); k++) {
        if (n <= knots[k].n) {
            const Knot& a = knots[k - 1];
            const Knot& b = knots[k];
            return a.v + (b.v - a.v) * (n - a.n) / (b.n - a.n);
        }
    }
    return knots.back().v;
}

// A strength the kit received: blend strengths are held within 0..255.
int held(double v) { return v > 255 ? 255 : static_cast<int>(v); }

class PlayFades : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        GameCounter::getInstance().reset();
        for (bool& r : SE::getInstance().request) r = false;
    }
    void TearDown() override {
        GameCounter::getInstance().reset();
        for (bool& r : SE::getInstance().request) r = false;
        NullKitSuite::TearDown();
    }
    template <class T>
    static std::vector<kit::DrawRecord> drawn(T& task) {
        kit::ClearDrawRecords();
        task.draw();
        return kit::DrawRecords();
    }
};

// The opponent's portrait at a spell card's start: 8 a frame in for 32 frames, slowed from 10 to 2
// pixels a frame at frame 40, 8 a frame out after frame 120, gone after 153 frames.
TEST_F(PlayFades, SpellCardPortraitSlidesFadesAndLeaves) {
    const int face = Image::getInstance().theLast;
    CutIn cutIn(face);
    EXPECT_TRUE(SE::getInstance().request[SeId::Spell]);
    const std::vector<Knot> alpha = {{1, 8}, {32, 256}, {121, 256}, {153, 0}};
    const std::vector<Knot> x = {{1, 690}, {40, 300}, {153, 74}};
    for (int n = 1; n <= 153; n++) {
        ASSERT_TRUE(cutIn.update()) << n;
        auto r = drawn(cutIn);
        ASSERT_EQ(r.size(), 1u) << n;
        EXPECT_STREQ(r[0].op, "DrawImageAtFloat");
        EXPECT_EQ(r[0].handle, face);
        EXPECT_EQ(r[0].blendMode, BLEND_ALPHA) << n;
        EXPECT_EQ(r[0].blendStrength, held(along(alpha, n))) << "after update " << n;
        EXPECT_FLOAT_EQ(r[0].x, static_cast<float>(along(x, n))) << "after update " << n;
        EXPECT_EQ(r[0].y, 200.0f);
    }
    EXPECT_FALSE(cutIn.update());
}

// The final spell's two pictures: 8 a frame in until frame 31, 2 a frame out, 3 a frame out after
// frame 90, back to full at frame 122 (254 after that frame's steps), the last frame 206.
TEST_F(PlayFades, FinalSpellPicturesCrossFadeFlashAndFade) {
    TheLast last;
    const int image = Image::getInstance().theLast;
    const std::vector<Knot> alpha = {{1, 8},    {31, 248}, {32, 246},  {90, 130},
                                     {91, 127}, {121, 37}, {122, 254}, {206, 2}};
    SE& se = SE::getInstance();
    for (int n = 1; n <= 206; n++) {
        se.request[SeId::TheLast] = false;
        ASSERT_TRUE(last.update()) << n;
        EXPECT_EQ(se.request[SeId::TheLast], n == 32 || n == 122) << n;
        auto r = drawn(last);
        ASSERT_EQ(r.size(), 2u) << n;
        for (const auto& p : r) {
            EXPECT_STREQ(p.op, "DrawImageAt");
            EXPECT_EQ(p.handle, image);
            EXPECT_EQ(p.blendMode, BLEND_ALPHA);
            EXPECT_EQ(p.blendStrength, static_cast<int>(along(alpha, n))) << "after update " << n;
        }
        EXPECT_EQ(r[0].x, static_cast<float>(-n)) << n;  // from (0, 226) one pixel left a frame
        EXPECT_EQ(r[0].y, 226.0f);
        EXPECT_EQ(r[1].x, static_cast<float>(-304 + n)) << n;  // from (-304, 592) one pixel right
        EXPECT_EQ(r[1].y, 592.0f);
    }
    EXPECT_FALSE(last.update());
}

// The phase title banner: 8 a frame in while sliding 5 pixels left (280 to 120), then full without
// blending and drifting half a pixel a frame, 8 a frame out from the 182nd update, gone at the 213th.
TEST_F(PlayFades, PhaseTitleBannerFadesInDriftsAndFadesOut) {
    SpellCutIn banner;
    banner.start("紅符「テスト」");
    const std::vector<Knot> in = {{1, 8}, {32, 256}};
    const std::vector<Knot> out = {{182, 247}, {212, 7}};
    const std::vector<Knot> x = {{1, 275}, {32, 120}, {212, 30}};
    for (int n = 1; n <= 212; n++) {
        ASSERT_TRUE(banner.update()) << n;
        auto r = drawn(banner);
        ASSERT_EQ(r.size(), 1u) << n;
        EXPECT_STREQ(r[0].op, "DrawTextWithFont");
        EXPECT_EQ(r[0].text, "紅符「テスト」");
        EXPECT_EQ(r[0].color, PackColor(255, 169, 169));
        EXPECT_EQ(r[0].x, static_cast<float>(static_cast<int>(along(x, n)))) << "after update " << n;
        EXPECT_EQ(r[0].y, 80.0f);
        if (n <= 32) {
            EXPECT_EQ(r[0].blendMode, BLEND_ALPHA) << n;
            EXPECT_EQ(r[0].blendStrength, held(along(in, n))) << "after update " << n;
        } else if (n <= 181) {
            EXPECT_EQ(r[0].blendMode, BLEND_NONE) << "full, unblended, after update " << n;
        } else {
            EXPECT_EQ(r[0].blendMode, BLEND_ALPHA) << n;
            EXPECT_EQ(r[0].blendStrength, static_cast<int>(along(out, n))) << "after update " << n;
        }
    }
    EXPECT_FALSE(banner.update());
    EXPECT_TRUE(drawn(banner).empty());
}

// The chapter title: 4 a frame in over 63 frames, full, 2 a frame out from the 181st frame shown.
TEST_F(PlayFades, ChapterTitleEveryFrameItIsShown) {
    Title title(3);
    GameCounter::getInstance().set(250);
    const std::vector<Knot> strength = {{1, 4}, {63, 252}, {64, 255}, {180, 255}, {181, 253}, {300, 15}};
    for (int n = 1; n <= 300; n++) {
        title.update();
        auto r = drawn(title);
        ASSERT_EQ(r.size(), 2u) << n;
        for (const auto& t : r) {
            EXPECT_STREQ(t.op, "DrawTextWithFont");
            EXPECT_EQ(t.color, PackColor(255, 255, 255));
            EXPECT_EQ(t.blendMode, BLEND_ALPHA);
            EXPECT_EQ(t.blendStrength, static_cast<int>(along(strength, n))) << "shown frame " << n;
        }
        EXPECT_EQ(r[0].text, "ステージ4");
        EXPECT_EQ(r[0].x, 120.0f);
        EXPECT_EQ(r[0].y, 140.0f);
        EXPECT_EQ(r[1].x, 80.0f);
        EXPECT_EQ(r[1].y, 220.0f);
        GameCounter::getInstance().set(250 + n);
    }
    title.update();
    EXPECT_TRUE(drawn(title).empty());
}

// The end of a chapter: a black screen-wide rectangle 2 stronger each frame; the 128th frame ends it.
TEST_F(PlayFades, ChapterEndFadeEveryFrame) {
    GameEnding ending;
    ending.started = true;
    for (int n = 1; n <= 127; n++) {
        ASSERT_TRUE(ending.update()) << n;
        auto r = drawn(ending);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_STREQ(r[0].op, "DrawRectShape");
        EXPECT_EQ(r[0].x, 0.0f);
        EXPECT_EQ(r[0].y, 0.0f);
        EXPECT_EQ(r[0].x2, 1280.0f);
        EXPECT_EQ(r[0].y2, 960.0f);
        EXPECT_EQ(r[0].fill, 1);
        EXPECT_EQ(r[0].color, PackColor(0, 0, 0));
        EXPECT_EQ(r[0].blendMode, BLEND_ALPHA);
        EXPECT_EQ(r[0].blendStrength, 2 * n) << n;
    }
    EXPECT_FALSE(ending.update());
}

// The chapter-clear banners: 255/35 a frame in over 35 frames while slowing from 10 to 0.1 pixels a
// frame, 120 frames of drift, 255/35 a frame out while speeding up, gone on the 191st frame.
TEST_F(PlayFades, ChapterClearBannersEveryFrame) {
    class Fixed : public ChapterClear {
      public:
        Fixed() : ChapterClear(nullptr) {}
        const int* appearFrames() const override { return frames; }
        const int frames[3] = {2150, 3700, 6120};
    } clear;
    GameCounter::getInstance().set(2000);
    // Exact alpha after n updates of a banner (the kit receives it truncated).
    auto alpha = [](int n) {
        if (n <= 35) return n * 255.0 / 35;
        if (n <= 156) return 255.0;
        return 255 - (n - 156) * 255.0 / 35;
    };
    struct Spot {
        int n;
        float left, right;
    };
    // 648 - (350 - 9.9 / 35 x 595) = 466.3; then 0.1 a frame up to the 157th update; then
    // 0.1 + m x 9.9 / 35 for m = 1..33.
    const Spot spots[] = {
        {1, 638, 258}, {35, 466.3f, 429.7f}, {157, 454.1f, 441.9f}, {190, 292.117f, 603.883f}};
    for (int n = 1; n <= 190; n++) {
        clear.update();
        GameCounter::getInstance().set(GameCounter::getInstance().get() + 1);
        auto all = drawn(clear);
        // The auto-saving picture while the counter is below 190, then the two banners.
        ASSERT_EQ(all.size(), n < 190 ? 3u : 2u) << n;
        const std::vector<kit::DrawRecord> r(all.end() - 2, all.end());
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(r[i].handle, clear.banner);
            EXPECT_EQ(r[i].blendMode, BLEND_ALPHA);
            const double exact = alpha(n);
            const bool whole = exact == std::floor(exact);
            const int s = r[i].blendStrength;
            EXPECT_TRUE(s == static_cast<int>(exact) || (whole && s == static_cast<int>(exact) - 1))
                << "banner " << i << " after update " << n << ": " << s << " for " << exact;
        }
        EXPECT_EQ(r[0].y, 200.0f);
        EXPECT_EQ(r[1].y, 245.0f);
        for (const Spot& spot : spots) {
            if (spot.n != n) continue;
            EXPECT_NEAR(r[0].x, spot.left, 0.01) << n;
            EXPECT_NEAR(r[1].x, spot.right, 0.01) << n;
        }
    }
    clear.update();
    EXPECT_TRUE(drawn(clear).empty());
}

// The auto-saving picture outside its flicker: counter x 128 / 35 in, (155 - counter) x 128 / 35 + 128
// out, integer divisions.
TEST_F(PlayFades, AutoSavingPictureFadesByTheCounter) {
    class Fixed : public ChapterClear {
      public:
        Fixed() : ChapterClear(nullptr) {}
        const int* appearFrames() const override { return frames; }
        const int frames[3] = {2150, 3700, 6120};
    } clear;
    const int fadeIn[35] = {0,  3,  7,  10, 14, 18, 21, 25, 29, 32, 36,  40,  43,  47,  51,  54,  58, 62,
                            65, 69, 73, 76, 80, 84, 87, 91, 95, 98, 102, 106, 109, 113, 117, 120, 124};
    // (155 - counter) x 128 is negative here: the division truncates toward zero.
    const int fadeOut[35] = {128, 125, 121, 118, 114, 110, 107, 103, 99, 96, 92, 88, 85, 81, 77, 74, 70, 66,
                             63,  59,  55,  52,  48,  44,  41,  37,  33, 30, 26, 22, 19, 15, 11, 8,  4};
    GameCounter::getInstance().set(2000);
    clear.update();  // the banners start: counter 1
    GameCounter::getInstance().set(2001);
    for (int counter = 1; counter < 190; counter++) {
        ASSERT_EQ(clear.counter, counter);
        auto r = drawn(clear);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].handle, clear.savingPicture);
        EXPECT_EQ(r[0].blendMode, BLEND_ALPHA);
        if (counter < 35) {
            EXPECT_EQ(r[0].blendStrength, fadeIn[counter]) << counter;
        } else if (counter < 155) {
            // The flicker value last drawn (up to 256, which the kit holds at 255); it is first drawn
            // on the update that leaves the counter at 36.
            EXPECT_EQ(r[0].blendStrength, held(clear.flickerAlpha)) << counter;
            if (counter > 35) {
                EXPECT_GE(clear.flickerAlpha, 128) << counter;
                EXPECT_LE(clear.flickerAlpha, 256) << counter;
            }
        } else {
            EXPECT_EQ(r[0].blendStrength, fadeOut[counter - 155]) << counter;
        }
        clear.update();
        GameCounter::getInstance().set(GameCounter::getInstance().get() + 1);
    }
}

// The "BONUS" display after a captured spell card, on every one of its 111 frames.
TEST_F(PlayFades, CapturedSpellCardDisplayEveryFrame) {
    const Image& image = Image::getInstance();
    for (int picture = 0; picture <= 5; picture++) {
        GetSpellcardEffect e(1234567, picture);
        e.update();
        EXPECT_EQ(drawn(e)[0].handle, image.spellcard[picture]) << "spellcard" << picture + 1;
    }
    GetSpellcardEffect effect(1000000, 2);
    const int card = image.spellcard[2];
    // Card and text: 12.8 a frame in (truncated) while growing from 0.5 by 0.025 a frame, unblended
    // from frame 20 to 80 while growing by 0.002 a frame, 8 a frame out from 248 at frame 81.
    const std::vector<Knot> cardIn = {{0, 0}, {20, 256}};
    const std::vector<Knot> cardOut = {{81, 248}, {111, 8}};
    const std::vector<Knot> cardScale = {{0, 0.5}, {19, 0.975}, {20, 1.0}, {111, 1.182}};
    const std::vector<Knot> letterScale = {{21, 1.001}, {111, 1.091}};
    const std::vector<Knot> echo = {{20, 255}, {60, 0}};  // additive, 6.375 a frame, truncated
    for (int c = 1; c <= 111; c++) {
        ASSERT_EQ(effect.update(), c != 112) << c;
        auto r = drawn(effect);
        const size_t expected = c <= 20 ? 2 : c < 60 ? 8 : 3;
        ASSERT_EQ(r.size(), expected) << "frame " << c;
        EXPECT_EQ(r[0].handle, card);
        EXPECT_EQ(r[0].x, 448.0f);
        EXPECT_EQ(r[0].y, 480.0f);
        EXPECT_NEAR(r[0].scale, along(cardScale, c), 1e-5) << c;
        int mode = BLEND_NONE, strength = 0;
        if (c < 20) {
            mode = BLEND_ALPHA;
            strength = static_cast<int>(along(cardIn, c));
        } else if (c > 80) {
            mode = BLEND_ALPHA;
            strength = static_cast<int>(along(cardOut, c));
        }
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(r[i].blendMode, mode) << "frame " << c;
            if (mode != BLEND_NONE) {
                EXPECT_EQ(r[i].blendStrength, strength) << "frame " << c;
            }
        }
        EXPECT_EQ(r[1].text, "BONUS 1000000");
        EXPECT_EQ(r[1].y, 680.0f);
        EXPECT_EQ(r[1].color, PackColor(255, 255, 255));
        const int w = MeasureTextWidth(r[1].text.c_str(), static_cast<int>(r[1].text.size()), effect.font, 0);
        EXPECT_EQ(r[1].x, static_cast<float>(448 - w / 2));
        if (c <= 20) continue;
        EXPECT_EQ(r[2].handle, image.spellcardText);
        EXPECT_NEAR(r[2].scale, along(letterScale, c), 1e-5) << c;
        EXPECT_EQ(r[2].blendMode, c > 80 ? BLEND_ALPHA : BLEND_NONE) << c;
        if (c > 80) {
            EXPECT_EQ(r[2].blendStrength, static_cast<int>(along(cardOut, c))) << c;
        }
        if (c >= 60) continue;
        for (int i = 0; i < 5; i++) {
            const kit::DrawRecord& e = r[3 + i];
            EXPECT_EQ(e.handle, image.spellcardText);
            EXPECT_EQ(e.blendMode, BLEND_ADD);
            EXPECT_EQ(e.blendStrength, static_cast<int>(along(echo, c))) << "frame " << c;
            EXPECT_NEAR(e.scale, (c - 20) * 0.005 * i + 1, 1e-5) << "frame " << c << " echo " << i;
        }
    }
    EXPECT_FALSE(effect.update());
}

// One particle of the boss-death burst: 2 weaker a frame from 255, additive, its scale its alpha / 255.
TEST_F(PlayFades, BossDeathParticleFadesAndShrinks) {
    BossDeathParticle p(448, 160);
    for (int n = 1; n <= 127; n++) {
        ASSERT_TRUE(p.update()) << n;
        auto r = drawn(p);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].handle, Image::getInstance().bossParticle);
        EXPECT_EQ(r[0].blendMode, BLEND_ADD);
        EXPECT_EQ(r[0].blendStrength, 255 - 2 * n) << n;
        EXPECT_NEAR(r[0].scale, (255 - 2 * n) / 255.0, 1e-6) << n;
    }
    EXPECT_FALSE(p.update());
}

// The pause and after-death menus darken the whole screen with black at 128 under their entries;
// nothing while closed.
TEST_F(PlayFades, MenuOverlayDarkensTheScreen) {
    Pause pause(false, false, nullptr, nullptr);
    EXPECT_TRUE(drawn(pause).empty());
    pause.openAfterDeath();
    auto r = drawn(pause);
    ASSERT_EQ(r.size(), 4u);  // the overlay, then the three entries
    EXPECT_STREQ(r[0].op, "DrawRectShape");
    EXPECT_EQ(r[0].x, 0.0f);
    EXPECT_EQ(r[0].y, 0.0f);
    EXPECT_EQ(r[0].x2, 1280.0f);
    EXPECT_EQ(r[0].y2, 960.0f);
    EXPECT_EQ(r[0].fill, 1);
    EXPECT_EQ(r[0].color, PackColor(0, 0, 0));
    EXPECT_EQ(r[0].blendMode, BLEND_ALPHA);
    EXPECT_EQ(r[0].blendStrength, 128);
}

}  // namespace
