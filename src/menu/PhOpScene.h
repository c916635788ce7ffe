// The comic of the further chapter's opening.
#pragma once
#include "menu/BaseComicScene.h"

class PhOpScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~PhOpScene() override = default;

  protected:
    void buildPages() override;
};
