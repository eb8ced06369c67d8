#include "game/menus/Pause.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/menus/SceneCatalogue.h"
#include "game/menus/ViewSwitches.h"
#include "game/menus/alienmenuinsidescene.h"

namespace game {

namespace {

// Three columns of six: left edges at W/2 - 140, W/2 + 140 and W/2 - 420; rows 65 pixels
// apart down to the fourth, then 60.
constexpr int kColumn1 = -140, kColumn2 = 140, kColumn3 = -420;
constexpr std::array<int, 6> kRows = {-150, -85, -20, 45, 105, 165};

constexpr MenuButton cell(int column, int row, const char* label, const char* scene) {
    return {label, column, kRows[static_cast<size_t>(row)], 280, 80, scene};
}

constexpr std::array<MenuButton, 19> kButtons = {{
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
    {"More levels", -195, 240, 392, 112, catalogue::kMoreLevels},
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
    // the game run on under its buttons.
    if (!menu && scene().findWithTag("resume")) {
        if (auto* touch = scene().findComponent<alienmenuinsidescene>()) {
            touch->resumegame();
            return;
        }
    }
    if (menu) {
        menu = false;
        engine().time().setTimeScale(1);
        menu_off();
    } else {
        menu = true;
        menu_on();
        engine().time().setTimeScale(0);
    }
}

void Pause::onGUI() {
    drawMenu(engine().screen(), kButtons, customSkin.get(), passSkin_, menu, [this](const MenuButton& b) {
        menu = false;
        engine().time().setTimeScale(1);
        engine().loadScene(b.scene);
        menu_off();
    });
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

}  // namespace game
