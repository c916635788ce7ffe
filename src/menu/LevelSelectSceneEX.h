// The difficulty select of the second and third story parts: Easy and Normal, Normal unlocked by the
// part before; these parts always start from their beginning.
#pragma once
#include "menu/LevelSelectScene.h"

class LevelSelectSceneEX : public LevelSelectScene {
  public:
    LevelSelectSceneEX(ISceneChangedListener* listener, const ScenePrmBase* prm);
    ~LevelSelectSceneEX() override;

    static constexpr const char* PART2_NORMAL_LOCKED =
        "Normal難易度以上で黎明編をクリアしている必要があります";
    static constexpr const char* PART3_NORMAL_LOCKED =
        "Normal難易度以上で燦爛編をクリアしている必要があります";

  protected:
    int entryCount() const override { return 2; }
    int initialCursor() const override;
    void onShot() override;
    void onDecided() override;

  private:
    int ownTiles[3] = {-1, -1, -1};
};
