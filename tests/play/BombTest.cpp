#include <cmath>

#include "PlayerFixture.h"
#include "play/Bomb.h"
#include "play/Boss.h"

TEST_F(PlayerFixture, BombLasts308UpdatesAndOpensItsStrip) {
    class Bomb bomb(&player);  // "class": the pad has a button of this name
    EXPECT_TRUE(SE::getInstance().request[SeId::Bom]);
    int updates = 0;
    std::vector<float> widths;
    float lastAlpha = 0;
    while (bomb.update()) {
        updates++;
        widths.push_back(bomb.getHalfWidth());
        lastAlpha = bomb.alpha;
    }
    EXPECT_EQ(updates, 308);
    EXPECT_EQ(widths[0], 0);
    EXPECT_NEAR(widths[40], 150, 1e-3);
    EXPECT_FLOAT_EQ(widths[120], 300);
    EXPECT_FLOAT_EQ(widths[300], 300);
    EXPECT_FLOAT_EQ(lastAlpha, -1);  // 255, down 2 per update from frame 180
}

TEST_F(PlayerFixture, CancelledBombFadesFor63Updates) {
    class Bomb bomb(&player);  // "class": the pad has a button of this name
    for (int i = 0; i < 10; i++) ASSERT_TRUE(bomb.update());
    bomb.cancel();
    EXPECT_EQ(255 - 4 * bomb.cancelCount, 251);
    int updates = 0;
    while (bomb.update()) updates++;
    EXPECT_EQ(updates + 1, 63);
    EXPECT_GT(bomb.getHalfWidth(), 0);  // the strip kept growing meanwhile
}

TEST_F(PlayerFixture, BombWavePiecesStreamUpAndWrap) {
    class Bomb bomb(&player);  // "class": the pad has a button of this name
    EXPECT_EQ(bomb.wave.columns[0][99].y, -990);
    bomb.update();
    EXPECT_EQ(bomb.wave.columns[0][0].y, -15);
    EXPECT_EQ(bomb.wave.columns[3][99].y, -1005 + 1000);
    for (auto& column : bomb.wave.columns)
        for (auto& p : column) {
            EXPECT_LE(p.y, 0);
            EXPECT_GE(p.y, -1000);
        }
}

// The boss cancels the bomb when a phase ends and the next phase starts capturable while the bomb fades:
// the player disables the spell card on every frame the bomb exists, the fade included, so that phase is
// not captured either; once the bomb is gone the card stays capturable.
TEST_F(PlayerFixture, APhaseStartingWhileTheBombFadesCannotBeCaptured) {
    GameData::getInstance().bombs = 3;
    Boss boss;
    player.boss = &boss;
    player.step({PadButton::Bomb});
    for (int i = 0; i < 30; i++) {
        boss.capturable = true;
        player.step();
        EXPECT_FALSE(boss.capturable) << "frame " << i;
    }
    player.cancelBomb();  // the phase ended
    int fading = 0;
    while (player.isBombing()) {
        boss.capturable = true;  // the next phase started
        player.step();
        EXPECT_FALSE(boss.capturable) << "fade frame " << fading;
        fading++;
    }
    EXPECT_EQ(fading, 63);
    boss.capturable = true;
    player.step();
    EXPECT_TRUE(boss.capturable);
}
