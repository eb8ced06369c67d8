#include "content/menus/SandboxMenus.h"

#include <array>

#include "content/menus/MenuKit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/CharacterMenus.h"
#include "game/menus/MenuVeil.h"
#include "game/menus/Pause.h"
#include "game/menus/alienmenuinsidescene.h"
#include "game/menus/menuinside_UI_alien.h"
#include "game/menus/setvolumemanager.h"
#include "game/monetization/ads_for_minutes.h"
#include "game/monetization/bannerscript.h"
#include "game/monetization/rateus.h"

namespace content::menus {

namespace {

using game::catalogue::Character;

template <class Menu>
game::GuiMenu& addMenu(eng::GameObject& o) {
    return o.addComponent<Menu>();
}

// The in-scene character menu of everyone but the alien.
game::GuiMenu* addInSceneMenu(eng::GameObject& o, Character c) {
    switch (c) {
        case game::catalogue::Man: return &addMenu<game::manmenuinsidescene>(o);
        case game::catalogue::Woman: return &addMenu<game::womanmenuinsidescene>(o);
        case game::catalogue::Soldier: return &addMenu<game::soldiermenuinsidescene>(o);
        case game::catalogue::Zombie: return &addMenu<game::zombiemenuinsidescene>(o);
        case game::catalogue::Gorilla: return &addMenu<game::gorillamenuinsidescene>(o);
        case game::catalogue::Horse: return &addMenu<game::horsemenuinsidescene>(o);
        case game::catalogue::Knight: return &addMenu<game::Knightmenuinsidescene>(o);
        default: return nullptr;
    }
}

// The alien's menu on the canvas: its six scenes and the chooser, in a panel the MENU
// button shows and hides.
eng::GameObject& alienPanel(eng::Scene& scene, eng::GameObject& canvasObject, game::menuinside_UI_alien& alien) {
    eng::GameObject& p = panel(scene, canvasObject, "AlienMenu", {{0.5f, 0.5f}, {0, 0}, {700, 470}},
                               eng::Color{0.05f, 0.06f, 0.09f, 0.82f});
    text(scene, p, "Title", "THE ALIEN", {{0.5f, 1}, {0, -40}, {640, 60}}, 40, eng::TextAnchor::MiddleCenter,
         colors::kTitle);
    struct Entry {
        const char* label;
        void (game::menuinside_UI_alien::*op)();
    };
    const std::array<Entry, 6> entries = {{
        {"Cooking", &game::menuinside_UI_alien::kitchen},
        {"Shooting Range", &game::menuinside_UI_alien::range},
        {"In space", &game::menuinside_UI_alien::space},
        {"In the park", &game::menuinside_UI_alien::park},
        {"Watch TV", &game::menuinside_UI_alien::watchtv},
        {"Nightmare", &game::menuinside_UI_alien::bedroom},
    }};
    for (size_t i = 0; i < entries.size(); ++i) {
        const float x = (static_cast<float>(i % 3) - 1) * 224;
        const float y = 60 - static_cast<float>(i / 3) * 105;
        button(scene, p, entries[i].label, entries[i].label, {{0.5f, 0.5f}, {x, y}, {212, 86}}, colors::kGo, 23)
            .onClick.add(&alien, entries[i].op);
    }
    button(scene, p, "SelectRagdoll", "Select Another Ragdoll", {{0.5f, 0}, {0, 36}, {420, 80}}, colors::kInfo, 26)
        .onClick.add(&alien, &game::menuinside_UI_alien::selectragdoll);
    p.setActive(false);
    return p;
}

}  // namespace

namespace {

// The menus every played scene shares, on the canvas "Menus": the camera's crosshair and
// blur (off), `setvolumemanager`, the keyboard pause and the touch pause, whose "II"
// button sits at `pauseAt`.
eng::GameObject& addPauseMenus(eng::Scene& scene, const SandboxPlayer& player, const Place& pauseAt) {
    if (player.camera) {
        // The game aims where the pointer is: the crosshair is there for the menus to
        // switch, off.
        if (!player.camera->getComponent<eng::Crosshair>())
            player.camera->addComponent<eng::Crosshair>().setEnabled(false);
        if (!player.camera->getComponent<eng::BlurEffect>())
            player.camera->addComponent<eng::BlurEffect>().setEnabled(false);
    }

    eng::GameObject& ui = canvas(scene, "Menus", 6);
    ui.addComponent<game::setvolumemanager>();
    // First on the canvas, so the menus' buttons draw over it.
    eng::GameObject& veil = scene.createObject("MenuVeil", &ui);
    veil.addComponent<eng::RectTransform>().stretch();
    veil.addComponent<eng::Image>().color = eng::Color{0.02f, 0.03f, 0.05f, 0.55f};
    veil.setActive(false);
    ui.addComponent<game::MenuVeil>().veil = &veil;

    // The keyboard pause.
    auto& pause = ui.addComponent<game::Pause>();
    pause.customSkin = menuSkin(colors::kInfo);
    pause.resumeSkin = menuSkin(colors::kGo);
    pause.weapons = player.weapons;
    pause.gui = player.controls;

    // The touch pause and its four buttons, hidden until it opens.
    auto& touch = ui.addComponent<game::alienmenuinsidescene>();
    touch.gui = player.controls;
    struct PauseButton {
        const char* name;
        const char* label;
        const char* tag;
        float y;
        eng::Color color;
        eng::Handle<eng::Button> game::alienmenuinsidescene::*field;
    };
    const std::array<PauseButton, 4> pauseButtons = {{
        {"PauseResume", "RESUME", "resume", 165, colors::kGo, &game::alienmenuinsidescene::resume},
        {"PauseMainMenu", "MAIN MENU", "gotomainmenu", 55, colors::kInfo, &game::alienmenuinsidescene::mainmenu},
        {"PauseRestart", "RESTART", "restart", -55, colors::kPlay, &game::alienmenuinsidescene::restart},
        {"PauseRateUs", "RATE US", "rateus", -165, colors::kBack, &game::alienmenuinsidescene::rateusbutton},
    }};
    for (const PauseButton& pb : pauseButtons) {
        eng::Button& b = button(scene, ui, pb.name, pb.label, {{0.5f, 0.5f}, {0, pb.y}, {380, 92}}, pb.color, 34);
        b.gameObject().setTag(pb.tag);
        b.gameObject().setActive(false);
        touch.*pb.field = &b;
    }
    touch.resume->onClick.add(&touch, &game::alienmenuinsidescene::resumegame);
    touch.mainmenu->onClick.add(&touch, &game::alienmenuinsidescene::startmenu);
    touch.restart->onClick.add(&touch, &game::alienmenuinsidescene::restartlevel);
    // The game's store page, counted as every rate-us press is.
    auto& links = ui.addComponent<game::rateus>();
    touch.rateusbutton->onClick.add(&links, &game::rateus::rateus_);

    // While a pause or the in-scene menu is up the game is already paused: a second menu
    // over it would be left on screen when the first one gives the game back.
    eng::Handle<game::alienmenuinsidescene> touchPause(&touch);
    eng::Button& pauseButton = button(scene, ui, "PauseButton", "II", pauseAt, colors::kBack, 34);
    pauseButton.onClick.add([touchPause] {
        game::alienmenuinsidescene* t = touchPause.get();
        if (!t || game::pauseShown(t->scene()) || game::shownMenu(t->scene())) return;
        t->menu_on();
    });
    ui.getComponent<game::MenuVeil>()->idleUnderMenus.emplace_back(&pauseButton.gameObject());
    return ui;
}

}  // namespace

void addSandboxMenus(eng::Scene& scene, const SandboxPlayer& player, Character character) {
    eng::GameObject& ui = addPauseMenus(scene, player, {{0, 1}, {18, -18}, {80, 80}});

    // A sandbox plays full screen, without the banner strip; after two minutes of play
    // it gets one interstitial (on its own object, which it switches off once shown).
    ui.addComponent<game::bannerscriptnoshow>();
    scene.createObject("Adverts").addComponent<game::ads_for_minutes>();

    eng::Button& menuButton =
        button(scene, ui, "MenuButton", "MENU", {{0, 1}, {18, -180}, {150, 70}}, colors::kPlay, 30);
    ui.getComponent<game::MenuVeil>()->idleUnderPause.emplace_back(&menuButton.gameObject());
    if (game::GuiMenu* menu = addInSceneMenu(ui, character)) {
        menu->customSkin = menuSkin(colors::kGo);
        menu->gui = player.controls;
        // MENU opens the in-scene menu and, pressed again, closes it; while a pause is up
        // it does nothing (the pause's own buttons lead on from there).
        eng::Handle<game::GuiMenu> inScene(menu);
        menuButton.onClick.add([inScene] {
            game::GuiMenu* m = inScene.get();
            if (!m || game::pauseShown(m->scene())) return;
            if (m->menu)
                m->close();
            else
                m->menu_on();
        });
    } else {
        auto& alien = ui.addComponent<game::menuinside_UI_alien>();
        eng::GameObject& p = alienPanel(scene, ui, alien);
        if (auto* v = ui.getComponent<game::MenuVeil>()) v->panel = &p;
        eng::Handle<eng::GameObject> shown(&p);
        menuButton.onClick.add([shown] {
            eng::GameObject* o = shown.get();
            if (!o || game::pauseShown(o->scene())) return;
            o->setActive(!o->activeSelf());
        });
    }
}

void addLevelMenus(eng::Scene& scene, const SandboxPlayer& player, const Place& pauseAt) {
    addPauseMenus(scene, player, pauseAt);
}

}  // namespace content::menus
