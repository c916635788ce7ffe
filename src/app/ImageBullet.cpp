/*
 * Cuts each bullet sheet into eight colour cells and answers lookups by type and colour. Two
 * tables indexed by type drive the loading, and their entries have to stay in step with each other
 * and with BulletType.
 */
#include "app/ImageBullet.h"

#include "kit/image.h"
#include "kit/system.h"

namespace {
// The number that starts each file name equals the entry's index, which helps to check the order.
const char* const sheetFiles[BulletType::Count] = {
    "dat/image/bullet/00.small.png",  "dat/image/bullet/01.barrier.png", "dat/image/bullet/02.sparkSmall.png",
    "dat/image/bullet/03.kome.png",   "dat/image/bullet/04.umaibo.png",  "dat/image/bullet/05.sparkBig.png",
    "dat/image/bullet/06.kodama.png", "dat/image/bullet/07.yosei.png",   "dat/image/bullet/08.ring.png",
    "dat/image/bullet/09.ame.png",    "dat/image/bullet/10.tama.png",    "dat/image/bullet/11.odama.png",
    "dat/image/bullet/12.laser.png",  "dat/image/bullet/13.ofuda.png",   "dat/image/bullet/14.star.png",
    "dat/image/bullet/15.rain.png",   "dat/image/bullet/16.rainbow.png",
};
// Size of one colour cell, not of the sheet: type 12 has cells of 12 by 240, so its eight cells
// span 96 by 240.
constexpr wh_t cellSizes[BulletType::Count] = {
    {16, 16}, {28, 30}, {38, 38},   {18, 31},  {64, 64}, {76, 76}, {32, 32}, {54, 54}, {36, 36},
    {30, 57}, {62, 62}, {108, 108}, {12, 240}, {28, 32}, {34, 34}, {20, 34}, {20, 20},
};
}  // namespace

ImageBullet::ImageBullet() { loadAll(); }

void ImageBullet::reloadForTest() { loadAll(); }

void ImageBullet::loadAll() {
    // Must come before the cutting loop, which reads the cell size from sizes.
    for (int t = 0; t < BulletType::Count; t++) sizes[t] = cellSizes[t];
    for (int t = 0; t < BulletType::Count; t++) {
        LoadImageTiles(sheetFiles[t], 8, 8, 1, sizes[t].w, sizes[t].h, handles[t].data(), 0);
    }
}

int ImageBullet::getHandle(int type, int color) const {
    // A bad type or colour gives 0 silently, while getSize prints a debug line.
    if (type < 0 || type >= BulletType::Count || color < 0 || color >= 8) return 0;
    return handles[type][color];
}

wh_t ImageBullet::getSize(int type) const {
    if (type < 0 || type >= BulletType::Count) {
        PrintDebugText("wh_tのgetSizeの指定が間違っています");
        return {0, 0};
    }
    return sizes[type];
}
