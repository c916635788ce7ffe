// The boss's parts of the play screen by value: life ring and bar, statistics, phase title, bonus,
// timer, phase stars, position mark, the bobbing picture and the aura, as handed to the kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/BossDrawFixture.h"

namespace {

class BossStatusDraw : public BossDrawFixture {
  protected:
    std::vector<kit::DrawRecord> status() {
        kit::ClearDrawRecords();
        boss->drawStatus();
        return kit::DrawRecords();
    }
    static std::vector<kit::DrawRecord> of(const std::vector<kit::DrawRecord>& all, const char* op) {
        std::vector<kit::DrawRecord> out;
        for (const auto& r : all)
            if (std::string(r.op) == op) out.push_back(r);
        return out;
    }
    static const kit::DrawRecord* at(const std::vector<kit::DrawRecord>& all, const char* op, float x,
                                     float y) {
        for (const auto& r : all)
            if (std::string(r.op) == op && r.x == x && r.y == y) return &r;
        return nullptr;
    }
};

// The life ring's share and the bar's right end follow the life left: 768 pixels for the whole life,
// the end at 63 + (int)(hp x 768 / maxHp).
TEST_F(BossStatusDraw, LifeRingAndBarByTheLifeLeft) {
    fightFrom(2150);  // phase 0, life 25000, no spell card
    ASSERT_EQ(boss->maxHp, 25000);
    const Image& img = Image::getInstance();
    struct Row {
        float hp;
        double percent;
        int barEnd;
    } rows[] = {{25000, 100, 831}, {12500, 50, 447}, {24999, 99.996, 830},
                {1000, 4, 93},     {10, 0.04, 63},   {0, 0, 63}};
    for (const Row& row : rows) {
        boss->hp = row.hp;
        auto r = status();
        auto rings = of(r, "DrawRingGauge");
        ASSERT_EQ(rings.size(), 2u) << row.hp;
        EXPECT_EQ(rings[0].handle, img.hpRingBack);
        EXPECT_EQ(rings[0].percent, 100.0);
        EXPECT_EQ(rings[1].handle, img.hpRing);
        EXPECT_NEAR(rings[1].percent, row.percent, 1e-4) << row.hp;
        EXPECT_EQ(rings[1].startPercent, 0.0);
        for (const auto& ring : rings) {
            EXPECT_EQ(ring.x, 448.0f);
            EXPECT_EQ(ring.y, 160.0f);
            EXPECT_EQ(ring.blendMode, BLEND_NONE) << "the player is low on the field";
        }
        auto rects = of(r, "DrawRectShape");
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].x, 63.0f);
        EXPECT_EQ(rects[0].y, 927.0f);
        EXPECT_EQ(rects[0].x2, 833.0f);
        EXPECT_EQ(rects[0].y2, 932.0f);
        EXPECT_EQ(rects[0].fill, 0);
        EXPECT_EQ(rects[0].color, PackColor(0, 0, 255)) << "blue outside a spell card";
        EXPECT_EQ(rects[1].x, 64.0f);
        EXPECT_EQ(rects[1].y, 928.0f);
        EXPECT_EQ(rects[1].x2, static_cast<float>(row.barEnd)) << row.hp;
        EXPECT_EQ(rects[1].y2, 931.0f);
        EXPECT_EQ(rects[1].fill, 1);
        EXPECT_EQ(rects[1].color, PackColor(255, 255, 255));
        for (const auto& rect : rects) {
            EXPECT_EQ(rect.blendMode, BLEND_ALPHA);
            EXPECT_EQ(rect.blendStrength, 128);
        }
    }
    // The ring follows the boss.
    boss->x = 300.7f;
    boss->y = 120.2f;
    auto rings = of(status(), "DrawRingGauge");
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[1].x, 300.0f);
    EXPECT_EQ(rings[1].y, 120.0f);
}

