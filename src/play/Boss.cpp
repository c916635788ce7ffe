#include "Boss.h"

#include "ChapterData.h"
#include "GameData.h"
#include "IBackgroundChanger.h"
#include "ItemRegistable.h"

namespace {
// Game-counter values at which each of a chapter's three encounters starts.
const int bossAppearFrames[7][3] = {{2150, 3700, 6120},   {1850, 4580, 5850}, {2200, 4150, 6150},
                                    {2300, 4750, 7420},   {2300, 5000, 8300}, {3080, 6700, 9200},
                                    {10000, 10000, 10000}};
}  // namespace

Boss::Boss(Player*, ItemRegistable* items, BulletEffectRegistable*, IBackgroundChanger* backgroundChanger,
           IResetChapterListener*, IShakeListener*, int, bool)
    : x(448),
      y(-100),
      stage(GameData::getInstance().stage),
      items(items),
      backgroundChanger(backgroundChanger) {}

Boss::~Boss() { delete checkpoint; }

void Boss::notifyBackground(bool theLast) {
    if (backgroundChanger != nullptr) backgroundChanger->changeBackground(false, theLast);
}

void Boss::dropEncounterReward(float rx, float ry) {
    if (items == nullptr) return;
    if (stage == 5 || stage == 6) {
        items->registerItem(rx, ry, 8);
        items->registerItem(rx, ry, 9);
    } else {
        items->registerItem(rx, ry, stage == 4 ? 9 : 10);
    }
}

int Boss::getBossAppearFrame() const { return stage >= 0 && stage < 7 ? bossAppearFrames[stage][2] : 0; }

const int* Boss::getAppearFrames() const {
    return stage >= 0 && stage < 7 ? bossAppearFrames[stage] : nullptr;
}
