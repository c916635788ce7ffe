// Models (.mqo): a file loads into a handle that draws, or is refused with -1 and a line of debug text.
#include "FuzzSupport.h"
#include "kit/draw3d.h"

// Starts the kit once per process, then loads each input as a model and draws it, then a copy;
// both handles are freed, so no model data carries over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        return InitializeKit() == 0;
    }();
    fuzz::require(started, "the kit did not start");
    std::string path = fuzz::writeDataFile("dat/model/fuzz.mqo", data, size);
    // Emptied first, so that any line found after a refusal comes from this load.
    ClearDebugText();
    int model = LoadModelToHandle(path.c_str());
    if (model == -1) {
        fuzz::require(!kit::DebugTextLines().empty(), "a model refused without a word");
    } else {
        // Catches 0, which the -1 test lets through.
        fuzz::require(model > 0, "a model handle neither -1 nor positive");
        SetModelPosition(model, {10.0f, 20.0f, 30.0f});
        SetModelRotation(model, {0.5f, 1.0f, 1.5f});
        SetModelScale(model, {2.0f, 2.0f, 2.0f});
        fuzz::require(DrawModelHandle(model) == 0, "a loaded model does not draw");
        int copy = CopyModelHandle(model);
        fuzz::require(copy > 0, "a loaded model does not copy");
        // The copy shares the loaded data, which must live until the last handle goes.
        FreeModelHandle(model);
        fuzz::require(DrawModelHandle(copy) == 0, "a copy does not draw once its original is freed");
        FreeModelHandle(copy);
    }
    ClearDebugText();
    return 0;
}
