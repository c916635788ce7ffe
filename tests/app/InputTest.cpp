#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Helpers.h"
#include "app/Keyboard.h"
#include "app/Pad.h"
#include "app/SaveFile.h"
#include "kit/input.h"
#include "kit/shell.h"

namespace input_test {

namespace fs = std::filesystem;

namespace {
fs::path keyConfigFile() { return fs::path(kit::Cp932ToUtf8(Pad::keyConfigPath())); }

void writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
    fs::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<unsigned char> configBytes(const std::vector<int32_t>& values) {
    std::vector<unsigned char> bytes;
    for (int32_t v : values) {
        for (int j = 0; j < 4; j++) bytes.push_back((unsigned char)((uint32_t)v >> (8 * j)));
    }
    return bytes;
}

std::vector<unsigned char> readFile(const fs::path& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back((unsigned char)c);
    std::fclose(f);
    return bytes;
}

std::vector<int> currentConfig() {
    const int* c = Pad::getInstance().getKeyConfig();
    return std::vector<int>(c, c + PAD_BUTTON_COUNT);
}

const std::vector<int> DEFAULTS{1, 3, 2, 0, 5, 4, 11, 12, 8};

// Fresh counters and no key configuration file.
class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code ec;
        fs::remove(keyConfigFile(), ec);
        fs::remove(keyConfigFile().string() + ".tmp", ec);
        fs::create_directories(keyConfigFile().parent_path());
        kit::ClearInjectedInput();
        Keyboard::getInstance().resetForTest();
        Pad::getInstance().resetForTest();
        for (char& k : keys) k = 0;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove(keyConfigFile(), ec);
        fs::remove(keyConfigFile().string() + ".tmp", ec);
        kit::ClearInjectedInput();
        Pad::getInstance().resetForTest();
    }
    // One frame: keyboard then pad, from the given state.
    void frame(int padBits = 0) {
        Keyboard::getInstance().update(keys);
        Pad::getInstance().update(padBits);
    }
    char keys[256];
};
}  // namespace

TEST_F(Input, KeyboardHoldAndReleaseCounters) {
    Keyboard& kb = Keyboard::getInstance();
    // Z goes down on frame 1, is held to frame 3, released on frame 4.
    struct Step {
        bool down;
        int pressing, releasing;
    };
    const Step steps[] = {{true, 1, 0},  {true, 2, 0},  {true, 3, 0},
                          {false, 0, 1}, {false, 0, 2}, {true, 1, 0}};
    for (const Step& s : steps) {
        keys[KEY_Z] = s.down;
        kb.update(keys);
        EXPECT_EQ(kb.getPressingCount(KEY_Z), s.pressing);
        EXPECT_EQ(kb.getReleasingCount(KEY_Z), s.releasing);
    }
    EXPECT_EQ(kb.getPressingCount(KEY_X), 0);
    EXPECT_EQ(kb.getReleasingCount(KEY_X), 6);
    EXPECT_EQ(kb.getPressingCount(256), -1);
    EXPECT_EQ(kb.getPressingCount(-1), -1);
    EXPECT_EQ(kb.getReleasingCount(256), -1);
}

TEST_F(Input, TheFirstAndLastKeyCodesCount) {
    Keyboard& kb = Keyboard::getInstance();
    keys[0] = keys[255] = 1;
    kb.update(keys);
    kb.update(keys);
    EXPECT_EQ(kb.getPressingCount(0), 2);
    EXPECT_EQ(kb.getPressingCount(255), 2);
    EXPECT_EQ(kb.getPressingCount(254), 0);
    EXPECT_EQ(kb.getPressingCount(256), -1);
    keys[0] = keys[255] = 0;
    kb.update(keys);
    EXPECT_EQ(kb.getReleasingCount(0), 1);
    EXPECT_EQ(kb.getReleasingCount(255), 1);
    EXPECT_EQ(kb.getReleasingCount(-1), -1);
    // The pad's bits at both ends: 0 (down) and 15 (button 12).
    Pad& pad = Pad::getInstance();
    frame((1 << 0) | (1 << 15));
    EXPECT_EQ(pad.getBitCount(0), 1);
    EXPECT_EQ(pad.getBitCount(15), 1);
    EXPECT_EQ(pad.getBitCount(16), 0);
    EXPECT_EQ(pad.getBitCount(-1), 0);
    EXPECT_EQ(pad.getPressingCount(PadButton::Down), 1);
}