// The statistics, the phase title, and the two timer digits (whole seconds, at most 99).
TEST_F(BossStatusDraw, StatisticsTitleAndTimer) {
    fightFrom(2150);
    auto r = status();
    const kit::DrawRecord* stats = at(r, "DrawFormattedTextWithFont", 63, 5);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->text, "[0/1]") << "tried once now, never cleared";
    const kit::DrawRecord* title = at(r, "DrawTextWithFont", 87, 45);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, std::string(spellNameTable[0][0]));
    EXPECT_EQ(title->color, PackColor(255, 255, 255));
    EXPECT_EQ(at(r, "DrawTextWithFont", 496, 20), nullptr) << "no bonus outside a spell card";

    struct Row {
        int frames, tens, ones;
    } rows[] = {{3000, 5, 0}, {2999, 4, 9}, {601, 1, 0},  {600, 1, 0},  {599, 0, 9},
                {61, 0, 1},   {59, 0, 0},   {5940, 9, 9}, {5941, 9, 9}, {7000, 9, 9}};
    for (const Row& row : rows) {
        boss->time.set(row.frames);
        auto t = status();
        const kit::DrawRecord* tens = at(t, "DrawImageAt", 768, 6);
        const kit::DrawRecord* ones = at(t, "DrawImageAt", 800, 6);
        ASSERT_NE(tens, nullptr) << row.frames;
        ASSERT_NE(ones, nullptr) << row.frames;
        EXPECT_EQ(tens->handle, boss->time.digits[row.tens]) << row.frames;
        EXPECT_EQ(ones->handle, boss->time.digits[row.ones]) << row.frames;
    }
}

// The player high on the field dims the texts and the ring to 64 (the bar keeps 128); the stars dim
// only while the player is above y 150.
TEST_F(BossStatusDraw, ThePlayerHighOnTheFieldDimsTheTexts) {
    fightFrom(2150);
    struct Row {
        float y;
        int texts;  // strength of the texts and rings, 0 when unblended
        int stars;
    } rows[] = {{768, 0, 0}, {256, 0, 0}, {255.9f, 64, 0}, {150, 64, 0}, {149.5f, 64, 64}};
    for (const Row& row : rows) {
        player.y = row.y;
        auto r = status();
        auto expectStrength = [&](const kit::DrawRecord* d, int strength, const char* what) {
            ASSERT_NE(d, nullptr) << what;
            EXPECT_EQ(d->blendMode, strength ? BLEND_ALPHA : BLEND_NONE) << what << " at y " << row.y;
            if (strength) {
                EXPECT_EQ(d->blendStrength, strength) << what << " at y " << row.y;
            }
        };
        expectStrength(at(r, "DrawFormattedTextWithFont", 63, 5), row.texts, "statistics");
        expectStrength(at(r, "DrawTextWithFont", 87, 45), row.texts, "phase title");
        for (const auto& ring : of(r, "DrawRingGauge")) expectStrength(&ring, row.texts, "ring");
        for (const auto& rect : of(r, "DrawRectShape")) expectStrength(&rect, 128, "bar");
        expectStrength(at(r, "DrawImageAt", 808, 40), row.stars, "star");
        expectStrength(at(r, "DrawImageAt", 768, 6), 0, "timer");
    }
}

// The third encounter of chapter 0 fights phases 2 to 5; 3 and 5 are spell cards. The stars of the
// current and later phases stand right to left from x 808, 18 apart, the current one leftmost.
TEST_F(BossStatusDraw, SpellCardPartsAndPhaseStars) {
    fightFrom(6120);
    ASSERT_EQ(boss->phase, 2);
    const Image& img = Image::getInstance();
    auto stars = [&](const std::vector<kit::DrawRecord>& r) {
        std::vector<std::pair<float, int>> out;
        for (const auto& d : of(r, "DrawImageAt"))
            if (d.y == 40) out.push_back({d.x, d.handle});
        return out;
    };
    using Stars = std::vector<std::pair<float, int>>;
    EXPECT_EQ(stars(status()),
              (Stars{{808, img.starSpell}, {790, img.star}, {772, img.starSpell}, {754, img.star}}));

    win();
    ASSERT_GT(runUntilBarrage(), 0);
    ASSERT_EQ(boss->phase, 3);
    ASSERT_EQ(boss->maxHp, 35000);
    boss->hp = 17500;
    auto r = status();
    EXPECT_EQ(stars(r), (Stars{{808, img.starSpell}, {790, img.star}, {772, img.starSpell}}));
    auto rings = of(r, "DrawRingGauge");
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].handle, img.hpRingBackSpell);
    EXPECT_NEAR(rings[1].percent, 50, 1e-4);
    auto rects = of(r, "DrawRectShape");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].color, PackColor(255, 0, 0)) << "red in a spell card";
    EXPECT_EQ(rects[1].x2, 447.0f);
    const kit::DrawRecord* label = at(r, "DrawTextWithFont", 496, 20);
    const kit::DrawRecord* value = at(r, "DrawFormattedTextWithFont", 596, 20);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(label->text, "BONUS");
    EXPECT_EQ(value->text, "1000000");
    const kit::DrawRecord* title = at(r, "DrawTextWithFont", 87, 45);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, std::string(spellNameTable[0][3]));
    // A bomb in the phase: the bonus shows 0.
    boss->disableSpellcard();
    const std::vector<kit::DrawRecord> afterBomb = status();
    value = at(afterBomb, "DrawFormattedTextWithFont", 596, 20);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, "0");
}

