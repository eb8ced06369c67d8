#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace content::creatures {

// The places of the statue garden's circle, so that each statue comes in standing on the
// ground on a place of its own instead of inside or on top of the one before it (two of
// the spawner's statues are due at the same moment now and then). A newcomer, copied to
// the spawner's spot, asks `seat` for a place as it wakes: the next free
// one in turn. A place is taken while a loose body (a statue, the pieces of one) stands
// within `clearance` of its centre, or for a moment after a newcomer was seated on it.
// When fewer places are free than statues are due in the next moments of the spawner's
// timetable, what stands on the next place in turn (the oldest) is cleared away first.
class StatueCircle : public eng::ComponentOf<StatueCircle> {
public:
    static constexpr float kLead = 0.25f;  // s before a statue is due that its place is cleared

    std::vector<eng::Vec3> places;  // on the ground, world space
    float clearance = 0.8f;         // m around a place's centre, 1 m up

    void reflect(eng::Reflector& r) override;
    void update() override;

    // Moves a newcomer's root onto the next free place (keeping its rotation).
    void seat(eng::GameObject& statue);
    // Whether a place holds a loose body or was just given to a newcomer.
    bool taken(size_t place);

private:
    int dueSoon() const;  // statues the spawner brings within kLead
    void clear(size_t place);

    size_t at_ = 0;             // the place seated last
    float clock_ = 0;           // scaled seconds since the scene started, as the spawner counts
    std::vector<float> given_;  // per place: when it was last given to a newcomer
};

// On the root of a statue the spawner brings: takes a place of `circle` as the copy wakes,
// before its bodies join the physics world (a dynamic body keeps its own pose in the world
// when a parent moves later).
class CircleNewcomer : public eng::ComponentOf<CircleNewcomer> {
public:
    eng::Handle<StatueCircle> circle;

    void reflect(eng::Reflector& r) override;
    void awake() override;
};

}  // namespace content::creatures
