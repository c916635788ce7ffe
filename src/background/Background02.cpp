#include "background/Background02.h"

namespace {
ModelTileBackground::Layout background02Layout() {
    return {"dat2/xml/background/02/stage.txt",
            "src/Background02",
            "root != NULL",
            "cameraXml != NULL",
            StageTile::Kind::Lights,
            {{0, 0, 0}, {0, 1024, 0}, {0, 2048, 0}},
            2.0f,
            -1024.0f,
            0.0f};
}
}  // namespace

Background02::Background02() : ModelTileBackground(background02Layout()) {
    // One update and one drawing at construction, as the first frame of play will find them.
    update();
    ModelTileBackground::draw();
}
