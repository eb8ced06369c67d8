#include "content/scenes/WeaponRig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/ragdolls/RagdollEffects.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Caption.h"
#include "content/ui/SliderBar.h"
#include "content/weapons/ThrowerRagdolls.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/monetization/EarnedOffer.h"
#include "game/weapons/WeaponKeys.h"
#include "game/weapons/clickexplode.h"
#include "game/weapons/cliquegranada.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/granada.h"
#include "game/weapons/granadaexplosion.h"
#include "game/weapons/missile_collision.h"
#include "game/weapons/missilinstantiate.h"
#include "game/weapons/ragdollinstantiate.h"
#include "game/weapons/slider_controlers.h"
#include "game/weapons/stoneinstantiate.h"
#include "game/weapons/uicontroller.h"

namespace content::scenes {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Layout of the weapon column, canvas units of the 1280x720 reference.
constexpr float kButtonWidth = 190;
constexpr float kButtonHeight = 66;
constexpr float kButtonGap = 10;
constexpr float kMargin = 18;

eng::RectTransform& rect(eng::GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.place(anchor, position, size);
    return rt;
}

eng::Text& label(eng::Scene& scene, eng::GameObject& parent, const char* name, const std::string& text, int size,
                 Vec2 anchor, Vec2 position, Vec2 box, eng::TextAnchor align) {
    eng::GameObject& o = scene.createObject(name, &parent);
    rect(o, anchor, position, box);
    return ui::addCaption(o, text, size, align);
}

// A white tick on a green disc, drawn once and shared by the five check marks.
std::shared_ptr<const eng::Picture> checkMarkPicture() {
    static const std::shared_ptr<const eng::Picture> picture = eng::Picture::generate(64, 64, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > 0.5f) return Color::clear();
        // Distance to the two strokes of the tick: (0.25,0.52)-(0.43,0.7) and (0.43,0.7)-(0.76,0.32).
        auto segment = [u, v](float ax, float ay, float bx, float by) {
            const float px = u - ax, py = v - ay, sx = bx - ax, sy = by - ay;
            const float t = std::clamp((px * sx + py * sy) / (sx * sx + sy * sy), 0.f, 1.f);
            const float qx = px - sx * t, qy = py - sy * t;
            return std::sqrt(qx * qx + qy * qy);
        };
        const float d = std::min(segment(0.25f, 0.52f, 0.43f, 0.7f), segment(0.43f, 0.7f, 0.76f, 0.32f));
        const float edge = std::clamp((0.5f - r) * 40, 0.f, 1.f);
        if (d < 0.07f) return Color{1, 1, 1, edge};
        return Color{0.27f, 0.78f, 0.35f, edge};
    });
    return picture;
}

struct WeaponButton {
    eng::Button* button = nullptr;
    eng::Image* check = nullptr;
    eng::GameObject* object = nullptr;
};

// A weapon button of the right-hand column, row 0 at the top, with its check mark on
// the left of the button.
WeaponButton weaponButton(eng::Scene& scene, eng::GameObject& canvas, int row, const char* name, const char* title,
                          Color tint) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    const float y = -kMargin - static_cast<float>(row) * (kButtonHeight + kButtonGap);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = {1, 1};
    rt.pivot = {1, 1};
    rt.anchoredPosition = {-kMargin, y};
    rt.sizeDelta = {kButtonWidth, kButtonHeight};
    auto& bg = o.addComponent<eng::Image>();
    bg.color = Color{tint.r * 0.55f, tint.g * 0.55f, tint.b * 0.55f, 0.82f};
    bg.cornerRadius = 14;
    auto& button = o.addComponent<eng::Button>();

    label(scene, o, "Title", title, 20, {0, 1}, {58, -8}, {kButtonWidth - 66, 28}, eng::TextAnchor::UpperLeft);

    eng::GameObject& mark = scene.createObject("Check", &o);
    rect(mark, {0, 0.5f}, {12, 0}, {36, 36}).pivot = {0, 0.5f};
    auto& check = mark.addComponent<eng::Image>();
    check.picture = checkMarkPicture();
    check.raycastTarget = false;
    check.setEnabled(false);
    return {&button, &check, &o};
}

// The "Level n" label under a button's title.
eng::Text& levelLabel(eng::Scene& scene, eng::GameObject& button) {
    return label(scene, button, "Level", "Level 1", 16, {0, 0}, {58, 8}, {kButtonWidth - 66, 24},
                 eng::TextAnchor::LowerLeft);
}

}  // namespace

