// One physics step: pending registrations built, field writes and moved objects given to
// Bullet, the simulation stepped, poses written back, contacts reported.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IslandWorld.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldImpl.h"
#include "engine/services/Log.h"

namespace eng::detail {

namespace {

// Asks for the cache lines of [p, p + bytes) ahead of their reads. The step's per-body
// loops read a few fields of records scattered over the heap (a body's state, its
// transform, its Bullet body, its colliders): fetched some bodies ahead, their misses
// overlap instead of coming one after the other.
inline void fetch(const void* p, size_t bytes = 1) {
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(static_cast<const char*>(p) + at);
}

// Records ahead: a record first, then what it points at, then what that points at.
constexpr size_t kFar = 16, kList = 12, kNear = 8, kClose = 4;

// What the loops read of a body's state is spread over all of it (its flags lie past
// its poses).
constexpr size_t kStateBytes = sizeof(BodyState);

}  // namespace

void WorldImpl::flush() {
    if (pendingColliders_.empty() && pendingBodies_.empty() && pendingJoints_.empty()) {
        // No body is waiting for a rebuild, so none points at a retired shape.
        if (!retiredShapes_.empty() || !retiredMeshes_.empty()) {
            retiredShapes_.clear();
            retiredMeshes_.clear();
        }
        return;
    }
    // Shapes are built and rebuilt below, perhaps where an old one lay.
    static_cast<IslandWorld&>(*world_).forgetBoxes();
    // New bodies take over the colliders below them.
    for (BodyState* b : pendingBodies_) {
        if (b->body) continue;
        std::vector<Collider*> below;
        b->object->getComponentsInChildren(below, false);
        for (Collider* c : below)
            if (ColliderState* cs = c->state(); cs && !cs->inPending) {
                cs->inPending = true;
                pendingColliders_.push_back(cs);
            }
    }
    // A collider may be resolved while the list grows (a body losing its colliders).
    for (size_t i = 0; i < pendingColliders_.size(); ++i) {
        ColliderState* c = pendingColliders_[i];
        c->inPending = false;
        resolveCollider(*c);
    }
    pendingColliders_.clear();
    for (size_t i = 0; i < pendingBodies_.size(); ++i) {
        BodyState* b = pendingBodies_[i];
        b->inPending = false;
        bool fresh = !b->body;
        if (b->shapeDirty || fresh) rebuildBody(*b);
        if (fresh) bodies_.push_back(b);
        // Joints waiting for this body may be built now.
        for (auto& j : joints_)
            if (j->dirty && !j->inPending) {
                j->inPending = true;
                pendingJoints_.push_back(j.get());
            }
    }
    pendingBodies_.clear();
    if (bodiesUnsorted_)
        sortBodies();
    else
        relist();
    for (JointState* j : pendingJoints_) {
        j->inPending = false;
        if (!j->dirty) continue;
        buildJoint(*j);
        linksStale_ = true;
        // A joint wakes its bodies.
        if (j->a) noteBody(*j->a);
        if (j->b) noteBody(*j->b);
    }
    pendingJoints_.clear();
    // Every body now uses its current shapes.
    retiredShapes_.clear();
    retiredMeshes_.clear();
}

void BodyState::transformChanged() {
    if (world && !world->writingPoses()) world->noteBody(*this);
}

void WorldImpl::noteBody(BodyState& b) {
    if (b.noted) return;
    b.noted = true;
    noted_.push_back(&b);
    if (b.index < looks_.size() && bodies_[b.index] == &b) looks_[b.index].noted = true;
}

void WorldImpl::relist() {
    looks_.resize(bodies_.size());
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyState& b = *bodies_[i];
        b.index = i;
        looks_[i] = {b.rb, b.body.get(), b.kinematic, b.body->isActive(), b.noted};
    }
}

