// Contacts and trigger entries: noted from Bullet's callbacks during the step, copied out
// after it and delivered to the components of both sides.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PairManifolds.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"

namespace eng::detail {

namespace {

float combine(float a, Combine ma, float b, Combine mb) {
    // The later mode in Average < Minimum < Multiply < Maximum wins.
    auto rank = [](Combine c) {
        switch (c) {
            case Combine::Average: return 0;
            case Combine::Minimum: return 1;
            case Combine::Multiply: return 2;
            case Combine::Maximum: return 3;
        }
        return 0;
    };
    Combine m = rank(ma) >= rank(mb) ? ma : mb;
    switch (m) {
        case Combine::Average: return (a + b) * 0.5f;
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
    }
    return a;
}

}  // namespace

WorldImpl* WorldImpl::stepping_ = nullptr;

btScalar DynamicsWorld::spinCap(const btRigidBody& b) const {
    // A body's cap as applySettings left it on the Bullet body; Bullet's -1 (a NaN's
    // bits, never a cap) until then.
    const int bits = b.getUserIndex2();
    if (bits == -1) return SweptWorld::spinCap(b);
    float cap = 0;
    std::memcpy(&cap, &bits, sizeof cap);
    return cap;
}

void DynamicsWorld::createPredictiveContacts(btScalar) {
    // Bullet releases the last step's predictive manifolds here and fills new ones, and the
    // contact callbacks fire for them as for real contacts. They are not contacts: the
    // prediction is kept below instead. Left in, a released predictive manifold whose
    // pooled memory is reused by the real contact of the same pair, in the same order,
    // would make that contact look as if it went on and never be reported.
    const size_t started = owner_.started_.size(), ended = owner_.ended_.size();
    predictContacts();
    owner_.started_.resize(started);
    owner_.ended_.resize(ended);
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        btPersistentManifold* m = m_predictiveManifolds[i];
        // Bullet gives a predicted point no bounce, and lets the body close the gap to
        // the surface: a fully bouncy box swept at the floor arrived with the speed of
        // the gap over the step and came back at a fifth of its speed. A point of a
        // bouncy pair bounces the body now, at the speed it comes in (a little before it
        // reaches the surface, which at these speeds no one sees).
        for (int k = 0; k < m->getNumContacts(); ++k) {
            btManifoldPoint& pt = m->getContactPoint(k);
            Collider* c0 = owner_.colliderComponent(m->getBody0(), pt.m_index0);
            Collider* c1 = owner_.colliderComponent(m->getBody1(), pt.m_index1);
            const PhysicMaterial& m0 = c0 ? c0->sharedMaterial() : defaultMaterial();
            const PhysicMaterial& m1 = c1 ? c1->sharedMaterial() : defaultMaterial();
            const float bounce =
                std::clamp(combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine), 0.f, 1.f);
            if (bounce <= 0) continue;
            pt.m_combinedRestitution = bounce;
            pt.m_distance1 = 0;
        }
        auto velocity = [](const btCollisionObject* o) {
            const btRigidBody* b = btRigidBody::upcast(o);
            return b ? b->getLinearVelocity() : btVector3(0, 0, 0);
        };
        // A pair predicted again, step after step as the solver lets it close in, keeps
        // the speeds of its first prediction: those are the speeds of the impact.
        bool known = false;
        for (PredictedContact& p : owner_.predicted_)
            if (p.body0 == m->getBody0() && p.body1 == m->getBody1()) {
                p.step = owner_.stepCount_;
                known = true;
            }
        if (!known) {
            PredictedContact p;
            p.body0 = m->getBody0();
            p.body1 = m->getBody1();
            p.velocity0 = velocity(p.body0);
            p.velocity1 = velocity(p.body1);
            p.step = owner_.stepCount_;
            owner_.predicted_.push_back(std::move(p));
        }
    }
}

void WorldImpl::onContactStarted(btPersistentManifold* const& m) {
    WorldImpl* w = stepping_;
    if (!w) return;
    for (size_t i = 0; i < w->ended_.size(); ++i) {
        const EndedContact& e = w->ended_[i];
        if (e.manifold == m && e.body0 == m->getBody0() && e.body1 == m->getBody1()) {
            w->ended_.erase(w->ended_.begin() + static_cast<std::ptrdiff_t>(i));
            return;  // the same contact, going on
        }
    }
    auto velocity = [](const btCollisionObject* o) {
        const btRigidBody* b = btRigidBody::upcast(o);
        return b ? b->getLinearVelocity() : btVector3(0, 0, 0);
    };
    w->started_.push_back({m, velocity(m->getBody0()), velocity(m->getBody1())});
}

