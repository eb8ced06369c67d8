#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// The creature thrower: ten buttons each throw a copy of one creature from the player's
// camera. The copy starts at the camera, its bodies are collected into `rigidbodies`,
// the trunk parts tagged "hitmebutton" get a one-step force along the camera's forward
// axis (the limbs follow through the joints), and the throw is reported to analytics.
class instantiateragdolls : public eng::ComponentOf<instantiateragdolls> {
public:
    eng::Handle<eng::GameObject> instantiateposition;  // gives the rotation of most creatures
    eng::Handle<eng::GameObject> alien;
    eng::Handle<eng::GameObject> monster3;
    eng::Handle<eng::GameObject> skeleton;
    eng::Handle<eng::GameObject> zombie;
    eng::Handle<eng::GameObject> hobgoblin;
    eng::Handle<eng::GameObject> bigtroll;
    eng::Handle<eng::GameObject> earthtroll;
    eng::Handle<eng::GameObject> crawler;
    eng::Handle<eng::GameObject> diabominecraft;
    eng::Handle<eng::GameObject> elfverdeminecraft;
    eng::Handle<eng::GameObject> maincamera;               // spawn position and throw direction
    std::vector<eng::Handle<eng::Rigidbody>> rigidbodies;  // of the creature thrown last
    int alieninstantiated = 0;
    int monsterinstantiated = 0;
    int skeletoninstantiated = 0;
    int zombieinstantiated = 0;
    int hobgoblininstantiated = 0;
    int bigtrollinstantiated = 0;
    int earthtrollinstantiated = 0;
    int crawlerinstantiated = 0;
    int diabominecraftinstantiated = 0;
    int elfverdeminecraftinstantiated = 0;

    void reflect(eng::Reflector& r) override;

    void alieninstantiate();
    void mosnterinstantiate();
    void skeletoninstantiate();
    void elfverdeinstantiate();
    void zombieinstantiate();
    void diabominecraftfunction();
    void hobgoblininstantiate();
    void earthtrollinstantiate();
    void bigtrollinstantiate();
    void crawlerinstantiate();

private:
    // Throws a copy of `creature` turned by `rotation` with `force` newtons on each
    // trunk part, then sends `event` with `key` and `value`. Without a template or a
    // camera nothing is thrown and nothing is sent.
    void throwCreature(const eng::Handle<eng::GameObject>& creature, eng::Quat rotation, float force, const char* event,
                       const char* key, int value);
    eng::Quat spawnRotation() const;
};

}  // namespace game
