// One story page: its text scrolls in a framed area beside its picture.
#pragma once
#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"

constexpr int STORY_PAGES = 12;
extern const char* const storyFileNames[STORY_PAGES];

class StoryScene : public Scene {
  public:
    StoryScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StoryScene() override;
    StoryScene(const StoryScene&) = delete;
    StoryScene& operator=(const StoryScene&) = delete;

    bool update() override;
    void draw() override;

    // The text's height in pixels (25 a line) and how far it scrolls.
    int textHeight() const { return 25 * static_cast<int>(lines.size()); }
    static constexpr int VISIBLE_HEIGHT = 820;

    // The lines of a data text file, each without its line break; none when it cannot be opened.
    static std::vector<std::string> readLines(const char* path);

    int storyIndex = 12;
    int board = -1;
    int arrow = -1;
    int picture = -1;
    int font = -1;
    unsigned int textColour = 0;
    int scroll = 0;
    int frame = 0;
    std::vector<std::string> lines;
};
