/*
 * Shows one text page with its picture and lets the player scroll text that is taller than the
 * frame. The constructor takes the page index from the scene parameter and loads everything once;
 * after that update only moves scroll and the arrows' frame counter. textHeight, derived from the
 * number of lines, decides in both update and draw whether there is anything to scroll.
 */
#include "menu/StoryScene.h"

#include <algorithm>
#include <cstdio>

#include "app/Pad.h"
#include "app/SE.h"
#include "app/SceneId.h"
#include "app/SceneStoryParam.h"
#include "kit/draw.h"
#include "kit/file.h"
#include "kit/image.h"
#include "kit/text.h"

const char* const storyFileNames[STORY_PAGES] = {"world", "nerisa", "breed", "lirna", "mayor", "1",
                                                 "2",     "3",      "4",     "5",     "ex",    "ph"};

std::vector<std::string> StoryScene::readLines(const char* path) {
    std::vector<std::string> out;
    const int file = OpenDataFile(path);
    if (file == 0) return out;
    char buffer[512];
    while (ReadDataLine(buffer, sizeof buffer, file) != -1) out.emplace_back(buffer);
    CloseDataFile(file);
    return out;
}

StoryScene::StoryScene(ISceneChangedListener* listener, const ScenePrmBase* prm) : Scene(listener) {
    // A null or differently typed parameter makes the cast yield null, and storyIndex keeps its
    // default 12, just past the table.
    if (const auto* story = dynamic_cast<const SceneStoryParam*>(prm)) storyIndex = story->storyIndex;
    // An index outside the table shows an empty page.
    if (storyIndex >= 0 && storyIndex < STORY_PAGES) {
        char path[128];
        std::snprintf(path, sizeof path, "dat/txt/story/%s.txt", storyFileNames[storyIndex]);
        lines = readLines(path);
        std::snprintf(path, sizeof path, "dat/image/story/%s.png", storyFileNames[storyIndex]);
        picture = LoadImageToHandle(path);
    }
    board = LoadImageToHandle("dat/image/menu/back_dark_board.png");
    arrow = LoadImageToHandle("dat/image/story/arrow.png");
    font = MakeFontHandle("メイリオ", 18, 3, 18);
    textColour = PackColor(200, 200, 200);
}

StoryScene::~StoryScene() {
    FreeImageHandle(picture);
    FreeImageHandle(board);
    FreeImageHandle(arrow);
    FreeFontHandle(font);
}

bool StoryScene::update() {
    frame += 1;
    Pad& pad = Pad::getInstance();
    if (pad.getPressingCount(PadButton::Bomb) == 1) {
        SE::getInstance().request[SeId::Cancel] = true;
        listener->onSceneChanged(SceneId::Back, true, nullptr, 0);
        return true;  // this scene is gone now
    }
    const int height = textHeight();
    // Text that fits cannot scroll, and leaving here keeps the lower limit below positive. 32
    // lines make 800 pixels and fit; 33 make 825 and can scroll by 5.
    if (height <= VISIBLE_HEIGHT) return true;
    // Any count from 1 up means held, so the text moves 4 pixels a frame while the key is down,
    // clamped at the ends: with a limit of 5, scroll goes 0, 4, 5.
    if (pad.getPressingCount(PadButton::Up) >= 1 && scroll > 0) scroll = std::max(scroll - 4, 0);
    if (pad.getPressingCount(PadButton::Down) >= 1) scroll = std::min(scroll + 4, height - VISIBLE_HEIGHT);
    return true;
}

void StoryScene::draw() {
    DrawImageAt(0, 0, board, 0);
    // Runs through 0 to 9, one pixel every three frames, then jumps back. The upper arrow moves up
    // by it, the lower one down.
    const int bob = (frame / 3) % 10;
    const int height = textHeight();
    if (scroll > 0) DrawImageRotated(400, 40 - bob, 1.0, 0.0, arrow, 1);
    if (height > VISIBLE_HEIGHT && scroll != height - VISIBLE_HEIGHT)
        DrawImageRotated(400, 918 + bob, 1.0, 3.1415927, arrow, 1);
    // The clip is 820 pixels high, the same as VISIBLE_HEIGHT; change them together or the last
    // lines could not be scrolled into view.
    SetClipRect(24, 66, 911, 886);
    for (size_t i = 0; i < lines.size(); i++) {
        const int y = 66 + 25 * static_cast<int>(i) - scroll;
        if (y < 66 - 25 || y > 886) continue;  // outside the clip: nothing would show
        DrawTextWithFont(44, y, lines[i].c_str(), textColour, font);
    }
    // Opens the clip to the whole screen again, as the picture at x 923 lies outside the text
    // frame.
    SetClipRect(0, 0, 1280, 960);
    DrawImageAt(923, 66, picture, 1);
}
