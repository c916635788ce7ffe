// Stage description files: every stage background that reads one is built from the input and plays a
// frame. A broken file ends in the fatal report (caught here, as the game means it to stop there);
// anything else builds, updates and draws.
#include "FuzzSupport.h"
#include "background/Background01.h"
#include "background/Background02.h"
#include "background/Background03.h"
#include "background/Background04.h"
#include "background/BackgroundEX.h"
#include "kit/draw3d.h"
#include "kit/image.h"

namespace {
template <class Stage>
void build() {
    try {
        Stage stage;
        for (int frame = 0; frame < 2; frame++) {
            stage.update();
            stage.draw();
        }
    } catch (const fuzz::FatalStop&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        fuzz::linkGameData();
        kit::SelectBackend(kit::BackendKind::Null);
        return InitializeKit() == 0;
    }();
    fuzz::require(started, "the kit did not start");
    static const char* const paths[] = {
        "dat2/xml/background/01/stage01.xml", "dat2/xml/background/02/stage.txt",
        "dat2/xml/background/03/stage.txt", "dat2/xml/background/04/stage.txt",
        "dat2/xml/background/06/stage.txt"};
    for (const char* path : paths) fuzz::writeDataFile(path, data, size);
    build<Background01>();
    build<Background02>();
    build<Background03>();
    build<Background04>();
    build<BackgroundEX>();
    kit::Reset3DState();
    ClearDebugText();
    return 0;
}
