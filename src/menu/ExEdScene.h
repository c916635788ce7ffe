// The comic of the extra chapter's ending.
#pragma once
#include "menu/BaseComicScene.h"

class ExEdScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~ExEdScene() override = default;

  protected:
    void buildPages() override;
};
