// Spell-card statistics: a file loads, is kept aside, or stops the game with its fatal report; what loads
// is written back and read again to the same counts.
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "app/SavedBarrageData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SavedBarrageData& stats = []() -> SavedBarrageData& {
        fuzz::folder();  // no file yet: the instance starts with the defaults
        return SavedBarrageData::getInstance();
    }();
    fuzz::writeSaveFile("SavedData/SavedDataBarrage.dat", data, size);
    stats.counts.clear();
    try {
        stats.load();
    } catch (const fuzz::FatalStop&) {
        return 0;
    }
    SaveFile::remove(SavedBarrageData::filePath() + ".damaged");
    const std::map<std::string, int> loaded = stats.counts;
    stats.save();
    stats.counts.clear();
    try {
        stats.load();
    } catch (const fuzz::FatalStop&) {
        fuzz::require(false, "a file the game wrote stops the game");
    }
    fuzz::require(stats.counts == loaded, "counts changed on the way through the file");
    SaveFile::remove(SavedBarrageData::filePath() + ".damaged");
    return 0;
}
