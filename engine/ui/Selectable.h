#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace eng {

// The base of widgets the player presses (Button, Slider): the interactable flag and the
// tint of a target graphic for the normal, hovered, pressed and disabled states. The
// tint multiplies the graphic's own colour and is refreshed every frame.
class Selectable : public Component {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // empty: the Image or Text on the same object
    Color normalColor = Color::white();
    Color highlightedColor = Color::rgb(230, 230, 230);
    Color pressedColor = Color::rgb(180, 180, 180);
    Color disabledColor = Color::rgb(200, 200, 200, 128);

    // Interactable, on an active object and enabled: presses count.
    bool isInteractable() const;
    Graphic* graphic() const;

    void lateUpdate() override;  // applies the state tint

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    void reflectSelectable(Reflector& r);
};

}  // namespace eng
