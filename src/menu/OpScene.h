// The comic of the opening.
#pragma once
#include "menu/BaseComicScene.h"

class OpScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~OpScene() override = default;

  protected:
    void buildPages() override;
};
