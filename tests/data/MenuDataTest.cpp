// The stand-in data of the menus: every picture at its size and tile layout, and the menu music.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../tools/datagen/MenuArt.h"
#include "kit/file.h"
#include "kit/image.h"
#include "kit/sound.h"
#include "kit/system.h"

namespace {

// Runs each test with the kit started on the null backend and pointed at the built data tree, so
// pictures and sounds load through the kit's own calls without the Gl backend. TearDown selects Gl
// again once the kit is shut down.
class MenuData : public ::testing::Test {
  protected:
    void SetUp() override {
        kit::SelectBackend(kit::BackendKind::Null);
        ASSERT_EQ(InitializeKit(), 0);
        kit::SetDataRoot(TALVESK_GAME_DIR);
    }
    void TearDown() override {
        ShutdownKit();
        kit::SelectBackend(kit::BackendKind::Gl);
    }
};

TEST_F(MenuData, SheetsTheMenusCutHaveTheirCellSizes) {
    struct Sheet {
        const char* path;
        // In each row count equals across times down. The first sheet is cut into ten cells of 264
        // by 40, one below the other.
        int count, across, down, cellW, cellH;
    } sheets[] = {
        {"dat/image/menu/menuItem.png", 10, 1, 10, 264, 40},
        {"dat/image/menu/sho.png", 3, 1, 3, 500, 200},
        {"dat/image/menu/level/level.png", 3, 1, 3, 513, 188},
        {"dat/image/menu/level/level2.png", 3, 1, 3, 120, 40},
        {"dat/image/menu/selectChapter.png", 3, 1, 3, 437, 40},
        {"dat/image/menu/prctice_stage.png", 5, 1, 5, 239, 100},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.path);
        std::vector<int> tiles(s.count, -1);
        // Fatal, because after a failed cut the handles in tiles could not be relied on for the
        // size checks.
        ASSERT_EQ(LoadImageTiles(s.path, s.count, s.across, s.down, s.cellW, s.cellH, tiles.data()), 0);
        for (int t : tiles) {
            int w = 0, h = 0;
            EXPECT_EQ(QueryImageSize(t, &w, &h), 0);
            EXPECT_EQ(w, s.cellW);
            EXPECT_EQ(h, s.cellH);
            FreeImageHandle(t);
        }
    }
}

// A picture entry is checked and left with continue; any other entry is taken to be music and must
// open as Ogg Vorbis.
TEST_F(MenuData, EveryPictureLoadsAtItsSizeAndTheMusicRunsPastItsLoopStart) {
    for (const datagen::Entry& e : datagen::kMenuManifest) {
        SCOPED_TRACE(e.path);
        if (e.kind == datagen::Kind::Image) {
            int h = LoadImageToHandle(e.path);
            ASSERT_GT(h, 0);
            int w = 0, ht = 0;
            EXPECT_EQ(QueryImageSize(h, &w, &ht), 0);
            EXPECT_EQ(w, e.width);
            EXPECT_EQ(ht, e.height);
            // No remainder may be left, or cutting the sheet into equal tiles would lose pixels at
            // the edge.
            EXPECT_EQ(e.width % e.across, 0);
            EXPECT_EQ(e.height % e.down, 0);
            FreeImageHandle(h);
            continue;
        }
        int s = LoadSoundToHandle(e.path, 3, -1);
        EXPECT_GT(s, 0);
        FreeSoundHandle(s);
        // The kit load above only shows that a handle comes back; the length is read from the file
        // with vorbisfile.
        OggVorbis_File vf;
        // The path is joined without a cp932 conversion, so these manifest paths must match the
        // names on disk byte for byte.
        ASSERT_EQ(ov_fopen((std::string(TALVESK_GAME_DIR) + "/" + e.path).c_str(), &vf), 0);
        EXPECT_GT(ov_time_total(&vf, -1) * 1000.0, e.loopStartMs + 1000.0);
        ov_clear(&vf);
    }
    // The purchase sound the key configuration plays on its own.
    EXPECT_TRUE(std::filesystem::exists(std::string(TALVESK_GAME_DIR) + "/dat/sound/menu/bought.wav"));
}

}  // namespace
