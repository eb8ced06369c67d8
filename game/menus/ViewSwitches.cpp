/*
 * Finds an object by tag, picks the component to switch on it, and reports through the return
 * value whether there was something to switch. The lookup runs afresh on every call and nothing is
 * cached here, so callers may use these functions in any order.
 */
#include "game/menus/ViewSwitches.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/MouseLook.h"
#include "game/player/KVFPSControllerFree.h"

namespace game::view {

namespace {

// Returns the base Component because the two candidates are unrelated types that share only the
// enabled flag. The order matters: a MouseLook on the object wins over one in its children, and
// the walker is the last resort.
eng::Component* mouseLookOf(eng::GameObject& o, bool inChildren) {
    if (auto* look = o.getComponent<eng::MouseLook>()) return look;
    if (inChildren)
        if (auto* look = o.getComponentInChildren<eng::MouseLook>(true)) return look;
    return o.getComponentInParent<KVFPSControllerFree>();
}

// True means the component was there, even if it already had the requested state.
bool setEnabled(eng::Component* c, bool on) {
    if (!c) return false;
    c->setEnabled(on);
    return true;
}

}  // namespace

bool setMouseLook(eng::Scene& scene, std::string_view tag, bool on, bool inChildren) {
    eng::GameObject* o = scene.findWithTag(tag);
    return o && setEnabled(mouseLookOf(*o, inChildren), on);
}

// False covers a missing object, a missing look and a disabled look alike; a caller that must tell
// them apart needs the result of setMouseLook.
bool mouseLookEnabled(eng::Scene& scene, std::string_view tag, bool inChildren) {
    eng::GameObject* o = scene.findWithTag(tag);
    eng::Component* look = o ? mouseLookOf(*o, inChildren) : nullptr;
    return look && look->enabled();
}

bool setCrosshair(eng::Scene& scene, std::string_view tag, bool on) {
    eng::GameObject* o = scene.findWithTag(tag);
    return o && setEnabled(o->getComponent<eng::Crosshair>(), on);
}

bool crosshairEnabled(eng::Scene& scene, std::string_view tag) {
    eng::GameObject* o = scene.findWithTag(tag);
    eng::Component* crosshair = o ? o->getComponent<eng::Crosshair>() : nullptr;
    return crosshair && crosshair->enabled();
}

bool setBlur(eng::Scene& scene, std::string_view tag, bool on, bool inChildren) {
    eng::GameObject* o = scene.findWithTag(tag);
    if (!o) return false;
    // One search or the other runs, with no fallback between them, unlike the mouse look.
    eng::Component* blur = inChildren ? o->getComponentInChildren<eng::BlurEffect>(true)
                                      : static_cast<eng::Component*>(o->getComponent<eng::BlurEffect>());
    return setEnabled(blur, on);
}

bool setActive(const eng::Handle<eng::GameObject>& object, bool on) {
    eng::GameObject* o = object.get();
    if (!o) return false;
    o->setActive(on);
    return true;
}

// Takes a tag where setActive takes a handle, for callers that hold no reference to the object.
bool deactivateTagged(eng::Scene& scene, std::string_view tag) {
    eng::GameObject* o = scene.findWithTag(tag);
    if (!o) return false;
    o->setActive(false);
    return true;
}

void showCursor(eng::Engine& engine, bool visible) { engine.screen().cursorVisible = visible; }

}  // namespace game::view
