/*
 * Sets the emissive colour from the scene's current selection on every update, before the base
 * class update runs.
 */
#include "editor/EditorSpriteRenderer.h"

#include "editor/BGEditorScene.h"

bool EditorSpriteRenderer::update() {
    bool selected = scene != nullptr && scene->getSelectedObject() == this;
    getMaterial().emissive =
        selected ? MakeFloatColor(1.0f, 1.0f, 1.0f, 1.0f) : MakeFloatColor(0.0f, 0.0f, 0.0f, 1.0f);
    return SpriteRenderer::update();
}
