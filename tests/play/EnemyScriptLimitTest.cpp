// An enemy script whose records sit at the ends of the int range, played through a game scene: warning
// signs, enemies of every picture and their barrages, the player's shots, the dress laser and the
// clear-the-field key. Every position an int cannot hold is drawn at the nearest end of the int range. The
// sanitizer build (float-cast-overflow on) runs it too and stops on any conversion left unguarded.
#include <algorithm>
#include <string>

#include "GameSceneFixture.h"
#include "NullKitFixture.h"
#include "app/Image.h"
#include "app/ImageBullet.h"
#include "app/Keyboard.h"
#include "app/StoreItem.h"
#include "kit/draw.h"
#include "kit/file.h"
#include "kit/system.h"
#include "play/Calculator.h"
#include "play/Enemy.h"

namespace {
constexpr int KEY_S = 31;                     // the debug key that clears the field
constexpr float INT_TOP = 2147483647.0f;      // INT32_MAX as a float: 2^31
constexpr float INT_BOTTOM = -2147483648.0f;  // INT32_MIN, exactly

class EnemyScriptAtTheIntLimit : public GameSceneFixture {
  public:
    // The shared pictures must be real handles: the null kit records only the draws of loaded pictures.
    static void SetUpTestSuite() { NullKitSuite::SetUpTestSuite(); }
    static void TearDownTestSuite() { NullKitSuite::TearDownTestSuite(); }

  protected:
    void TearDown() override {
        kit::SetDrawRecording(false);
        kit::ClearDrawRecords();
        GameSceneFixture::TearDown();
    }
};

bool isOneOf(int handle, const int* handles, int count) {
    return std::find(handles, handles + count, handle) != handles + count;
}
}  // namespace

TEST_F(EnemyScriptAtTheIntLimit, Plays600FramesWithEveryPositionHeldInsideTheIntRange) {
    // The script is dat/script/easy_4.csv of this root; chapter index 4 has no stage file to read.
    kit::SetDataRoot(TALVESK_FIXTURES "/enemyscript/intlimit");
    SavedData& saved = SavedData::getInstance();
    saved.itemOwned[StoreItem::LaserDress] = saved.itemEquipped[StoreItem::LaserDress] = 1;
    DebugMode::getInstance().enabled = true;
    start(4, 0);
    const Image& image = Image::getInstance();
    kit::SetDrawRecording(true);

    char keys[256] = {};
    bool beyondTheBottom = false;  // an enemy above the field further than an int reaches
    int signsAtTheTop = 0, enemiesAtTheTopCorner = 0, burstsAtTheBottom = 0;
    size_t enemiesBeforeTheKey = 0;
    for (int frame = 0; frame < 600; frame++) {
        keys[KEY_S] = frame == 450 ? 1 : 0;
        Keyboard::getInstance().update(keys);
        kit::ClearDrawRecords();
        if (frame == 300) {
            step({PadButton::Shot, PadButton::Dress});  // the dress laser on, fired while Shot is held
        } else {
            step({PadButton::Shot});
        }
        const auto& enemies = *Calculator::getInstance().enemies;
        if (frame == 449) enemiesBeforeTheKey = enemies.size();
        if (frame == 450) {
            EXPECT_TRUE(enemies.empty()) << "the clear-the-field key leaves enemies";
        }
        for (const auto& e : enemies) {
            if (e->y < INT_BOTTOM) beyondTheBottom = true;
        }
        for (const kit::DrawRecord& r : kit::DrawRecords()) {
            if (std::string(r.op) != "DrawImageRotated") continue;
            // A float beyond the top of the int range is drawn at INT32_MAX (2^31 once a float again).
            if (r.handle == image.enemyAppear && r.x == INT_TOP) signsAtTheTop++;
            if (isOneOf(r.handle, image.enemy00, 9) && r.x == INT_TOP && r.y == INT_TOP)
                enemiesAtTheTopCorner++;
            if (isOneOf(r.handle, image.enemyDisappear, 5) && r.y == INT_BOTTOM) burstsAtTheBottom++;
        }
    }
    EXPECT_TRUE(beyondTheBottom) << "the script's spreads no longer reach below the int range";
    // Only the enemy in the field can take a shot (its hp, 2^31 as a float, is too large to lose any).
    EXPECT_GT(GameData::getInstance().categoryScore[ScoreCategory::EnemyHit], 0)
        << "the shots never struck the enemy with the largest hp";
    EXPECT_GT(signsAtTheTop, 0);
    EXPECT_GT(enemiesAtTheTopCorner, 0);
    EXPECT_GT(burstsAtTheBottom, 0) << "no death burst above the field (dress laser or clear-the-field key)";
    EXPECT_GT(enemiesBeforeTheKey, 0u);
}
