// The story scenes' files in the built data tree, at the sizes the scenes rely on.
#include <cstdio>
#include <string>

#include "../play/NullKitFixture.h"
#include "kit/file.h"
#include "kit/image.h"
#include "menu/ComicPages.h"
#include "menu/MusicTrack.h"
#include "menu/StoryScene.h"
#include "play/DialogueLine.h"

// Adds two helpers to the null-kit suite: one loads a picture and compares its size, the other
// asks whether a text file opens.
class StoryData : public NullKitSuite {
  protected:
    // A width of 0 means the picture only has to load, and the height is then ignored. The fatal
    // check leaves just this helper, so a caller's loop goes on and reports each missing picture.
    static void expectSize(const std::string& path, int width, int height) {
        const int image = LoadImageToHandle(path.c_str());
        ASSERT_GT(image, 0) << path;
        int w = 0, h = 0;
        QueryImageSize(image, &w, &h);
        if (width > 0) {
            EXPECT_EQ(w, width) << path;
            EXPECT_EQ(h, height) << path;
        }
        FreeImageHandle(image);
    }
    // Opens and closes the file without reading it, so an empty text still counts as present. A
    // handle of 0 means it could not be opened.
    static bool textExists(const std::string& path) {
        const int file = OpenDataFile(path.c_str());
        if (file == 0) return false;
        CloseDataFile(file);
        return true;
    }
};

TEST_F(StoryData, ComicPagesAreAtTheSizeTheirFocusPointsLandOn) {
    int pages = 0;
    for (const ComicBook& book : comicBooks) {
        // p restarts at 00.jpg for each book, while pages runs on across all of them for the total
        // below.
        for (int p = 0; p < book.pageCount; p++, pages++) {
            char path[64];
            std::snprintf(path, sizeof path, "dat/image/comic/%s/%02d.jpg", book.folder, p);
            expectSize(path, COMIC_PAGE_WIDTH, COMIC_PAGE_HEIGHT);
        }
    }
    // Guards the book table itself: a dropped book or a changed page count fails here even if
    // every listed page loads.
    EXPECT_EQ(pages, 58);
}

TEST_F(StoryData, EveryFaceOfEverySpeakerAndTheTalkBoxes) {
    // The check begins at index 7 of talkNames; the entries before it are not looked at here. Each
    // folder from there on needs a picture for every name in faceFileNames.
    for (int folder = 7; folder < TALK_NAME_COUNT; folder++)
        for (const char* face : faceFileNames)
            expectSize(std::string("dat/image/talk/") + talkNames[folder] + "/" + face + ".png", 0, 0);
    expectSize("dat/image/talk/textBackBlue.png", 0, 0);
    expectSize("dat/image/talk/textBackRed.png", 0, 0);
}

TEST_F(StoryData, PicturesTextsAndMusicOfTheOtherScenes) {
    // Pictures 00 to 30, all at a fixed 960 by 720.
    for (int i = 0; i < 31; i++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/image/storyPreGame/%02d.jpg", i);
        expectSize(path, 960, 720);
    }
    // Pictures 00 to 12 only have to load; their sizes are left open.
    for (int i = 0; i < 13; i++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/image/endroll/%02d.png", i);
        expectSize(path, 0, 0);
    }
    for (const char* path :
         {"dat/image/storyPreGame/txtBack.png", "dat/image/story/back.jpg", "dat/image/story/arrow.png",
          "dat/image/menu/back_dark_board.png", "dat/image/endroll/tobecontinued.png",
          "dat/image/musicroom/title.png", "dat/image/menu/replay/cell.png",
          "dat/image/menu/replay/cellSelected.png", "dat/image/menu/replay/titleCell.png"})
        expectSize(path, 0, 0);
    // Each story name stands for a pair, a text and a picture, and both must be there.
    for (const char* name : storyFileNames) {
        EXPECT_TRUE(textExists(std::string("dat/txt/story/") + name + ".txt")) << name;
        expectSize(std::string("dat/image/story/") + name + ".png", 0, 0);
    }
    // At least one story page is long enough to scroll.
    EXPECT_GT(StoryScene::readLines("dat/txt/story/world.txt").size(), 33u);
    // The upper bound is included, so this covers eighteen texts, 00 to 17.
    for (int n = 0; n <= 17; n++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/txt/musicroom/%02d.txt", n);
        EXPECT_TRUE(textExists(path)) << path;
    }
    // Number 99 lies outside the run above and needs its own check.
    EXPECT_TRUE(textExists("dat/txt/musicroom/99.txt"));
}
