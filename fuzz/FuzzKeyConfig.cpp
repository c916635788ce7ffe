// The key configuration file: a damaged one gives the default configuration; whatever loads, every button
// maps to a pad bit the pad has.
#include "FuzzSupport.h"
#include "app/Pad.h"
#include "app/PadButton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeSaveFile("SavedData/Keyconfig.dat", data, size);
    Pad& pad = Pad::getInstance();
    pad.resetForTest();  // reads the file as the start-up does
    const int* config = pad.getKeyConfig();
    for (int b = 0; b < PAD_BUTTON_COUNT; b++)
        fuzz::require(config[b] >= 0 && config[b] < PAD_BIT_COUNT, "key out of range");
    pad.update(0xFFFF);
    for (int b = 0; b < PAD_BUTTON_COUNT; b++)
        fuzz::require(pad.getPressingCount(b) == 1, "button not counted");
    return 0;
}
