// The maker's logo: fades in, holds, fades out and opens the title menu.
#pragma once
#include "FadableScene.h"
#include "ScenePrmBase.h"

class LogoScene : public FadableScene {
  public:
    LogoScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 60; }

    static constexpr int HOLD_FRAMES = 60;

  private:
    int holdFrames = 0;
};
