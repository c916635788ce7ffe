// The title menu (a placeholder: a short list of entries that lead into the scene stack).
#pragma once
#include "Scene.h"
#include "ScenePrmBase.h"

class MenuScene : public Scene {
  public:
    MenuScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    bool update() override;
    void draw() override;

  private:
    int cursor = 0;
};