eng::Slider& buildHudSlider(eng::Scene& scene, eng::GameObject& parent, const char* name, eng::Vec2 anchor,
                            eng::Vec2 position, eng::Vec2 size, float minValue, float maxValue) {
    eng::GameObject& o = scene.createObject(name, &parent);
    auto& rt = rect(o, anchor, position, size);
    rt.pivot = anchor;
    eng::Slider& slider = ui::addSliderBar(scene, o, {Color{0, 0, 0, 0.45f}, 11, {4, 4}, Color::rgb(255, 170, 40), 7});
    ui::addSliderKnob(scene, slider, 10, {24, 6}, 12);
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.wholeNumbers = true;
    return slider;
}

namespace {

// A six-step power slider (0..5) in place of a button's level label, hidden until the
// weapon reaches level 5.
eng::Slider& powerSlider(eng::Scene& scene, eng::GameObject& button, const char* name) {
    eng::Slider& slider = buildHudSlider(scene, button, name, {0, 0}, {58, 8}, {kButtonWidth - 74, 22}, 0, 5);
    slider.gameObject().setActive(false);
    return slider;
}

// The first-person throwing arm: a sleeve, a hand and the stone in it, reaching in from
// the lower right of the view.
eng::GameObject& buildArm(eng::Scene& scene, eng::GameObject& camera) {
    eng::GameObject& arm = scene.createObject("Arm", &camera);
    arm.transform().setLocalPosition({0.32f, -0.32f, 0.5f});
    arm.transform().setLocalRotation(eng::Quat::euler(-25, -12, 0));
    eng::MeshBuilder b("arm");
    b.add(*eng::meshes::capsule(0.055f, 0.42f, 2), {0, 0, -0.12f}, Color::rgb(40, 45, 60));
    b.add(*eng::meshes::cylinder(0.058f, 0.03f), {0, 0, 0.08f}, eng::Quat::euler(90, 0, 0), Vec3::one(),
          Color::rgb(235, 235, 235));
    b.add(*eng::meshes::sphere(0.06f, 14), {0, 0.01f, 0.15f}, eng::Quat::identity(), {1, 0.8f, 1.2f},
          Color::rgb(224, 172, 138));
    b.add(*eng::meshes::sphere(0.07f, 10), {0, 0.07f, 0.2f}, eng::Quat::identity(), {1.1f, 0.8f, 0.95f},
          Color::rgb(128, 124, 118));
    auto mat = eng::Material::make(Color::white());
    mat->smoothness = 0.2f;
    auto& r = arm.addComponent<eng::MeshRenderer>(b.build(), mat);
    r.castShadows = false;
    arm.setActive(false);
    return arm;
}

// A small square button left of the weapon column at `row`, with its caption below.
eng::GameObject& sideButton(eng::Scene& scene, eng::GameObject& canvas, const char* name, int row, float size,
                            const char* caption, Color tint) {
    eng::GameObject& o = scene.createObject(name, &canvas);
    auto& rt = o.addComponent<eng::RectTransform>();
    rt.anchorMin = rt.anchorMax = {1, 1};
    rt.pivot = {1, 1};
    rt.anchoredPosition = {-kMargin - kButtonWidth - kButtonGap,
                           -kMargin - static_cast<float>(row) * (kButtonHeight + kButtonGap)};
    rt.sizeDelta = {size, size};
    auto& bg = o.addComponent<eng::Image>();
    bg.color = Color{tint.r * 0.55f, tint.g * 0.55f, tint.b * 0.55f, 0.82f};
    bg.cornerRadius = 12;
    o.addComponent<eng::Button>();
    // The caption sits on a dark plate: over the bare room its thin letters were crossed
    // by whatever edge of a cupboard or fridge lay behind them.
    eng::GameObject& plate = scene.createObject("CaptionPlate", &o);
    // It hangs 9 units under the button, inside the 10-unit gap between rows: lower, the
    // plate of the next-ragdoll button lay on the top of the first video's face.
    rect(plate, {0.5f, 0}, {0, -9}, {size + 6, 16});
    auto& back = plate.addComponent<eng::Image>();
    back.color = Color{0.05f, 0.06f, 0.09f, 0.7f};
    back.cornerRadius = 6;
    back.raycastTarget = false;
    label(scene, plate, "Caption", caption, 13, {0.5f, 0.5f}, {0, 0}, {size + 40, 16}, eng::TextAnchor::MiddleCenter);
    return o;
}

// The next-ragdoll control beside the RAGDOLL button (a portrait of each of the fourteen,
// the chosen one shown) and, under it, the two rewarded videos that unlock the police
// officer and the woman.
void buildRagdollChoice(eng::Scene& scene, eng::GameObject& canvas, game::ragdollinstantiate& thrower) {
    const Color blue = Color::rgb(80, 120, 200);
    eng::GameObject& next = sideButton(scene, canvas, "NextRagdollButton", 4, kButtonHeight, "NEXT", blue);
    next.getComponent<eng::Button>()->onClick.add(&thrower, &game::ragdollinstantiate::Change_ragdoll_UI);
    for (int i = 0; i < game::ragdollinstantiate::kRagdolls; ++i) {
        eng::GameObject& o = scene.createObject("Ragdoll " + std::to_string(i), &next);
        o.addComponent<eng::RectTransform>().stretch(5, 5, 5, 5);
        auto& image = o.addComponent<eng::Image>();
        image.picture = weapons::throwerPortrait(i);
        image.raycastTarget = false;
        image.setEnabled(i == 0);
        thrower.ragdoll_images.emplace_back(&image);
    }
    struct Video {
        const char* name;
        int ragdoll;
        void (game::ragdollinstantiate::*show)();
    };
    for (Video v :
         {Video{"PoliceVideoButton", game::ragdollinstantiate::kPoliceRagdoll, &game::ragdollinstantiate::ShowAd},
          Video{"WomanVideoButton", game::ragdollinstantiate::kWomanRagdoll,
                &game::ragdollinstantiate::ShowAd_woman}}) {
        const int row = v.ragdoll == game::ragdollinstantiate::kPoliceRagdoll ? 5 : 6;
        eng::GameObject& b = sideButton(scene, canvas, v.name, row, 52, "VIDEO", Color::rgb(230, 180, 60));
        b.getComponent<eng::Button>()->onClick.add(&thrower, v.show);
        // Gone once the ragdoll is unlocked (the thrower offers ragdoll k + 3 from slot k).
        auto& earned = b.addComponent<game::EarnedOffer>();
        earned.rewardSlot = v.ragdoll - 3;
        earned.offer = &b;
        eng::GameObject& face = scene.createObject("Portrait", &b);
        face.addComponent<eng::RectTransform>().stretch(4, 4, 4, 4);
        auto& image = face.addComponent<eng::Image>();
        image.picture = weapons::throwerPortrait(v.ragdoll);
        image.raycastTarget = false;
    }
}

}  // namespace

