// The story before the game as a slide show: each picture cross-fades over the one before, its caption
// typed into a box below.
#pragma once
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"

constexpr int PRE_GAME_PICTURES = 31;
extern const char* const preGameCaptions[PRE_GAME_PICTURES];

class StoryPreGameScene : public Scene {
  public:
    StoryPreGameScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StoryPreGameScene() override;
    StoryPreGameScene(const StoryPreGameScene&) = delete;
    StoryPreGameScene& operator=(const StoryPreGameScene&) = delete;

    bool update() override;
    void draw() override;

    std::vector<int> pictures;
    int pageIndex = 0;
    int frame = 0;
    int background = -1;
    int textBox = -1;
    int typedLength = 0;
    int captionFont = -1;
    int hintFont = -1;
    unsigned int textColour = 0;
};
