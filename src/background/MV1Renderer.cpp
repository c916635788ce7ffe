/*
 * Keeps a private duplicate of a 3D model handle, passes the object's placement to it in update
 * and then draws it, so update has to run before draw for a new position to show.
 */
#include "MV1Renderer.h"

#include "StageFile.h"

MV1Renderer::MV1Renderer(int modelHandle) { copyFrom(modelHandle); }

MV1Renderer::MV1Renderer(const MV1Renderer& other) : Object() {
    // The duplicate gives each object a handle of its own, which its destructor can free without
    // touching the other's.
    copyFrom(other.model);
    objectId = other.objectId;
    position = other.position;
    angle = other.angle;
    scale = other.scale;
}

MV1Renderer::~MV1Renderer() {
    if (model != -1) FreeModelHandle(model);
}

void MV1Renderer::setModel(int modelHandle) {
    if (model != -1) FreeModelHandle(model);
    // Cleared first because copyFrom returns early on -1, which would leave the freed handle to be
    // freed again later.
    model = -1;
    copyFrom(modelHandle);
}

// A model index outside the owner's list arrives as -1: the object then has no model and draws nothing.
void MV1Renderer::copyFrom(int modelHandle) {
    if (modelHandle == -1) return;
    model = CopyModelHandle(modelHandle);
    StageFile::require(model != -1, "handle != -1", "src/SpriteRenderer", __LINE__, nullptr);
}

bool MV1Renderer::update() {
    SetModelPosition(model, position);
    SetModelRotation(model, angle);
    SetModelScale(model, scale);
    return true;
}

void MV1Renderer::draw() { DrawModelHandle(model); }
