/*
 * Schedules the removal of tagged objects, keeping a list of those already scheduled so that each
 * is handled once.
 */
#include "game/ragdolls/destroygosmaverde.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace game {

void destroygosmaverde::reflect(eng::Reflector& r) { r.field("gosmaverdeparadestruir", gosmaverdeparadestruir); }

void destroygosmaverde::update() {
    gosmaverdeparadestruir.clear();
    // Handles of objects that are gone are dropped first, so the list does not grow with
    // everything ever removed.
    std::erase_if(scheduled_, [](const eng::Handle<eng::GameObject>& h) { return !h; });
    for (eng::GameObject* o : scene().findAllWithTag("Low")) {
        gosmaverdeparadestruir.emplace_back(o);
        if (std::find(scheduled_.begin(), scheduled_.end(), eng::Handle<eng::GameObject>(o)) != scheduled_.end())
            continue;
        scheduled_.emplace_back(o);
        scene().destroy(*o, 2.f);
    }
}

}  // namespace game
