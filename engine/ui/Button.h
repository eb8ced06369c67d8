#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A pressable widget: a tap or click that goes down and comes up over it calls `onClick`
// once, in the UI routing step at the start of the frame. A button that is not
// interactable (or whose object is inactive) ignores presses and shows the disabled tint.
//
//     button.onClick.add(&menu, &mainmenu::StartGame);
class Button : public ComponentOf<Button, Selectable>, public PointerClickHandler {
public:
    Event<> onClick;

    void reflect(Reflector& r) override;

    void onPointerClick(const PointerEvent& e) override;
    // Clicks the button from code (console, tests): calls onClick when interactable.
    void press();
};

}  // namespace eng
