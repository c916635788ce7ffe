// Data text files read a line at a time: a story page and a music-room comment. Every byte but the
// line breaks comes back, in order, in lines that fit the reader's buffer; the pages then draw.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/SceneStoryParam.h"
#include "menu/MusicRoomScene.h"
#include "menu/StoryScene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static StoryScene* story = nullptr;
    static MusicRoomScene* music = nullptr;
    if (story == nullptr) {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        fuzz::require(InitializeKit() == 0, "the kit did not start");
        story = new StoryScene(nullptr, nullptr);
        music = new MusicRoomScene(nullptr, nullptr);
    }
    std::string storyPath = std::string("dat/txt/story/") + storyFileNames[0] + ".txt";
    fuzz::writeDataFile(storyPath.c_str(), data, size);
    fuzz::writeDataFile("dat/txt/musicroom/00.txt", data, size);

    story->lines = StoryScene::readLines(storyPath.c_str());
    music->selected = -1;
    music->loadComment(true);
    fuzz::require(music->comment == story->lines, "the two readers disagree");

    // Without NUL bytes (a line is a C string) the lines are the file less its line breaks.
    std::string expected;
    bool hasNul = false;
    for (size_t i = 0; i < size; i++) {
        hasNul = hasNul || data[i] == 0;
        if (data[i] != '\n' && data[i] != '\r') expected += char(data[i]);
    }
    std::string joined;
    for (const std::string& line : story->lines) {
        fuzz::require(line.size() < 512, "a line longer than the buffer");
        joined += line;
    }
    if (!hasNul) fuzz::require(joined == expected, "bytes lost or added");

    story->scroll = 0;
    story->draw();
    story->scroll = story->textHeight() > StoryScene::VISIBLE_HEIGHT
                        ? story->textHeight() - StoryScene::VISIBLE_HEIGHT
                        : 0;
    story->draw();
    music->draw();
    return 0;
}
