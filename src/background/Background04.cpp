#include "background/Background04.h"

namespace {
ModelTileBackground::Layout background04Layout() {
    return {"dat2/xml/background/04/stage.txt",
            "src/Background04",
            "root",
            "cameraXml",
            StageTile::Kind::Models,
            {{0, -200, 0}, {0, 824, 0}, {0, 1848, 0}, {0, 2872, 0}},
            1.0f,
            -1224.0f,
            -200.0f};
}
}  // namespace

Background04::Background04() : ModelTileBackground(background04Layout()) {
    // One update and one drawing at construction, as the first frame of play will find them.
    update();
    ModelTileBackground::draw();
}
