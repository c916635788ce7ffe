// Items: the drop table with its random scatter, attraction by the slow button, auto-collection above
// the line and during a bomb, and what each pick-up is worth.
#include "EnemyTestSupport.h"
#include "app/Helpers.h"
#include "kit/random.h"
#include "play/ItemDrop.h"
#include "play/ItemKind.h"
#include "play/ItemMgr.h"

namespace {

// The manager gets the address of the base class's player, which is built first and therefore
// exists by then. SetUp runs the base setup before it places the player near the bottom, so its
// position is not overwritten and it starts below the auto-collection line.
struct ItemFixture : EnemyFixture {
    ItemMgr mgr{&player};
    void SetUp() override {
        EnemyFixture::SetUp();
        player.x = 448;
        player.y = 900;
    }
    // Puts an item into the list directly, without the random scatter of addItems. The list owns
    // it, so the reference holds while other items are added but must not be used once an update
    // has removed the item.
    Item& drop(float x, float y, int kind) {
        mgr.items.push_back(std::make_unique<Item>(x, y, kind));
        return *mgr.items.back();
    }
};

}  // namespace

TEST_F(ItemFixture, DropCodesMakeTheirItemsWithTheScatterDrawnYFirst) {
    struct Case {
        int code;
        int first;
        int small;  // kind of the five scattered ones, -1 for none
    };
    // The codes come in threes for power, point and money: a small item, a big one, then a big one
    // with five small ones around it.
    const Case cases[] = {{0, ItemKind::PowerSmall, -1},
                          {1, ItemKind::PowerBig, -1},
                          {2, ItemKind::PowerBig, ItemKind::PowerSmall},
                          {3, ItemKind::PointSmall, -1},
                          {4, ItemKind::PointBig, -1},
                          {5, ItemKind::PointBig, ItemKind::PointSmall},
                          {6, ItemKind::MoneySmall, -1},
                          {7, ItemKind::MoneyBig, -1},
                          {8, ItemKind::MoneyBig, ItemKind::MoneySmall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        mgr.items.clear();
        SeedRandom(c.code + 10, 0);
        // The expected offsets are drawn here in the order the manager has to use: y before x, the
        // first item before the scattered ones. Declarators in one statement are evaluated from
        // left to right, so dy really is the first draw.
        float dy = randPlusMinus(5), dx = randPlusMinus(5);
        float offsets[5][2];
        for (auto& o : offsets) {
            o[1] = randPlusMinus(70);
            o[0] = randPlusMinus(70);
        }
        // Going back to the same seed makes addItems draw the very numbers just taken. The offsets
        // drawn for codes without scattered items do no harm, since the sequence starts over.
        SeedRandom(c.code + 10, 0);
        mgr.addItems(300, 400, c.code);
        ASSERT_EQ(mgr.items.size(), c.small < 0 ? 1u : 6u);
        auto it = mgr.items.begin();
        EXPECT_EQ((*it)->kind, c.first);
        EXPECT_EQ((*it)->x, 300 + dx);
        EXPECT_EQ((*it)->y, 400 + dy);
        // The increment in the condition steps past the first item, so i counts the scattered ones
        // from 0 and matches their row in offsets.
        for (int i = 0; ++it != mgr.items.end(); i++) {
            EXPECT_EQ((*it)->kind, c.small);
            EXPECT_EQ((*it)->x, 300 + offsets[i][0]);
            EXPECT_EQ((*it)->y, 400 + offsets[i][1]);
        }
    }
    // Bombs land exactly, without a draw; unknown codes drop nothing and draw nothing.
    SeedRandom(3, 0);
    // Notes the first number after the seed. If the four calls below draw nothing, the same number
    // is still next at the end.
    int next = RandomUpTo(1000000);
    SeedRandom(3, 0);
    mgr.items.clear();
    mgr.addItems(300, 400, ItemDrop::Bomb);
    mgr.addItems(301, 401, ItemDrop::BombPiece);
    mgr.addItems(300, 400, -1);
    mgr.addItems(300, 400, 11);
    ASSERT_EQ(mgr.items.size(), 2u);
    EXPECT_EQ(mgr.items.front()->kind, ItemKind::Bomb);
    EXPECT_EQ(mgr.items.front()->x, 300);
    EXPECT_EQ(mgr.items.back()->kind, ItemKind::BombPiece);
    EXPECT_EQ(mgr.items.back()->y, 401);
    EXPECT_EQ(RandomUpTo(1000000), next);
}

TEST_F(ItemFixture, RisesThenFallsAndLeavesBelowTheField) {
    // Placed at x 100, far from the player at 448, so the item falls past without being picked up.
    // Its first update lifts it by 5 less 0.08, from 500 to 495.08.
    Item& item = drop(100, 500, ItemKind::PowerSmall);
    mgr.update();
    EXPECT_FLOAT_EQ(item.y, 500 - 5 + 0.08f);
    // The loop destroys the item when it leaves the field, so the reference must not be read after
    // it.
    for (int i = 0; i < 1000 && !mgr.items.empty(); i++) mgr.update();
    EXPECT_TRUE(mgr.items.empty());
}

TEST_F(ItemFixture, SlowButtonDrawsItemsInWithinTheRadius) {
    player.x = 448;
    player.y = 900;
    Item& near = drop(448, 800, ItemKind::PointSmall);  // 100 away: inside 110
    Item& far = drop(448, 760, ItemKind::PointSmall);   // 140 away: outside 110
    player.held[PadButton::Slow] = 1;
    mgr.update();
    EXPECT_TRUE(near.attracted);
    EXPECT_FALSE(far.attracted);
    // Both have the same x, so the whole pull of 10 a frame shows in y.
    float before = near.y;
    mgr.update();
    EXPECT_NEAR(near.y, before + 10, 1e-3f);  // straight at the player, 10 a frame
    // Attraction lasts only while the button is held, unlike auto-collection, which stays on once
    // it has begun.
    player.held[PadButton::Slow] = 0;
    mgr.update();
    EXPECT_FALSE(near.attracted);
    EXPECT_FALSE(near.autoCollected);

    // Ring and RingPlus: 110 x 1.3 x 1.3 = 185.9 reaches the far one.
    PlayerFixture::equip(StoreItem::Ring);
    // Both rings are needed: one alone would reach 110 x 1.3 = 143, and the far item, which began
    // 140 away, has risen further since.
    PlayerFixture::equip(StoreItem::RingPlus);
    player.held[PadButton::Slow] = 1;
    mgr.update();
    EXPECT_TRUE(far.attracted);
}

TEST_F(ItemFixture, AutoCollectionAboveTheLineAndDuringABomb) {
    // Jewel and JewelPlus lower the line to 350.
    PlayerFixture::equip(StoreItem::Jewel);
    PlayerFixture::equip(StoreItem::JewelPlus);
    // One pixel below the line does nothing, and 349, one pixel above it, starts the collection.
    player.y = 351;
    Item& a = drop(100, 100, ItemKind::PowerSmall);
    mgr.update();
    EXPECT_FALSE(a.autoCollected);
    player.y = 349;
    mgr.update();
    EXPECT_TRUE(a.autoCollected);
    player.y = 900;  // stays set below the line
    mgr.update();
    EXPECT_TRUE(a.autoCollected);

    Item& b = drop(800, 100, ItemKind::PowerSmall);
    // A single update during the bomb is enough to mark the item, although the player stands far
    // below the line.
    player.bombing = true;
    mgr.update();
    player.bombing = false;
    mgr.update();
    EXPECT_TRUE(b.autoCollected);  // keeps flying after the bomb
    // Lets both items reach the player. Each small power item adds 1, which makes the 2 checked
    // below. Neither a nor b may be read after this loop.
    for (int i = 0; i < 200 && !mgr.items.empty(); i++) mgr.update();
    EXPECT_TRUE(mgr.items.empty());
    EXPECT_EQ(GameData::getInstance().power, 2);
}

TEST_F(ItemFixture, PickUpValues) {
    auto& data = GameData::getInstance();
    struct Case {
        int kind;
        bool auto_;
        bool replay;
        int power, pointItems, money, bombs;  // changes
        int category, score;
    };
    // A point item caught by hand pays by height: 100000 x (1 - 690/730) is 5479.45, and the
    // fraction is dropped. An auto-collected one pays the full 100000, and a big one ten times
    // that. During a replay money adds to the score but not to the purse.
    const Case cases[] = {
        {ItemKind::PowerSmall, false, false, 1, 0, 0, 0, ScoreCategory::PowerItem, 10},
        {ItemKind::PowerBig, false, false, 10, 0, 0, 0, ScoreCategory::PowerItem, 100},
        {ItemKind::PointSmall, false, false, 0, 1, 0, 0, ScoreCategory::PointItem, 5479},  // 1 - 690/730
        {ItemKind::PointSmall, true, false, 0, 1, 0, 0, ScoreCategory::PointItem, 100000},
        {ItemKind::PointBig, true, false, 0, 10, 0, 0, ScoreCategory::PointItem, 1000000},
        {ItemKind::MoneySmall, false, false, 0, 0, 1, 0, ScoreCategory::PowerItem, 10},
        {ItemKind::MoneyBig, false, false, 0, 0, 10, 0, ScoreCategory::PowerItem, 100},
        {ItemKind::MoneyBig, false, true, 0, 0, 0, 0, ScoreCategory::PowerItem, 100},  // replay: score only
        {ItemKind::Extra, false, false, 0, 0, 0, 0, ScoreCategory::PowerItem, 10},
        {ItemKind::Bomb, false, false, 0, 0, 0, 3, ScoreCategory::PowerItem, 50},
        {ItemKind::BombPiece, false, false, 0, 0, 0, 1, ScoreCategory::PowerItem, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The score checks below compare totals, not differences, so every case has to begin with
        // a score of 0. Position and replay state are set after the reset for the same reason: it
        // must not undo them.
        reset();
        player.x = 448;
        player.y = 920;
        Replayer::getInstance().state = c.replay ? ReplayState::Playing : ReplayState::Idle;
        Item& item = drop(448, 920, c.kind);  // within reach after its update
        // Set by hand so that the pick-up counts as collected automatically, although the player
        // is nowhere near the line.
        item.autoCollected = c.auto_;
        int power = data.power, points = data.pointItems, money = data.money, bombs = data.bombs;
        mgr.update();
        ASSERT_TRUE(mgr.items.empty());
        EXPECT_TRUE(SE::getInstance().request[SeId::GetItem]);
        EXPECT_EQ(data.power - power, c.power);
        EXPECT_EQ(data.pointItems - points, c.pointItems);
        EXPECT_EQ(data.money - money, c.money);
        EXPECT_EQ(data.bombs - bombs, c.bombs);
        EXPECT_EQ(data.categoryScore[c.category], c.score);
        EXPECT_EQ(data.score, c.score);
    }
    Replayer::getInstance().state = ReplayState::Idle;
    // Power stops at 500.
    data.power = 495;
    // A big power item is worth 10, so 495 would become 505 without the limit.
    drop(448, 920, ItemKind::PowerBig);
    mgr.update();
    EXPECT_EQ(data.power, 500);
}
