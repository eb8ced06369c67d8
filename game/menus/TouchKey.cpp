/*
 * Translates pointer presses into key changes on the engine's input, with held_ ensuring one
 * release is reported per press.
 */
#include "game/menus/TouchKey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvent.h"

namespace game {

void TouchKey::reflect(eng::Reflector& r) { r.field("held", held_); }

void TouchKey::onPointerDown(const eng::PointerEvent& e) {
    if (held_) return;
    held_ = true;
    pointer_ = e.pointerId;
    engine().input().keyChanged(key, true);
}

void TouchKey::onPointerUp(const eng::PointerEvent& e) {
    // pointer_ keeps its last id after a release, so release() still has to check held_.
    if (e.pointerId == pointer_) release();
}

void TouchKey::release() {
    if (!held_) return;
    held_ = false;
    engine().input().keyChanged(key, false);
}

}  // namespace game
