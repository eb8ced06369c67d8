// How hard jointed bodies are being worked, and a step whose islands that need it are
// cut into parts.
#include <algorithm>
#include <cmath>

#include "engine/physics/SweptWorld.h"

namespace eng::detail {

JointRates JointRates::of(const JointLink& j) {
    // How fast each side of a joint swings its anchor about its centre (a limb spinning
    // about its own length barely moves the anchor), and how fast the two sides part at
    // the anchor (a blast flinging them apart), which the joint closes by turning the
    // limb at that speed over the lever from its centre.
    auto swing = [](const btVector3& w, const btVector3& arm, btScalar lever) { return w.cross(arm).length() / lever; };
    JointRates r;
    const btRigidBody& a = *j.a;
    // One side asleep and the other thrown: the joint wakes it in this very step.
    if (!a.isActive() && !(j.b && j.b->isActive())) return r;
    const btVector3 armA = a.getWorldTransform().getBasis() * j.anchorA;
    const btScalar leverA = std::max(armA.length(), btScalar(0.1f));
    btScalar rate = swing(a.getAngularVelocity(), armA, leverA);
    btVector3 va = a.getVelocityInLocalPoint(armA), vb(0, 0, 0);
    if (j.b) {
        const btVector3 armB = j.b->getWorldTransform().getBasis() * j.anchorB;
        vb = j.b->getVelocityInLocalPoint(armB);
        rate = std::max(rate, swing(j.b->getAngularVelocity(), armB, std::max(armB.length(), btScalar(0.1f))));
    }
    r.swinging = rate;
    r.parting = (vb - va).length();
    r.fastest = std::max(rate, r.parting / leverA);
    return r;
}

void JointRates::add(const JointRates& r) {
    swinging = std::max(swinging, r.swinging);
    parting = std::max(parting, r.parting);
    fastest = std::max(fastest, r.fastest);
}

int JointRates::parts(btScalar dt) const {
    if (!(parting > kPartingToCut) && !(swinging * dt > kSwingToCut)) return 1;
    const btScalar turn = fastest * dt;
    if (!(turn > kMaxTurnPerPart)) return 1;
    return std::min(kMaxStepParts, static_cast<int>(std::ceil(turn / kMaxTurnPerPart)));
}

int stepPartsFor(const std::vector<JointLink>& links, btScalar dt) {
    JointRates all;
    for (const JointLink& j : links) all.add(JointRates::of(j));
    return all.parts(dt);
}

int PartedStep::step(SweptWorld& world, const std::vector<JointLink>& links, btScalar dt, btScalar projectBeyond,
                     const std::function<void()>& afterPart) {
    // Most steps need no parts anywhere, which the links alone tell; then the world is
    // stepped as Bullet steps it. Otherwise each body notes how hard its joints work, and
    // each island is cut as its own bodies ask.
    rates_.clear();
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    const int count = objects.size();
    jointed_.assign(static_cast<size_t>(count), 0);
    for (const JointLink& j : links)
        for (const btRigidBody* b : {j.a, j.b})
            if (b && b->getWorldArrayIndex() >= 0 && b->getWorldArrayIndex() < count)
                jointed_[static_cast<size_t>(b->getWorldArrayIndex())] = 1;
    // A free body spinning fast (a prop a blast flung) meets what it hits along its turn
    // as a limb does: it is cut too, with what it touches. (A jointed body counts by its
    // joints' swing: a limb spinning about its own length moves nothing.)
    auto spinning = [this, &objects](int i) {
        const btRigidBody* b = btRigidBody::upcast(objects[i]);
        if (jointed_[static_cast<size_t>(i)] || !b || !b->isActive() || b->isStaticOrKinematicObject())
            return JointRates{};
        // Turning about an axis it is round about changes nothing of its shape: a
        // ball, or a capsule rolling along its length, is not cut for it.
        btVector3 spin = b->getAngularVelocity();
        const btCollisionShape& shape = *b->getCollisionShape();
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return JointRates{};
        if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const btVector3 axis =
                b->getWorldTransform().getBasis().getColumn(static_cast<const btCapsuleShape&>(shape).getUpAxis());
            spin -= axis * spin.dot(axis);
        }
        const btScalar w = spin.length();
        return JointRates{w, 0, w};
    };
    bool cut = stepPartsFor(links, dt) > 1;
    for (int i = 0; i < count && !cut; ++i) cut = spinning(i).parts(dt) > 1;
    if (cut) {
        rates_.resize(static_cast<size_t>(count));
        for (const JointLink& j : links) {
            const JointRates r = JointRates::of(j);
            for (const btRigidBody* b : {j.a, j.b})
                if (b && b->getWorldArrayIndex() >= 0 && b->getWorldArrayIndex() < count)
                    rates_[static_cast<size_t>(b->getWorldArrayIndex())].add(r);
        }
        for (int i = 0; i < count; ++i) rates_[static_cast<size_t>(i)].add(spinning(i));
    }
    world.cutIslandsBy(rates_, links, projectBeyond, afterPart ? &afterPart : nullptr);
    world.stepSimulation(dt, 0);
    rates_.clear();
    world.cutIslandsBy(rates_, links, 0);
    if (projectBeyond > 0 && !links.empty()) projectJoints(world, links, projectBeyond);
    return world.mostParts();
}

}  // namespace eng::detail
