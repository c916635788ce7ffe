#include "background/Background03.h"

namespace {
ModelTileBackground::Layout background03Layout() {
    return {"dat2/xml/background/03/stage.txt",
            "src/Background03",
            "root",
            "cameraXml",
            StageTile::Kind::Models,
            {{0, 0, 0}, {0, 1024, 0}, {0, 2048, 0}, {-1024, 0, 0}, {-1024, 1024, 0}, {-1024, 2048, 0}},
            1.0f,
            -1024.0f,
            0.0f};
}
}  // namespace

Background03::Background03() : ModelTileBackground(background03Layout()) {
    // One update and one drawing at construction, as the first frame of play will find them.
    update();
    ModelTileBackground::draw();
}
