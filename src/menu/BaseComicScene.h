// Base of the comic-page scenes (a placeholder until the pages are built).
#pragma once
#include "PlaceholderScene.h"

class BaseComicScene : public PlaceholderScene {
  public:
    BaseComicScene(ISceneChangedListener* listener, const ScenePrmBase* prm, const char* name);
    void draw() override;

  protected:
    int storyIndex = 12;
    bool afterGame = false;
};