void WorldImpl::onContactEnded(btPersistentManifold* const& m) {
    WorldImpl* w = stepping_;
    if (!w) return;
    w->ended_.push_back({m, m->getBody0(), m->getBody1()});
    // A manifold that started and ended within the step reports nothing.
    std::erase_if(w->started_, [m](const StartedContact& s) { return s.manifold == m; });
}

bool WorldImpl::onContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                               const btCollisionObjectWrapper* w1, int, int index1) {
    WorldImpl* w = stepping_;
    if (!w) return false;
    Collider* c0 = w->colliderComponent(w0->getCollisionObject(), index0);
    Collider* c1 = w->colliderComponent(w1->getCollisionObject(), index1);
    const PhysicMaterial& m0 = c0 ? c0->sharedMaterial() : defaultMaterial();
    const PhysicMaterial& m1 = c1 ? c1->sharedMaterial() : defaultMaterial();
    cp.m_combinedFriction =
        std::max(0.f, combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine));
    cp.m_combinedRestitution =
        std::clamp(combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine), 0.f, 1.f);
    return true;
}

ColliderState* WorldImpl::colliderOf(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    auto* owner = static_cast<Owner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->type == Owner::Type::Collider) return static_cast<ColliderState*>(owner);
    if (owner->type != Owner::Type::Body) return nullptr;
    auto* b = static_cast<BodyState*>(owner);
    if (b->colliders.empty()) return nullptr;
    if (b->compound && index >= 0 && index < static_cast<int>(b->colliders.size())) return b->colliders[index];
    return b->colliders[0];
}

Collider* WorldImpl::colliderComponent(const btCollisionObject* o, int index) const {
    ColliderState* s = colliderOf(o, index);
    return s ? s->collider : nullptr;
}

Rigidbody* WorldImpl::bodyOf(const btCollisionObject* o) {
    if (!o) return nullptr;
    auto* owner = static_cast<Owner*>(o->getUserPointer());
    if (!owner) return nullptr;
    if (owner->type == Owner::Type::Body) return static_cast<BodyState*>(owner)->rb;
    if (owner->type == Owner::Type::Collider) {
        auto* c = static_cast<ColliderState*>(owner);
        return c->body ? c->body->rb : nullptr;
    }
    return nullptr;
}

void WorldImpl::forgetTriggerPairs(const btCollisionObject* o) {
    if (!o || triggerManifolds_.empty()) return;
    std::erase_if(triggerPairs_, [o](const TriggerPair& p) { return p.triggerObject == o || p.otherObject == o; });
    // The object's manifolds are freed with it.
    std::erase_if(triggerManifolds_,
                  [o](const TriggerManifold& t) { return t.manifold->getBody0() == o || t.manifold->getBody1() == o; });
}

void WorldImpl::noteTriggerPoints(const btPersistentManifold& m, bool triggerFirst) {
    const btCollisionObject* to = triggerFirst ? m.getBody0() : m.getBody1();
    const btCollisionObject* oo = triggerFirst ? m.getBody1() : m.getBody0();
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        ColliderState* t = colliderOf(to, triggerFirst ? p.m_index0 : p.m_index1);
        ColliderState* other = colliderOf(oo, triggerFirst ? p.m_index1 : p.m_index0);
        if (!t || !other || !t->trigger || other->trigger) continue;
        bool known = false;
        for (const TriggerPair& q : triggerPairs_)
            if (q.trigger == t->id && q.other == other->id) known = true;
        if (known) continue;
        triggerPairs_.push_back({&m, to, oo, t->id, other->id});
        ContactEvent e;
        e.trigger = true;
        e.collider[0] = t->id;
        e.collider[1] = other->id;
        e.body[0] = t->body ? t->body->rb->id() : ObjectId{};
        e.body[1] = other->body ? other->body->rb->id() : ObjectId{};
        events_.push_back(e);
    }
}

void WorldImpl::collectEvents() {
    collectStarted();
    collectPredicted();
}

