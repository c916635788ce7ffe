// An older twelve-entry shop list; it only shows its entries (no scene id leads here).
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "menu/StoreBuyScene.h"
#include "play/ItemFont.h"

class StoreBuyKeyScene : public Scene {
  public:
    StoreBuyKeyScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StoreBuyKeyScene() override;
    bool update() override;
    void draw() override;

    static constexpr int ENTRY_COUNT = 12;
    static const StoreEntry ENTRIES[ENTRY_COUNT];

    int getCursor() const { return cursor; }

  private:
    int background = -1;
    int font = -1, textFont = -1;
    int cursor = 0;
    std::vector<std::unique_ptr<ItemFont>> entries;
};
