/*
 * Drives the story menu, the text pages and the picture show before the game, one frame at a time,
 * and compares their state, sounds and draw records with expected values. Button helpers feed a
 * scene frames, and what the scene asks for next arrives in the listener's request list, which
 * outlives a single scene, so tests clear it before counting again. Saved progress and the data
 * root also live outside the scenes, so the fixtures reset them around each test. The text page
 * tests read small files written to a temporary folder, while a separate test checks the real data
 * set.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "MenuSceneFixture.h"
#include "app/SavedData.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "kit/file.h"
#include "kit/shell.h"
#include "menu/Explanations.h"
#include "menu/StoryPreGameScene.h"
#include "menu/StoryScene.h"
#include "menu/StorySelectScene.h"

class StoryList : public MenuSceneFixture {
  protected:
    // Progress sits in a singleton shared by the tests of the process, so it is cleared before the
    // test as well as after it; otherwise a chapter opened elsewhere would unlock entries here.
    void SetUp() override {
        MenuSceneFixture::SetUp();
        clearProgress();
    }
    void TearDown() override {
        clearProgress();
        MenuSceneFixture::TearDown();
    }
    // Clears both kinds of progress, since an entry may depend on either. Clears are stored per
    // level first, then per chapter.
    static void clearProgress() {
        SavedData& saved = SavedData::getInstance();
        for (int c = 0; c < SavedData::CHAPTER_COUNT; c++) {
            saved.chapterReached[c] = 0;
            for (int l = 0; l < SavedData::LEVEL_COUNT; l++) saved.chapterCleared[l][c] = 0;
        }
    }
};

// Checks each entry against the one chapter flag it depends on, then walks a fresh list down to it
// and chooses it. The row number is the entry number, so the order of the table matters.
TEST_F(StoryList, EachEntryOpensWhenItsChapterIsReachedOrCleared) {
    // entry: reached (true) or cleared (false) chapter, the scene and the story page it opens.
    struct Row {
        bool reached;
        int chapter, sceneId, storyIndex;
        const char* hint;
    };
    const Row rows[STORY_ENTRIES] = {
        {true, 0, SceneId::StoryPreGame, -1, "ゲームを一度でもプレイ"},
        {false, 4, SceneId::Story, 0, "5章までクリア"},
        {false, 4, SceneId::Story, 1, "5章までクリア"},
        {false, 4, SceneId::Story, 2, "5章までクリア"},
        {true, 0, SceneId::Op, -1, "ゲームを一度でもプレイ"},
        {true, 0, SceneId::Story, 3, "ゲームを一度でもプレイ"},
        {true, 0, SceneId::Story, 4, "ゲームを一度でもプレイ"},
        {true, 0, SceneId::Story, 5, "ゲームを一度でもプレイ"},
        {false, 0, SceneId::Story, 6, "1章をクリア"},
        {false, 1, SceneId::Story, 7, "2章をクリア"},
        {false, 2, SceneId::Story, 8, "3章をクリア"},
        {false, 3, SceneId::Story, 9, "4章をクリア"},
        {false, 4, SceneId::Ed, -1, "5章をクリア"},
        {true, 5, SceneId::ExOp, -1, "6章を一度でもプレイ"},
        {true, 5, SceneId::Story, 10, "6章を一度でもプレイ"},
        {false, 5, SceneId::ExEd, -1, "6章をクリア"},
        {true, 6, SceneId::PhOp, -1, "最終章を一度でもプレイ"},
        {true, 6, SceneId::Story, 11, "最終章を一度でもプレイ"},
        {false, 6, SceneId::PhEd, -1, "最終章をクリア"},
    };
    SavedData& saved = SavedData::getInstance();
    for (int e = 0; e < STORY_ENTRIES; e++) {
        const Row& r = rows[e];
        EXPECT_STREQ(unlockHints[e], r.hint);
        // Several entries depend on the same chapter, for example entries 0 and 4 on chapter 0, so
        // progress left from the row before could open this one too early.
        clearProgress();
        EXPECT_FALSE(isStoryEntryUnlocked(e)) << e;
        // Reaching a chapter opens only the "reached" entries; clearing it on any level opens the rest.
        saved.chapterReached[r.chapter] = 1;
        // Row 1 needs chapter index 4 cleared, so reaching it must leave the entry locked; row 0
        // needs chapter 0 only reached, so it opens here already.
        EXPECT_EQ(isStoryEntryUnlocked(e), r.reached) << e;
        saved.chapterCleared[2][r.chapter] = 1;
        EXPECT_TRUE(isStoryEntryUnlocked(e)) << e;

        // Requests pile up across the loop, so without this the count of one below would fail from
        // the second entry on.
        listener.requests.clear();
        auto* list = make<StorySelectScene>();
        // A new list starts at entry 0, so e presses of Down land on entry e without wrapping.
        for (int i = 0; i < e; i++) press(PadButton::Down);
        EXPECT_EQ(list->cursor, e);
        step({PadButton::Shot});
        EXPECT_TRUE(sound(SeId::Select));
        ASSERT_EQ(listener.requests.size(), 1u) << e;
        EXPECT_EQ(listener.requests[0].sceneId, r.sceneId) << e;
        EXPECT_TRUE(listener.requests[0].keepStack);
        EXPECT_EQ(listener.requests[0].popCount, 0);
    }
    EXPECT_STREQ(storySelectTitles[0], "ゲームが始まるまで");
    EXPECT_STREQ(storySelectTitles[18], "最終章エンディング(漫画)");
    EXPECT_STREQ(unlockHintTail, "すると見ることができるようになります。");
}

// With progress cleared entry 0 is locked, so Shot must give the error sound and no request.
// Progress stays clear afterwards, so the entries can open only through the debug flag.
TEST_F(StoryList, ALockedEntryPlaysTheErrorSoundAndTheDebugModeOpensAll) {
    make<StorySelectScene>();
    step({PadButton::Shot});
    EXPECT_TRUE(sound(SeId::Error));
    EXPECT_TRUE(listener.requests.empty());
    DebugMode::getInstance().enabled = true;
    for (int e = 0; e < STORY_ENTRIES; e++) EXPECT_TRUE(isStoryEntryUnlocked(e)) << e;
}

// With 19 entries, Up from 0 goes to 18 and Down from 18 returns to 0. The hold therefore starts
// from 0, and its four moves in 30 frames end on 4.
TEST_F(StoryList, TheCursorWrapsAndRepeatsAndBombGoesBack) {
    auto* list = make<StorySelectScene>();
    press(PadButton::Up);
    EXPECT_EQ(list->cursor, 18);
    press(PadButton::Down);
    EXPECT_EQ(list->cursor, 0);
    // Held: the first frame, then frame 24 and every third frame after it.
    steps(30, {PadButton::Down});
    EXPECT_EQ(list->cursor, 4);  // frames 1, 24, 27, 30
    step();
    step({PadButton::Bomb});
    EXPECT_TRUE(sound(SeId::Cancel));
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
}

// Typing counts characters while the strings are cut in bytes, so the expected lengths mix
// one-byte and two-byte steps.
TEST_F(StoryList, TheHintIsTypedACharacterAFrameThenTheTail) {
    auto* list = make<StorySelectScene>();
    press(PadButton::Down);  // entry 1: "5章までクリア", typing restarts for the new entry
    Explanations* ex = list->explanations.get();
    EXPECT_EQ(ex->index, 1);
    const std::string hint = unlockHints[1];  // "5" then six two-byte characters
    // The press covers two frames and so types two characters: one byte for the digit and two for
    // the next character, 3 bytes together. The next frame makes it 5.
    EXPECT_EQ(std::string(ex->hintText), hint.substr(0, 3)) << "one character on each frame of the press";
    step();
    EXPECT_EQ(std::string(ex->hintText), hint.substr(0, 5));
    // Three characters are typed by now, and four more complete the seven. The done flag is still
    // false because it is set on the following frame.
    steps(4);
    EXPECT_EQ(std::string(ex->hintText), hint);
    EXPECT_FALSE(ex->hintDone);
    step();  // the hint is over; the tail's first character comes on this frame
    EXPECT_TRUE(ex->hintDone);
    EXPECT_EQ(std::string(ex->tailText), std::string(unlockHintTail).substr(0, 2));
    // The tail has 19 characters and one is already typed, so 40 frames are more than enough.
    steps(40);
    EXPECT_TRUE(ex->tailDone);
    EXPECT_STREQ(ex->tailText, unlockHintTail);
    kit::ClearDrawRecords();
    list->draw();
    EXPECT_NE(recordAt("DrawTextWithFont", 650, 780), nullptr);
    EXPECT_NE(recordAt("DrawTextWithFont", 650, 820), nullptr);
    EXPECT_NE(recordAt("DrawTextWithFont", 150, 60 + 44 * 1), nullptr);
}

// Story pages read from a data folder of our own.
class StoryPage : public MenuSceneFixture {
  protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // The process id keeps test processes running at the same time from sharing a folder.
        root = std::filesystem::temp_directory_path() / ("talvesk-story-" + std::to_string(::getpid()));
        // The folder must exist before write is called, because an output file stream does not
        // create missing directories.
        std::filesystem::create_directories(root / "dat/txt/story");
        // The arrow from the data set, so that its drawing shows.
        std::filesystem::create_directories(root / "dat/image/story");
        std::filesystem::copy_file(std::filesystem::path(TALVESK_GAME_DIR) / "dat/image/story/arrow.png",
                                   root / "dat/image/story/arrow.png",
                                   std::filesystem::copy_options::overwrite_existing);
        kit::SetDataRoot(root.string());
    }
    // The real data root is restored before the folder goes, so that later tests do not look in a
    // deleted place. Passing an error code keeps a failed removal from throwing.
    void TearDown() override {
        kit::SetDataRoot(TALVESK_GAME_DIR);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        MenuSceneFixture::TearDown();
    }
    // Binary mode keeps the line endings exactly as given, which the line ending test depends on.
    // An existing file of that name is replaced.
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / "dat/txt/story" / name, std::ios::binary) << bytes;
    }
    // The page's file has to be written before this call. The parameter is a local, so the scene
    // may use the pointer only while it is being constructed.
    StoryScene* open(int index) {
        SceneStoryParam prm;
        prm.fromStorySelect = true;
        prm.storyIndex = index;
        return make<StoryScene>(&prm);
    }
    // The last line gets an ending too, so the text holds exactly the given number of lines, with
    // no unfinished one after them.
    static std::string numbered(int lines, const char* eol) {
        std::string s;
        for (int i = 0; i < lines; i++) s += "line " + std::to_string(i) + eol;
        return s;
    }
    std::filesystem::path root;
};

TEST_F(StoryPage, LinesReadWithAnyLineEnding) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Blank lines are kept, a last line without an ending still counts, and a final ending adds no
    // empty line. The third case has a two-byte character whose second byte equals an ASCII
    // backslash, which must come through unchanged.
    const Case cases[] = {
        {"world.txt", "a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"world.txt", "a\nb\n\nc\n", {"a", "b", "", "c"}},
        {"world.txt", "\x82\xa0\x83\x5c\n", {"\x82\xa0\x83\x5c"}},
        {"world.txt", "", {}},
    };
    for (const Case& c : cases) {
        write(c.name, c.bytes);
        EXPECT_EQ(open(0)->lines, c.lines);
    }
    std::filesystem::remove(root / "dat/txt/story/world.txt");
    StoryScene* missing = open(0);
    EXPECT_TRUE(missing->lines.empty());
    step();
    // An index outside the table (the parameter's default is one past the end) is an empty page too.
    for (int index : {12, -1, 1000}) {
        StoryScene* page = open(index);
        EXPECT_TRUE(page->lines.empty());
        EXPECT_EQ(page->picture, -1);
        step({PadButton::Down});
    }
}

// A page of 32 lines fits, and the 33rd makes it scrollable by 5 pixels. A step is 4 pixels and is
// clamped at both ends: 0, 4, then 5 rather than 8; going back, 1, then 0 rather than -3.
TEST_F(StoryPage, ThirtyThreeLinesScrollFivePixelsThirtyTwoDoNot) {
    write("lirna.txt", numbered(32, "\n"));
    StoryScene* page = open(3);
    steps(10, {PadButton::Down});
    EXPECT_EQ(page->scroll, 0);
    kit::ClearDrawRecords();
    page->draw();
    EXPECT_TRUE(recordsOf("DrawImageRotated").empty()) << "no arrows";

    write("lirna.txt", numbered(33, "\r\n"));
    page = open(3);
    kit::ClearDrawRecords();
    page->draw();
    ASSERT_EQ(recordsOf("DrawImageRotated").size(), 1u) << "more below: the down arrow only";
    step({PadButton::Down});
    EXPECT_EQ(page->scroll, 4);
    step({PadButton::Down});
    EXPECT_EQ(page->scroll, 5);
    steps(3, {PadButton::Down});
    EXPECT_EQ(page->scroll, 5);
    kit::ClearDrawRecords();
    page->draw();
    ASSERT_EQ(recordsOf("DrawImageRotated").size(), 1u) << "at the bottom: the up arrow only";
    EXPECT_LE(recordsOf("DrawImageRotated")[0].y, 40.0f);
    // The first line moved up by the scroll; lines are drawn at x 44, 25 pixels apart.
    EXPECT_NE(recordAt("DrawTextWithFont", 44, 66 + 25 - 5), nullptr);
    step({PadButton::Up});
    EXPECT_EQ(page->scroll, 1);
    step({PadButton::Up});
    EXPECT_EQ(page->scroll, 0);
    step({PadButton::Bomb});
    EXPECT_TRUE(sound(SeId::Cancel));
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
}

// Looks in the real data set, since the page tests above use their own folder and would not notice
// a missing text or picture.
TEST(StoryTexts, EveryPageHasItsTextInTheDataSet) {
    for (const char* name : storyFileNames) {
        const std::string path = std::string(TALVESK_GAME_DIR) + "/dat/txt/story/" + name + ".txt";
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(
            std::filesystem::exists(std::string(TALVESK_GAME_DIR) + "/dat/image/story/" + name + ".png"));
    }
}

class PreGame : public MenuSceneFixture {};

TEST_F(PreGame, StepsThroughThePicturesWithTheirCaptions) {
    auto* show = make<StoryPreGameScene>();
    // The limit is in bytes, so it amounts to 33 two-byte characters.
    for (const char* c : preGameCaptions) EXPECT_LE(std::strlen(c), 66u) << c;
    ASSERT_EQ(show->pictures.size(), 31u);
    for (int h : show->pictures) EXPECT_GT(h, 0);
    // Each row: a button this frame (or none), then page, frame and typed length after the frame.
    struct Row {
        int button;  // -1 none
        int page, frame, typed;
        bool cancel;
    };
    // The rows run on one scene in order, each starting from the state the previous one left. Bomb
    // sets the frame to 10000, which is even, so the next frame, 10001, is odd and types the first
    // character at once.
    const Row rows[] = {
        {-1, 0, 1, 2, false},  // odd frame: one two-byte character
        {-1, 0, 2, 2, false},  // even frame: nothing
        {-1, 0, 3, 4, false},
        {PadButton::Bomb, 0, 10000, 0, true},  // the first picture stays; its caption restarts
        {-1, 0, 10001, 2, false},
        {PadButton::Shot, 1, 0, 0, false},
        {-1, 1, 1, 2, false},
        {PadButton::Bomb, 0, 10000, 0, true},
    };
    for (const Row& r : rows) {
        if (r.button >= 0) {
            step({r.button});
        } else {
            step();
        }
        EXPECT_EQ(show->pageIndex, r.page);
        EXPECT_EQ(show->frame, r.frame);
        EXPECT_EQ(show->typedLength, r.typed);
        EXPECT_EQ(sound(SeId::Cancel), r.cancel);
    }
    // The first picture fades in over the background alone; a later one over the one before it.
    show->frame = 10;
    show->pageIndex = 0;
    kit::ClearDrawRecords();
    show->draw();
    EXPECT_EQ(recordsOf("DrawImageAt").size(), 3u);  // background, text box, the picture
    show->pageIndex = 5;
    kit::ClearDrawRecords();
    show->draw();
    std::vector<kit::DrawRecord> images = recordsOf("DrawImageAt");
    ASSERT_EQ(images.size(), 4u);
    // Records follow drawing order, so the previous picture lies beneath the one fading in.
    EXPECT_EQ(images[2].handle, show->pictures[4]);
    EXPECT_EQ(images[3].handle, show->pictures[5]);
    EXPECT_EQ(images[3].blendStrength, 50);
    EXPECT_EQ(images[3].x, 160.0f);  // (1280 - 960) / 2
    EXPECT_EQ(images[3].y, 100.0f);
}

// Thirty presses move from picture 0 to picture 30, the last of 31, without a request; only the
// next Shot asks to go back. Start does so from the first picture.
TEST_F(PreGame, ShotOnTheLastPictureOrStartEndsTheShow) {
    auto* show = make<StoryPreGameScene>();
    for (int i = 0; i < 30; i++) press(PadButton::Shot);
    EXPECT_EQ(show->pageIndex, 30);
    EXPECT_TRUE(listener.requests.empty());
    step({PadButton::Shot});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
    EXPECT_TRUE(listener.requests[0].keepStack);

    listener.requests.clear();
    make<StoryPreGameScene>();
    step();
    step({PadButton::Start});
    ASSERT_EQ(listener.requests.size(), 1u);
    EXPECT_EQ(listener.requests[0].sceneId, SceneId::Back);
}
