// The maker's logo: fades in, holds, fades out (early on Shot once shown) and opens the title menu.
#pragma once
#include "app/FadableScene.h"
#include "app/ScenePrmBase.h"

class LogoScene : public FadableScene {
  public:
    LogoScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~LogoScene() override;
    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 60; }

    static constexpr const char* PATH = "dat/image/logo.png";
    static constexpr int SHOW_UNTIL = 240;  // frame at which the fade-out starts without input

    int getFrame() const { return frame; }

  private:
    int logo = -1;
    int width = 0, height = 0;
    int frame = 0;
};