void WorldImpl::collectStarted() {
    // A body of several colliders may bring more of them into a trigger while its first
    // contact with it lasts.
    for (const TriggerManifold& tm : triggerManifolds_) {
        const btCollisionObject* oo = tm.triggerFirst ? tm.manifold->getBody1() : tm.manifold->getBody0();
        auto* owner = static_cast<Owner*>(oo->getUserPointer());
        if (owner && owner->type == Owner::Type::Body && static_cast<BodyState*>(owner)->compound)
            noteTriggerPoints(*tm.manifold, tm.triggerFirst);
    }
    for (const StartedContact& s : started_) {
        btPersistentManifold* m = s.manifold;
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        btVector3 relative = s.velocity1 - s.velocity0;
        // A swept body was already slowed when its contact was predicted: the speed it
        // had then is the impact speed. A prediction reported on its own (below, in an
        // earlier step) already told of this contact.
        bool told = false;
        for (size_t k = 0; k < predicted_.size(); ++k) {
            const PredictedContact& p = predicted_[k];
            if (p.body0 == o0 && p.body1 == o1)
                relative = p.velocity1 - p.velocity0;
            else if (p.body0 == o1 && p.body1 == o0)
                relative = p.velocity0 - p.velocity1;
            else
                continue;
            told = p.reported;
            predicted_.erase(predicted_.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
        if (!told) addContact(*m, relative, false);
    }
    started_.clear();
}

void WorldImpl::collectPredicted() {
    // A predicted contact the solver acted on is an impact even when the bodies never
    // touch afterwards: a stone glancing off the top of a limb is turned before it
    // reaches it, and one that struck a limb moving away may follow it at a small gap.
    // Those are reported from the prediction, once for the approach, a step later (the
    // step the real contact would have begun, so that the bodies' velocities then are
    // those after the contact).
    for (PredictedContact& p : predicted_) {
        if (!p.impacted || p.reported || p.impactStep >= stepCount_) continue;
        p.reported = true;
        if (touching(p.body0, p.body1)) continue;  // a contact already going on
        ContactEvent e = p.pending;
        e.firstPoint = static_cast<int>(points_.size());
        points_.insert(points_.end(), p.pendingPoints.begin(), p.pendingPoints.end());
        events_.push_back(e);
    }
    const auto& predictive = static_cast<const DynamicsWorld&>(*world_).predictiveManifolds();
    for (int i = 0; i < predictive.size(); ++i) {
        btPersistentManifold* m = predictive[i];
        if (m->getNumContacts() == 0 || !(m->getContactPoint(0).getAppliedImpulse() > 0)) continue;
        for (PredictedContact& p : predicted_) {
            if (p.body0 != m->getBody0() || p.body1 != m->getBody1()) continue;
            if (p.impacted || touching(p.body0, p.body1)) break;
            const size_t events = events_.size(), points = points_.size();
            addContact(*m, p.velocity1 - p.velocity0, true);
            if (events_.size() > events) {
                p.impacted = true;
                p.impactStep = stepCount_;
                p.pending = events_.back();
                p.pendingPoints.assign(points_.begin() + static_cast<std::ptrdiff_t>(points), points_.end());
                events_.pop_back();
                points_.resize(points);
            }
            break;
        }
    }
}

bool WorldImpl::touching(const btCollisionObject* a, const btCollisionObject* b) const {
    btBroadphaseProxy* pa = const_cast<btCollisionObject*>(a)->getBroadphaseHandle();
    btBroadphaseProxy* pb = const_cast<btCollisionObject*>(b)->getBroadphaseHandle();
    if (!pa || !pb) return false;
    btBroadphasePair* pair = world_->getPairCache()->findPair(pa, pb);
    if (!pair || !pair->m_algorithm) return false;
    btManifoldArray manifolds;
    manifoldsOf(*pair->m_algorithm, *pair, manifolds);
    for (int i = 0; i < manifolds.size(); ++i)
        if (manifolds[i]->getNumContacts() > 0) return true;
    return false;
}

void WorldImpl::addContact(btPersistentManifold& m, const btVector3& relative, bool predictive) {
    const int n = m.getNumContacts();
    const btCollisionObject* o0 = m.getBody0();
    const btCollisionObject* o1 = m.getBody1();
    auto* own0 = static_cast<Owner*>(o0->getUserPointer());
    auto* own1 = static_cast<Owner*>(o1->getUserPointer());
    if (!own0 || !own1) return;
    // Character movers report nothing here: they are not colliders.
    if (own0->type == Owner::Type::Mover || own1->type == Owner::Type::Mover) return;
    const btManifoldPoint& first = m.getContactPoint(0);
    ColliderState* c0 = colliderOf(o0, first.m_index0);
    ColliderState* c1 = colliderOf(o1, first.m_index1);
    if (!c0 || !c1) return;
    if (c0->trigger || c1->trigger) {
        if (predictive || (c0->trigger && c1->trigger)) return;
        bool triggerFirst = c0->trigger;
        triggerManifolds_.push_back({&m, triggerFirst});
        noteTriggerPoints(m, triggerFirst);
        return;
    }
    ContactEvent e;
    e.collider[0] = c0->id;
    e.collider[1] = c1->id;
    e.body[0] = c0->body ? c0->body->rb->id() : ObjectId{};
    e.body[1] = c1->body ? c1->body->rb->id() : ObjectId{};
    e.relative = relative;
    e.firstPoint = static_cast<int>(points_.size());
    e.pointCount = n;
    for (int i = 0; i < n; ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        ContactPointRec r;
        // A predicted point lies on the far surface; its other end is the swept body's
        // centre, not a surface.
        r.point = predictive ? toEng(p.getPositionWorldOnB())
                             : toEng((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        r.normal = toEng(p.m_normalWorldOnB);
        ColliderState* pc0 = colliderOf(o0, p.m_index0);
        ColliderState* pc1 = colliderOf(o1, p.m_index1);
        r.collider[0] = pc0 ? pc0->id : c0->id;
        r.collider[1] = pc1 ? pc1->id : c1->id;
        r.separation = p.getDistance();
        points_.push_back(r);
    }
    events_.push_back(e);
}

namespace {

template <class F>
void forEachReceiver(Collider& c, Rigidbody* body, F&& f) {
    GameObject* objects[2] = {&c.gameObject(), body ? &body->gameObject() : nullptr};
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (GameObject* o : objects) {
        if (!o) continue;
        // By index: a callback may add components.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component* comp = o->components()[i].get();
            if (comp->destroyed() || !comp->isActiveAndEnabled()) continue;
            f(*comp);
        }
    }
}

}  // namespace

void WorldImpl::deliver(const ContactEvent& e, int side) {
    int other = 1 - side;
    auto* self = static_cast<Collider*>(Object::find(e.collider[side]));
    auto* otherCollider = static_cast<Collider*>(Object::find(e.collider[other]));
    if (!self || !otherCollider || self->destroyed() || otherCollider->destroyed()) return;
    auto* selfBody = static_cast<Rigidbody*>(Object::find(e.body[side]));
    auto* otherBody = static_cast<Rigidbody*>(Object::find(e.body[other]));
    if (e.trigger) {
        forEachReceiver(*self, selfBody, [&](Component& comp) { comp.onTriggerEnter(*otherCollider); });
        return;
    }
    // The scratch record is reused for every report; callbacks run one at a time.
    Collision& c = *scratch_;
    c.collider = otherCollider;
    c.rigidbody = otherBody;
    c.gameObject = otherBody ? &otherBody->gameObject() : &otherCollider->gameObject();
    btVector3 rel = side == 0 ? e.relative : -e.relative;
    c.relativeVelocity = toEng(rel);
    c.contacts.clear();
    for (int i = 0; i < e.pointCount; ++i) {
        const ContactPointRec& r = points_[static_cast<size_t>(e.firstPoint + i)];
        ContactPoint p;
        p.point = r.point;
        p.normal = side == 0 ? r.normal : -r.normal;
        p.thisCollider = static_cast<Collider*>(Object::find(r.collider[side]));
        p.otherCollider = static_cast<Collider*>(Object::find(r.collider[other]));
        if (!p.thisCollider) p.thisCollider = self;
        if (!p.otherCollider) p.otherCollider = otherCollider;
        p.separation = r.separation;
        c.contacts.push_back(p);
    }
    forEachReceiver(*self, selfBody, [&](Component& comp) { comp.onCollisionEnter(c); });
}

}  // namespace eng::detail
