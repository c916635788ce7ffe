// The sprite that the editor's Create Sprite places: it glows (full emissive) while it is selected.
#pragma once
#include "background/SpriteRenderer.h"

class BGEditorScene;

class EditorSpriteRenderer : public SpriteRenderer {
  public:
    explicit EditorSpriteRenderer(BGEditorScene* scene) : scene(scene) {}
    bool update() override;

    BGEditorScene* scene;
};
