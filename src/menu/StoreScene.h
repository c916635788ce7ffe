// The shop's top menu: buying equipment, and two entries that only say they are not ready.
#pragma once
#include <memory>
#include <vector>

#include "app/Scene.h"
#include "app/ScenePrmBase.h"
#include "play/ItemFont.h"

class StoreScene : public Scene {
  public:
    StoreScene(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~StoreScene() override;
    bool update() override;
    void draw() override;

    static constexpr int ENTRY_COUNT = 3;
    static constexpr const char* KEYS_LATER = "バージョンアップで近日実装されます";
    static constexpr const char* NOT_AVAILABLE = "未実装です";

    int getCursor() const { return cursor; }
    const std::vector<std::unique_ptr<ItemFont>>& getEntries() const { return entries; }

  private:
    void select(int to);

    int background = -1;
    int font = -1;
    int cursor = 0;
    std::vector<std::unique_ptr<ItemFont>> entries;
};
