// One chapter of play (a placeholder until the play field is built).
#pragma once
#include "PlaceholderScene.h"

class GameScene : public PlaceholderScene {
  public:
    GameScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    void draw() override;

  private:
    int stage = 0;
    int level = 0;
};
