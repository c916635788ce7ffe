/*
 * Shows the TransFlag of the inspector's target and flips it on a click. The target is fetched
 * from the owner and cast again for each draw and click, so no sprite pointer is kept here. With
 * no target, or one of another type, the value is blank and the button has no effect.
 */
#include "editor/SpriteRendererReference.h"

#include "background/SpriteRenderer.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace Editor {

SpriteRendererReference::SpriteRendererReference(InspectorView* owner)
    : ReferenceView(owner),
      transButton(new Gui::Button("Trans", {0.0f, 0.0f, 0.0f}, {60.0f, 30.0f, 0.0f}, PackColor(64, 64, 64),
                                  PackColor(32, 32, 32), this, TRANS_BUTTON_ID)) {}

SpriteRendererReference::~SpriteRendererReference() { delete transButton; }

void SpriteRendererReference::update() { transButton->update(); }

void SpriteRendererReference::draw() {
    Vec3f o = owner->getContentOrigin();
    const SpriteRenderer* sprite = dynamic_cast<const SpriteRenderer*>(owner->getTarget());
    const char* flag = sprite == nullptr ? "" : sprite->getTransFlag() ? "ON" : "OFF";
    DrawFormattedTextDefault(static_cast<int>(o.x + 100.0f), static_cast<int>(o.y + 225.0f),
                             PackColor(0, 0, 0), "TransFlag:%s", flag);
    // The button is placed while drawing, so update works with the position of the latest draw.
    transButton->setPosition(o.x + 10.0f, o.y + 220.0f);
    transButton->draw();
}

void SpriteRendererReference::onClick(Task* sender) {
    SpriteRenderer* sprite = dynamic_cast<SpriteRenderer*>(owner->getTarget());
    Gui::Button* button = dynamic_cast<Gui::Button*>(sender);
    if (sprite == nullptr || button == nullptr || button->getId() != TRANS_BUTTON_ID) return;
    // A nonzero flag becomes 0, and 0 becomes 1.
    sprite->setTransFlag(sprite->getTransFlag() ? 0 : 1);
}

}  // namespace Editor
