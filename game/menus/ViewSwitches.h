#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

// The player and camera helpers that the menus switch on and off: the mouse look, the
// crosshair overlay and the blur effect. Each switch returns false when its object
// (found by tag) or the component on it is missing, so that a menu can stop the rest of
// its steps there, as a failed step does.
namespace game::view {

// The mouse look of an object: a MouseLook on it, else the first-person walker that
// turns it (KVFPSControllerFree on the object or a parent), since the walker turns its
// camera itself. `inChildren` also searches the object's children.
bool setMouseLook(eng::Scene& scene, std::string_view tag, bool on, bool inChildren = false);
// Whether that mouse look exists and is enabled.
bool mouseLookEnabled(eng::Scene& scene, std::string_view tag, bool inChildren = false);
bool setCrosshair(eng::Scene& scene, std::string_view tag, bool on);
// Whether that crosshair exists and is enabled.
bool crosshairEnabled(eng::Scene& scene, std::string_view tag);
bool setBlur(eng::Scene& scene, std::string_view tag, bool on, bool inChildren = false);
// Activates or deactivates the referenced object; false when it is gone or unset.
bool setActive(const eng::Handle<eng::GameObject>& object, bool on);
// Deactivates the active object with the tag; false when there is none.
bool deactivateTagged(eng::Scene& scene, std::string_view tag);
void showCursor(eng::Engine& engine, bool visible);

}  // namespace game::view
