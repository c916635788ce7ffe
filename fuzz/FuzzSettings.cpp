// The settings file: any bytes give settings (the lines it can't use keep their defaults).
#include "FuzzSupport.h"
#include "app/ConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeSaveFile("SavedData/Config.dat", data, size);
    ConfigData config = loadConfig();
    fuzz::require(config.windowMode >= 0 && config.windowMode <= 3, "window mode out of range");
    return 0;
}
