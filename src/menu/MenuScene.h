// The title menu: ten entry pictures over the title background with its shine, and the menu music.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/MenuItem.h"
#include "menu/SelectScreen.h"
#include "menu/ShineLineMgr.h"

class MenuScene : public Scene {
  public:
    MenuScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~MenuScene() override;
    bool update() override;
    void draw() override;

    static constexpr int ENTRY_COUNT = 10;
    static constexpr int EXIT_ENTRY = 9;
    static constexpr int DECIDE_WAIT = 32;
    static constexpr const char* NOT_AVAILABLE = "未実装です";

    int getCursor() const { return cursor; }
    bool isDecided() const { return screen.decided; }
    const SelectScreen& getScreen() const { return screen; }
    const std::vector<std::unique_ptr<MenuItem>>& getItems() const { return items; }
    int getBackground() const { return background; }
    bool isPotShown() const { return potShown; }  // the alternate title pictures

  private:
    void buildItems();
    void decide();
    void moveCursor(int to);
    void request();

    ShineLineMgr shine;
    int font = -1;
    int background = -1;
    int shineOverlay = -1;
    int tiles[ENTRY_COUNT];
    bool potShown = false;
    int cursor = 0;
    int shineAlpha = 0;
    std::string version;
    int versionWidth = 0;
    SelectScreen screen;  // the title menu uses its frame and decide counters only
    std::vector<std::unique_ptr<MenuItem>> items;
};