// The position mark under the field follows the boss's x; the picture bobs 8 pixels on a 120-frame
// sine; a survival phase keeps the mark and drops the picture.
TEST_F(BossStatusDraw, PositionMarkAndBobbingPicture) {
    fightFrom(2150);
    const Image& img = Image::getInstance();
    struct Row {
        float x;
        int frame;
        float markX;
        float bob;  // added to the boss's y
    } rows[] = {{448, 0, 408, 0}, {100.9f, 30, 60, 8}, {20, 90, -20, -8}, {700.5f, 15, 660, 5.65685f}};
    for (const Row& row : rows) {
        boss->x = row.x;
        boss->y = 160;
        boss->frame = row.frame;
        kit::ClearDrawRecords();
        boss->draw();
        auto r = kit::DrawRecords();
        const kit::DrawRecord* mark = at(r, "DrawImageAt", row.markX, 920);
        ASSERT_NE(mark, nullptr) << row.x;
        EXPECT_EQ(mark->handle, img.bossPos);
        auto pictures = of(r, "DrawImageRotatedFloat");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].handle, boss->image);
        EXPECT_EQ(pictures[0].x, row.x);
        EXPECT_NEAR(pictures[0].y, 160 + row.bob, 1e-3) << "frame " << row.frame;
        EXPECT_EQ(pictures[0].scale, 1.0f);
    }
    boss->maxHp = 99999999;
    kit::ClearDrawRecords();
    boss->draw();
    EXPECT_EQ(of(kit::DrawRecords(), "DrawImageAt").size(), 1u);
    EXPECT_TRUE(of(kit::DrawRecords(), "DrawImageRotatedFloat").empty());
}

// The aura: ring A plain and ring B additive at (int)(sin(f x 0.0261799395) x 70 + 150), each at
// 0.6 and 1.0 plus 0.1 sin(f x 0.0349065848).
TEST_F(BossStatusDraw, AuraStrengthAndScaleByFrame) {
    fightFrom(2150);
    const Image& img = Image::getInstance();
    struct Row {
        int frame, strength;
        float grow;  // 0.1 sin(f x 0.0349065848)
    } rows[] = {{0, 150, 0},  {15, 176, 0.05f},     {45, 214, 0.1f},
                {90, 199, 0}, {150, 100, -0.0866f}, {200, 89, 0.0643f}};
    for (const Row& row : rows) {
        boss->frame = row.frame;
        kit::ClearDrawRecords();
        boss->drawAura();
        auto r = of(kit::DrawRecords(), "DrawImageRotatedFloat");
        ASSERT_EQ(r.size(), 4u);
        const float base[4] = {0.6f, 0.6f, 1.0f, 1.0f};
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(r[i].handle, img.bossRing[i % 2]);
            EXPECT_EQ(r[i].x, boss->x);
            EXPECT_EQ(r[i].y, boss->y);
            EXPECT_NEAR(r[i].scale, base[i] + row.grow, 1e-3) << "frame " << row.frame << " picture " << i;
            if (i % 2 == 0) {
                EXPECT_EQ(r[i].blendMode, BLEND_NONE);
            } else {
                EXPECT_EQ(r[i].blendMode, BLEND_ADD);
                EXPECT_EQ(r[i].blendStrength, row.strength) << "frame " << row.frame;
            }
        }
    }
}

}  // namespace
