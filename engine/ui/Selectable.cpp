/*
 * Picks one of four tints each frame from the interactable flag and the pointer state held by the
 * EventSystem, and hands it to the target graphic. Derived widgets that override lateUpdate() must
 * call this one to keep the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace eng {

bool Selectable::isInteractable() const { return interactable && isActiveAndEnabled(); }

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

void Selectable::lateUpdate() {
    Graphic* g = graphic();
    if (!g) return;
    const EventSystem* events = engine().system<EventSystem>();
    Color tint = normalColor;
    // The order sets the priority: disabled wins over pressed, and pressed over hovered. Without
    // an EventSystem only the normal and disabled tints occur.
    if (!interactable) {
        tint = disabledColor;
    } else if (events && events->isPressing(gameObject())) {
        tint = pressedColor;
    } else if (events && events->isHovering(gameObject())) {
        tint = highlightedColor;
    }
    g->setTint(tint);
}

void Selectable::reflectSelectable(Reflector& r) {
    r.field("interactable", interactable);
    r.field("targetGraphic", targetGraphic);
    r.field("normalColor", normalColor);
    r.field("highlightedColor", highlightedColor);
    r.field("pressedColor", pressedColor);
    r.field("disabledColor", disabledColor);
}

}  // namespace eng
