// The replay list: the replay files of the saved-data folder, twenty a page over fifty pages; Shot on a
// line plays its replay.
#pragma once
#include <memory>
#include <vector>

#include "app/FadableScene.h"
#include "app/ScenePrmBase.h"
#include "menu/ReplayCell.h"

class ReplayScene : public FadableScene {
  public:
    ReplayScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ReplayScene() override;
    ReplayScene(const ReplayScene&) = delete;
    ReplayScene& operator=(const ReplayScene&) = delete;

    bool update() override;
    void draw() override;
    int getFadeFrames() override { return 30; }

    static constexpr int ROWS = 20;
    static constexpr int PAGES = 50;

    void buildPage();
    void markRow();

    int background = -1;
    int cellImage = -1;
    int titleCellImage = -1;
    int selectedImage = -1;
    int frame = 0;
    int font = -1;
    int row = 0;
    int page = 0;
    std::vector<std::unique_ptr<ReplayCell>> cells;

  private:
    void handleKeys();
    // The fade-out after a choice is over: the replay starts, or the file is refused.
    bool startChosenReplay();
};
