// The comic of the further chapter's ending.
#pragma once
#include "menu/BaseComicScene.h"

class PhEdScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~PhEdScene() override = default;

  protected:
    void buildPages() override;
};
