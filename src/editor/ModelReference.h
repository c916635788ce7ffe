// The object inspector's panel for a model: nothing to show yet.
#pragma once
#include "editor/InspectorView.h"
#include "editor/MouseClickEvent.h"

namespace Editor {

class ModelReference : public InspectorView::ReferenceView, public Gui::MouseClickEvent {
  public:
    explicit ModelReference(InspectorView* owner) : ReferenceView(owner) {}
};

}  // namespace Editor
