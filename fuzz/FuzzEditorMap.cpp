// The stage editor's map file: a map loads (objects, textures, models, camera) or is refused with
// nothing changed; a loaded map runs a frame, saves, and loads back with the same objects.
#include "FuzzSupport.h"
#include "editor/BGEditorScene.h"
#include "kit/draw3d.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        fuzz::linkGameData();
        kit::SelectBackend(kit::BackendKind::Null);
        return InitializeKit() == 0;
    }();
    fuzz::require(started, "the kit did not start");
    const std::string map = fuzz::folder() + "/edit_stage_model.txt";
    if (FILE* f = std::fopen(map.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    size_t objects = 0;
    {
        BGEditorScene scene(nullptr, nullptr);
        scene.mapPath = map;
        if (!scene.loadMap()) {
            fuzz::require(scene.objects.empty(), "a refused map left objects behind");
            kit::Reset3DState();
            ClearDebugText();
            return 0;
        }
        scene.update();
        scene.draw();
        objects = scene.objects.size();
        fuzz::require(scene.saveMap(), "a loaded map does not save");
    }
    {
        BGEditorScene scene(nullptr, nullptr);
        scene.mapPath = map;
        fuzz::require(scene.loadMap(), "a saved map does not load");
        fuzz::require(scene.objects.size() == objects, "objects lost between save and load");
    }
    kit::Reset3DState();
    ClearDebugText();
    return 0;
}
