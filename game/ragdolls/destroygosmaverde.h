#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Clears away goo: every frame it finds the objects tagged "Low" and removes each of them
// 2 s (scaled time) after the first frame in which it saw it.
class destroygosmaverde : public eng::ComponentOf<destroygosmaverde> {
public:
    std::vector<eng::Handle<eng::GameObject>> gosmaverdeparadestruir;  // the "Low" objects last seen

    void reflect(eng::Reflector& r) override;
    void update() override;

private:
    // Objects whose removal is already scheduled. Scheduling again would change nothing (the
    // first scheduled removal wins), so each one is scheduled once.
    std::vector<eng::Handle<eng::GameObject>> scheduled_;
};

}  // namespace game
