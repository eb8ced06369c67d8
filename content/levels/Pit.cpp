/*
 * Assembles the pit and the pigs meant to fall into it. The visible rim and hole hang on a root
 * object, while a child holds the trigger volume together with the pit component, its sound and
 * its dust, because contacts reach the components of the collider's own object. The bonus caption
 * lives on the caller's canvas instead, and the pit keeps a pointer to it.
 */
#include "content/levels/Pit.h"

#include "content/effects/ParticleLooks.h"
#include "content/levels/LevelKit.h"
#include "content/levels/PlayLevel.h"
#include "content/rooms/Pig.h"
#include "content/rooms/RoomKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/fundodopoco.h"

namespace content::levels {

namespace {
using eng::Color;
using eng::Vec3;

// Measured between the centre lines of the rim walls. They are 0.2 thick and stand at 1.6 either
// side, so the opening is 3.0 m wide and the outer faces are 3.4 m apart.
constexpr float kSide = 3.2f;
constexpr float kRim = 0.3f;
}  // namespace

game::fundodopoco& buildPit(eng::Scene& scene, Vec3 at, game::somadasmagnitudes* keeper, eng::GameObject& canvas) {
    eng::GameObject& root = scene.createObject("Pit");
    root.transform().setPosition(at);
    RoomKit kit(scene, root);
    const Color stone = Color::rgb(120, 115, 108);
    const float h = kSide / 2;
    // The walls along x are 3.6 long and reach 1.8 each way, past the side walls' outer faces at
    // 1.7, which closes the corners.
    kit.solid(RoomSurface::Concrete, {0, kRim / 2, h}, {kSide + 0.4f, kRim, 0.2f}, stone);
    kit.solid(RoomSurface::Concrete, {0, kRim / 2, -h}, {kSide + 0.4f, kRim, 0.2f}, stone);
    kit.solid(RoomSurface::Concrete, {h, kRim / 2, 0}, {0.2f, kRim, kSide}, stone);
    kit.solid(RoomSurface::Concrete, {-h, kRim / 2, 0}, {0.2f, kRim, kSide}, stone);
    // The hole: black depth seen over the rim.
    kit.decoBox(RoomSurface::Plain, {0, 0.012f, 0}, {kSide - 0.1f, 0.01f, kSide - 0.1f}, Color::rgb(12, 10, 8));
    kit.finish();

    eng::GameObject& mouth = scene.createObject("PitMouth", &root);
    mouth.transform().setLocalPosition({0, 0.5f, 0});
    auto& volume = mouth.addComponent<eng::BoxCollider>();
    // Fills the 3.0 m opening between the walls and, centred at 0.5, reaches from the root's level
    // to 1 m up, which is 0.7 above the rim.
    volume.size = {kSide - 0.2f, 1.0f, kSide - 0.2f};
    // Bodies must pass into the volume rather than come to rest on top of it.
    volume.isTrigger = true;
    auto& pit = mouth.addComponent<game::fundodopoco>();
    pit.somadasmagnitudesvarr = keeper;
    pit.pitfallaudio = &switchedSound(mouth, "pit_fall");

    auto& dust = mouth.addComponent<eng::ParticleSystem>(looks::kPitDust);
    pit.particlepitfall = &dust;

    eng::Text& bonus = caption(scene, canvas, "PitBonus", "PIT BONUS +1000", 54, {0.5f, 0.5f}, {0, 160}, {900, 80},
                               eng::TextAnchor::MiddleCenter, Color::rgb(255, 210, 70));
    bonus.gameObject().setActive(false);
    // Held upright: wrapped inside the screen, above where a win or loss line shows.
    placeUpright(canvas, bonus.gameObject(), {0.5f, 0.5f}, {0, -60}, {620, 120});
    pit.pocotext = &bonus.gameObject();
    return pit;
}

eng::GameObject& pitPig(eng::Scene& scene, Vec3 at, float yawDeg, bool respawn) {
    eng::GameObject& pig = buildPig(scene);
    pig.transform().setPosition(at);
    pig.transform().setRotation(eng::Quat::euler(0, yawDeg, 0));
    pig.setTag("Enemy");
    for (eng::GameObject* child : pig.transform().children()) child->setTag("Enemy");
    // A pig blown out of the yard is brought back, and one the pit swallowed is replaced,
    // so the pit always has pigs to swallow.
    pig.addComponent<game::StayInPlay>();
    // Keep this last: the replacement is copied from the pig as it stands now, so its place, tags
    // and StayInPlay have to be set already.
    if (respawn) respawnWhenLost(scene, pig);
    return pig;
}

}  // namespace content::levels
