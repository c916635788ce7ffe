// The two help pages of the story: Shot turns the page, then closes; Bomb closes at once.
#pragma once
#include "app/FadableScene.h"
#include "app/ScenePrmBase.h"

class ShoIntroScene : public FadableScene {
  public:
    ShoIntroScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ShoIntroScene() override;
    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 60; }

    int getPage() const { return page; }

  private:
    int background = -1;
    int pages[2] = {-1, -1};
    int page = 0;
};
