// The object inspector's panel for a model: nothing to show yet.
#pragma once
#include "InspectorView.h"
#include "MouseClickEvent.h"

namespace Editor {

class MV1ModelReference : public InspectorView::ReferenceView, public DxGUI::MouseClickEvent {
  public:
    explicit MV1ModelReference(InspectorView* owner) : ReferenceView(owner) {}
};

}  // namespace Editor
