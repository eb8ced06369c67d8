#pragma once

#include "game/shooter/HomingFlight.h"

namespace game {

// The logged homing projectile of `ShootImprovedTracer`: it flies to the marker the
// launcher pinned on the tapped object and says in the log how its flight ended (on
// target, obstructed, out of time, or its launcher gone). It also ends, taking the
// marker with it, when the marker is removed.
class Improved_Tracer : public eng::ComponentOf<Improved_Tracer, HomingFlight> {
public:
    eng::Handle<eng::GameObject> Shooter;
    eng::Handle<eng::GameObject> TargetObject;    // the marker
    eng::Handle<eng::GameObject> SelectedObject;  // the tapped object

    void start() override;
    void update() override;

protected:
    void reflectTargets(eng::Reflector& r) override;
    void contact(eng::GameObject& other) override;

private:
    void logSuccess();
    std::string selectedName() const;
};

}  // namespace game