void WorldImpl::preStep(float dt) {
    flush();
    // A connected body assigned straight to the field rebuilds its joint. Every joint's
    // component is read, each elsewhere on the heap: fetched some joints ahead.
    const size_t jointCount = joints_.size();
    for (size_t i = 0; i < jointCount; ++i) {
        if (i + kFar < jointCount) fetch(joints_[i + kFar].get());
        if (i + kNear < jointCount) fetch(&joints_[i + kNear]->joint->connectedBody);
        JointState& j = *joints_[i];
        if (j.joint->connectedBody.id() != j.connectedSeen) refreshJoint(*j.joint);
    }
    flush();
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
        // The kinematic field of bodies well ahead: a sleeping body costs little else.
        if (i + 24 < count) fetch(&looks_[i + 24].fields->isKinematic);
        // Of bodies that will be looked at: their state, then their colliders.
        if (i + kFar < count) {
            const BodyLook& ahead = looks_[i + kFar];
            if (ahead.noted || ahead.kinematic || ahead.active) {
                fetch(bodies_[i + kFar], kStateBytes);
                fetch(ahead.body, 320);
            }
        }
        // A body's colliders hang off it in three steps: its list, their states, their
        // components, each fetched once the one before has arrived.
        auto lookedAt = [this](size_t k) {
            const BodyLook& ahead = looks_[k];
            return ahead.noted || ahead.kinematic || ahead.active;
        };
        if (i + kList < count && lookedAt(i + kList)) fetch(bodies_[i + kList]->colliders.data());
        if (i + kNear < count && lookedAt(i + kNear))
            for (const ColliderState* c : bodies_[i + kNear]->colliders) fetch(c);
        if (i + kClose < count && lookedAt(i + kClose))
            for (const ColliderState* c : bodies_[i + kClose]->colliders) fetch(&c->collider->isTrigger);
        // Asleep and untouched: nothing to do, and nothing of the body but its kinematic
        // field is read (code moving its object, asking for a move or waking it notes it).
        // Other field writes to a sleeping body apply once it wakes; it feels none of them
        // before.
        BodyLook& look = looks_[i];
        if (!look.noted && !look.kinematic && !look.active && !look.fields->isKinematic) continue;
        BodyState& b = *bodies_[i];
        look.kinematic = b.kinematic;  // setKinematic may have switched it since
        if (b.frozen || b.leaving) continue;
        btRigidBody& body = *b.body;
        const Transform& t = b.object->transform();
        if (!body.isActive() && !b.hasMovePos && !b.hasMoveRot && b.rb->isKinematic == b.kinematic &&
            t.localPosition() == b.writtenLocalPos && t.localRotation() == b.writtenLocalRot)
            continue;
        // Trigger flags and materials written since the last step (for a sleeping body,
        // once it wakes).
        for (ColliderState* c : b.colliders) checkColliderFields(*c);
        if (settingsChanged(b)) applySettings(b);
        if (b.kinematic) {
            btTransform target;
            if (b.hasMovePos || b.hasMoveRot) {
                target = body.getWorldTransform();
                btTransform objPose(target.getRotation(), target.getOrigin() - target.getBasis() * b.com);
                if (b.hasMoveRot) objPose.setRotation(toBt(b.moveRot));
                if (b.hasMovePos) objPose.setOrigin(toBt(b.movePos));
                target = btTransform(objPose.getRotation(), objPose.getOrigin() + objPose.getBasis() * b.com);
            } else {
                target = worldPoseOf(*b.object, b.com);
            }
            // Bullet derives the kinematic velocity from this move over the step.
            if (!(target == body.getWorldTransform())) body.setWorldTransform(target);
        } else if (b.hasMovePos || b.hasMoveRot) {
            btTransform cur = body.getWorldTransform();
            btTransform objPose(cur.getRotation(), cur.getOrigin() - cur.getBasis() * b.com);
            if (b.hasMoveRot) objPose.setRotation(toBt(b.moveRot));
            if (b.hasMovePos) objPose.setOrigin(toBt(b.movePos));
            btTransform target(objPose.getRotation(), objPose.getOrigin() + objPose.getBasis() * b.com);
            body.setWorldTransform(target);
            body.setInterpolationWorldTransform(target);
            body.activate(true);
        } else if (b.written && look.noted &&
                   (t.localPosition() != b.writtenLocalPos || t.localRotation() != b.writtenLocalRot)) {
            // Code moved the object (only a noted body's can have been: its transform
            // told it): the body goes there, keeping its velocity.
            b.jumped = true;
            btTransform target = worldPoseOf(*b.object, b.com);
            if (finite(target)) {
                body.setWorldTransform(target);
                body.setInterpolationWorldTransform(target);
                body.activate(true);
            }
            b.writtenLocalPos = t.localPosition();
            b.writtenLocalRot = t.localRotation();
        }
        look.kinematic = b.kinematic;
    }
    for (size_t i = 0; i < statics_.size(); ++i) {
        checkColliderFields(*statics_[i]);
        placeStatic(*statics_[i], false);
    }
    flush();  // colliders whose trigger flag changed
    for (auto& m : movers_) {
        // Movers are where their object is (code may have placed the player).
        const CharacterController& cc = *m->controller;
        const Transform& t = cc.transform();
        btTransform pose(btQuaternion::getIdentity(), toBt(t.position() + scale(cc.center, t.lossyScale())));
        if (!(pose == m->object->getWorldTransform())) {
            m->object->setWorldTransform(pose);
            world_->updateSingleAabb(m->object.get());
        }
    }
    if (springCount_ > 0) applySprings(dt);
}

