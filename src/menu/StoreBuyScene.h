// The equipment shop: fourteen pieces of equipment bought with the money collected in play; a bought
// piece is owned and equipped at once.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "play/ItemFont.h"

struct StoreEntry {
    const char* name;
    const char* description;
    int price;
};

class StoreBuyScene : public Scene {
  public:
    StoreBuyScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StoreBuyScene() override;
    bool update() override;
    void draw() override;

    // Shot over the entry under the cursor: buys it or refuses.
    void buy();

    static constexpr int ENTRY_COUNT = 14;
    static const StoreEntry ENTRIES[ENTRY_COUNT];
    static constexpr const char* OWNED = "既に持っています";
    static constexpr const char* TOO_LITTLE_MONEY = "お金が足りません";
    static constexpr const char* BOUGHT = "装備しました";

    int getCursor() const { return cursor; }
    const std::vector<std::unique_ptr<ItemFont>>& getEntries() const { return entries; }

  private:
    void select(int to);

    int background = -1, cell = -1, titleCell = -1, soldOut = -1;
    int nameFont = -1, textFont = -1;
    int cursor = 0;
    int money = 0;
    std::vector<std::unique_ptr<ItemFont>> entries;
};
