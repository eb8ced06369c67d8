#include "game/menus/Pause.h"

#include <array>

#include "engine/core/EnabledInScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Gui.h"
#include "game/menus/GuiMenu.h"
#include "game/menus/SceneCatalogue.h"
#include "game/menus/ViewSwitches.h"
#include "game/menus/alienmenuinsidescene.h"

namespace game {

namespace {

// Three columns of six buttons in cells of 280 x 80 whose left edges are at W/2 - 140,
// W/2 + 140 and W/2 - 420; each button is 8 pixels narrower than its cell and the rows
// are 88 pixels apart, so no two buttons touch. "More levels" under the grid, centred,
// and RESUME beside it at the grid's left edge: in the bottom row, RESUME keeps off the
// level's counters along the top of the screen (the damage, the target, the clock). The
// whole menu reaches 258 pixels above and 352 below the centre, so on 1280x720 it fits
// at full size.
constexpr int kColumn1 = -140, kColumn2 = 140, kColumn3 = -420;
constexpr std::array<int, 6> kRows = {-258, -170, -82, 6, 94, 182};

constexpr MenuButton cell(int column, int row, const char* label, const char* scene) {
    return {label, column + 4, kRows[static_cast<size_t>(row)], 272, 80, scene};
}

// RESUME has no scene: it closes the menu as a second press of the key does.
constexpr std::array<MenuButton, 20> kButtons = {{
    cell(kColumn1, 0, "Watch TV", "Scene01_sofasuitman"),
    cell(kColumn1, 1, "Some crates", "Scene02rangesoldiercrates"),
    cell(kColumn1, 2, "We were giants", "Scene03giantsoldier"),
    cell(kColumn1, 3, "Another range", "Scene04rangesoldier"),
    cell(kColumn1, 4, "Three soldiers", "Scene05rangethreesoldiers"),
    cell(kColumn1, 5, "A zombie", "Scene06rangezombie"),
    cell(kColumn2, 0, "Alien", "Scene07rangealien"),
    cell(kColumn2, 1, "Another Soldier", "Scene08rangesoldierscorpion"),
    cell(kColumn2, 2, "Another soldier yet", "Scene09rangesoldierUMP45"),
    cell(kColumn2, 3, "Cooking", "Scene10soldierkitchen"),
    cell(kColumn2, 4, "Soldier TV", "Scene11soldiersofatv"),
    cell(kColumn2, 5, "Alien sleeping", "Scene12alienbed"),
    cell(kColumn3, 0, "Soldier sleeping", "Scene13soldierbed"),
    cell(kColumn3, 1, "Zombie sleeping", "Scene14zombiebed"),
    cell(kColumn3, 2, "Alien in space", "Scene15spacegravityalien"),
    cell(kColumn3, 3, "Soldier in space", "Scene16spacegravitysoldier"),
    cell(kColumn3, 4, "Zombie in space", "Scene17spacegravityzombie"),
    cell(kColumn3, 5, "Suit in space", "Scene18spacegravitymansuit"),
    {"More levels", -195, 272, 392, 80, catalogue::kMoreLevels},
    {"RESUME", -420, 272, 216, 80, nullptr},
}};

}  // namespace

std::span<const MenuButton> Pause::buttons() { return kButtons; }

void Pause::reflect(eng::Reflector& r) {
    r.field("menu", menu);
    r.field("weapons", weapons);
    r.field("gui", gui);
}

void Pause::update() {
    if (!engine().input().buttonDown("Pause")) return;
    // The touch pause is open: the key (a phone's back button) closes it as its RESUME
    // does, rather than drawing the scene grid over it and, at the next press, letting
    // the game run on under its buttons. An open in-scene menu is closed the same way.
    if (!menu && scene().findWithTag("resume")) {
        if (auto* touch = scene().findComponent<alienmenuinsidescene>()) {
            touch->resumegame();
            return;
        }
    }
    if (!menu) {
        if (GuiMenu* open = shownMenu(scene())) {
            open->close();
            return;
        }
    }
    if (menu) {
        menu = false;
        engine().time().setTimeScale(timeScaleWas_);
        menu_off();
    } else {
        menu = true;
        timeScaleWas_ = engine().time().timeScale();
        menu_on();
        engine().time().setTimeScale(0);
    }
}

void Pause::onGUI() {
    const eng::Screen& screen = engine().screen();
    const float scale = menuScale(screen, kButtons);
    passSkin_ = scaledSkin(customSkin.get(), scale);
    eng::Gui::setSkin(&passSkin_);
    if (!menu) return;
    if (resumeSkin) resumePassSkin_ = scaledSkin(resumeSkin.get(), scale);
    for (const MenuButton& b : kButtons) {
        const bool resume = b.scene == nullptr;
        if (resume && resumeSkin) eng::Gui::setSkin(&resumePassSkin_);
        const bool pressed = eng::Gui::button(menuRect(screen, b, scale), b.label);
        if (resume && resumeSkin) eng::Gui::setSkin(&passSkin_);
        // A press after RESUME or a scene was pressed earlier in this pass does nothing.
        if (!pressed || !menu) continue;
        menu = false;
        // A scene opens at full speed; RESUME gives back the speed the key found.
        engine().time().setTimeScale(b.scene ? 1 : timeScaleWas_);
        if (b.scene) engine().loadScene(b.scene);
        menu_off();
    }
}

void Pause::menu_on() {
    eng::Scene& s = scene();
    crosshairWasOn_ = view::crosshairEnabled(s, "MainCamera");
    cursorWasShown_ = engine().screen().cursorVisible;
    if (!view::setMouseLook(s, "Player", false)) return;
    if (!view::setMouseLook(s, "MainCamera", false)) return;
    if (!view::setCrosshair(s, "MainCamera", false)) return;
    if (!view::setBlur(s, "MainCamera", true)) return;
    // An unset `weapons` or `gui` only skips its own step.
    view::setActive(weapons, false);
    view::setActive(gui, false);
    view::showCursor(engine(), true);
}

void Pause::menu_off() {
    eng::Scene& s = scene();
    if (!view::setMouseLook(s, "Player", true)) return;
    if (!view::setMouseLook(s, "MainCamera", true)) return;
    if (!view::setCrosshair(s, "MainCamera", crosshairWasOn_)) return;
    if (!view::setBlur(s, "MainCamera", false)) return;
    // An unset `weapons` or `gui` only skips its own step.
    view::setActive(weapons, true);
    view::setActive(gui, true);
    view::showCursor(engine(), cursorWasShown_);
}

void Pause::onEnable() { eng::EnabledInScene<Pause>::add(*this); }

void Pause::onDisable() { eng::EnabledInScene<Pause>::remove(*this); }

void Pause::onDestroy() {
    // The time scale outlives the scene; the pause's stop must not.
    if (menu) engine().time().setTimeScale(1);
}

bool pauseShown(const eng::Scene& scene) {
    if (scene.findWithTag("resume")) return true;
    for (const Pause* p : eng::EnabledInScene<Pause>::of(scene))
        if (p->menu) return true;
    return false;
}

}  // namespace game
