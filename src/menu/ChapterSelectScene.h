// The choice between continuing the checkpoint of the first story part and starting it over.
#pragma once
#include "app/FadableScene.h"
#include "app/GameScenePrm.h"
#include "app/ScenePrmBase.h"
#include "play/LevelItem.h"

class ChapterSelectScene : public FadableScene {
  public:
    ChapterSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ChapterSelectScene() override;
    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 20; }

    bool isContinueChosen() const { return continueChosen; }
    const GameScenePrm& getPrm() const { return prm; }

  private:
    int tiles[3] = {-1, -1, -1};
    int background = -1;
    LevelItem continueItem;
    LevelItem restartItem;
    bool continueChosen = true;
    GameScenePrm prm;
};
