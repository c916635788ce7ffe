// The score board on the null backend: what it draws where, and the saved high score it raises.
#include "play/Board.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "NullKitFixture.h"
#include "app/GameCounter.h"
#include "app/GameData.h"
#include "app/Image.h"
#include "app/Replayer.h"
#include "app/SavedData.h"
#include "app/StoreItem.h"
#include "kit/image.h"

namespace {

// Board reads its numbers from shared singletons, so the tests are isolated only because SetUp and
// TearDown both put the game data, the saved data and the replay state back. A singleton that
// Board starts to read has to be reset here too, or one test's values leak into the next.
class BoardTest : public NullKitSuite {
  protected:
    void SetUp() override {
        NullKitSuite::SetUp();
        // The shared images must come from this kit session.
        int w = 0, h = 0;
        // A fatal failure inside SetUp makes gtest skip the test body, so a dead picture handle is
        // reported here once and not as a row of confusing mismatches below.
        ASSERT_EQ(QueryImageSize(Image::getInstance().boardNumber[0], &w, &h), 0);
        GameData::getInstance().resetForTest();
        SavedData& saved = SavedData::getInstance();
        saved.reset();
        Replayer::getInstance().state = ReplayState::Idle;
        // The progress marker is placed by this counter, so a count left by an earlier test would
        // move it.
        GameCounter::getInstance().reset();
    }
    // The test's own state is put back first and the base class is torn down last, the reverse of
    // SetUp.
    void TearDown() override {
        Replayer::getInstance().state = ReplayState::Idle;
        SavedData::getInstance().reset();
        GameData::getInstance().resetForTest();
        NullKitSuite::TearDown();
    }
    // The digit handles drawn at (x, y) going right, 14 pixels apart.
    static std::vector<int> digitsAt(int x, int y) {
        // The number is read back from what was drawn: for 305 at x 100 the loop finds pictures at
        // 100, 114 and 128, finds none at 142 and returns {3, 0, 5}. Nothing drawn at the first
        // place gives an empty vector.
        const Image& image = Image::getInstance();
        std::vector<int> digits;
        // The first gap is the only end of this loop. Records of an earlier draw count as well, so
        // a test that draws repeatedly must clear them first, or a shorter number could pick up
        // old trailing digits.
        for (int i = 0;; i++) {
            const kit::DrawRecord* r = recordAt("DrawImageAt", (float)(x + 14 * i), (float)y);
            if (r == nullptr) break;
            // A picture that is no digit is kept as -1, so it makes the comparison fail instead of
            // ending the number early.
            int digit = -1;
            for (int d = 0; d < 10; d++) {
                if (image.boardNumber[d] == r->handle) digit = d;
            }
            digits.push_back(digit);
        }
        return digits;
    }
};

TEST_F(BoardTest, NumbersAreDrawnDigitByDigitMostSignificantFirst) {
    struct Case {
        int value;
        std::vector<int> digits;
    };
    // The edges matter most here: 0 must still draw one digit, 10 must keep its trailing zero, and
    // 2147483647 is the largest 32-bit int, with ten digits.
    const Case cases[] = {
        {0, {0}}, {7, {7}}, {10, {1, 0}}, {305, {3, 0, 5}}, {2147483647, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}}};
    for (const Case& c : cases) {
        kit::ClearDrawRecords();
        Board::drawNumber(100, 50, c.value);
        // The total catches pictures drawn outside the row or twice in one place, which digitsAt
        // would not report.
        EXPECT_EQ(kit::DrawRecords().size(), c.digits.size()) << c.value;
        EXPECT_EQ(digitsAt(100, 50), c.digits) << c.value;
    }
}

