#include "content/characters/AnimatedCreature.h"
#include "content/characters/Looks.h"
#include "content/creatures/CreatureScenes.h"
#include "content/creatures/PlayerKit.h"
#include "content/creatures/StayInYard.h"
#include "content/creatures/Yard.h"
#include "content/menus/TouchKeys.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/Move.h"

namespace content::creatures {

void buildCreatureKeys(eng::Scene& scene) {
    buildYard(scene, "Creature yard", eng::Color::rgb(120, 155, 80));
    AnimatedCreatureParts troll = buildAnimatedCreature(scene, looks::bigTroll());
    eng::GameObject& root = *troll.body.root;
    root.setName("Creature");
    root.transform().setPosition({0, 0, -10});
    // A troll's pace: a 1.5 m/s walk and a 7 m/s run, which its clips keep up with; the
    // yard is 70 m across.
    troll.move->AddWalkSpeed = 0.3f;
    troll.move->AddRunSpeed = 0.35f;
    root.addComponent<StayInYard>();

    // The camera rides behind and above the creature, turning with it.
    eng::GameObject& cam = scene.createObject("Main Camera", &root);
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 3.2f, -6.5f});
    cam.transform().setLocalRotation(eng::Quat::euler(14, 0, 0));
    cam.addComponent<eng::Camera>().fieldOfView = 60;

    eng::GameObject& hud = scene.createObject("HUD");
    hud.addComponent<eng::Canvas>().sortOrder = 3;
    hintLine(scene, hud,
             "Up: walk, hold to run - Left, Right: turn - Q W E: attack - S V: hurt - D: idle - Z: sit up - A C X: "
             "fall");
    // The line is wider than a phone held upright: it spans the screen less a margin and
    // wraps onto a second line there, below the touch keys.
    if (eng::GameObject* hint = hud.transform().find("Hint")) {
        if (auto* rt = hint->getComponent<eng::RectTransform>()) {
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 0};
            rt->pivot = {0.5f, 0};
            rt->anchoredPosition = {0, 22};
            rt->sizeDelta = {-32, 50};
        }
    }
    menus::addCreatureTouchKeys(scene);
}

}  // namespace content::creatures
