// Saved progress: cleared and reached flags, music unlocks, money, store items, digest.
#pragma once
#include "Singleton.h"

class SavedData : public Singleton<SavedData> {
public:
    void load() {}
    void save() {}

private:
    friend class Singleton<SavedData>;
    SavedData() = default;
};