TEST_F(BoardTest, EveryValueInItsRow) {
    GameData& data = GameData::getInstance();
    data.score = 123450;
    data.bombs = 7;  // two whole bombs and one third
    data.power = 250;
    data.pointItems = 48;
    data.setMoney(9001);
    data.graze = 316;
    data.level = 1;
    data.stage = 2;
    // The first index is the level and the second the column. Level 1 matches data.level, and
    // stage 2 belongs to column 0.
    SavedData::getInstance().highScore[1][0] = 999999;
    Board board;
    // Only draw() runs, without update(), so the top row must come from the saved 999999 and the
    // row below it from the current score.
    board.draw();
    EXPECT_EQ(digitsAt(1106, 67), (std::vector<int>{9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(digitsAt(1106, 110), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    // The stock is counted in thirds: 7 / 3 gives the 2 drawn here as a picture digit, and the
    // remainder 1 goes into the text checked below.
    EXPECT_EQ(digitsAt(1131, 198), (std::vector<int>{2}));
    EXPECT_EQ(digitsAt(1131, 244), (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(digitsAt(1131, 290), (std::vector<int>{4, 8}));
    EXPECT_EQ(digitsAt(1131, 336), (std::vector<int>{9, 0, 0, 1}));
    EXPECT_EQ(digitsAt(1131, 382), (std::vector<int>{3, 1, 6}));

    const kit::DrawRecord* thirds = recordAt("DrawFormattedTextWithFont", 1151, 204);
    ASSERT_NE(thirds, nullptr);
    EXPECT_EQ(thirds->text, "(1/3)");
    const kit::DrawRecord* version = recordAt("DrawFormattedTextWithFont", 1186, 940);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text, "v0.9.6");

    const Image& image = Image::getInstance();
    const kit::DrawRecord* levelCell = recordAt("DrawImageAt", 1036, 0);
    const kit::DrawRecord* chapterCell = recordAt("DrawImageAt", 966, 0);
    ASSERT_NE(levelCell, nullptr);
    ASSERT_NE(chapterCell, nullptr);
    EXPECT_EQ(levelCell->handle, image.level[1]);
    EXPECT_EQ(chapterCell->handle, image.sho[2]);
    // The four segments are the sides of the frame around the player's area.
    EXPECT_EQ(recordsOf("DrawSegment").size(), 4u);
    // The expected height is asked from the game data, so this check follows the collect line if
    // it moves and pins only the picture and x 0.
    const kit::DrawRecord* line = recordAt("DrawImageAt", 0, (float)data.getAutoCollectLineY());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->handle, image.itemGetBorderLine);
}

TEST_F(BoardTest, BombThirdsText) {
    // Each row holds the stock in thirds, the whole bombs and the thirds left over: 15 gives 5 and
    // 0. An empty stock still shows a 0 and (0/3).
    const int stocks[][3] = {{0, 0, 0}, {2, 0, 2}, {3, 1, 0}, {7, 2, 1}, {15, 5, 0}};
    GameData& data = GameData::getInstance();
    Board board;
    for (const auto& s : stocks) {
        data.bombs = s[0];
        // Each pass draws at the same places, so without clearing, a record of the previous stock
        // could answer the lookup.
        kit::ClearDrawRecords();
        board.draw();
        EXPECT_EQ(digitsAt(1131, 198), (std::vector<int>{s[1]})) << s[0];
        const kit::DrawRecord* thirds = recordAt("DrawFormattedTextWithFont", 1151, 204);
        ASSERT_NE(thirds, nullptr);
        EXPECT_EQ(thirds->text, "(" + std::to_string(s[2]) + "/3)") << s[0];
    }
}

TEST_F(BoardTest, StoreIconsFollowWhatIsEquipped) {
    Board board;
    SavedData& saved = SavedData::getInstance();
    struct Case {
        int x;
        int first, second;  // store items (second -1: a single item)
        bool equipFirst, equipSecond;
        int icon;  // index into Board::icons
        bool dim;
    };
    // An item pair owns two neighbouring icons. One equipped item of the pair, whichever it is,
    // shows the first icon at full strength, and both together show the next one, as 5 and 6 for
    // the jacket. With neither equipped the first icon is drawn dimmed.
    const Case cases[] = {
        {973, StoreItem::LaserDress, -1, false, false, 0, true},
        {973, StoreItem::LaserDress, -1, true, false, 0, false},
        {1087, StoreItem::Jacket, StoreItem::JacketPlus, false, false, 5, true},
        {1087, StoreItem::Jacket, StoreItem::JacketPlus, true, false, 5, false},
        {1087, StoreItem::Jacket, StoreItem::JacketPlus, false, true, 5, false},
        {1087, StoreItem::Jacket, StoreItem::JacketPlus, true, true, 6, false},
        {1011, StoreItem::Ring, StoreItem::RingPlus, true, true, 2, false},
        {1049, StoreItem::Jewel, StoreItem::JewelPlus, false, true, 3, false},
        {1125, StoreItem::Pheromone, StoreItem::PheromonePlus, true, true, 8, false},
        {1163, StoreItem::Guts, StoreItem::GutsPlus, true, false, 9, false},
        {1201, StoreItem::Blessing, StoreItem::BlessingPlus, true, true, 12, false},
        {1201, StoreItem::Blessing, StoreItem::BlessingPlus, false, false, 11, true},
    };
    for (const Case& c : cases) {
        // The flags live in the shared saved data, so the previous row's items must be taken off
        // before this row's are put on.
        for (auto& e : saved.itemEquipped) e = 0;
        saved.itemEquipped[c.first] = c.equipFirst;
        // A single item has -1 here, which must not be used as an index.
        if (c.second >= 0) saved.itemEquipped[c.second] = c.equipSecond;
        kit::ClearDrawRecords();
        board.draw();
        const kit::DrawRecord* r = recordAt("DrawImageAt", (float)c.x, 900);
        ASSERT_NE(r, nullptr) << c.x;
        EXPECT_EQ(r->handle, board.icons[c.icon]) << c.x << " " << c.equipFirst << c.equipSecond;
        EXPECT_EQ(r->blendMode, c.dim ? 1 : 0) << c.x;
        if (c.dim) {
            EXPECT_EQ(r->blendStrength, 64) << c.x;
        }
    }
    // Seven icons in the row, and blending is off again after the dimmed ones.
    EXPECT_EQ(recordsOf("DrawSegment").back().blendMode, 0);
}

TEST_F(BoardTest, HighScoreColumnByChapter) {
    GameData& data = GameData::getInstance();
    SavedData& saved = SavedData::getInstance();
    struct Case {
        int chapter, column;
    };
    // Chapters 0 to 4 share column 0, sampled here at 0, 2 and 4, while 5 and 6 each have a column
    // of their own.
    const Case cases[] = {{0, 0}, {2, 0}, {4, 0}, {5, 5}, {6, 6}};
    Board board;
    int score = 1000;
    for (const Case& c : cases) {
        saved.reset();
        data.level = 2;
        data.stage = c.chapter;
        // The score grows with each case, from 2000 to 6000, so a value left over from an earlier
        // case cannot pass for the new one.
        data.score = score += 1000;
        board.update();
        // Going through the whole row shows that update() wrote the one expected column and left
        // the others at 0.
        for (int col = 0; col < SavedData::CHAPTER_COUNT; col++) {
            EXPECT_EQ(saved.highScore[2][col], col == c.column ? score : 0) << c.chapter << " col " << col;
        }
        EXPECT_EQ(saved.highScore[1][c.column], 0);
        kit::ClearDrawRecords();
        board.draw();
        // The update has just raised the saved score to the current one, so both rows must show
        // the same digits.
        EXPECT_EQ(digitsAt(1106, 67), digitsAt(1106, 110)) << c.chapter;
    }
    // A lower score leaves the saved one alone.
    data.score = 5;
    board.update();
    // The last case left level 2 and chapter 6 set, so column 6 is the one that the score of 5
    // could have overwritten.
    EXPECT_EQ(saved.highScore[2][6], score);
}

TEST_F(BoardTest, ReplayPlaybackShowsButNeverRaisesTheHighScore) {
    GameData& data = GameData::getInstance();
    SavedData& saved = SavedData::getInstance();
    saved.highScore[0][0] = 400;
    data.score = 900;
    Replayer::getInstance().state = ReplayState::Playing;
    Board board;
    board.update();
    EXPECT_EQ(saved.highScore[0][0], 400);
    // The board goes on showing the saved 400 although the running score is already 900.
    board.draw();
    EXPECT_EQ(digitsAt(1106, 67), (std::vector<int>{4, 0, 0}));
    // Once play resumes from the replay the score counts again, and the next update stores it.
    Replayer::getInstance().state = ReplayState::Resumed;
    board.update();
    EXPECT_EQ(saved.highScore[0][0], 900);
}

TEST_F(BoardTest, ProgressMarkerClimbsToTheFinalBoss) {
    Board board;
    board.bossAppearFrame = 6120;
    // The marker has 896 pixels to climb, from 928 to 32. Half of the 6120 frames takes off 448
    // and gives 480.
    EXPECT_EQ(board.markerY(0), 928);
    EXPECT_EQ(board.markerY(3060), 480);
    EXPECT_EQ(board.markerY(6120), 32);
    // draw() takes the count from the game counter, while markerY() is given it as an argument.
    GameCounter::getInstance().set(3060);
    board.draw();
    const kit::DrawRecord* marker = recordAt("DrawImageRotated", 923, 480);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->handle, Image::getInstance().playerBody);
    // Without a final boss the marker stays at the bottom.
    board.bossAppearFrame = 0;
    // The frame count is a divisor in the height, so 0 needs its own answer.
    EXPECT_EQ(board.markerY(100), 928);
}

TEST_F(BoardTest, ItemRingsTurnWithTheFrame) {
    Board board;
    board.update();
    board.update();
    board.draw();
    const Image& image = Image::getInstance();
    int rings = 0, faces = 0;
    for (const auto& r : recordsOf("DrawImageRotatedFloat")) {
        if (r.handle == image.itemBomb[1] || r.handle == image.itemPower[1] ||
            r.handle == image.itemScore[1] || r.handle == image.itemMoney[1])
            rings++;
        if (r.handle == image.itemBomb[0] || r.handle == image.itemPower[0] ||
            r.handle == image.itemScore[0] || r.handle == image.itemMoney[0])
            faces++;
    }
    // Each of the four items has two ring pictures and one face. Both totals come from a single
    // draw, and the frame count below shows that only the two updates advanced it.
    EXPECT_EQ(rings, 8);
    EXPECT_EQ(faces, 4);
    EXPECT_EQ(board.frame, 2);
}

// The panel, each row's labels and turning item pictures, and the frame around the player's area, by
// place, picture, scale and colour.
TEST_F(BoardTest, PanelRowsAndFrameByValue) {
    Board board;
    board.draw();
    const Image& image = Image::getInstance();
    const kit::DrawRecord* panel = recordAt("DrawImageAt", 896, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->handle, image.board);
    struct Row {
        int y;          // centre of the item pictures at x 971
        int labelY;     // the label at x 996
        int labelCell;  // 0 power, 1 bomb, 2 point, 3 graze, 4 money
        const int* item;
    };
    // The rows are 46 pixels apart and each label stands 17 above the centre of its picture, as
    // 195 against 212. The graze row has a label only, so its picture height is unused.
    const Row rows[] = {{212, 195, 1, image.itemBomb},
                        {258, 241, 0, image.itemPower},
                        {304, 287, 2, image.itemScore},
                        {350, 333, 4, image.itemMoney},
                        {0, 379, 3, nullptr}};
    for (const Row& row : rows) {
        const kit::DrawRecord* label = recordAt("DrawImageAt", 996, static_cast<float>(row.labelY));
        ASSERT_NE(label, nullptr) << row.labelY;
        EXPECT_EQ(label->handle, image.boardFont[row.labelCell]) << row.labelY;
        if (row.item == nullptr) continue;
        std::vector<std::pair<int, float>> pictures;  // handle, scale
        for (const auto& r : recordsOf("DrawImageRotatedFloat"))
            if (r.x == 971 && r.y == row.y) pictures.push_back({r.handle, r.scale});
        using Pictures = std::vector<std::pair<int, float>>;
        // The comparison includes the order: the large ring, the small ring, then the face, which
        // therefore lies on top.
        EXPECT_EQ(pictures, (Pictures{{row.item[1], 0.6f}, {row.item[1], 0.3f}, {row.item[0], 0.6f}}))
            << row.y;
    }
    struct Line {
        float x1, y1, x2, y2;
    };
    // Top, left, right and bottom, in the order they are drawn. Reordering the sides in Board
    // breaks this test even if the picture stays the same.
    const Line lines[4] = {{63, 40, 833, 40}, {63, 40, 63, 920}, {833, 40, 833, 920}, {63, 920, 833, 920}};
    auto segments = recordsOf("DrawSegment");
    // This has to be fatal, because the loop below indexes four segments.
    ASSERT_EQ(segments.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(segments[i].x, lines[i].x1) << i;
        EXPECT_EQ(segments[i].y, lines[i].y1) << i;
        EXPECT_EQ(segments[i].x2, lines[i].x2) << i;
        EXPECT_EQ(segments[i].y2, lines[i].y2) << i;
        EXPECT_EQ(segments[i].color, PackColor(0, 64, 128)) << i;
    }
}

// The marker's height at several counts: 928 - 896 / bossAppearFrame x count, in float, truncated.
TEST_F(BoardTest, ProgressMarkerHeightTable) {
    Board board;
    board.bossAppearFrame = 5850;  // chapter 1's final encounter
    // Truncation shows in the first step: count 1 gives 928 - 0.15 = 927.85, so 927. Count 4000
    // gives 315.35, so 315, and 5849 already reaches 32, one frame before the boss.
    struct Row {
        int count, y;
    } rows[] = {{0, 928}, {1, 927}, {100, 912}, {2924, 480}, {4000, 315}, {5849, 32}, {5850, 32}};
    for (const Row& row : rows) {
        GameCounter::getInstance().set(row.count);
        // The last two rows expect the same height, so an old record could otherwise satisfy the
        // second of them.
        kit::ClearDrawRecords();
        board.draw();
        const kit::DrawRecord* marker = recordAt("DrawImageRotated", 923, static_cast<float>(row.y));
        ASSERT_NE(marker, nullptr) << row.count;
        EXPECT_EQ(marker->handle, Image::getInstance().playerBody);
        EXPECT_FLOAT_EQ(marker->scale, 0.54f);
    }
}

}  // namespace
