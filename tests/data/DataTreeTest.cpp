// The built data tree: every file the game reads is there, at its size, loadable through the kit.
#include <gtest/gtest.h>
#include <iconv.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
// jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/datagen/Manifest.h"
#include "TestFiles.h"
#include "kit/file.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/system.h"

namespace fs = std::filesystem;
using datagen::Entry;
using datagen::Kind;
using datagen::kManifest;

namespace {

// Game sources hold cp932 text: the manifest's paths arrive here as cp932 bytes.
std::string cp932ToUtf8(const char* s) {
    // The worst case is a one-byte half-width katakana, which becomes three UTF-8 bytes, so three
    // times the input length always holds the result.
    iconv_t cd = iconv_open("UTF-8", "CP932");
    std::string out(std::strlen(s) * 3 + 4, '\0');
    // iconv takes a non-const source pointer but only moves the pointer along; the text itself is
    // not written.
    char* src = const_cast<char*>(s);
    size_t srcLeft = std::strlen(s);
    char* dst = out.data();
    size_t dstLeft = out.size();
    iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    // iconv lowers dstLeft by what it wrote, so the difference is the real length. For "dat" the
    // buffer starts at 13 bytes, 10 are left over, and the string shrinks to 3.
    out.resize(out.size() - dstLeft);
    return out;
}

// The path goes through UTF-8 because the manifest's cp932 bytes would not match the file names on
// disk for non-ASCII names.
fs::path builtPath(const Entry& e) { return fs::path(TALVESK_GAME_DIR) / fs::u8path(cp932ToUtf8(e.path)); }

// Reads the signature and the header chunks only, no pixels. Returns false for a missing file, a
// wrong signature or a libpng error; w and h are set only on success.
bool readPngSize(const fs::path& p, int& w, int& h) {
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    unsigned char sig[8];
    bool ok = std::fread(sig, 1, 8, f) == 8 && png_sig_cmp(sig, 0, 8) == 0;
    // Each step runs only if the one before it worked, so a null png or info falls through to the
    // shared cleanup below.
    png_structp png = ok ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // With no error handler passed in, libpng reports a fatal error by jumping back to this
    // setjmp, which then returns non-zero and takes the else branch.
    if (png && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        // The signature check already consumed eight bytes; libpng has to be told, or it would
        // look for the signature again and reject the file.
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        w = static_cast<int>(png_get_image_width(png, info));
        h = static_cast<int>(png_get_image_height(png, info));
    } else {
        ok = false;
    }
    // Reached on success and on failure alike. The info pointer is passed only if it was created.
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::fclose(f);
    return ok;
}

// Checks the leading FF D8 FF bytes, then lets jpeglib parse the header for the dimensions without
// decompressing the picture.
bool readJpegSize(const fs::path& p, int& w, int& h) {
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    unsigned char magic[3] = {};
    bool ok = std::fread(magic, 1, 3, f) == 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF;
    if (ok) {
        // jpeglib expects to see the start marker itself, so the three bytes read for the check
        // have to be given back.
        std::rewind(f);
        jpeg_decompress_struct info;
        jpeg_error_mgr err;
        // The error manager must be in place before the decompressor is created, because creation
        // can already report errors through it.
        info.err = jpeg_std_error(&err);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, f);
        jpeg_read_header(&info, TRUE);
        w = static_cast<int>(info.image_width);
        h = static_cast<int>(info.image_height);
        jpeg_destroy_decompress(&info);
    }
    std::fclose(f);
    return ok;
}

using testfiles::readAll;

}  // namespace

// Looks at the files directly, without the kit, so a failure here points at the data and not at a
// loader.
TEST(DataTree, EveryPictureHasItsSizeAndWholeTiles) {
    for (const Entry& e : kManifest) {
        if (e.kind != Kind::Image) continue;
        SCOPED_TRACE(cp932ToUtf8(e.path));
        int w = 0, h = 0;
        if (builtPath(e).extension() == ".jpg") {
            ASSERT_TRUE(readJpegSize(builtPath(e), w, h));
        } else {
            ASSERT_TRUE(readPngSize(builtPath(e), w, h));
        }
        EXPECT_EQ(w, e.width);
        EXPECT_EQ(h, e.height);
        // These two must be fatal: a zero count would divide by zero in the remainders below.
        ASSERT_GT(e.across, 0);
        ASSERT_GT(e.down, 0);
        EXPECT_EQ(e.width % e.across, 0);
        EXPECT_EQ(e.height % e.down, 0);
    }
}

