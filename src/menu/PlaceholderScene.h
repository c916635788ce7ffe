// Stands in for a scene that is not built yet: shows its name and goes back on the shot button.
#pragma once
#include "Scene.h"
#include "ScenePrmBase.h"

class PlaceholderScene : public Scene {
  public:
    PlaceholderScene(ISceneChangedListener* listener, const char* name);
    bool update() override;
    void draw() override;

  protected:
    const char* name;
};
