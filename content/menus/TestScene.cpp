/*
 * Assembles a small 3D room with a canvas over it. The stage comes first, because the props are
 * placed from a marker in its room and the sign needs its camera. Two helpers supply the props:
 * one makes the materials the screen is given as frames, the other makes a coloured mesh object.
 * The canvas comes last, with one component behind the HOME button and another behind the seven
 * buttons at the foot.
 */
#include <array>
#include <cmath>

#include "content/menus/MenuKit.h"
#include "content/menus/MenuMusic.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/MenuStage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/menus/BackKey.h"
#include "game/menus/PointLight.h"
#include "game/menus/animated_gif.h"
#include "game/menus/lookatcameracanvas.h"
#include "game/menus/mainmenuscript.h"
#include "game/menus/menuinside_UI_alien.h"
#include "game/menus/setvolumemanager.h"
#include "game/menus/soundfadein.h"

namespace content::menus {

namespace {

using eng::Color;
using eng::Vec3;

// Twenty glowing frames of a colour wheel: the screen's flip-book.
std::vector<eng::MaterialPtr> screenFrames() {
    std::vector<eng::MaterialPtr> frames;
    for (int i = 0; i < game::animated_gif::kFrames; ++i) {
        // The cast comes before the division, as whole numbers would give 0 for each frame. The
        // angle stops one step short of a full turn, so the last frame doesn't repeat the first
        // when the sequence loops.
        const float a = static_cast<float>(i) / game::animated_gif::kFrames * 6.2831853f;
        auto m = eng::Material::make(Color::black());
        // The three channels follow one cosine, a third of a turn (2.094 radians) apart, scaled
        // from -1..1 to 0..1. Angle 0 gives red 1 with green and blue 0.25; half a turn gives red
        // 0 with both others 0.75.
        m->emissive =
            Color{0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::cos(a - 2.094f), 0.5f + 0.5f * std::cos(a + 2.094f), 1};
        m->name = "Screen frame " + std::to_string(i);
        // The move leaves m empty, so the glow and the name have to be set before it.
        frames.push_back(std::move(m));
    }
    return frames;
}

eng::GameObject& meshObject(eng::Scene& scene, const char* name, eng::MeshPtr mesh, Color color, Vec3 at,
                            eng::GameObject* parent = nullptr) {
    eng::GameObject& o = scene.createObject(name, parent);
    // The position is relative to the parent; without a parent it is a world position, as for the
    // sign.
    o.transform().setLocalPosition(at);
    o.addComponent<eng::MeshRenderer>(std::move(mesh), eng::Material::make(color));
    return o;
}

}  // namespace

// The test room on the space deck: the alien beside a flip-book screen, a sign that
// always faces the camera, a lamp the arrow keys turn and a hum that comes in softly. The
// alien's canvas menu leads on to its six scenes.
void buildTestScene(eng::Scene& scene) {
    constexpr std::array cast = {game::catalogue::Alien};
    Stage stage = buildStage(scene, game::catalogue::Space, cast, 5.5f, 0.3f);
    eng::GameObject* marker = stage.room->transform().find("Ragdoll spot");
    // If the room has no such marker, the props are laid out round the world origin, unrotated.
    const Vec3 centre = marker ? marker->transform().position() : Vec3{};
    const eng::Quat facing = marker ? marker->transform().rotation() : eng::Quat::identity();
    // A level unit vector at right angles to the marker's facing; the screen and the sign stand
    // 1.8 along it on opposite sides, 3.6 apart. The marker must not face straight up or down,
    // since the cross product would then be zero.
    const Vec3 side = eng::cross(Vec3::up(), facing * Vec3::forward()).normalized();

    // The flip-book screen on a stand to the alien's left.
    eng::GameObject& screenStand = scene.createObject("Screen");
    screenStand.transform().setPositionAndRotation(centre - side * 1.8f, facing);
    // The stand is 1.2 high and raised by half of that, so its foot is at 0. The picture, 0.8 high
    // and centred at 1.6, begins at 1.2, right on top of the stand.
    meshObject(scene, "Stand", eng::meshes::box({0.1f, 1.2f, 0.1f}), Color::rgb(60, 60, 70), {0, 0.6f, 0},
               &screenStand);
    eng::GameObject& picture =
        meshObject(scene, "Picture", eng::meshes::box({1.2f, 0.8f, 0.05f}), Color::black(), {0, 1.6f, 0}, &screenStand);
    picture.addComponent<game::animated_gif>().materialss = screenFrames();

    // The sign to the right, always turned to the camera.
    eng::GameObject& sign = meshObject(scene, "Sign", eng::meshes::box({0.9f, 0.5f, 0.04f}), Color::rgb(255, 214, 64),
                                       centre + side * 1.8f + Vec3{0, 1.9f, 0});
    sign.addComponent<game::lookatcameracanvas>().camera = stage.camera;

    // A lamp on an arm over the alien: left and right arrows swing it round.
    eng::GameObject& lamp = scene.createObject("Lamp");
    lamp.transform().setPosition(centre + Vec3{0, 3.2f, 0});
    lamp.addComponent<game::PointLight>();
    // The bulb hangs 1.2 out from the lamp's own position, so turning the lamp carries the light
    // along an arc; at the pivot it would stay in place.
    eng::GameObject& bulb =
        meshObject(scene, "Bulb", eng::meshes::sphere(0.12f, 12), Color::rgb(255, 240, 200), {1.2f, 0, 0}, &lamp);
    bulb.getComponent<eng::MeshRenderer>()->material->emissive = Color::rgb(255, 230, 170);
    auto& light = bulb.addComponent<eng::Light>();
    light.type = eng::LightType::Point;
    // The bulb starts about 3.4 from the marker (1.2 across, 3.2 up), well inside this range.
    light.range = 6;
    light.intensity = 1.6f;
    light.color = Color::rgb(255, 200, 120);

    eng::GameObject& hum = scene.createObject("Hum");
    auto& source = hum.addComponent<eng::AudioSource>();
    source.clip = menuMusic();
    source.loop = true;
    source.playOnAwake = true;
    hum.addComponent<game::soundfadein>().audios = &source;

    eng::GameObject& ui = canvas(scene, "Test Room", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& menu = ui.addComponent<game::mainmenuscript>();
    auto& alien = ui.addComponent<game::menuinside_UI_alien>();
    text(scene, ui, "Title", "TEST ROOM", {{0.5f, 1}, {0, -110}, {640, 80}}, 48, eng::TextAnchor::MiddleCenter,
         colors::kTitle);
    text(scene, ui, "Hint", "Left and right arrows swing the lamp", {{0.5f, 1}, {0, -165}, {640, 40}}, 24);
    button(scene, ui, "Home", "HOME", {{0, 1}, {24, -24}, {170, 74}}, colors::kBack, 28)
        .onClick.add(&menu, &game::mainmenuscript::backtomainmenu);
    struct Entry {
        const char* label;
        void (game::menuinside_UI_alien::*op)();
    };
    const std::array<Entry, 7> entries = {{
        {"Cooking", &game::menuinside_UI_alien::kitchen},
        {"Range", &game::menuinside_UI_alien::range},
        {"Space", &game::menuinside_UI_alien::space},
        {"Park", &game::menuinside_UI_alien::park},
        {"TV", &game::menuinside_UI_alien::watchtv},
        {"Bed", &game::menuinside_UI_alien::bedroom},
        {"Ragdolls", &game::menuinside_UI_alien::selectragdoll},
    }};
    // Four to a row: the remainder picks the column and the whole-number quotient the row. Columns
    // fall at x -225, -75, 75 and 225, rows at y 150 and 66. "Bed", index 5, lands at (-75, 66),
    // and the last place of the second row stays empty.
    for (size_t i = 0; i < entries.size(); ++i) {
        const float x = (static_cast<float>(i % 4) - 1.5f) * 150;
        const float y = 150 - static_cast<float>(i / 4) * 84;
        button(scene, ui, entries[i].label, entries[i].label, {{0.5f, 0}, {x, y}, {140, 74}}, colors::kGo, 24)
            .onClick.add(&alien, entries[i].op);
    }
}

}  // namespace content::menus
