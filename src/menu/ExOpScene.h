// The comic of the extra chapter's opening.
#pragma once
#include "menu/BaseComicScene.h"

class ExOpScene : public BaseComicScene {
  public:
    using BaseComicScene::BaseComicScene;
    ~ExOpScene() override = default;

  protected:
    void buildPages() override;
};
