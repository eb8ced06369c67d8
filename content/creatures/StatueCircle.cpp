/*
 * Hands out a ring of places to arriving statues and makes room when too few are free. A newcomer
 * calls seat from its awake, and seat moves it and stamps the place with the time. Each update
 * advances the clock, compares the free places with the statues due from the timetable, and clears
 * occupied ones ahead of time. Both paths judge a place through taken and search onward from at_,
 * the place given last.
 */
#include "content/creatures/StatueCircle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/creatures/statue_spawner.h"

namespace content::creatures {

namespace {

constexpr float kSettle = 0.5f;  // s a place given to a newcomer counts as taken

// The loose bodies standing on a place: moving, neither kinematic nor triggers.
std::vector<eng::Rigidbody*> looseBodies(eng::Component& self, eng::Vec3 place, float clearance) {
    // A body with several colliders inside the sphere is listed once for each of them.
    std::vector<eng::Rigidbody*> out;
    for (eng::Collider* c : eng::physics(self).overlapSphere(place + eng::Vec3{0, 1, 0}, clearance))
        if (eng::Rigidbody* body = c->attachedRigidbody(); body && !body->isKinematic && !c->isTrigger)
            out.push_back(body);
    return out;
}

}  // namespace

void StatueCircle::reflect(eng::Reflector& r) { r.field("clearance", clearance); }

bool StatueCircle::taken(size_t place) {
    // Filling with -kSettle keeps untouched places from looking freshly given: at clock 0 the
    // difference is 0.5, which is not below kSettle.
    if (given_.size() != places.size()) given_.assign(places.size(), -kSettle);
    return clock_ - given_[place] < kSettle || !looseBodies(*this, places[place], clearance).empty();
}

void StatueCircle::clear(size_t place) {
    for (eng::Rigidbody* body : looseBodies(*this, places[place], clearance))
        scene().destroy(*body->transform().root());
}

// Finds each entry's next arrival by rounding the cycles up. With first 2, period 5 and clock 6.8,
// 4.8 / 5 rounds up to 1, so the next is at 7, 0.2 s away and within kLead.
int StatueCircle::dueSoon() const {
    int due = 0;
    for (const auto& t : game::statue_spawner::kTimetable) {
        const float cycles = clock_ <= t.first ? 0 : std::ceil((clock_ - t.first) / t.period);
        due += t.first + cycles * t.period - clock_ <= kLead;
    }
    return due;
}

void StatueCircle::update() {
    clock_ += engine().time().deltaTime();
    if (places.empty()) return;
    int free = 0;
    for (size_t k = 0; k < places.size(); ++k) free += !taken(k);
    // Room for each statue due: the oldest places in turn are cleared (their pieces go
    // at the end of this frame, before the newcomers come).
    for (int need = dueSoon() - free, k = 1; need > 0 && k <= static_cast<int>(places.size()); ++k) {
        const size_t place = (at_ + static_cast<size_t>(k)) % places.size();
        // Free places were already counted in `free`, so passing over them must not lower `need`.
        if (!taken(place)) continue;
        clear(place);
        --need;
    }
}

void StatueCircle::seat(eng::GameObject& statue) {
    if (places.empty()) return;
    // If no place turns out free, this next one in turn is used although it is occupied.
    size_t place = (at_ + 1) % places.size();
    for (size_t i = 1; i <= places.size(); ++i) {
        const size_t k = (at_ + i) % places.size();
        if (!taken(k)) {
            place = k;
            break;
        }
    }
    at_ = place;
    // The stamp makes a second newcomer of the same moment look elsewhere, without relying on the
    // first one's bodies being found there. The taken calls above have already sized given_.
    given_[place] = clock_;
    statue.transform().setPosition(places[place]);
}

void CircleNewcomer::reflect(eng::Reflector& r) { r.field("circle", circle); }

void CircleNewcomer::awake() {
    if (StatueCircle* c = circle.get()) c->seat(gameObject());
}

}  // namespace content::creatures
