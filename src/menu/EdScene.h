// The comic of the ending.
#pragma once
#include "menu/BaseComicScene.h"

class EdScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~EdScene() override = default;

  protected:
    void buildPages() override;
};
