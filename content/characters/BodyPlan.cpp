/*
 * Turns a BodyPlan into a tree of jointed rigid bodies. One pass over the bones creates each
 * object with its body and collider, then ties it to a parent made earlier in the same pass. A
 * plan must therefore list parents before their children.
 */
#include "content/characters/BodyPlan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace content {

// Linear search; when two bones share a name, the first one wins.
int BodyPlan::index(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<eng::GameObject*> buildBodies(eng::Scene& scene, const BodyPlan& plan, eng::GameObject& root) {
    float shares = 0;
    for (const auto& b : plan.bones) shares += b.massShare;
    // Keeps the mass division below from dividing by zero when the shares add up to nothing.
    if (shares <= 0) shares = 1;

    std::vector<eng::GameObject*> out;
    out.reserve(plan.bones.size());
    for (const auto& b : plan.bones) {
        // Only bones already made are in out, so a parent of -1, or one at or after this bone's
        // own index, hangs the bone on root.
        eng::GameObject* parent = b.parent >= 0 && b.parent < static_cast<int>(out.size()) ? out[b.parent] : &root;
        eng::GameObject& o = scene.createObject(b.name, parent);
        o.setTag(b.tag.empty() ? plan.tag : b.tag);
        o.transform().setLocalPosition(b.position);

        auto& body = o.addComponent<eng::Rigidbody>();
        // With a total mass of 70 and shares 1, 2 and 4, the bodies weigh 10, 20 and 40.
        body.mass = plan.totalMass * b.massShare / shares;
        body.drag = plan.drag;
        body.angularDrag = plan.angularDrag;
        body.isKinematic = plan.kinematic;

        switch (b.shape) {
            case BoneShape::Capsule: {
                auto& c = o.addComponent<eng::CapsuleCollider>();
                c.radius = b.size.x;
                c.height = b.size.y;
                c.direction = b.axis;
                c.center = b.center;
                break;
            }
            case BoneShape::Box: {
                auto& c = o.addComponent<eng::BoxCollider>();
                c.size = b.size;
                c.center = b.center;
                break;
            }
            case BoneShape::Sphere: {
                auto& c = o.addComponent<eng::SphereCollider>();
                c.radius = b.size.x;
                c.center = b.center;
                break;
            }
        }

        // The same test as for the parent object, so a bone hung on root gets no joint.
        if (b.parent >= 0 && b.parent < static_cast<int>(out.size())) {
            auto& j = o.addComponent<eng::CharacterJoint>();
            j.connectedBody = out[b.parent]->getComponent<eng::Rigidbody>();
            j.anchor = {};  // the joint sits at the bone's own origin
            j.axis = b.twistAxis;
            j.swingAxis = b.swingAxis;
            j.lowTwistLimit = b.lowTwist;
            j.highTwistLimit = b.highTwist;
            j.swing1Limit = b.swing1;
            j.swing2Limit = b.swing2;
        }
        out.push_back(&o);
    }
    return out;
}

}  // namespace content
