/*
 * Puts together what the player needs in a scene and offers two helpers for laying buttons and
 * text on its canvas. The walker is built first because the weapon rig takes its camera; the
 * canvas follows, and the damage text and home button are placed on it. The returned kit hands the
 * walker, weapons and canvas to the scene builder, which adds its own controls through the canvas
 * pointer.
 */
#include "content/creatures/PlayerKit.h"

#include "content/menus/MenuKit.h"
#include "content/ui/Caption.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/BackKey.h"
#include "game/menus/mainmenuscript.h"
#include "game/ragdolls/somadasmagnitudes.h"

namespace content::creatures {

PlayerKit buildPlayerKit(eng::Scene& scene, eng::Vec3 feet, float yawDegrees) {
    PlayerKit kit;
    kit.walker = player::buildWalker(scene, feet, yawDegrees);
    kit.weapons = scenes::buildWeaponRig(scene, *kit.walker.camera);
    eng::GameObject& hud = scene.createObject("HUD");
    hud.addComponent<eng::Canvas>().sortOrder = 3;
    kit.hud = &hud;
    scenes::buildDamageText(scene, hud);
    // The way home, as in the other creature scenes: HOME in the top-left corner, above
    // the weapons' RESTART, and Escape or a phone's back button.
    auto& home = hud.addComponent<game::mainmenuscript>();
    menus::button(scene, hud, "Home", "HOME", {{0, 1}, {18, -24}, {150, 60}}, menus::colors::kBack, 26)
        .onClick.add(&home, &game::mainmenuscript::backtomainmenu);
    hud.addComponent<game::BackKey>();
    eng::GameObject& back = scene.createObject("Back");
    back.setTag("Back");
    back.addComponent<game::somadasmagnitudes>().setEnabled(false);
    return kit;
}

// The button comes back without a click handler: the caller fetches the Button from the returned
// object and adds its own to onClick.
eng::GameObject& hudButton(eng::Scene& scene, eng::GameObject& canvas, const char* name, const char* title,
                           eng::Vec2 position, eng::Vec2 size, eng::Color tint) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    auto& rt = o.addComponent<eng::RectTransform>();
    // With both anchors and the pivot on the top left corner, the position is that of the button's
    // own corner and sizeDelta is its full size.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    // Callers count y downward while the anchored position counts it upward, so {18, 180} becomes
    // {18, -180}.
    rt.anchoredPosition = {position.x, -position.y};
    rt.sizeDelta = size;
    auto& bg = o.addComponent<eng::Image>();
    // The background takes 60% of the tint, so a channel of 0.5 is drawn at 0.3, and stays
    // slightly see-through.
    bg.color = eng::Color{tint.r * 0.6f, tint.g * 0.6f, tint.b * 0.6f, 0.85f};
    bg.cornerRadius = 12;
    o.addComponent<eng::Button>();
    eng::GameObject& label = scene.createObject("Title", &o);
    label.addComponent<eng::RectTransform>().place({0.5f, 0.5f}, {0, 0}, size);
    ui::addCaption(label, title, 18, eng::TextAnchor::MiddleCenter);
    return o;
}

void hintLine(eng::Scene& scene, eng::GameObject& canvas, const char* text) {
    eng::GameObject& o = scene.createObject("Hint", &canvas);
    o.addComponent<eng::RectTransform>().place({0.5f, 0}, {0, 30}, {1240, 34});
    ui::addCaption(o, text, 19, eng::TextAnchor::MiddleCenter, eng::Color::rgb(255, 240, 200));
}

}  // namespace content::creatures
