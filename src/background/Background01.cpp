/*
 * Loads a camera, two shared pictures and three tiles, then moves the tiles by one scroll position
 * that each receives as an offset. The shakes must run before the offsets are handed out, because
 * the offset includes them.
 */
#include "background/Background01.h"

#include "background/StageFile.h"
#include "kit/draw.h"
#include "kit/image.h"

namespace {
const char* const kPath = "dat2/xml/background/01/stage01.xml";
}

Background01::Background01() {
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    StageFile file(kPath);
    const tinyxml2::XMLElement* root = file.requireRoot("Root", "root", "src/Background01", __LINE__);
    const tinyxml2::XMLElement* cameraXml = root->FirstChildElement("Camera");
    floorImage = LoadImageToHandle("dat/image/background/01/03.jpg", 0);
    woodImage = LoadImageToHandle("dat/image/background/01/02.png", 0);
    StageFile::require(cameraXml != nullptr, "root != NULL", "src/Camera", __LINE__, kPath, "Camera");
    camera = new Camera(cameraXml);
    // Origins 0, 1024 and 2048 in y, so the 1024-unit floors join edge to edge.
    for (int i = 0; i < 3; i++) {
        tiles.push_back(new Background01Tile(floorImage, woodImage, root,
                                             {0.0f, 1024.0f * static_cast<float>(i), 0.0f}, kPath));
    }
    frameCount = 0;
}

Background01::~Background01() {
    FreeImageHandle(floorImage);
    FreeImageHandle(woodImage);
    delete camera;
    for (Background01Tile* t : tiles) delete t;
}

bool Background01::update() {
    Background::update();
    camera->update();
    // The tiles are placed with the position of before this update's scroll step.
    for (Background01Tile* t : tiles) {
        t->setOffset(getPositionWithShake());
        t->update();
    }
    float ny = y - 3.0f;
    // The tiles repeat every 1024 units, so y = 0 stands for y = -1024. In steps of 3, y reaches
    // -1023 after 341 updates; the next step, -1026, becomes 0.
    if (ny <= -1024.0f) ny = 0.0f;
    setPosition(x, ny, z);
    frameCount += 1;
    return true;
}

void Background01::draw() {
    // The tiles get their scrolled places in update, so nothing is drawn before the first one.
    if (frameCount == 0) return;
    SetAlphaTestRule(5, 128);
    SetSamplingFilter(1);
    for (Background01Tile* t : tiles) t->floor.draw();
    for (Background01Tile* t : tiles) {
        for (SpriteRenderer& wood : t->woods) wood.draw();
    }
    SetSamplingFilter(0);
    SetAlphaTestRule(-1, 0);
}
