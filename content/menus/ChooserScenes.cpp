#include <array>

#include "content/menus/MenuKit.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/MenuStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/menus/BackKey.h"
#include "game/menus/CharacterMenus.h"
#include "game/menus/Choosers.h"
#include "game/menus/MenuFraming.h"
#include "game/menus/mainmenuscript.h"
#include "game/menus/setvolumemanager.h"

namespace content::menus {

namespace {

using game::catalogue::Character;
using game::catalogue::Room;

// The way home from a chooser, at the top left.
void homeButton(eng::Scene& scene, eng::GameObject& ui, game::mainmenuscript& menu) {
    button(scene, ui, "Home", "HOME", {{0, 1}, {24, -24}, {170, 74}}, colors::kBack, 28)
        .onClick.add(&menu, &game::mainmenuscript::backtomainmenu);
}

struct CharacterPage {
    const char* title;
    Room room;            // where the character waits beside its menu
    float framed = 1.8f;  // metres of it the camera frames: the horse's long body, seen
                          // from aside, needs more room than its height
    float turn = 0;       // degrees the character and camera turn from the room's spot
};

constexpr std::array<CharacterPage, game::catalogue::kCharacters> kPages = {{
    {"THE MAN", Room::Kitchen},
    {"THE WOMAN", Room::TV},
    {"THE SOLDIER", Room::Range},
    {"THE ZOMBIE", Room::Bedroom},
    {"THE ALIEN", Room::Space},
    {"THE GORILLA", Room::Park, 1.8f, -40},  // turned off the lamp posts
    {"THE HORSE", Room::Park, 2.0f, -40},
    {"THE KNIGHT", Room::Range},
}};

template <class Menu>
game::GuiMenu& add(eng::GameObject& o) {
    return o.addComponent<Menu>();
}

game::GuiMenu& addCharacterMenu(eng::GameObject& o, Character c) {
    switch (c) {
        case Character::Woman: return add<game::womanmenu>(o);
        case Character::Soldier: return add<game::soldiermenu>(o);
        case Character::Zombie: return add<game::zombiemenu>(o);
        case Character::Alien: return add<game::alienmenu>(o);
        case Character::Gorilla: return add<game::gorillamenu>(o);
        case Character::Horse: return add<game::horsemenu>(o);
        case Character::Knight: return add<game::Knightmenu>(o);
        default: return add<game::manmenu>(o);
    }
}

}  // namespace

// The ragdoll chooser: the whole cast in the park, the eight monster-labelled buttons, and
// two canvas buttons of the second chooser (the robot's lab and the test room).
void buildSelectRagdoll(eng::Scene& scene) {
    constexpr std::array cast = {Character::Zombie,  Character::Alien,  Character::Man,   Character::Gorilla,
                                 Character::Soldier, Character::Knight, Character::Woman, Character::Horse};
    buildStage(scene, Room::Park, cast, 8.5f, 0.6f);

    eng::GameObject& ui = canvas(scene, "Select Ragdoll", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& menu = ui.addComponent<game::mainmenuscript>();
    text(scene, ui, "Title", "SELECT A RAGDOLL", {{0.5f, 1}, {0, -150}, {640, 100}}, 54, eng::TextAnchor::MiddleCenter,
         colors::kTitle);
    homeButton(scene, ui, menu);

    eng::GameObject& chooser = scene.createObject("Chooser");
    chooser.addComponent<game::menustartselectragdoll>().customSkin = menuSkin(colors::kGo);
    auto& second = chooser.addComponent<game::menustartselectragdolltest>();
    second.customSkin = menuSkin(colors::kGo);
    button(scene, ui, "RobotLab", "ROBOT LAB", {{0.5f, 0}, {-130, 60}, {240, 74}}, colors::kInfo, 26)
        .onClick.add(&second, &game::menustartselectragdolltest::robotmenu);
    button(scene, ui, "TestRoom", "TEST ROOM", {{0.5f, 0}, {130, 60}, {240, 74}}, colors::kInfo, 26)
        .onClick.add(&second, &game::menustartselectragdolltest::alienmenu);
}

// A character's menu scene: the character in a room of its own beside the seven buttons.
void buildCharacterMenu(eng::Scene& scene, int character) {
    const auto who = static_cast<Character>(character);
    const CharacterPage& page = kPages[static_cast<size_t>(character)];
    const std::array cast = {who};
    const Stage stage = buildStage(scene, page.room, cast, 4.0f, 0.5f, 1.15f, page.turn);

    eng::GameObject& ui = canvas(scene, "Character Menu", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& menu = ui.addComponent<game::mainmenuscript>();
    text(scene, ui, "Title", page.title, {{0.5f, 1}, {0, -150}, {640, 100}}, 60, eng::TextAnchor::MiddleCenter,
         colors::kTitle);
    homeButton(scene, ui, menu);

    eng::GameObject& o = scene.createObject("Menu");
    game::GuiMenu& characterMenu = addCharacterMenu(o, who);
    characterMenu.customSkin = menuSkin(colors::kGo);
    // The character stands beside its buttons, not behind them.
    auto& framing = stage.camera->addComponent<game::MenuFraming>();
    framing.subject = stage.first;
    framing.menu = &characterMenu;
    framing.subjectHeight = page.framed;
}

}  // namespace content::menus
