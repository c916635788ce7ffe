// The continue screen: one picture, faded in, shown until frame 240 or a shot, faded out; then the
// title menu.
#pragma once
#include "app/FadableScene.h"

class ScenePrmBase;

class ContinueScene : public FadableScene {
  public:
    ContinueScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ContinueScene() override;
    ContinueScene(const ContinueScene&) = delete;
    ContinueScene& operator=(const ContinueScene&) = delete;

    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 180; }

    int picture;
    int width = 0;
    int height = 0;
    int frames = 0;  // updates so far
};