eng::Text& buildDamageText(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& o = scene.createObject("hurtmagsoma", &canvas);
    rect(o, {0.5f, 1}, {0, -16}, {520, 60}).pivot = {0.5f, 1};
    return ui::addCaption(o, "DAMAGE 0", 40, eng::TextAnchor::UpperCenter, Color::rgb(255, 235, 120));
}

WeaponRig buildWeaponRig(eng::Scene& scene, eng::GameObject& camera) {
    WeaponRig rig;
    weapons::WeaponTemplates tpl = weapons::weaponTemplates(scene);
    ragdolls::EffectTemplates fx = ragdolls::effectTemplates(scene);

    rig.arm = &buildArm(scene, camera);
    eng::GameObject& muzzle = scene.createObject("Muzzle", &camera);
    muzzle.transform().setLocalPosition({0.22f, -0.18f, 0.6f});
    rig.muzzle = &muzzle;

    eng::GameObject& weapons = scene.createObject("Weapons");
    eng::GameObject& missileObject = scene.createObject("missile", &weapons);
    auto& missiles = missileObject.addComponent<game::missilinstantiate>();
    missiles.missile = tpl.missile;
    eng::GameObject& missileMuzzle = scene.createObject("MissileMuzzle", &camera);
    // Just in front of the eye: a missile flies along the line from the eye through the
    // tapped point, so the further its muzzle sits ahead of the eye the further it passes
    // beside a target seen off the middle of the screen (0.8 m ahead it missed a man lying
    // at the edge of the view by 0.4 m and burst on the wall behind him, throwing him back
    // past the player). From the hand's muzzle it struck the arm he holds out at the side.
    missileMuzzle.transform().setLocalPosition({0, -0.06f, 0.1f});
    missiles.endgun = &missileMuzzle;
    missiles.maincamera = &camera;
    missiles.minforce = 28;
    missiles.maxforce = 34;

    eng::GameObject& grenadeObject = scene.createObject("explosionclick", &weapons);
    auto& grenades = grenadeObject.addComponent<game::cliquegranada>();
    grenades.projectile = tpl.grenade;
    grenades.arm = rig.arm;
    grenades.maincamera = &camera;
    // A lob: a grenade that strikes the man at speed knocks his head off before it bursts,
    // so it is thrown to land short of him and roll in, well inside its blast.
    grenades.minforce = 5;
    grenades.maxforce = 6;

    eng::GameObject& stoneObject = scene.createObject("explosionPLASMAsmall", &weapons);
    auto& stones = stoneObject.addComponent<game::stoneinstantiate>();
    stones.projectile = tpl.stone;
    stones.arm = rig.arm;
    // Stones leave from just under the eye, along the line of sight, so that they strike
    // what the player tapped instead of grazing a limb in front of it (a grazing stone
    // keeps its speed, and its speed after the hit is what takes heads off and bursts).
    eng::GameObject& stoneMuzzle = scene.createObject("StoneMuzzle", &camera);
    stoneMuzzle.transform().setLocalPosition({0, -0.03f, 0.3f});
    stones.endgun = &stoneMuzzle;

    eng::GameObject& blastObject = scene.createObject("explosionclickBIG", &weapons);
    auto& bang = blastObject.addComponent<eng::AudioSource>();
    bang.clip = content::sounds::get("explosion_big");
    bang.playOnAwake = false;
    auto& blasts = blastObject.addComponent<game::clickexplode>();
    for (eng::GameObject* e : tpl.explosions) blasts.ammotangiblearray.emplace_back(e);
    blasts.ammotaginvisible = tpl.explosions[0];
    blasts.explosionparticles = tpl.surfaceBlast;
    blasts.blood_template = fx.bloodMark;

    eng::GameObject& ragdollObject = scene.createObject("explosionPLASMA", &weapons);
    auto& thrower = ragdollObject.addComponent<game::ragdollinstantiate>();
    for (eng::GameObject* t : weapons::throwerRagdolls(scene)) thrower.ragdoll.emplace_back(t);
    thrower.arm = rig.arm;
    thrower.endgun = &muzzle;

    // A grenade thrown straight ahead from its own button, with no target needed.
    eng::GameObject& lobObject = scene.createObject("GrenadeLob", &weapons);
    auto& lob = lobObject.addComponent<game::granada>();
    lob.granadaprojectile = tpl.lobGrenade;
    lob.maincamera = &camera;
    lob.instantiateposition = &muzzle;

    // Until the switch runs at the scene start, the layout opens with the missile.
    grenadeObject.setActive(false);
    stoneObject.setActive(false);
    blastObject.setActive(false);
    ragdollObject.setActive(false);

    eng::GameObject& canvas = scene.createObject("Weapons UI");
    canvas.addComponent<eng::Canvas>().sortOrder = 2;
    rig.canvas = &canvas;

    eng::GameObject& control = scene.createObject("GameController");
    auto& gc = control.addComponent<game::gamecontroller>();
    gc.explosionclick = &grenadeObject;
    gc.explosionclickBIG = &blastObject;
    gc.explosionPLASMA = &ragdollObject;
    gc.explosionPLASMAsmall = &stoneObject;
    gc.missile = &missileObject;
    gc.arm = rig.arm;
    control.addComponent<game::WeaponKeys>().weapons = &gc;

    WeaponButton missileButton = weaponButton(scene, canvas, 0, "MissileButton", "MISSILE", Color::rgb(200, 70, 60));
    WeaponButton grenadeButton = weaponButton(scene, canvas, 1, "GrenadeButton", "GRENADE", Color::rgb(110, 160, 70));
    WeaponButton stoneButton = weaponButton(scene, canvas, 2, "StoneButton", "STONE", Color::rgb(150, 140, 130));
    WeaponButton blastButton = weaponButton(scene, canvas, 3, "ExplosionButton", "EXPLOSION", Color::rgb(240, 150, 40));
    WeaponButton ragdollButton = weaponButton(scene, canvas, 4, "RagdollButton", "RAGDOLL", Color::rgb(80, 120, 200));
    missileButton.button->onClick.add(&gc, &game::gamecontroller::changemissile);
    grenadeButton.button->onClick.add(&gc, &game::gamecontroller::changegranada);
    stoneButton.button->onClick.add(&gc, &game::gamecontroller::changetoSTONE);
    blastButton.button->onClick.add(&gc, &game::gamecontroller::changeexplosionto);
    ragdollButton.button->onClick.add(&gc, &game::gamecontroller::changetoRAGDOLL);
    gc.missilecheck = missileButton.check;
    gc.granadecheck = grenadeButton.check;
    gc.stonecheck = stoneButton.check;
    gc.explosioncheck = blastButton.check;
    gc.plasmacheck = ragdollButton.check;
    buildRagdollChoice(scene, canvas, thrower);
    eng::GameObject& lobButton =
        sideButton(scene, canvas, "LobButton", 1, kButtonHeight, "THROW", Color::rgb(110, 160, 70));
    lobButton.getComponent<eng::Button>()->onClick.add(&lob, &game::granada::granadainstantiate);
    label(scene, lobButton, "Icon", "LOB", 18, {0.5f, 0.5f}, {0, 0}, {kButtonHeight, kButtonHeight},
          eng::TextAnchor::MiddleCenter);
    gc.missile_level_text = &levelLabel(scene, *missileButton.object);
    gc.granade_level_text = &levelLabel(scene, *grenadeButton.object);
    gc.stone_level_text = &levelLabel(scene, *stoneButton.object);
    gc.explosion_level_text = &levelLabel(scene, *blastButton.object);

    auto& sc = control.addComponent<game::slider_controlers>();
    eng::Slider& missileSlider = powerSlider(scene, *missileButton.object, "MissileSlider");
    eng::Slider& grenadeSlider = powerSlider(scene, *grenadeButton.object, "GrenadeSlider");
    eng::Slider& stoneSlider = powerSlider(scene, *stoneButton.object, "StoneSlider");
    eng::Slider& blastSlider = powerSlider(scene, *blastButton.object, "ExplosionSlider");
    sc.missile_slider = &missileSlider.gameObject();
    sc.missile_UI_slider = &missileSlider;
    sc.missile_collision_script = tpl.missile->getComponent<game::missile_collision>();
    sc.granade_slider = &grenadeSlider.gameObject();
    sc.granade_UI_slider = &grenadeSlider;
    sc.granade_explosion_script = tpl.grenade->getComponent<game::granadaexplosion>();
    sc.stone_slider = &stoneSlider.gameObject();
    sc.stone_UI_slider = &stoneSlider;
    sc.stone_instantiate_script = &stones;
    sc.explosion_slider = &blastSlider.gameObject();
    sc.explosion_UI_slider = &blastSlider;
    sc.clickexplosion_script = &blasts;
    // The handlers read the slider themselves; the moved value is not passed on.
    eng::Handle<game::slider_controlers> handlers(&sc);
    missileSlider.onValueChanged.add([handlers](float) {
        if (auto* s = handlers.get()) s->missilesliderfunction();
    });
    grenadeSlider.onValueChanged.add([handlers](float) {
        if (auto* s = handlers.get()) s->granadesliderfunction();
    });
    stoneSlider.onValueChanged.add([handlers](float) {
        if (auto* s = handlers.get()) s->STONE_sliderfunction();
    });
    blastSlider.onValueChanged.add([handlers](float) {
        if (auto* s = handlers.get()) s->EXPLOSION_sliderfunction();
    });

    // Restart: the man comes back whole after he was blown apart.
    eng::GameObject& restart = scene.createObject("RestartButton", &canvas);
    auto& restartRt = restart.addComponent<eng::RectTransform>();
    restartRt.anchorMin = restartRt.anchorMax = {0, 1};
    restartRt.pivot = {0, 1};
    restartRt.anchoredPosition = {kMargin, -112};
    restartRt.sizeDelta = {150, 52};
    auto& restartBg = restart.addComponent<eng::Image>();
    restartBg.color = Color{0.12f, 0.12f, 0.14f, 0.75f};
    restartBg.cornerRadius = 12;
    restart.addComponent<eng::Button>().onClick.add(&blasts, &game::clickexplode::restartscene);
    label(scene, restart, "Title", "RESTART", 20, {0.5f, 0.5f}, {0, 0}, {150, 52}, eng::TextAnchor::MiddleCenter);

    // In the level sequence, the level's number under the restart button.
    if (const int index = scene.buildIndex(); index >= 3 && index <= 24) {
        eng::Text& number =
            label(scene, canvas, "LevelNumber", "", 24, {0, 1}, {kMargin, -176}, {220, 36}, eng::TextAnchor::UpperLeft);
        number.gameObject().addComponent<game::uicontroller>().scenetext = &number;
    }

    rig.controller = &gc;
    rig.sliders = &sc;
    rig.missileLauncher = &missiles;
    rig.grenadeLauncher = &grenades;
    rig.stoneLauncher = &stones;
    rig.explosionLauncher = &blasts;
    rig.ragdollLauncher = &thrower;
    return rig;
}

}  // namespace content::scenes
