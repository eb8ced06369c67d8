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
    if (stepPartsFor(links, dt) > 1) {
        const int objects = world.getNumCollisionObjects();
        rates_.resize(static_cast<size_t>(objects));
        for (const JointLink& j : links) {
            const JointRates r = JointRates::of(j);
            for (const btRigidBody* b : {j.a, j.b})
                if (b && b->getWorldArrayIndex() >= 0 && b->getWorldArrayIndex() < objects)
                    rates_[static_cast<size_t>(b->getWorldArrayIndex())].add(r);
        }
    }
    world.cutIslandsBy(rates_, links, projectBeyond, afterPart ? &afterPart : nullptr);
    world.stepSimulation(dt, 0);
    rates_.clear();
    world.cutIslandsBy(rates_, links, 0);
    if (projectBeyond > 0 && !links.empty()) projectJoints(world, links, projectBeyond);
    return world.mostParts();
}

}  // namespace eng::detail
