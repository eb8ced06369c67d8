#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace eng {

class RectTransform;

// Something drawn in a RectTransform of a canvas: the base of Image and Text.
// `raycastTarget` graphics are what pointers hit (the topmost one under the pointer
// receives the event, see EventSystem); a graphic without a RectTransform on its object
// is neither drawn nor hit.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The colour drawn: `color` times the tint a Button or Slider sets on its target.
    Color drawColor() const;
    // Set by selectables (hover, pressed, disabled); the game sets `color` instead.
    void setTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color tint_ = Color::white();
};

}  // namespace eng
