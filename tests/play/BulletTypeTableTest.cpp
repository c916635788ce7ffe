// The seventeen bullet types against their table: sheet cell size, hit radius, clip margin (half the
// larger side of the cell) and how each is drawn.
#include <gtest/gtest.h>

#include "NullKitFixture.h"
#include "app/BulletType.h"
#include "app/ImageBullet.h"
#include "kit/image.h"
#include "play/Bullet.h"

namespace {

struct TypeRow {
    int w, h;
    float hitRadius, clipMargin;
};
const TypeRow TYPE_TABLE[BulletType::Count] = {
    {16, 16, 3, 8},   {28, 30, 4, 15},    {38, 38, 4, 19},   {18, 31, 4, 15.5f}, {64, 64, 5, 32},
    {76, 76, 5, 38},  {32, 32, 8, 16},    {54, 54, 6, 27},   {36, 36, 15, 18},   {30, 57, 11, 28.5f},
    {62, 62, 13, 31}, {108, 108, 24, 54}, {12, 240, 3, 120}, {28, 32, 9, 16},    {34, 34, 5, 17},
    {20, 34, 5, 17},  {20, 20, 8, 10},
};

class BulletTypeTable : public NullKitSuite {
  protected:
    static bool keptAfterOneUpdate(int type, float x, float y) {
        BulletPrm p;
        p.type = type;
        p.x = x;
        p.y = y;
        p.count = 100;  // old enough for the clip rule
        Bullet b(p);
        return b.update();
    }
};

TEST_F(BulletTypeTable, EveryTypeHasItsCellRadiusAndMargin) {
    for (int type = 0; type < BulletType::Count; type++) {
        const TypeRow& row = TYPE_TABLE[type];
        SCOPED_TRACE(::testing::Message() << "type " << type);
        wh_t size = ImageBullet::getInstance().getSize(type);
        EXPECT_EQ(size.w, row.w);
        EXPECT_EQ(size.h, row.h);
        BulletPrm p;
        p.type = type;
        p.hitRadius = 50;
        EXPECT_EQ(Bullet(p).prm.hitRadius, row.hitRadius);
        // Every colour cell of the sheet is a tile of the cell's size.
        for (int color = 0; color < 8; color++) {
            int w = 0, h = 0;
            ASSERT_EQ(QueryImageSize(ImageBullet::getInstance().getHandle(type, color), &w, &h), 0) << color;
            EXPECT_EQ(w, row.w);
            EXPECT_EQ(h, row.h);
        }
        // The clip box reaches the margin past each edge, on both axes: open at the low side, closed at
        // the high side.
        const float m = row.clipMargin, step = 0.25f;
        EXPECT_TRUE(keptAfterOneUpdate(type, 896 + m, 480));
        EXPECT_FALSE(keptAfterOneUpdate(type, 896 + m + step, 480));
        EXPECT_FALSE(keptAfterOneUpdate(type, -m, 480));
        EXPECT_TRUE(keptAfterOneUpdate(type, -m + step, 480));
        EXPECT_TRUE(keptAfterOneUpdate(type, 448, 960 + m));
        EXPECT_FALSE(keptAfterOneUpdate(type, 448, 960 + m + step));
        EXPECT_FALSE(keptAfterOneUpdate(type, 448, -m));
        EXPECT_TRUE(keptAfterOneUpdate(type, 448, -m + step));
    }
}

// Opaque bullets leave the blend rule alone, except the laser type, always additive at its alpha; any
// other alpha blends at that strength. Each draws its own sheet's cell of its colour.
TEST_F(BulletTypeTable, EveryTypeIsDrawnWithItsBlendAndRotation) {
    for (int type = 0; type < BulletType::Count; type++) {
        SCOPED_TRACE(::testing::Message() << "type " << type);
        for (float alpha : {255.0f, 128.0f}) {
            kit::ClearDrawRecords();
            SetBlendRule(0, 0);
            BulletPrm p;
            p.type = type;
            p.color = type % 8;
            p.x = 100;
            p.y = 200;
            p.alpha = alpha;
            p.angle = 0.5f;
            p.count = 30;
            Bullet(p).draw();
            auto draws = recordsOf("DrawImageRotatedFloat");
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].handle, ImageBullet::getInstance().getHandle(type, type % 8));
            int mode = type == BulletType::Laser ? 2 : alpha != 255.0f ? 1 : 0;
            EXPECT_EQ(draws[0].blendMode, mode) << alpha;
            if (mode != 0) {
                EXPECT_EQ(draws[0].blendStrength, int(alpha)) << alpha;
            }
        }
    }
}

}  // namespace