TEST_F(Input, KeysDriveTheirButtonsWithoutAPad) {
    Pad& pad = Pad::getInstance();
    EXPECT_EQ(currentConfig(), DEFAULTS);
    struct Button {
        int button, key;
    };
    const Button fixed[] = {
        {PadButton::Left, KEY_LEFT}, {PadButton::Up, KEY_UP},       {PadButton::Right, KEY_RIGHT},
        {PadButton::Down, KEY_DOWN}, {PadButton::Shot, KEY_Z},      {PadButton::Shot, KEY_RETURN},
        {PadButton::Bomb, KEY_X},    {PadButton::Slow, KEY_LSHIFT}, {PadButton::Start, KEY_ESCAPE},
        {PadButton::Dress, 29},      {PadButton::Dress, KEY_C}};
    for (const Button& b : fixed) {
        SetUp();
        keys[b.key] = 1;
        frame();
        EXPECT_EQ(pad.getPressingCount(b.button), 1) << b.key;
        frame();
        EXPECT_EQ(pad.getPressingCount(b.button), 2) << b.key;
        keys[b.key] = 0;
        frame();
        EXPECT_EQ(pad.getPressingCount(b.button), 0) << b.key;
    }
}

TEST_F(Input, PadBitsMergeWithKeysThroughTheConfiguration) {
    Pad& pad = Pad::getInstance();
    // Z held from frame 1, Enter from frame 3: Shot reads the longer hold.
    keys[KEY_Z] = 1;
    frame();
    frame();
    keys[KEY_RETURN] = 1;
    frame();
    EXPECT_EQ(pad.getPressingCount(PadButton::Shot), 3);
    keys[KEY_Z] = 0;
    frame();
    EXPECT_EQ(pad.getPressingCount(PadButton::Shot), 2);  // Enter alone now

    // Pad bit 5 (Shot's bit) held while X (Bomb, bit 4) is up; bit 4 from the pad too.
    SetUp();
    const int shotBit = 1 << 5, bombBit = 1 << 4;
    frame(shotBit);
    frame(shotBit | bombBit);
    EXPECT_EQ(pad.getPressingCount(PadButton::Shot), 2);
    EXPECT_EQ(pad.getPressingCount(PadButton::Bomb), 1);
    // While both the pad and a key are held, the count keeps rising from the merged value.
    keys[KEY_X] = 1;
    for (int i = 0; i < 5; i++) frame(shotBit | bombBit);
    EXPECT_EQ(pad.getPressingCount(PadButton::Bomb), 6);
    EXPECT_EQ(pad.getBitCount(4), 6);

    // A changed configuration: Shot reads bit 7, Bomb bit 7 too (shared count, both keys act on both).
    SetUp();
    int config[PAD_BUTTON_COUNT] = {1, 3, 2, 0, 7, 7, 11, 12, 8};
    pad.setKeyConfig(config);
    keys[KEY_X] = 1;
    frame();
    EXPECT_EQ(pad.getPressingCount(PadButton::Shot), 1);
    EXPECT_EQ(pad.getPressingCount(PadButton::Bomb), 1);
    frame(1 << 5);  // the old Shot bit no longer drives Shot
    EXPECT_EQ(pad.getPressingCount(PadButton::Shot), 2);
    EXPECT_EQ(pad.getBitCount(5), 1);
    EXPECT_EQ(pad.getPressingCount(-1), 0);
    EXPECT_EQ(pad.getPressingCount(PAD_BUTTON_COUNT), 0);
}

TEST_F(Input, InjectedInputReachesTheCounters) {
    // Through the kit: injected keys and pad bits count like real ones.
    kit::InjectKey(KEY_Z, true);
    kit::InjectPadButtons(1 << 4);
    Keyboard::getInstance().update();
    Pad::getInstance().update();
    EXPECT_EQ(Keyboard::getInstance().getPressingCount(KEY_Z), 1);
    EXPECT_EQ(Pad::getInstance().getPressingCount(PadButton::Shot), 1);
    EXPECT_EQ(Pad::getInstance().getPressingCount(PadButton::Bomb), 1);
}

TEST_F(Input, MenuRepeatFrames) {
    keys[KEY_DOWN] = 1;
    std::vector<int> repeats;
    for (int f = 1; f <= 40; f++) {
        frame();
        if (isPadRepeat(PadButton::Down)) repeats.push_back(f);
    }
    EXPECT_EQ(repeats, (std::vector<int>{1, 24, 27, 30, 33, 36, 39}));
    keys[KEY_DOWN] = 0;
    frame();
    EXPECT_FALSE(isPadRepeat(PadButton::Down));
}

