// What the story-text and comic-page scenes show.
#pragma once
#include "app/ScenePrmBase.h"

class SceneStoryParam : public ScenePrmBase {
  public:
    SceneStoryParam();

    int storyIndex = 12;  // 0..11 select a story text
    bool fromStorySelect = false;
    bool afterGame = false;
};
