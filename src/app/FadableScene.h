// A scene that fades in when it starts and fades out on request; subclasses draw with `alpha`.
#pragma once
#include "app/Scene.h"

class FadableScene : public Scene {
  public:
    explicit FadableScene(ISceneChangedListener* listener);
    bool initialize() override;
    // One fade step; false on the step a fade-out ends (the subclass then changes scenes).
    bool update() override;
    void draw() override {}
    virtual int getFadeFrames() = 0;  // at least 1

    void startFadeIn();
    void startFadeOut();
    bool isNotFading() const { return !fadingIn && !fadingOut; }
    int getAlpha() const { return alpha; }

  protected:
    int fadeFrames = 1;
    bool fadingIn = true;
    bool fadingOut = false;
    int counter = 0;
    int alpha = 0;
};
