#pragma once

#include <array>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::weapons {

// The object templates of the tap-fired weapons, kept in a template store. Each is built
// once per store and found again by name on later calls:
//   stone       "Stone": a rough grey rock (0.5 kg, swept collision so it cannot pass
//               through a limb) with `STONE_COLLISION` leaving a blood mark on robots
//   grenade     "Grenade": a small green grenade (0.4 kg) with `granadaexplosion`, its
//               fireball and smoke effects and its burst sound
//   missile     "Missile": a white missile with a red nose flying straight (no gravity)
//               with `missile_collision`, a looping flight sound, a smoke trail
//               ("Smoke"), an explosion effect ("Explosion", inactive) and the explosion
//               sound ("ExplosionSound", inactive)
//   explosions  "Explosion 0".."Explosion 5": the explosion objects of the point
//               explosion, weakest first; 0 to 2 push once with `explosion_script`
//               (radius 1.5, 2, 2.5), 3 to 5 push on contact with
//               `ammoinvisibleexplosion` (radius 3, 3.5, 4 at 36, 40, 45); each shows a
//               fireball growing with its index and removes itself when it has played
//   surfaceBlast "SurfaceBlast": dust and embers thrown off the struck surface
//   lobGrenade  "LobGrenade": the grenade made heavy (40 kg) for the unaimed throw of
//               `granada`, whose fixed push of 30000 N for one step would send the light
//               one off at 1500 m/s; this one leaves at 15 m/s
// Effects remove themselves (ParticleDespawn); the stone, grenade and missile are
// removed by their launchers.
struct WeaponTemplates {
    eng::GameObject* stone = nullptr;
    eng::GameObject* grenade = nullptr;
    eng::GameObject* missile = nullptr;
    std::array<eng::GameObject*, 6> explosions{};
    eng::GameObject* surfaceBlast = nullptr;
    eng::GameObject* lobGrenade = nullptr;
};

// The templates for `scene`: in its template store when `scene` is live, in `scene`
// itself when it is a template store already.
WeaponTemplates weaponTemplates(eng::Scene& scene);

}  // namespace content::weapons