// Each sheet must measure exactly cell size times cell count: enemy/00.png with 3 by 3 cells of 54
// has to be 162 by 162.
TEST(DataTree, SheetsTheGameCutsHaveTheirCellSizes) {
    // Cell sizes the drawing code relies on, independent of the manifest's own numbers.
    struct Sheet {
        const char* path;
        int cellW, cellH, across, down;
    } sheets[] = {
        {"dat/image/enemy/00.png", 54, 54, 3, 3},
        {"dat/image/enemy/01.png", 160, 120, 3, 3},
        {"dat/image/bullet/laserBody.png", 60, 920, 2, 1},
        {"dat/image/bullet/laserRoot.png", 140, 140, 2, 1},
        {"dat/image/bullet/00.small.png", 16, 16, 8, 1},
        {"dat/image/bullet/12.laser.png", 12, 240, 8, 1},
        {"dat/image/bullet/11.odama.png", 108, 108, 8, 1},
        {"dat/image/number/boardNumber.png", 14, 25, 10, 1},
        {"dat/image/number/number.png", 32, 36, 10, 1},
        {"dat/image/board/boardFont.png", 112, 33, 1, 5},
        {"dat/image/player/shotLaser.png", 60, 90, 5, 1},
        {"dat/image/player/laser.png", 30, 45, 5, 1},
        {"dat/image/item/03.itemEmpty.png", 30, 30, 2, 1},
        {"dat/image/menu/level/sho.png", 63, 30, 1, 7},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.path);
        int w = 0, h = 0;
        ASSERT_TRUE(readPngSize(fs::path(TALVESK_GAME_DIR) / s.path, w, h));
        EXPECT_EQ(w, s.cellW * s.across);
        EXPECT_EQ(h, s.cellH * s.down);
    }
}

TEST(DataTree, SoundEffectsAreShortPcmWaves) {
    int count = 0;
    for (const Entry& e : kManifest) {
        if (e.kind != Kind::Sound) continue;
        SCOPED_TRACE(cp932ToUtf8(e.path));
        std::string b = readAll(builtPath(e));
        // Fatal, because the fixed offsets below and the unsigned subtraction of 44 need at least
        // a whole header.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(b.compare(0, 4, "RIFF"), 0);
        // Bytes 4 to 7 hold the RIFF length and are skipped. The format chunk must follow
        // directly, which keeps the format tag at byte 20.
        EXPECT_EQ(b.compare(8, 8, "WAVEfmt "), 0);
        EXPECT_EQ(b[20], 1);  // PCM
        // Counts two bytes per sample at 44100 samples a second, rounded down: 2.9 seconds gives 2
        // and passes, 3.0 gives 3 and fails.
        size_t seconds = (b.size() - 44) / 2 / 44100;
        EXPECT_LT(seconds, 3u);
        EXPECT_GT(b.size(), 44u + 200);
        ++count;
    }
    EXPECT_EQ(count, 31);  // 32 slots, two of which share one file
}

TEST(DataTree, EveryTrackRunsPastItsLoopStart) {
    int count = 0;
    for (const Entry& e : kManifest) {
        if (e.kind != Kind::Music) continue;
        SCOPED_TRACE(cp932ToUtf8(e.path));
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(builtPath(e).c_str(), &vf), 0);
        // The -1 asks for the length of the whole file, in seconds, while the manifest keeps loop
        // starts in milliseconds.
        double seconds = ov_time_total(&vf, -1);
        // At least a second of music must remain after the loop start: a loop at 5000 ms needs a
        // track longer than 6 seconds.
        EXPECT_GT(seconds * 1000.0, e.loopStartMs + 1000.0);
        EXPECT_LT(seconds, 90.0);
        ov_clear(&vf);
        ++count;
    }
    EXPECT_EQ(count, 15);  // seven chapter themes, seven boss themes, the chapter-4 extra
}

