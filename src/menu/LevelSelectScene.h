// The difficulty select of the first story part; with a checkpoint of the chosen level it leads to the
// continue choice, else to the opening.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/SelectScreen.h"
#include "play/LevelItem.h"

class LevelSelectScene : public Scene {
  public:
    LevelSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~LevelSelectScene() override;
    bool initialize() override;  // also when the screen is the top again: cursor from the level file
    bool update() override;
    void draw() override;

    // Adds one to the story-run counter of this part and the chosen level.
    void countPlay();
    // The index of the story-run counter of a part (start chapter 0, 5 or 6) and level; -1 for none.
    static int runCounterIndex(int stage, int level);
    // A checkpoint that loads and belongs to the level.
    static bool hasCheckpoint(int stage, int level);

    static constexpr int DECIDE_WAIT = 64;
    static constexpr int CANCEL_WAIT = 32;

    int getCursor() const { return cursor; }
    int getStage() const { return stage; }
    const SelectScreen& getScreen() const { return screen; }
    const std::vector<std::unique_ptr<LevelItem>>& getItems() const { return items; }

  protected:
    virtual int entryCount() const { return 3; }
    virtual int initialCursor() const;
    // Shot over the entry under the cursor: decide or refuse.
    virtual void onShot();
    // The decision wait is over: save, count and request; the screen is gone afterwards.
    virtual void onDecided();
    void decide(int se);

    int background = -1;
    int tiles[3] = {-1, -1, -1};
    const int* entryTiles = tiles;  // the pictures of the entries
    int cursor = 1;
    int stage = 0;
    SelectScreen screen;
    std::vector<std::unique_ptr<LevelItem>> items;
};
