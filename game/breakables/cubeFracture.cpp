/*
 * Handles a press from start to finish within one update: a ray picks the block, its own
 * components are switched, and its hierarchy is flattened into a list whose objects are then
 * activated, nudged and scheduled for removal. Nothing carries over to the next press but the last
 * nudge drawn, which is kept in fields.
 */
#include "game/breakables/cubeFracture.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
// Parents come before their children and the list starts with `o` itself, so the block is nudged
// and removed along with its pieces.
void collect(eng::GameObject& o, std::vector<eng::GameObject*>& out) {
    out.push_back(&o);
    for (eng::GameObject* child : o.transform().children()) collect(*child, out);
}
}  // namespace

void cubeFracture::reflect(eng::Reflector& r) {
    r.field("randomx", randomx);
    r.field("randomy", randomy);
    r.field("destroytime", destroytime);
    r.operation("restartscene", this, &cubeFracture::restartscene);
}

void cubeFracture::update() {
    eng::Input& input = engine().input();
    if (!input.pointerDown()) return;
    eng::Camera* camera = eng::Camera::main(scene());
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::physics(*this).raycast(camera->screenPointToRay(input.pointerPosition()), hit, kReach)) return;
    // Just the one hit the ray reports is examined; if its object lacks the tag, the tap breaks
    // nothing.
    if (!hit.collider || !hit.collider->gameObject().compareTag("blocky")) return;
    eng::GameObject& block = hit.collider->gameObject();

    // The block lingers for `destroytime`, and with this collider off later rays pass through it.
    hit.collider->setEnabled(false);
    if (auto* audio = block.getComponent<eng::AudioSource>()) audio->play();
    if (auto* mesh = block.getComponent<eng::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* dust = block.getComponent<eng::ParticleSystem>()) dust->play();

    std::vector<eng::GameObject*> pieces;
    collect(block, pieces);
    eng::Random& random = engine().random();
    for (eng::GameObject* piece : pieces) {
        piece->setActive(true);
        randomx = random.range(kMinNudge, kMaxNudge);
        randomy = random.range(kMinNudge, kMaxNudge);
        // A parent's nudge carries its children along and each child adds its own, so with aligned
        // axes a direct child shifts 0.1 to 0.2 m on x and z.
        piece->transform().translate({randomx, 0, randomy});
        scene().destroy(*piece, destroytime);
    }
}

void cubeFracture::restartscene() {
    // A scene loaded by name outside the build order has no index to reload by.
    if (scene().buildIndex() >= 0)
        engine().loadScene(scene().buildIndex());
    else
        engine().loadScene(scene().name());
}

}  // namespace game
