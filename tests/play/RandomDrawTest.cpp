// The order and number of draws from the play generator is replay behaviour: pin them.
#include "PlayerFixture.h"
#include "kit/random.h"
#include "play/Bomb.h"
#include "play/BulletDisappearEffect.h"
#include "play/GrazeEffect.h"
#include "play/PlayerShotLaser.h"

namespace {
// How many draws `work` took from the play generator.
template <class F>
int drawsTakenBy(F work) {
    SeedRandom(4321, 0);
    work();
    int next = RandomUpTo(1000000);
    SeedRandom(4321, 0);
    for (int n = 0; n < 5000; n++)
        if (RandomUpTo(1000000) == next) return n;
    return -1;
}
}  // namespace

TEST_F(PlayerFixture, PlayGeneratorDrawsPerEffect) {
    EXPECT_EQ(drawsTakenBy([] { BulletDisappearEffect a(1, 1), b(2, 2); }), 4);
    EXPECT_EQ(drawsTakenBy([] { GrazeEffect g(1, 1); }), 1);
    EXPECT_EQ(drawsTakenBy([&] { class Bomb bomb(&player); }), 800);
    class Bomb bomb(&player);
    EXPECT_EQ(drawsTakenBy([&] { bomb.update(); }), 0);  // the roots flicker on the visual generator
}

TEST_F(PlayerFixture, DressLaserDrawsEveryFrameEvenWithoutShot) {
    int draws = drawsTakenBy([&] { player.laser->update(); });
    EXPECT_EQ(draws, 3 * (int)player.laser->pieces.size());  // step, alpha, tile per piece
    EXPECT_GT(draws, 0);
}

TEST_F(PlayerFixture, SameSeedSameLaser) {
    SeedRandom(99, 0);
    player.laser->update();
    auto first = player.laser->pieces;
    SeedRandom(99, 0);
    player.laser->update();
    ASSERT_EQ(first.size(), player.laser->pieces.size());
    for (size_t i = 0; i < first.size(); i++) {
        EXPECT_EQ(first[i].y, player.laser->pieces[i].y);
        EXPECT_EQ(first[i].tile, player.laser->pieces[i].tile);
        EXPECT_EQ(first[i].alpha, player.laser->pieces[i].alpha);
    }
}
