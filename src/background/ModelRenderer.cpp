/*
 * Wraps one duplicated model handle whose lifetime matches the object's; placement values reach
 * the model only in update, so draw shows the state of the last update.
 */
#include "background/ModelRenderer.h"

#include "background/StageFile.h"

ModelRenderer::ModelRenderer(int modelHandle) { copyFrom(modelHandle); }

ModelRenderer::ModelRenderer(const ModelRenderer& other) : Object() {
    // Duplicated rather than shared, since both destructors free their handle.
    copyFrom(other.model);
    objectId = other.objectId;
    position = other.position;
    angle = other.angle;
    scale = other.scale;
}

ModelRenderer::~ModelRenderer() {
    if (model != -1) FreeModelHandle(model);
}

void ModelRenderer::setModel(int modelHandle) {
    if (model != -1) FreeModelHandle(model);
    // With -1 as the argument copyFrom changes nothing, so the freed handle must be forgotten
    // here.
    model = -1;
    copyFrom(modelHandle);
}

// A model index outside the owner's list arrives as -1: the object then has no model and draws nothing.
void ModelRenderer::copyFrom(int modelHandle) {
    if (modelHandle == -1) return;
    model = CopyModelHandle(modelHandle);
    // Having no model is allowed, but failing to duplicate an existing one is fatal.
    StageFile::require(model != -1, "handle != -1", "src/SpriteRenderer", __LINE__, nullptr);
}

bool ModelRenderer::update() {
    SetModelPosition(model, position);
    SetModelRotation(model, angle);
    SetModelScale(model, scale);
    return true;
}

void ModelRenderer::draw() { DrawModelHandle(model); }
