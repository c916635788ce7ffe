/*
 * Builds a scrolling stage from one description file and runs it. The constructor loads the images
 * and models into index lists, then makes the camera and one tile per origin from the same XML
 * root. Each update hands the current shaken position to the tiles and only then scrolls, so a
 * step reaches the tiles on the following update.
 */
#include "background/ModelTileBackground.h"

#include <cstring>

#include "background/StageFile.h"
#include "kit/draw.h"
#include "kit/image.h"
#include "kit/system.h"

ModelTileBackground::ModelTileBackground(const Layout& layout)
    : step(layout.step), wrapAt(layout.wrapAt), wrapTo(layout.wrapTo) {
    UseDepthTest3D(1);
    UseDepthWrite3D(1);
    StageFile file(layout.path);
    const tinyxml2::XMLElement* root =
        file.requireRoot("ModelRoot", layout.rootCondition, layout.source, __LINE__);
    bool loadModels = layout.kind == StageTile::Kind::Models;
    // Resources first, so objects anywhere in the file find the whole lists. A failed load keeps its
    // slot (-1) so that the indexes of the later entries stay as written.
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e != nullptr;
         e = e->NextSiblingElement()) {
        const char* text = e->GetText();
        // Starts at 0, not -1, so elements that load nothing here, such as Camera, do not trigger
        // the failure message below.
        int handle = 0;
        if (std::strcmp(e->Name(), "Texture") == 0) {
            handle = text != nullptr ? LoadImageToHandle(text, 0) : -1;
            textures.push_back(handle);
        } else if (loadModels && std::strcmp(e->Name(), "Model") == 0) {
            handle = text != nullptr ? LoadModelToHandle(text) : -1;
            models.push_back(handle);
        }
        // Said once per element: without it the field is bare and nothing tells why.
        if (handle == -1)
            PrintDebugText("%s, line %d: %s \"%s\" could not be loaded", layout.path, e->GetLineNum(),
                           e->Name(), text != nullptr ? text : "");
    }
    const tinyxml2::XMLElement* cameraXml = root->FirstChildElement("Camera");
    StageFile::require(cameraXml != nullptr, layout.cameraCondition, layout.source, __LINE__, layout.path,
                       "Camera");
    camera = new Camera(cameraXml);
    for (Vec3f origin : layout.origins)
        tiles.push_back(new StageTile(layout.kind, textures, models, root, origin));
}

ModelTileBackground::~ModelTileBackground() {
    // The lists own these handles; tiles free only the model copies they made themselves.
    for (int t : textures) FreeImageHandle(t);
    for (int m : models) FreeModelHandle(m);
    for (StageTile* t : tiles) delete t;
    delete camera;
}

void ModelTileBackground::updateTiles() {
    for (StageTile* t : tiles) {
        t->setOffset(getPositionWithShake());
        t->update();
    }
}

void ModelTileBackground::scroll() {
    float ny = y - step;
    // Any overshoot is dropped: with step 10, wrapAt -100 and wrapTo 0, a y of -95 becomes -105
    // and then 0, not -5.
    if (ny <= wrapAt) ny = wrapTo;
    setPosition(x, ny, z);
}

bool ModelTileBackground::update() {
    Background::update();
    updateTiles();
    scroll();
    camera->update();
    return true;
}

void ModelTileBackground::drawTiles() {
    for (StageTile* t : tiles) t->draw();
}

void ModelTileBackground::draw() {
    SetSamplingFilter(1);
    drawTiles();
    // Put back to 0 so that later drawing does not inherit the tiles' filter.
    SetSamplingFilter(0);
}
