// The object inspector's panel for a sprite: its TransFlag and a button that flips it.
#pragma once
#include "editor/Button.h"
#include "editor/InspectorView.h"
#include "editor/MouseClickEvent.h"

namespace Editor {

class SpriteRendererReference : public InspectorView::ReferenceView, public Gui::MouseClickEvent {
  public:
    static constexpr int TRANS_BUTTON_ID = 1000;

    explicit SpriteRendererReference(InspectorView* owner);
    ~SpriteRendererReference() override;
    SpriteRendererReference(const SpriteRendererReference&) = delete;
    SpriteRendererReference& operator=(const SpriteRendererReference&) = delete;

    void update() override;
    void draw() override;
    void onClick(Task* sender) override;

    Gui::Button* transButton;  // owned
};

}  // namespace Editor
