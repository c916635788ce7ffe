/*
 * Records pad input as a list of button changes, writes it in the replay file layout, and checks
 * that playback gives back the same counts frame by frame. Data runs from Pad through recordFrame
 * into events, through ReplayFile's encode and decode, and back into Pad by playFrame. Other tests
 * cover what decode refuses, the playback speed keys, and stopping. Replayer and Pad are
 * singletons shared by the tests, so the fixture returns them to an idle state around each one.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <random>

#include "ReplayTestWriter.h"
#include "app/Pad.h"
#include "app/Replayer.h"
#include "app/SaveFile.h"

namespace {
using Counts = std::array<int, 16>;

// Stands in for the keyboard: a test sets how many frames a key has been down, and 1 means just
// pressed. It is global because Replayer takes a plain function pointer, which cannot carry a
// fixture.
int g_keys[256];
int testKeyCount(int code) { return code >= 0 && code < 256 ? g_keys[code] : -1; }

class ReplayerTest : public SaveFolderTest {
  protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        std::memset(g_keys, 0, sizeof g_keys);
        // Every test starts from an idle replayer, whatever an earlier test (a game scene built) left
        // running.
        Replayer& r = Replayer::getInstance();
        if (r.state == ReplayState::Playing || r.state == ReplayState::Resumed) r.stopReplay();
        r.stopRecording();
        // Kept so that TearDown can hand the key reader back to whatever runs next.
        previousKeyCount = Replayer::getInstance().keyCount;
        Replayer::getInstance().keyCount = testKeyCount;
        setPad(Counts{});
    }
    void TearDown() override {
        Replayer& r = Replayer::getInstance();
        // Playback is stopped before the key configuration is set below, because stopReplay puts
        // back the configuration from before the replay and would overwrite the defaults.
        if (r.state == ReplayState::Playing) r.stopReplay();
        r.stopRecording();
        r.keyCount = previousKeyCount;
        const int defaults[9] = {1, 3, 2, 0, 5, 4, 11, 12, 8};
        Pad::getInstance().setKeyConfig(defaults);
        setPad(Counts{});
        SaveFolderTest::TearDown();
    }
    int (*previousKeyCount)(int) = nullptr;
    static void setPad(const Counts& c) { Pad::getInstance().setCounts(c.data()); }
    // Returns a copy, so a later frame cannot change counts that a test is still comparing.
    static Counts padCounts() {
        Counts c;
        std::memcpy(c.data(), Pad::getInstance().getCounts(), sizeof c);
        return c;
    }
    // Records `frames` updates of seeded random pad input the way the Pad counts it.
    static std::vector<Counts> recordRandom(int frames, uint32_t seed, Counts start) {
        std::mt19937 rng(seed);
        // The pad must hold the start counts before recording begins, since they are stored as the
        // state that playback starts from.
        setPad(start);
        Replayer& r = Replayer::getInstance();
        r.startRecording(int(seed), ReplayMode::SingleChapter);
        r.header.startChapter = 3;
        r.header.level = 2;
        std::vector<Counts> seen;
        Counts c = start;
        for (int f = 0; f < frames; f++) {
            for (int bit = 0; bit < 16; bit++) {
                bool down = c[size_t(bit)] > 0;
                // A released button goes down with a chance of 3 in 100 and a held one comes up
                // with 8 in 100, so a press lasts about 12 frames on average.
                if (rng() % 100 < (down ? 8u : 3u)) down = !down;  // presses last a few frames
                c[size_t(bit)] = down ? c[size_t(bit)] + 1 : 0;
            }
            setPad(c);
            // Runs from 50.0 to 59.9 and round again, so the logged rates differ.
            r.frameRate = 50.0f + float(f % 100) / 10.0f;
            r.recordFrame();
            seen.push_back(c);
        }
        return seen;
    }
};
}  // namespace

TEST_F(ReplayerTest, PlaybackReproducesEveryCountOnEveryFrame) {
    // Differs from the player's configuration below, so that both the switch at the start of
    // playback and the return at its end can be seen.
    const int customConfig[9] = {0, 1, 2, 3, 4, 5, 6, 7, 15};
    Pad::getInstance().setKeyConfig(customConfig);
    Counts start{};
    start[5] = 40;  // Shot held since before the run
    start[11] = 1;
    std::vector<Counts> seen = recordRandom(10000, 20261217, start);
    Replayer& r = Replayer::getInstance();
    // Samples fall at updates 0, 180, 360 and so on up to 9900, which is 55 * 180, hence 56.
    EXPECT_EQ(r.frameRateLog.size(), 56u);  // one per 180 updates, the first at update 0
    writeReplayForTest("リプレイデータ/007.rpy", r.recording());
    r.stopRecording();
    EXPECT_TRUE(r.events.empty());

    const int playerConfig[9] = {1, 3, 2, 0, 5, 4, 11, 12, 8};
    Pad::getInstance().setKeyConfig(playerConfig);
    // Counts that playback must replace with the recorded start; if they stayed, held buttons
    // would be off from the first frame.
    Counts garbage;
    garbage.fill(3);
    setPad(garbage);
    r.startReplay("リプレイデータ/007.rpy");
    ASSERT_EQ(r.state, ReplayState::Playing);
    EXPECT_EQ(r.header.seed, 20261217u);
    EXPECT_EQ(r.header.mode, ReplayMode::SingleChapter);
    EXPECT_EQ(r.header.startChapter, 3);
    EXPECT_EQ(r.header.level, 2);
    EXPECT_STREQ(r.header.version, "00.09.06");
    EXPECT_EQ(padCounts(), start);
    EXPECT_EQ(std::memcmp(Pad::getInstance().getKeyConfig(), customConfig, sizeof customConfig), 0);
    for (size_t f = 0; f < seen.size(); f++) {
        ASSERT_TRUE(r.playFrame());
        // Stops at the first difference, since a lost or shifted event would also spoil the frames
        // after it.
        ASSERT_EQ(padCounts(), seen[f]) << "frame " << f + 1;
    }
    r.stopReplay();
    EXPECT_EQ(r.state, ReplayState::Idle);
    // The player's own key configuration comes back after playback.
    EXPECT_EQ(std::memcmp(Pad::getInstance().getKeyConfig(), playerConfig, sizeof playerConfig), 0);
}

TEST_F(ReplayerTest, AHeldButtonGivesOneEventDownAndOneUp) {
    Replayer& r = Replayer::getInstance();
    r.startRecording(1, ReplayMode::Story);
    Counts c{};
    for (int f = 1; f <= 130; f++) {
        // Bit 4 is down for frames 11 to 110 and up again at 111.
        c[4] = f >= 11 && f < 111 ? c[4] + 1 : 0;
        // Bit 6 stays down to the end, so it gives one event and no release.
        c[6] = f == 11 ? 1 : c[6] > 0 ? c[6] + 1 : 0;  // goes down with bit 4
        setPad(c);
        r.recordFrame();
    }
    ASSERT_EQ(r.events.size(), 3u);
    // Gaps count updates since the previous event, the first from the start of the recording. Bit
    // 4 changes at 11, bit 6 in the same update, and bit 4 again at 111: gaps 11, 0 and 100.
    EXPECT_EQ(r.events[0].frames, 11);
    EXPECT_EQ(r.events[0].bit, 4);
    EXPECT_EQ(r.events[1].frames, 0);  // same update, next bit
    EXPECT_EQ(r.events[1].bit, 6);
    EXPECT_EQ(r.events[2].frames, 100);
    EXPECT_EQ(r.events[2].bit, 4);
}

TEST_F(ReplayerTest, FileLayoutOffsets) {
    ReplayFile f;
    std::memcpy(f.header.version, "00.09.06", 9);
    std::strcpy(f.header.text, "run");
    f.header.startChapter = 5;
    f.header.flag = 1;
    f.header.level = 1;
    f.header.seed = 0xA1B2C3D4;
    // 513 needs both bytes of its field, so a field cut to one byte would show.
    f.header.misses = 513;
    f.header.bombs = 7;
    f.header.score = -9;
    f.header.chaptersCleared = 4;
    f.header.playTimeMs = 65432;
    f.header.mode = 2;
    f.frameRateSamples = {600, 599};
    for (int i = 0; i < 16; i++) f.startCounts[i] = i;
    for (int i = 0; i < 9; i++) f.keyConfig[i] = 15 - i;
    f.events = {{300, 4, 0}, {0, 15, 0}};
    std::vector<uint8_t> b = f.encode();
    // Header, sample count, two samples of 2 bytes, 16 start counts and 9 keys of 4 bytes each,
    // and two events of 4 bytes: 228 in all. The samples vary in number, so what follows them
    // moves: the start counts lie at 116 + 2 * 2 = 120 here.
    ASSERT_EQ(b.size(), 112u + 4 + 4 + 64 + 36 + 8);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(std::memcmp(&b[1], "00.09.06\0\0", 10), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[11]), "run");
    EXPECT_EQ(b[76], 5);
    EXPECT_EQ(b[77], 1);
    EXPECT_EQ(b[78], 1);
    EXPECT_EQ(getU32(&b[88]), 0xA1B2C3D4u);
    EXPECT_EQ(getU16(&b[92]), 513);
    EXPECT_EQ(getU16(&b[94]), 7);
    EXPECT_EQ(getI32(&b[96]), -9);
    EXPECT_EQ(b[100], 4);
    EXPECT_EQ(getU32(&b[104]), 65432u);
    EXPECT_EQ(getI32(&b[108]), 2);
    EXPECT_EQ(getI32(&b[112]), 2);
    EXPECT_EQ(getU16(&b[116]), 600);
    EXPECT_EQ(getI32(&b[120 + 4 * 15]), 15);
    EXPECT_EQ(getI32(&b[184]), 15);
    EXPECT_EQ(getU16(&b[220]), 300);
    EXPECT_EQ(b[222], 4);
    // The second event begins at 224, and its bit number follows the 2-byte gap.
    EXPECT_EQ(b[226], 15);
    ReplayFile back;
    ASSERT_TRUE(ReplayFile::decode(b.data(), b.size(), back, nullptr));
    // Comparing the encoded bytes again covers every stored field at once.
    EXPECT_EQ(back.encode(), b);
    b.push_back(9);  // a partial event at the end is ignored
    ASSERT_TRUE(ReplayFile::decode(b.data(), b.size(), back, nullptr));
    EXPECT_EQ(back.events.size(), 2u);
}

TEST_F(ReplayerTest, OutOfRangeFieldsCountAsMissing) {
    ReplayFile good;
    good.events = {{1, 3, 0}};
    std::vector<uint8_t> base = good.encode();
    // This file has no samples, so the start counts follow the sample count directly at 116, the
    // keys lie at 180 and the only event at 216.
    const size_t sampleCountAt = 112, keyConfigAt = 116 + 64, eventAt = 116 + 64 + 36;
    const struct {
        const char* what;
        // One byte is changed per case, so a refusal can come from that field alone. Numbers are
        // stored low byte first: 0x80 in the fourth byte makes a count negative, and 200 samples
        // would need 400 bytes in a file of 220.
        size_t offset;
        uint8_t value;
    } cases[] = {
        {"start chapter 7", 76, 7},
        {"level 3", 78, 3},
        {"mode 3", 108, 3},
        {"sample count beyond the file", sampleCountAt, 200},
        {"negative sample count", sampleCountAt + 3, 0x80},
        {"negative start count", 116 + 3, 0x80},
        {"key configuration 16", keyConfigAt, 16},
        {"event bit 16", eventAt + 2, 16},
        {"first event gap of 0", eventAt, 0},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> b = base;
        b[c.offset] = c.value;
        ReplayFile out;
        std::string why;
        EXPECT_FALSE(ReplayFile::decode(b.data(), b.size(), out, &why)) << c.what;
        EXPECT_FALSE(why.empty());
        // Unlike startReplay with a path, this reports bad data by returning false and leaves the
        // replayer idle.
        EXPECT_FALSE(Replayer::getInstance().startReplayFrom(b.data(), b.size())) << c.what;
        EXPECT_EQ(Replayer::getInstance().state, ReplayState::Idle);
    }
    // A gap of 0 follows only an event of a lower bit (several bits that changed in one update).
    const struct {
        // Bits 3, 5 and 9 may share one update because they rise. Bit 5 twice or bit 3 after 5
        // with a gap of 0 is refused, as is a first gap of 0. 65535 is the largest gap that 2
        // bytes hold.
        std::vector<ReplayEvent> events;
        bool sound;
    } gaps[] = {
        {{{1, 3, 0}, {0, 5, 0}, {0, 9, 0}, {7, 2, 0}}, true},
        {{{0, 3, 0}}, false},
        {{{1, 5, 0}, {0, 5, 0}}, false},
        {{{1, 5, 0}, {0, 3, 0}}, false},
        {{{4, 1, 0}, {65535, 2, 0}, {0, 4, 0}}, true},
    };
    for (const auto& g : gaps) {
        ReplayFile f;
        f.events = g.events;
        std::vector<uint8_t> b = f.encode();
        ReplayFile back;
        EXPECT_EQ(ReplayFile::decode(b.data(), b.size(), back, nullptr), g.sound) << g.events.size();
    }
    ReplayFile out;
    // The cuts fall within the header, within the sample count, and one byte short of the end of
    // the key configuration.
    for (size_t size : {size_t(0), size_t(50), size_t(115), eventAt - 1})
        EXPECT_FALSE(ReplayFile::decode(base.data(), size, out, nullptr)) << size;
    // A file that ends right after the key configuration is complete and simply has no events.
    EXPECT_TRUE(ReplayFile::decode(base.data(), eventAt, out, nullptr));
}

TEST_F(ReplayerTest, MissingOrDamagedFileStopsTheProgram) {
    ReplayFile bad;
    bad.header.level = 9;
    writeReplayForTest("リプレイデータ/001.rpy", bad);
    const char* message = "リプレイデータフォルダ内のファイルにアクセスが出来ません";
    // The exit check runs in a child process, so the test program survives. A missing file and one
    // with level 9 end with the same code and message.
    EXPECT_EXIT(Replayer::getInstance().startReplay("リプレイデータ/000.rpy"), ::testing::ExitedWithCode(99),
                fatalReport(message, "Replayer::startReplay(160)"));
    EXPECT_EXIT(Replayer::getInstance().startReplay("リプレイデータ/001.rpy"), ::testing::ExitedWithCode(99),
                fatalReport(message, "Replayer::startReplay(160)"));
}

// Random damage never crashes: a file is refused, or it plays to its end within its bounds.
TEST_F(ReplayerTest, DamagedFilesNeverCrash) {
    recordRandom(2000, 99, Counts{});
    std::vector<uint8_t> good = Replayer::getInstance().recording().encode();
    Replayer::getInstance().stopRecording();
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 rng(4242);
    int accepted = 0;
    for (int round = 0; round < 1000; round++) {
        std::vector<uint8_t> b = good;
        int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; e++) {
            switch (rng() % 5) {
                case 0:
                case 1:
                    b[rng() % b.size()] = uint8_t(rng());
                    break;
                case 2:
                    b.resize(rng() % (b.size() + 1));
                    // Keeps the size above 0, because a later edit in this round takes a remainder
                    // by it.
                    if (b.empty()) b.push_back(0);
                    break;
                case 3:
                    for (int i = int(rng() % 40); i > 0; i--) b.push_back(uint8_t(rng()));
                    break;
                case 4:  // the sample count
                    if (b.size() >= 116)
                        putI32(b.data() + 112, rng() % 2 ? int32_t(rng()) : int32_t(rng() % 64));
                    break;
            }
            // Brings short files back to at least the end of the sample count, so that decoding
            // gets past the header more often.
            if (b.size() < 116) b.resize(116 + rng() % 8);
        }
        Replayer& r = Replayer::getInstance();
        if (r.startReplayFrom(b.data(), b.size())) {
            accepted++;
            // Goes beyond the 2000 recorded frames: playFrame must keep returning true after the
            // events run out.
            for (int f = 0; f < 2500; f++) ASSERT_TRUE(r.playFrame());
            for (int bit = 0; bit < 16; bit++) EXPECT_GE(Pad::getInstance().getCounts()[bit], 0);
            r.updateSpeed();
            r.stopReplay();
        }
    }
    // Together the two bounds show that both the refusing and the playing path were reached.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 1000);
}

TEST_F(ReplayerTest, SpeedFollowsUpAndDownOnlyWhilePlaying) {
    Replayer& r = Replayer::getInstance();
    g_keys[200] = 1;
    r.updateSpeed();
    EXPECT_EQ(r.getSpeed(), 1);  // nothing plays

    ReplayFile f;
    // Rates are stored in tenths: 600 is shown as 60.0 and 555 as 55.5.
    f.frameRateSamples = {600, 555};
    std::vector<uint8_t> b = f.encode();
    ASSERT_TRUE(r.startReplayFrom(b.data(), b.size()));
    // Key 200 still counts 1, so each call is a fresh press. Speed rises by one up to 10, then to
    // 20, 50 and 100, where a further press changes nothing.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 50, 100, 100};
    for (int speed : expected) {
        r.updateSpeed();
        EXPECT_EQ(r.getSpeed(), speed);
    }
    g_keys[200] = 2;  // held: no repeat
    r.updateSpeed();
    EXPECT_EQ(r.getSpeed(), 100);
    g_keys[200] = 0;
    g_keys[208] = 1;
    r.updateSpeed();
    EXPECT_EQ(r.getSpeed(), 50);
    EXPECT_FLOAT_EQ(r.shownFrameRate, 60.0f);
    // With both keys up, the loop below moves on to the second sample, past 180, without changing
    // the speed.
    g_keys[208] = 0;
    while (r.sampleCount <= 180) r.updateSpeed();
    EXPECT_FLOAT_EQ(r.shownFrameRate, 55.5f);
    r.stopReplay();
    EXPECT_EQ(r.getSpeed(), 1);
}

TEST_F(ReplayerTest, EscStopsPlayback) {
    ReplayFile f;
    std::vector<uint8_t> b = f.encode();
    Replayer& r = Replayer::getInstance();
    ASSERT_TRUE(r.startReplayFrom(b.data(), b.size()));
    EXPECT_TRUE(r.playFrame());
    // Key 1 makes playFrame return false even though the replay was still running; TearDown stops
    // playback if it is still on.
    g_keys[1] = 1;
    EXPECT_FALSE(r.playFrame());
}

TEST_F(ReplayerTest, EveryNonStoryReplaySeedsAtItsChapterStart) {
    Replayer& r = Replayer::getInstance();
    // The mode is set directly, as the answer needs no running playback. A story replay seeds at
    // 0, 5 and 6 but not at 2, while the other two modes do so at 2 and 4 as well.
    r.header.mode = ReplayMode::Story;
    EXPECT_TRUE(r.seedsOnPlayback(0));
    EXPECT_FALSE(r.seedsOnPlayback(2));
    EXPECT_TRUE(r.seedsOnPlayback(5));
    EXPECT_TRUE(r.seedsOnPlayback(6));
    r.header.mode = ReplayMode::SingleChapter;
    EXPECT_TRUE(r.seedsOnPlayback(2));
    r.header.mode = ReplayMode::Spell;
    EXPECT_TRUE(r.seedsOnPlayback(4));
}
