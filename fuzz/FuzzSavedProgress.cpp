// Saved progress: a file loads whole with its digest, or stops the game with its fatal report.
#include "FuzzSupport.h"
#include "app/SavedData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SavedData& saved = []() -> SavedData& {
        fuzz::folder();  // no file yet: the instance starts reset
        return SavedData::getInstance();
    }();
    fuzz::writeSaveFile("SavedData/SavedData.dat", data, size);
    try {
        fuzz::require(saved.load(), "an existing file reported missing");
        fuzz::require(size >= 4568, "a short file loaded");
    } catch (const fuzz::FatalStop&) {
    }
    saved.reset();
    return 0;
}