void WorldImpl::postStep() {
    written_.clear();
    writingPoses_ = true;
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
        // Bodies awake after the last step are likely awake after this one: their state,
        // Bullet body and transform are fetched ahead.
        if (i + kFar < count && (looks_[i + kFar].active || looks_[i + kFar].noted)) {
            fetch(bodies_[i + kFar], kStateBytes);
            fetch(looks_[i + kFar].body, 512);
        }
        if (i + kNear < count && (looks_[i + kNear].active || looks_[i + kNear].noted))
            fetch(&bodies_[i + kNear]->object->transform(), sizeof(Transform));
        // Asleep (or kinematic) and untouched by code: the step did not move it. Bullet
        // has just gone over every body's activation, so that read is cheap.
        BodyLook& look = looks_[i];
        look.active = look.body->isActive();
        if (!look.noted && (look.kinematic || !look.active)) continue;
        BodyState& b = *bodies_[i];
        btRigidBody& body = *b.body;
        bool moved = b.hasMovePos || b.hasMoveRot;
        b.hasMovePos = b.hasMoveRot = false;
        if (b.frozen || b.leaving) continue;
        if (b.kinematic && !moved) continue;
        if (!b.kinematic && !body.isActive() && b.written) continue;
        btTransform tr = body.getWorldTransform();
        btQuaternion q = tr.getRotation();
        const btVector3& o = tr.getOrigin();
        bool ok = std::isfinite(o.x() + o.y() + o.z() + q.x() + q.y() + q.z() + q.w()) &&
                  std::isfinite(body.getLinearVelocity().length2() + body.getAngularVelocity().length2());
        if (!ok) {
            nonFinite(b);
            tr = body.getWorldTransform();
            q = tr.getRotation();
        } else if (!b.kinematic && tr.getOrigin().y() < fallLimit_) {
            belowFloor(b);
            if (b.leaving) continue;
            tr = body.getWorldTransform();
            q = tr.getRotation();
        } else {
            b.lastGood = tr;
        }
        Quat rot = toEng(q);
        Vec3 pos = b.com.isZero() ? toEng(tr.getOrigin()) : toEng(tr.getOrigin() - tr.getBasis() * b.com);
        Transform& t = b.object->transform();
        GameObject* parent = t.parent();
        if (parent != b.parentObject) bodiesUnsorted_ = true;
        if (!parent) {
            t.setLocalPosition(pos);
            t.setLocalRotation(rot);
        } else if (b.parentBody && parent == b.parentObject && b.parentBody->poseStep == stepCount_) {
            // The parent body was written just before (parents come first): its object's
            // world pose is known without walking the hierarchy.
            Quat inv = b.parentBody->objectRot.conjugate();
            t.setLocalPosition(inv * (pos - b.parentBody->objectPos));
            t.setLocalRotation(inv * rot);
        } else {
            t.setPosition(pos);
            t.setRotation(rot);
        }
        // The pose one step before, to draw between: none after a jump or a gap.
        const bool follows = b.written && !b.jumped && b.poseStep + 1 == stepCount_;
        b.previousPos = follows ? b.objectPos : pos;
        b.previousRot = follows ? b.objectRot : rot;
        b.jumped = false;
        b.objectPos = pos;
        b.objectRot = rot;
        b.poseStep = stepCount_;
        b.writtenLocalPos = t.localPosition();
        b.writtenLocalRot = t.localRotation();
        b.written = true;
        written_.push_back(&b);
    }
    writingPoses_ = false;
    for (BodyState* b : noted_) {
        b->noted = false;
        if (b->index < looks_.size() && bodies_[b->index] == b) looks_[b->index].noted = false;
    }
    noted_.clear();
    if (bodiesUnsorted_) {
        sortBodies();
        // In the new order of the bodies: the same stable sort keeps the same relative order.
        std::stable_sort(written_.begin(), written_.end(),
                         [](const BodyState* x, const BodyState* y) { return x->depth < y->depth; });
    }
}

void WorldImpl::nonFinite(BodyState& b) {
    btRigidBody& body = *b.body;
    body.setWorldTransform(b.lastGood);
    body.setInterpolationWorldTransform(b.lastGood);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    // Whatever made it blow up once (a value at the edge of its range, a joint pulled
    // by another body) may do it every step: the second time it is held still for good
    // instead of being put back, and logging, fifty times a second.
    if (++b.nonFinite == 1) {
        log().error("Physics: the body of '" + b.object->path() +
                    "' went non-finite; it was put back at its last good pose and stopped");
        return;
    }
    log().error("Physics: the body of '" + b.object->path() + "' went non-finite again; it is held still for good");
    freeze(b);
}