// Parses each level's chapter scripts and checks every record's ranges and its start frame. For an
// encounter at frame 2150, records may not start on frames 1851 to 2214.
TEST(DataTree, EnemyScriptsAreWellFormedAndLeaveTheBossTimeFree) {
    // Encounter start frames by chapter; the field is cleared 200 frames before each.
    const int appear[7][3] = {{2150, 3700, 6120},   {1850, 4580, 5850}, {2200, 4150, 6150},
                              {2300, 4750, 7420},   {2300, 5000, 8300}, {3080, 6700, 9200},
                              {10000, 10000, 10000}};
    std::set<long> usedPatterns[2];  // first two levels, third level
    for (const char* level : datagen::kScriptLevels) {
        // The chapter number also picks the row of encounter frames, so kScriptChapters must not
        // exceed the seven rows above.
        for (int chapter = 0; chapter < datagen::kScriptChapters; ++chapter) {
            std::string name = std::string("dat/script/") + level + std::to_string(chapter) + ".csv";
            SCOPED_TRACE(name);
            std::string text = readAll(fs::path(TALVESK_GAME_DIR) / name);
            ASSERT_FALSE(text.empty());
            ASSERT_EQ(text.back(), '\n');
            std::istringstream in(text);
            std::string line;
            // The first two lines are dropped unread; records are looked for from the third line
            // on.
            std::getline(in, line);
            std::getline(in, line);
            int records = 0;
            while (std::getline(in, line)) {
                if (line.empty() || line[0] == '/') continue;
                for (unsigned char c : line) ASSERT_LT(c, 0x80u);
                std::vector<long> f;
                std::istringstream fields(line);
                // An empty cell in the middle counts as a field of value 0, but nothing after a
                // final comma yields no field, so such a line comes up short.
                for (std::string cell; std::getline(fields, cell, ',');)
                    f.push_back(std::strtol(cell.c_str(), nullptr, 10));
                // Fatal, since the checks below index up to field 14.
                ASSERT_EQ(f.size(), 15u) << line;
                EXPECT_TRUE(f[1] >= 0 && f[1] <= 9) << line;
                EXPECT_TRUE(f[2] >= 0 && f[2] <= 2) << line;
                // Patterns the level has: the third level's slots 23-29, 31 and 32 are empty.
                bool hard = std::string(level) == "hard_";
                EXPECT_TRUE(f[9] >= 1 && f[9] <= 32 && !(hard && f[9] >= 23 && f[9] != 30)) << line;
                // The bool serves as the index: 0 gathers the patterns of the first two levels
                // together, 1 those of the third.
                usedPatterns[hard].insert(f[9]);
                EXPECT_TRUE(f[10] >= 0 && f[10] <= 7) << line;
                EXPECT_TRUE(f[11] >= 0 && f[11] <= 16) << line;
                EXPECT_GT(f[12], 0) << line;
                EXPECT_TRUE(f[14] >= 0 && f[14] <= 10) << line;
                // Not while the field is cleared, nor on the held encounter frame or 64 after it.
                for (int a : appear[chapter]) EXPECT_FALSE(f[0] > a - 300 && f[0] <= a + 64) << line;
                ++records;
            }
            EXPECT_GT(records, 20);
        }
    }
    EXPECT_EQ(usedPatterns[0].size(), 32u);  // every ordinary-enemy pattern type is used
    // Patterns 1 to 22 plus 30 make the 23 the third level may use.
    EXPECT_EQ(usedPatterns[1].size(), 23u);
}

// Through the kit on the null backend: every file of the data set loads through the kit's own loaders.
class DataTreeKit : public ::testing::Test {
  protected:
    void SetUp() override {
        // The backend is chosen before the kit starts, and TearDown switches back to Gl only after
        // shutdown, so later tests find the usual choice.
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
    void TearDown() override {
        kit::SetDataRoot("");
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }
};

TEST_F(DataTreeKit, LoadsEveryPictureAtItsSize) {
    for (const Entry& e : kManifest) {
        if (e.kind != Kind::Image) continue;
        SCOPED_TRACE(cp932ToUtf8(e.path));
        // The path is handed over as raw cp932 bytes, as the game does, so the kit's own name
        // conversion is exercised too.
        int h = LoadImageToHandle(e.path);
        ASSERT_GT(h, 0);
        int w = 0, ht = 0;
        EXPECT_EQ(QueryImageSize(h, &w, &ht), 0);
        EXPECT_EQ(w, e.width);
        EXPECT_EQ(ht, e.height);
        FreeImageHandle(h);
        // A picture of a single tile has already been checked in full as a whole.
        if (e.across * e.down == 1) continue;
        // Starting from -1 makes a slot the loader leaves unfilled fail the handle check below.
        std::vector<int> tiles(e.across * e.down, -1);
        int tw = e.width / e.across, th = e.height / e.down;
        EXPECT_EQ(LoadImageTiles(e.path, e.across * e.down, e.across, e.down, tw, th, tiles.data()), 0);
        for (int t : tiles) {
            EXPECT_GT(t, 0);
            int cw = 0, ch = 0;
            QueryImageSize(t, &cw, &ch);
            EXPECT_EQ(cw, tw);
            EXPECT_EQ(ch, th);
            FreeImageHandle(t);
        }
    }
}

// Sound effects and music tracks go through the same loader, so everything that is not a picture
// is tried here.
TEST_F(DataTreeKit, LoadsEverySoundAndTrack) {
    for (const Entry& e : kManifest) {
        if (e.kind == Kind::Image) continue;
        SCOPED_TRACE(cp932ToUtf8(e.path));
        int s = LoadSoundToHandle(e.path, 3, -1);
        EXPECT_GT(s, 0);
        FreeSoundHandle(s);
    }
}
