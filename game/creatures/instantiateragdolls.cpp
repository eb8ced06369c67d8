/*
 * Turns ten operations without arguments into throws of one creature each. An operation picks the
 * template, rotation, force, analytics names and counter, and `throwCreature` does the rest: it
 * copies the template at the camera, refills `rigidbodies` from the copy, pushes the tagged bodies
 * and sends the event. The ten share `maincamera` and `rigidbodies`, so a completed throw replaces
 * the body list of the one before.
 */
#include "game/creatures/instantiateragdolls.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Analytics.h"

namespace game {

// The strings stand apart from the C++ names: renaming a member does not rename what is registered
// here.
void instantiateragdolls::reflect(eng::Reflector& r) {
    r.field("instantiateposition", instantiateposition);
    r.field("alien", alien);
    r.field("monster3", monster3);
    r.field("skeleton", skeleton);
    r.field("zombie", zombie);
    r.field("hobgoblin", hobgoblin);
    r.field("bigtroll", bigtroll);
    r.field("earthtroll", earthtroll);
    r.field("crawler", crawler);
    r.field("diabominecraft", diabominecraft);
    r.field("elfverdeminecraft", elfverdeminecraft);
    r.field("maincamera", maincamera);
    r.field("rigidbodies", rigidbodies);
    r.field("alieninstantiated", alieninstantiated);
    r.field("monsterinstantiated", monsterinstantiated);
    r.field("skeletoninstantiated", skeletoninstantiated);
    r.field("zombieinstantiated", zombieinstantiated);
    r.field("hobgoblininstantiated", hobgoblininstantiated);
    r.field("bigtrollinstantiated", bigtrollinstantiated);
    r.field("earthtrollinstantiated", earthtrollinstantiated);
    r.field("crawlerinstantiated", crawlerinstantiated);
    r.field("diabominecraftinstantiated", diabominecraftinstantiated);
    r.field("elfverdeminecraftinstantiated", elfverdeminecraftinstantiated);
    r.operation("alieninstantiate", this, &instantiateragdolls::alieninstantiate);
    r.operation("mosnterinstantiate", this, &instantiateragdolls::mosnterinstantiate);
    r.operation("skeletoninstantiate", this, &instantiateragdolls::skeletoninstantiate);
    r.operation("elfverdeinstantiate", this, &instantiateragdolls::elfverdeinstantiate);
    r.operation("zombieinstantiate", this, &instantiateragdolls::zombieinstantiate);
    r.operation("diabominecraftfunction", this, &instantiateragdolls::diabominecraftfunction);
    r.operation("hobgoblininstantiate", this, &instantiateragdolls::hobgoblininstantiate);
    r.operation("earthtrollinstantiate", this, &instantiateragdolls::earthtrollinstantiate);
    r.operation("bigtrollinstantiate", this, &instantiateragdolls::bigtrollinstantiate);
    r.operation("crawlerinstantiate", this, &instantiateragdolls::crawlerinstantiate);
}

// Read anew for each throw, so turning the object affects the next copy. Without the object the
// throw still goes ahead, with the copy unturned.
eng::Quat instantiateragdolls::spawnRotation() const {
    const eng::GameObject* at = instantiateposition.get();
    return at ? at->transform().rotation() : eng::Quat::identity();
}

void instantiateragdolls::throwCreature(const eng::Handle<eng::GameObject>& creature, eng::Quat rotation, float force,
                                        const char* event, const char* key, int value) {
    const eng::GameObject* tpl = creature.get();
    const eng::GameObject* camera = maincamera.get();
    // Leaves before the list is cleared, so `rigidbodies` still holds the bodies of the last
    // completed throw.
    if (!tpl || !camera) return;
    eng::GameObject& copy = scene().instantiate(*tpl, camera->transform().position(), rotation);
    rigidbodies.clear();
    // Worked out once and given whole to each tagged body, not shared out among them: with forward
    // (0, 0, 1) and a force of 70000, every one gets (0, 0, 70000).
    const eng::Vec3 push = camera->transform().forward() * force;
    for (eng::Rigidbody* rb : copy.getComponentsInChildren<eng::Rigidbody>(true)) {
        rigidbodies.emplace_back(rb);
        // All bodies go into the list, but only the tagged ones are pushed. A force in this mode
        // acts over one physics step and is divided by the mass, which is why the numbers are so
        // large: with a step of 0.02 s, 70000 N would give a 10 kg body 140 m/s.
        if (rb->gameObject().compareTag("hitmebutton")) rb->addForce(push, eng::ForceMode::Force);
    }
    eng::analytics(engine()).customEvent(event, key, value);
}

void instantiateragdolls::alieninstantiate() {
    throwCreature(alien, spawnRotation(), 97397, "alieninstantiated", "alieninstantiated", alieninstantiated);
}
void instantiateragdolls::mosnterinstantiate() {
    throwCreature(monster3, spawnRotation(), 70397, "mosnterinstantiated", "monsterinstantiated", monsterinstantiated);
}
void instantiateragdolls::skeletoninstantiate() {
    throwCreature(skeleton, spawnRotation(), 77397, "skeletoninstantiated", "skeletoninstantiated",
                  skeletoninstantiated);
}
void instantiateragdolls::elfverdeinstantiate() {
    // A fixed half turn about the vertical axis; `instantiateposition` has no say in this throw.
    throwCreature(elfverdeminecraft, eng::Quat::euler(0, -180, 0), 70397, "elfverdeinstantiated",
                  "elfverdeinstantiated", elfverdeminecraftinstantiated);
}
void instantiateragdolls::zombieinstantiate() {
    throwCreature(zombie, spawnRotation(), 70397, "zombieinstantiated", "zombieinstantiated", zombieinstantiated);
}
void instantiateragdolls::diabominecraftfunction() {
    // Also a fixed rotation, tipped 50 degrees about the x axis, whatever `instantiateposition`
    // holds.
    throwCreature(diabominecraft, eng::Quat::euler(-50, 0, 0), 70000, "diaboinstantiated", "diaboinstantiated",
                  diabominecraftinstantiated);
}
void instantiateragdolls::hobgoblininstantiate() {
    // Analytics knows this creature under another name than the code does, so its throws are found
    // there as "mine_man_instantiated".
    throwCreature(hobgoblin, spawnRotation(), 70000, "mine_man_instantiated", "mine_man_instantiated",
                  hobgoblininstantiated);
}
void instantiateragdolls::earthtrollinstantiate() {
    throwCreature(earthtroll, spawnRotation(), 70000, "earthtrollinstantiated", "earthtrollinstantiated",
                  earthtrollinstantiated);
}
void instantiateragdolls::bigtrollinstantiate() {
    throwCreature(bigtroll, spawnRotation(), 70000, "bigtrollinstantiated", "bigtrollinstantiated",
                  bigtrollinstantiated);
}
void instantiateragdolls::crawlerinstantiate() {
    throwCreature(crawler, spawnRotation(), 90000, "crawlerinstantiated", "crawlerinstantiated", crawlerinstantiated);
}

}  // namespace game