void WorldImpl::freeze(BodyState& b) {
    btRigidBody& body = *b.body;
    b.frozen = true;
    linksStale_ = true;  // its joints no longer move it
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_SIMULATION);
    if (b.inWorld) {
        removeObject(&body);
        world_->addRigidBody(&body, kGroupKinematic, kMaskKinematic);
    }
}

void WorldImpl::belowFloor(BodyState& b) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", static_cast<double>(fallLimit_));
    btRigidBody& body = *b.body;
    if (!putBack_) {
        log().warning("Physics: '" + b.object->path() + "' fell below the floor limit (y " + limit +
                      ") and was removed");
        b.leaving = true;
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_SIMULATION);
        scene_.destroy(*b.object);
        return;
    }
    log().warning("Physics: '" + b.object->path() + "' fell below the floor limit (y " + limit +
                  ") and was put back where it started");
    body.setWorldTransform(b.spawnPose);
    body.setInterpolationWorldTransform(b.spawnPose);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    body.activate(true);
    b.lastGood = b.spawnPose;
}

void WorldImpl::placeForRender(float fraction) {
    placed_.clear();
    writingPoses_ = true;
    // Only bodies the last step moved can be drawn between poses. Parents first (the
    // list is sorted so): a child body is then placed under its parent's drawn pose.
    for (BodyState* b : written_) {
        if (!b->written || b->kinematic || b->frozen || b->leaving || b->poseStep != stepCount_) continue;
        if (b->previousPos == b->objectPos && b->previousRot == b->objectRot) continue;
        Transform& t = b->object->transform();
        // Code moved it since the step: it is drawn where the code put it.
        if (t.localPosition() != b->writtenLocalPos || t.localRotation() != b->writtenLocalRot) continue;
        t.setPosition(lerp(b->previousPos, b->objectPos, fraction));
        t.setRotation(slerp(b->previousRot, b->objectRot, fraction));
        b->placed = true;
        placed_.push_back(b);
    }
    writingPoses_ = false;
}

void WorldImpl::restoreAfterRender() {
    writingPoses_ = true;
    for (BodyState* b : placed_) {
        Transform& t = b->object->transform();
        t.setLocalPosition(b->writtenLocalPos);
        t.setLocalRotation(b->writtenLocalRot);
        // The transform normalises what it is given, which may round the put-back
        // rotation by a last digit: remember what it holds, or the next step takes the
        // rounding for a move by code and wakes the body.
        b->writtenLocalPos = t.localPosition();
        b->writtenLocalRot = t.localRotation();
        b->placed = false;
    }
    placed_.clear();
    writingPoses_ = false;
}

void WorldImpl::step(float dt) {
    preStep(dt);
    started_.clear();
    ++stepCount_;
    // Predictions older than the last step have served (or never became contacts).
    std::erase_if(predicted_, [this](const PredictedContact& p) { return p.step + 1 < stepCount_; });
    ContactStartedCallback oldStarted = gContactStartedCallback;
    ContactEndedCallback oldEnded = gContactEndedCallback;
    ContactAddedCallback oldAdded = gContactAddedCallback;
    stepping_ = this;
    gContactStartedCallback = &WorldImpl::onContactStarted;
    gContactEndedCallback = &WorldImpl::onContactEnded;
    gContactAddedCallback = &WorldImpl::onContactAdded;
    events_.clear();
    points_.clear();
    if (linksStale_) {
        gatherLinks();
        linksStale_ = false;
    }
    // Contacts that began are gathered after each part too: one that begins and ends
    // within the step is still reported.
    parted_.step(static_cast<SweptWorld&>(*world_), links_, dt, projectBeyond_, [this] { collectStarted(); });
    collectEvents();
    gContactStartedCallback = oldStarted;
    gContactEndedCallback = oldEnded;
    gContactAddedCallback = oldAdded;
    stepping_ = nullptr;
    // Contacts that really ended: their triggers may be entered again.
    for (const EndedContact& e : ended_) {
        std::erase_if(triggerPairs_, [&e](const TriggerPair& p) { return p.manifold == e.manifold; });
        std::erase_if(triggerManifolds_, [&e](const TriggerManifold& t) { return t.manifold == e.manifold; });
    }
    ended_.clear();
    postStep();
    for (const ContactEvent& e : events_) {
        deliver(e, 0);
        deliver(e, 1);
    }
}

}  // namespace eng::detail
