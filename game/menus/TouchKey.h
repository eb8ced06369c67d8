#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// An on-screen key for a scene played with the keyboard: a widget of the UI canvas that,
// from the press of one pointer until that same pointer comes up, holds `key` as a
// keyboard would, so the scene's keyboard controls also work on a touch screen. A second
// finger on the same key changes nothing. The key is let go when the widget is hidden or
// removed (a scene change included), so it is never left held.
class TouchKey : public eng::ComponentOf<TouchKey>, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    eng::Key key = eng::Key::UpArrow;

    void reflect(eng::Reflector& r) override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    void onDisable() override { release(); }
    void onDestroy() override { release(); }

    bool held() const { return held_; }

private:
    void release();

    bool held_ = false;
    int pointer_ = 0;
};

}  // namespace game
