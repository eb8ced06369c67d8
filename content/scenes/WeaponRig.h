#pragma once

#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Scene;
class Slider;
class Text;
}  // namespace eng

namespace game {
class clickexplode;
class cliquegranada;
class gamecontroller;
class missilinstantiate;
class ragdollinstantiate;
class slider_controlers;
class stoneinstantiate;
}  // namespace game

namespace content::scenes {

// The tap-fired weapons of a sandbox scene, built onto a walker's camera:
//   "Arm"  (camera child, inactive) the throwing arm holding a stone
//   "Muzzle" (camera child) where missiles and thrown ragdolls leave
//   "StoneMuzzle" (camera child, just under the eye) where stones leave
//   "Weapons" with the five launcher objects the weapon switch turns on and off:
//       "missile" (missilinstantiate), "explosionclick" (cliquegranada),
//       "explosionPLASMAsmall" (stoneinstantiate), "explosionclickBIG" (clickexplode,
//       with its explosion sound) and "explosionPLASMA" (ragdollinstantiate, the
//       ragdoll thrower, with the fourteen thrower ragdolls)
//   "GameController" with the weapon switch (gamecontroller), its number keys (WeaponKeys)
//       and the power sliders (slider_controlers)
//   "Weapons UI" a canvas with the five weapon buttons (a check mark on the chosen one),
//       the four "Level n" labels, the four power sliders (hidden below level 5) and a
//       restart button (the point-explosion launcher's restartscene); left of the RAGDOLL
//       button the next-ragdoll control "NextRagdollButton" (a portrait per ragdoll,
//       "Ragdoll 0".."Ragdoll 13") and below it "PoliceVideoButton" and "WomanVideoButton",
//       the thrower's two rewarded videos; left of the GRENADE button "LobButton", which
//       throws a grenade straight ahead ("Weapons/GrenadeLob", granada); in the level
//       sequence (build index 3 to 24) the label "LevelNumber" (uicontroller)
struct WeaponRig {
    eng::GameObject* arm = nullptr;
    eng::GameObject* muzzle = nullptr;
    eng::GameObject* canvas = nullptr;
    game::gamecontroller* controller = nullptr;
    game::slider_controlers* sliders = nullptr;
    game::missilinstantiate* missileLauncher = nullptr;
    game::cliquegranada* grenadeLauncher = nullptr;
    game::stoneinstantiate* stoneLauncher = nullptr;
    game::clickexplode* explosionLauncher = nullptr;
    game::ragdollinstantiate* ragdollLauncher = nullptr;
};

WeaponRig buildWeaponRig(eng::Scene& scene, eng::GameObject& camera);

// A whole-number slider of the HUD's look (a dark track, an orange fill, a white knob),
// placed like RectTransform::place with its pivot at `anchor`.
eng::Slider& buildHudSlider(eng::Scene& scene, eng::GameObject& parent, const char* name, eng::Vec2 anchor,
                            eng::Vec2 position, eng::Vec2 size, float minValue, float maxValue);

// The damage display of the sandbox: the object named "hurtmagsoma" with the text that
// the scored bodies write "DAMAGE " and the sum into, at the top of the screen.
eng::Text& buildDamageText(eng::Scene& scene, eng::GameObject& canvas);

}  // namespace content::scenes
