/*
 * Polls two keys on every update: one throws the chosen slot's object, the other moves the index.
 * The throw comes before the change, so when both keys go down in one frame, the ragdoll thrown is
 * the one chosen before the step.
 */
#include "game/weapons/instantiaterock.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/LauncherFrame.h"

namespace game {

void instantiaterock::reflect(eng::Reflector& r) {
    r.field("ragdoll", ragdoll);
    r.field("endgun", endgun);
    r.field("speed", speed);
    r.field("ragdoll_number", ragdoll_number);
    r.field("zombie_reward", zombie_reward);
    r.field("police_reward", police_reward);
    r.operation("change_ragdoll", this, &instantiaterock::change_ragdoll);
}

void instantiaterock::update() {
    eng::Input& input = engine().input();
    if (input.keyDown(eng::Key::F)) {
        eng::GameObject* muzzle = endgun.get();
        // An index outside the list, or a slot whose ragdoll is gone, has nothing to copy.
        if (muzzle && ragdoll_number >= 0 && ragdoll_number < static_cast<int>(ragdoll.size())) {
            auto& slot = ragdoll[static_cast<size_t>(ragdoll_number)];
            if (eng::GameObject* original = slot.get()) {
                eng::GameObject& copy =
                    scene().instantiate(*original, muzzle->transform().position(), muzzle->transform().rotation());
                // From here on the slot refers to the copy, and the original is no longer
                // reachable through it. If the copy is later destroyed, this index throws nothing
                // until the slot is filled again.
                slot = &copy;
                // Only the one body returned here gets the velocity. A copy without a body is
                // still placed and kept in the slot.
                if (eng::Rigidbody* body = launcher::firstRigidbody(copy)) {
                    engine().log().info(body->gameObject().name());
                    body->setVelocity(muzzle->transform().forward() * speed);
                }
            }
        }
    }
    if (input.keyDown(eng::Key::E)) change_ragdoll();
}

void instantiaterock::change_ragdoll() {
    switch (ragdoll_number) {
        case 0:
            // With police_reward 0 and zombie_reward 1 the index goes from 0 straight to 2; with
            // both 0 it ends at 0 again.
            if (police_reward == 1) {
                ragdoll_number = 1;
                return;
            }
            if (police_reward != 0) return;
            // Ragdoll 1 is locked: go on as from index 1.
            [[fallthrough]];
        case 1:
            if (zombie_reward == 1)
                ragdoll_number = 2;
            else if (zombie_reward == 0)
                ragdoll_number = 0;
            return;
        // Index 2 wraps here, and so does any value out of range, negative ones included.
        default: ragdoll_number = 0; return;
    }
}

}  // namespace game
