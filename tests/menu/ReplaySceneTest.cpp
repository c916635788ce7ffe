/*
 * Checks how replay headers are decoded and how the replay list shows, pages through and starts
 * the files. Small helpers build header or whole-file bytes and write them as numbered .rpy files;
 * the list scene, built afterwards, shows them in its 20 cells. Keys count only once a 30-frame
 * fade-in is over, so the list tests wait for it. Choosing a file checks its header at once, then
 * runs a 30-frame fade, and ends in a request for the game scene or a refusal.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "app/GameScenePrm.h"
#include "app/Helpers.h"
#include "app/ReplayFile.h"
#include "app/Replayer.h"
#include "app/SaveFile.h"
#include "app/SceneId.h"
#include "kit/shell.h"
#include "menu/ReplayCell.h"
#include "menu/ReplayScene.h"

namespace {

// Gives a header with nothing after it, each value cut to one byte. Written as a file, that is
// enough for a cell to list but not enough to play.
std::vector<uint8_t> headerBytes(int startChapter, int flag, int level, int cleared) {
    std::vector<uint8_t> h(ReplayHeader::SIZE, 0);
    h[ReplayHeader::Offset::startChapter] = static_cast<uint8_t>(startChapter);
    h[ReplayHeader::Offset::flag] = static_cast<uint8_t>(flag);
    h[ReplayHeader::Offset::level] = static_cast<uint8_t>(level);
    h[ReplayHeader::Offset::chaptersCleared] = static_cast<uint8_t>(cleared);
    return h;
}

std::string replayFolder() { return kit::Cp932ToUtf8(getSaveFolderPath() + "リプレイデータ"); }

void writeReplay(int number, const std::vector<uint8_t>& bytes) {
    char name[16];
    std::snprintf(name, sizeof name, "/%03d.rpy", number);
    std::filesystem::create_directories(replayFolder());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a scene can read it. An empty vector still creates a file, of zero bytes.
    std::ofstream(replayFolder() + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> validReplay(int chapter, int level) {
    ReplayFile file;
    file.header.startChapter = static_cast<uint8_t>(chapter);
    file.header.level = static_cast<uint8_t>(level);
    std::memcpy(file.header.version, "1.0.0", 6);
    for (int i = 0; i < ReplayFile::KEY_CONFIG_SIZE; i++) file.keyConfig[i] = Pad::DEFAULT_KEY_CONFIG[i];
    return file.encode();
}

}  // namespace

TEST(ReplayHeaderBytes, MarksByStartChapterClearedAndFlag) {
    struct Case {
        int start, flag, cleared;
        bool marks[8];
    };
    // Start chapter 0 marks columns 0 up to the number of chapters cleared, capped at 4: 3 gives
    // columns 0 to 3, and 9 still ends at 4. Starts 2, 4, 5 and 6 mark their own column alone, and
    // {2, 0, 4} shows the cleared count ignored. A set flag marks only column 7, and a start of
    // 200 marks nothing.
    const Case cases[] = {
        {0, 0, 0, {true, false, false, false, false, false, false, false}},
        {0, 0, 3, {true, true, true, true, false, false, false, false}},
        {0, 0, 9, {true, true, true, true, true, false, false, false}},
        {2, 0, 4, {false, false, true, false, false, false, false, false}},
        {4, 0, 0, {false, false, false, false, true, false, false, false}},
        {5, 0, 0, {false, false, false, false, false, true, false, false}},
        {6, 0, 0, {false, false, false, false, false, false, true, false}},
        {0, 1, 4, {false, false, false, false, false, false, false, true}},
        {200, 0, 0, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> h = headerBytes(c.start, c.flag, 0, c.cleared);
        // The array starts with no defined values, so marksOf has to write all eight, the false
        // ones too.
        bool marks[8];
        ReplayCell::marksOf(h.data(), marks);
        for (int k = 0; k < 8; k++)
            EXPECT_EQ(marks[k], c.marks[k]) << c.start << "/" << c.flag << " column " << k;
    }
}

TEST(ReplayHeaderBytes, FieldsAreReadBytewiseAndBounded) {
    std::vector<uint8_t> h(ReplayHeader::SIZE, 0);
    // A version without a terminator runs straight into the comment: only its 10 bytes show.
    std::memset(h.data() + 1, 'v', 10);
    std::memset(h.data() + 11, 'c', 65);  // a comment of 65 bytes with no terminator either
    // Lowest byte first, 60 EA 00 00 is 0x0000EA60 = 60000 ms, which is 1 minute 0 seconds.
    h[104] = 0x60;                        // 0x0001D4C0 ... ms written byte by byte, little-endian
    h[105] = 0xEA;
    h[106] = 0x00;
    h[107] = 0x00;  // 60000 ms
    EXPECT_EQ(ReplayCell::versionOf(h.data()), std::string(10, 'v'));
    EXPECT_EQ(ReplayCell::commentOf(h.data()), std::string(65, 'c'));
    EXPECT_EQ(ReplayCell::playTimeOf(h.data()), "01分00秒");
    // Read as unsigned, 0xFFFFFFFF is 4294967295 ms, or 4294967 whole seconds: 71582 minutes and
    // 47 seconds. A signed read would give -1.
    h[104] = 0xFF;
    h[105] = 0xFF;
    h[106] = 0xFF;
    h[107] = 0xFF;  // the largest time still prints in its field
    EXPECT_EQ(ReplayCell::playTimeOf(h.data()), "71582分47秒");
    std::vector<uint8_t> zero(ReplayHeader::SIZE, 0);
    EXPECT_EQ(ReplayCell::versionOf(zero.data()), "");
    EXPECT_EQ(ReplayCell::commentOf(zero.data()), "");
    EXPECT_EQ(ReplayCell::playTimeOf(zero.data()), "00分00秒");
}

class ReplayList : public MenuSceneFixture {
  protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        std::error_code ec;
        std::filesystem::remove_all(replayFolder(), ec);
    }
    void TearDown() override {
        // The Replayer is a singleton and a test may leave it playing, so it is stopped before the
        // files go.
        Replayer::getInstance().stopReplay();
        std::error_code ec;
        std::filesystem::remove_all(replayFolder(), ec);
        MenuSceneFixture::TearDown();
    }
    // Write the files before this call: a cell keeps the header it read, even if the file is
    // removed later. Keys work once it returns. The check is an EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    ReplayScene* open() {
        auto* list = make<ReplayScene>();
        steps(30);  // the fade-in
        EXPECT_TRUE(list->isNotFading());
        return list;
    }
};

TEST_F(ReplayList, CellsShowWhatTheirFilesHold) {
    writeReplay(0, {});                       // empty: a header of zeros
    writeReplay(1, headerBytes(2, 0, 1, 0));  // short files count too
    std::vector<uint8_t> full = validReplay(1, 2);
    // Low byte first, 39 30 is 0x3039 = 12345, drawn padded to nine digits.
    full[96] = 0x39;  // score 12345, bytewise
    full[97] = 0x30;
    writeReplay(2, full);
    auto* list = open();
    ASSERT_EQ(list->cells.size(), 20u);
    EXPECT_TRUE(list->cells[0]->hasHeader());
    EXPECT_TRUE(list->cells[1]->hasHeader());
    EXPECT_TRUE(list->cells[2]->hasHeader());
    EXPECT_FALSE(list->cells[3]->hasHeader());
    kit::ClearDrawRecords();
    list->cells[0]->draw();
    std::vector<std::string> texts;
    for (const auto& r : kit::DrawRecords())
        if (!r.text.empty()) texts.push_back(r.text);
    // The empty file: number, empty comment, chapter mark 1, 00:00, misses and bombs 000, score 0.
    EXPECT_EQ(texts, (std::vector<std::string>{"000", "〇", "00分00秒", "000", "000", "000000000"}));
    EXPECT_EQ(recordsOf("DrawTextWithFont").size() + recordsOf("DrawFormattedTextWithFont").size(), 8u)
        << "the empty comment and version are drawn too";
    kit::ClearDrawRecords();
    list->cells[2]->draw();
    EXPECT_NE(recordAt("DrawFormattedTextWithFont", 14 + 780, 138 + 72 + 10), nullptr);
    bool found = false;
    for (const auto& r : kit::DrawRecords()) found = found || r.text == "000012345";
    EXPECT_TRUE(found);
    kit::ClearDrawRecords();
    list->cells[3]->draw();
    EXPECT_EQ(recordsOf("DrawFormattedTextWithFont").size(), 1u) << "a missing file shows its number only";
}

TEST_F(ReplayList, RowsAndPagesWrapAndLeftRightStartAtRowZero) {
    auto* list = open();
    press(PadButton::Up);
    EXPECT_EQ(list->page, 49);
    EXPECT_EQ(list->row, 19);
    // 50 pages of 20 rows number the files 0 to 999, so the last page starts at 49 * 20 = 980.
    EXPECT_EQ(list->cells[0]->number, 980);
    EXPECT_TRUE(list->cells[19]->selected);
    press(PadButton::Down);
    EXPECT_EQ(list->page, 0);
    EXPECT_EQ(list->row, 0);
    press(PadButton::Down);
    press(PadButton::Down);
    EXPECT_EQ(list->row, 2);
    step({PadButton::Right});
    EXPECT_TRUE(sound(SeId::UpDown));
    EXPECT_EQ(list->page, 1);
    EXPECT_EQ(list->row, 0);
    EXPECT_EQ(list->cells[5]->number, 25);
    step();
    press(PadButton::Left);
    press(PadButton::Left);
    EXPECT_EQ(list->page, 49);
    EXPECT_EQ(list->row, 0);
    // Held Down: the first frame, then every even count past 30.
    steps(36, {PadButton::Down});
    EXPECT_EQ(list->row, 1 + 3);  // counts 1, 32, 34, 36
    // Releasing the key starts the held count again at 1 for Right. Past 30, pages turn on every
    // fourth count, half as often as rows move, and four turns from page 49 wrap round to page 3.
    step();
    steps(40, {PadButton::Right});
    EXPECT_EQ(list->page, (49 + 4) % 50);  // counts 1, 32, 36, 40
}

TEST_F(ReplayList, KeysWaitForTheFadeAndBombLeaves) {
    auto* list = make<ReplayScene>();
    step({PadButton::Down});
    EXPECT_EQ(list->row, 0) << "fading in";
    // With the step above this makes 30 frames, so the fade is over when Bomb comes. Bomb leaves
    // at once, with no fade-out.
    steps(29);
    step({PadButton::Bomb});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
    EXPECT_TRUE(listener.requests[0].keepStack);
}

TEST_F(ReplayList, AValidFileStartsItsReplayAfterTheFade) {
    writeReplay(3, validReplay(2, 1));
    struct GameListener : ISceneChangedListener {
        int id = -1, stage = -1, level = -1;
        bool keep = false;
        void onSceneChanged(int sceneId, bool keepStack, const ScenePrmBase* prm, int) override {
            id = sceneId;
            keep = keepStack;
            if (const auto* g = dynamic_cast<const GameScenePrm*>(prm)) {
                stage = g->stage;
                level = g->level;
            }
        }
    } game;
    ReplayScene list(&game, nullptr);
    list.initialize();
    auto frame = [&](std::initializer_list<int> held) {
        const int* config = Pad::getInstance().getKeyConfig();
        int bits = 0;
        // A button maps to the bit its key config names, and the pad is updated before the scene
        // so that the scene sees this frame's keys.
        for (int b : held) bits |= 1 << config[b];
        Pad::getInstance().update(bits);
        list.update();
    };
    for (int i = 0; i < 30; i++) frame({});
    for (int i = 0; i < 3; i++) {
        frame({PadButton::Down});
        frame({});
    }
    frame({PadButton::Shot});
    EXPECT_FALSE(list.isNotFading());
    // The press is frame 1 of the fade, so 28 more make 29 without a request; the 30th sends it.
    for (int i = 0; i < 28; i++) frame({});
    EXPECT_EQ(game.id, -1);
    frame({});
    EXPECT_EQ(game.id, SceneId::Game);
    EXPECT_TRUE(game.keep);
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(Replayer::getInstance().state, ReplayState::Playing);
    EXPECT_FALSE(list.isNotFading()) << "fading in again for the return";
}

TEST_F(ReplayList, BadHeadersAndVanishedFilesAreRefused) {
    writeReplay(0, headerBytes(7, 0, 0, 0));  // a chapter the game lacks
    writeReplay(1, headerBytes(0, 0, 3, 0));  // a level the game lacks
    writeReplay(2, headerBytes(0, 0, 0, 0));  // a header and nothing else: not a replay
    writeReplay(3, validReplay(0, 0));        // removed between listing and choosing
    auto* list = open();
    for (int row = 0; row < 5; row++) {
        // The cell already holds the header by now, so row 3 passes the first check and fails only
        // when the file itself is needed.
        if (row == 3) std::filesystem::remove(replayFolder() + "/003.rpy");
        step({PadButton::Shot});
        if (row == 0 || row == 1 || row == 4) {
            EXPECT_TRUE(sound(SeId::Error)) << row;
            EXPECT_TRUE(list->isNotFading()) << row;
        } else {
            // The header looked right: the fade runs, then the file is read and refused.
            EXPECT_TRUE(sound(SeId::Select)) << row;
            bool refused = false;
            for (int i = 0; i < 30; i++) {
                step();
                refused = refused || sound(SeId::Error);
            }
            EXPECT_TRUE(refused) << row;
            EXPECT_TRUE(listener.requests.empty()) << row;
            EXPECT_NE(Replayer::getInstance().state, ReplayState::Playing);
            // A refusal fades the list back in, and keys are ignored until that ends; without this
            // wait the Down below would be lost.
            steps(30);
        }
        step();
        press(PadButton::Down);
    }
    EXPECT_TRUE(listener.requests.empty());
}
