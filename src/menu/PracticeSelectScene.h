// The chapter practice select: one of the five main chapters on a difficulty, played alone; play comes
// back here when the chapter ends.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/SelectScreen.h"
#include "play/LevelItem.h"

class PracticeSelectScene : public Scene {
  public:
    PracticeSelectScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~PracticeSelectScene() override;
    bool update() override;
    void draw() override;

    static constexpr int CHAPTER_COUNT = 5;
    static constexpr int DECIDE_WAIT = 64;
    static constexpr int CANCEL_WAIT = 32;
    static constexpr const char* LOCKED = "前の章をクリアしている必要があります";

    int getChapter() const { return chapter; }
    int getLevel() const { return level; }
    bool isMusicStarted() const { return musicStarted != 0; }
    const SelectScreen& getScreen() const { return screen; }
    const std::vector<std::unique_ptr<LevelItem>>& getItems() const { return items; }

  private:
    int background = -1;
    int tiles[CHAPTER_COUNT] = {-1, -1, -1, -1, -1};
    int chapter = 0;
    int level = 1;
    int musicStarted = 0;
    SelectScreen screen;
    std::vector<std::unique_ptr<LevelItem>> items;  // five chapters, then the three difficulty icons
};
