// Replay files: a file is refused (the fatal report) or plays within its bounds, every pad count
// staying a count, until its events run out.
#include "FuzzSupport.h"
#include "app/Pad.h"
#include "app/Replayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeSaveFile("fuzz.rpy", data, size);
    Replayer& replayer = Replayer::getInstance();
    try {
        replayer.startReplay("fuzz.rpy");
    } catch (const fuzz::FatalStop&) {
        fuzz::require(replayer.state != ReplayState::Playing, "a refused replay plays");
        return 0;
    }
    fuzz::require(replayer.state == ReplayState::Playing, "an accepted replay does not play");
    for (int frame = 0; frame < 2000; frame++) {
        fuzz::require(replayer.playFrame(), "playback stopped by itself");
        if (frame % 97 == 0) replayer.updateSpeed();
    }
    for (int bit = 0; bit < PAD_BIT_COUNT; bit++)
        fuzz::require(Pad::getInstance().getBitCount(bit) >= 0, "negative count");
    replayer.stopReplay();
    return 0;
}
