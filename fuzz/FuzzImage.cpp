// Pictures: the null backend's loader (header only) and the full decoding of the drawing backend; a
// picture loads with a sane size or is refused with a debug line.
#include <vector>

#include "FuzzSupport.h"
#include "internal/Hooks.h"
#include "kit/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        fuzz::folder();
        kit::SelectBackend(kit::BackendKind::Null);
        return InitializeKit() == 0;
    }();
    fuzz::require(started, "the kit did not start");
    std::string path = fuzz::writeDataFile("fuzz.png", data, size);
    int handle = LoadImageToHandle(path.c_str(), 0);
    if (handle > 0) {
        int w = 0, h = 0;
        fuzz::require(QueryImageSize(handle, &w, &h) == 0 && w > 0 && h > 0 && w <= 8192 && h <= 8192,
                      "bad size");
        int tiles[4];
        LoadImageTiles(path.c_str(), 4, 2, 2, w / 2, h / 2, tiles, 0);
        for (int t : tiles) FreeImageHandle(t, 0);
        FreeImageHandle(handle, 0);
    }
    ClearDebugText();
    std::vector<std::uint8_t> bytes(data, data + size);
    int w = 0, h = 0;
    if (kit::DecodePicture(bytes, false, w, h))
        fuzz::require(w > 0 && h > 0 && w <= 8192 && h <= 8192, "bad size");
    return 0;
}
