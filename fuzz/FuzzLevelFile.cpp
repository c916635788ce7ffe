// The chosen difficulty: any file gives a level 0..2, or -1.
#include "FuzzSupport.h"
#include "app/SelectedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeSaveFile("SavedData/level.dat", data, size);
    int level = SelectedData::load();
    fuzz::require(level >= -1 && level <= 2, "level out of range");
    return 0;
}
