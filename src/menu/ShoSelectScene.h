// The story-part select: three parts of the story (the later two unlocked by clearing the one before)
// and the help pages.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/SelectScreen.h"
#include "play/LevelItem.h"

class ShoSelectScene : public Scene {
  public:
    ShoSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~ShoSelectScene() override;
    bool update() override;
    void draw() override;

    static constexpr int ENTRY_COUNT = 4;
    static constexpr int HELP_ENTRY = 3;
    static constexpr int DECIDE_WAIT = 32;
    static constexpr int CANCEL_WAIT = 16;
    static constexpr const char* PART2_LOCKED = "黎明編をクリアすると選択可能になります";
    static constexpr const char* PART3_LOCKED = "燦爛編をクリアすると選択可能になります";
    static const int PART_STAGE[3];  // the chapter each part starts at

    int getCursor() const { return cursor; }
    const SelectScreen& getScreen() const { return screen; }
    const std::vector<std::unique_ptr<LevelItem>>& getItems() const { return items; }

  private:
    void buildItems();
    void moveCursor(int to);

    int background = -1;
    int help = -1;
    int tiles[3] = {-1, -1, -1};
    int cursor = 0;
    SelectScreen screen;
    std::vector<std::unique_ptr<LevelItem>> items;
};
