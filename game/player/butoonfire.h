#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// The hold-to-fire area of the guns: a widget of the UI canvas that is held from the
// press of one pointer until that same pointer comes up. A second finger pressed while
// the first holds it neither takes it over nor keeps it held once the first is lifted,
// so a thumb on a stick never fires by accident. The guns ask CanFire() every frame.
class butoonfire : public eng::ComponentOf<butoonfire>, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    bool touched = false;
    int pointerID = 0;
    bool canFire = false;

    void reflect(eng::Reflector& r) override;
    void start() override { touched = false; }

    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;

    bool CanFire() const { return canFire; }
};

}  // namespace game
