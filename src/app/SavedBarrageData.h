// Spell-card statistics: tries and captures per spell card and difficulty.
#pragma once
#include "Singleton.h"

class SavedBarrageData : public Singleton<SavedBarrageData> {
public:
    void load() {}
    void save() {}

private:
    friend class Singleton<SavedBarrageData>;
    SavedBarrageData() = default;
};