TEST_F(Input, SetCountsReplacesTheCounts) {
    int counts[PAD_BIT_COUNT] = {};
    counts[5] = 9;
    Pad::getInstance().setCounts(counts);
    EXPECT_EQ(Pad::getInstance().getPressingCount(PadButton::Shot), 9);
    EXPECT_EQ(Pad::getInstance().getCounts()[5], 9);
}

TEST_F(Input, KeyConfigFileRoundTrip) {
    Pad& pad = Pad::getInstance();
    int config[PAD_BUTTON_COUNT] = {15, 14, 13, 12, 0, 1, 2, 3, 4};
    pad.setKeyConfig(config);
    pad.save();
    EXPECT_EQ(fs::file_size(keyConfigFile()), 36u);
    pad.resetForTest();  // read again, as a new start would
    EXPECT_EQ(currentConfig(), std::vector<int>(config, config + PAD_BUTTON_COUNT));

    // Exact bytes: nine little-endian 32-bit integers.
    FILE* f = std::fopen(keyConfigFile().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char bytes[36];
    ASSERT_EQ(std::fread(bytes, 1, 36, f), 36u);
    std::fclose(f);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 36), configBytes({15, 14, 13, 12, 0, 1, 2, 3, 4}));
}

// A save killed during its write (power cut, kill) leaves the old file whole, and the next start
// reads the old layout back rather than falling to the defaults.
TEST_F(Input, KeyConfigSaveCutShortKeepsTheOldFile) {
    Pad& pad = Pad::getInstance();
    const int oldConfig[PAD_BUTTON_COUNT] = {15, 14, 13, 12, 0, 1, 2, 3, 4};
    pad.setKeyConfig(oldConfig);
    pad.save();
    const std::vector<unsigned char> oldBytes = configBytes({15, 14, 13, 12, 0, 1, 2, 3, 4});
    ASSERT_EQ(readFile(keyConfigFile()), oldBytes);

    const int newConfig[PAD_BUTTON_COUNT] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    pad.setKeyConfig(newConfig);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveFile::beforeChunk = [](size_t, size_t) { raise(SIGKILL); };
        pad.save();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write was not cut";
    EXPECT_EQ(readFile(keyConfigFile()), oldBytes);
    pad.resetForTest();  // the next start
    EXPECT_EQ(currentConfig(), std::vector<int>(oldConfig, oldConfig + PAD_BUTTON_COUNT));

    // The leftover temporary file does not stand in the way of the next save.
    pad.setKeyConfig(newConfig);
    pad.save();
    pad.resetForTest();
    EXPECT_EQ(currentConfig(), std::vector<int>(newConfig, newConfig + PAD_BUTTON_COUNT));
}

TEST_F(Input, DamagedKeyConfigFilesGiveTheDefaults) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> longer = configBytes({1, 2, 3, 4, 5, 6, 7, 8, 9});
    longer.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"12 bytes", configBytes({4, 5, 6})},
        {"35 bytes", std::vector<unsigned char>(35, 0)},
        {"37 bytes", longer},
        {"a bit of 16", configBytes({1, 3, 2, 0, 5, 4, 16, 12, 8})},
        {"a negative bit", configBytes({1, 3, 2, 0, 5, -1, 11, 12, 8})},
        {"garbage", std::vector<unsigned char>(36, 0xFF)},
    };
    for (const Case& c : cases) {
        writeBytes(keyConfigFile(), c.bytes);
        Pad::getInstance().resetForTest();
        EXPECT_EQ(currentConfig(), DEFAULTS) << c.what;
    }
    // A missing file: the defaults, and nothing is created.
    fs::remove(keyConfigFile());
    Pad::getInstance().resetForTest();
    EXPECT_EQ(currentConfig(), DEFAULTS);
    EXPECT_FALSE(fs::exists(keyConfigFile()));
}

TEST_F(Input, OutOfRangeKeyConfigIsRefused) {
    int bad[PAD_BUTTON_COUNT] = {1, 3, 2, 0, 5, 4, 11, 12, 99};
    Pad::getInstance().setKeyConfig(bad);
    EXPECT_EQ(currentConfig(), DEFAULTS);
}

TEST_F(Input, UnwritableKeyConfigIsFatal) {
    // A folder where the file should be: it can't be opened for writing.
    fs::create_directories(keyConfigFile());
    EXPECT_EXIT(
        // The child shares its parent's save root, which the parent removes.
        Pad::getInstance().save(), ::testing::ExitedWithCode(99), "Pad::save\\(59\\)");
    fs::remove(keyConfigFile());
}

}  // namespace input_test
