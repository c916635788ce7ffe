// Enemy scripts: any file gives a table (or none when it can't be read) whose records are all sound.
#include "FuzzSupport.h"
#include "kit/random.h"
#include "play/EnemyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeDataFile("dat/script/fuzz.csv", data, size);
    SeedRandom(int(size), 0);
    auto table = loadEnemyScriptFile(path.c_str());
    fuzz::require(table != nullptr, "an existing script gave no table");
    for (const EnemyAppearRecord& r : *table) {
        fuzz::require(r.hp > 0, "record with no life");
        fuzz::require(r.bulletType >= 0 && r.bulletType < 17, "bullet type out of range");
        fuzz::require(r.bulletColor >= 0 && r.bulletColor < 8, "bullet colour out of range");
        fuzz::require(r.barrageType >= 0 && r.barrageType < 100, "pattern out of range");
    }
    return 0;
}
