// The character menus and choosers as a player meets them: every button of every
// character's menu scene leads to its scene, the in-scene menus freeze the game and give
// it back its speed when they load, and the switches they make on the player and camera.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Crosshair.h"
#include "engine/render/MouseLook.h"
#include "game/menus/CharacterMenus.h"
#include "game/menus/Choosers.h"
#include "game/player/KVFPSControllerFree.h"
#include "tests/game/GameWorld.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

namespace catalogue = game::catalogue;

// A fresh MenuWorld is built for each button, because a click replaces the scene it was made in
// and the next button has to be tried from the character's own menu again.
TEST(CharacterMenus, EveryButtonOfEveryCharacterMenuLoadsItsScene) {
    for (int c = 0; c < catalogue::kCharacters; ++c) {
        // The same index picks the button list and the scene name, so the Character values must
        // count from 0 in the order of kCharacterMenus. If one is reordered without the other, the
        // buttons of one character are clicked in the menu of another.
        const auto buttons = game::characterMenuButtons(static_cast<catalogue::Character>(c));
        for (const game::MenuButton& b : buttons) {
            MenuWorld world(catalogue::kCharacterMenus[c]);
            SCOPED_TRACE(std::string(catalogue::kCharacterMenus[c]) + " \"" + b.label + "\"");
            // The whole list goes along with the button because a button's rectangle depends on a
            // scale worked out from all of them (menuScale). No frame is run between this and the
            // checks, so click has to carry the load through itself.
            world.click(b, buttons);
            EXPECT_EQ(world.sceneName(), b.scene);
            EXPECT_FLOAT_EQ(world.timeScale(), 1);
        }
    }
}

TEST(CharacterMenus, TheChooserLeadsToEveryCharacterMenu) {
    const auto buttons = game::menustartselectragdoll{}.kind().buttons;
    // The fixed count keeps the loop from passing on an empty or shortened list. The list comes
    // from a component that sits on no object, so kind() has to work without a scene.
    ASSERT_EQ(buttons.size(), 8u);
    for (const game::MenuButton& b : buttons) {
        MenuWorld world(catalogue::kSelectRagdoll);
        world.click(b, buttons);
        EXPECT_EQ(world.sceneName(), b.scene) << b.label;
    }
}

// Follows one menu from closed to open to left. The press must freeze the game, blur the view and
// hide the crosshair, and the button chosen afterwards must undo the freeze as it loads.
TEST(CharacterMenus, AnInSceneMenuFreezesTheGameAndItsButtonGivesTheSpeedBackBeforeTheNextScene) {
    MenuWorld world("womankitchen");
    // This reference belongs to the kitchen scene, so it is used only before the click below,
    // which replaces that scene.
    auto& menu = world.find<game::womanmenuinsidescene>();
    EXPECT_FALSE(menu.menu);
    world.press("MenuButton");
    EXPECT_TRUE(menu.menu);
    EXPECT_FLOAT_EQ(world.timeScale(), 0);
    EXPECT_TRUE(world.scene().findWithTag("MainCamera")->getComponent<eng::BlurEffect>()->enabled());
    EXPECT_FALSE(world.scene().findWithTag("MainCamera")->getComponent<eng::Crosshair>()->enabled());

    const auto buttons = game::characterMenuButtons(catalogue::Woman);
    // The button is picked by its place in the list, so inserting or moving an entry of the Woman
    // list changes which scene the next line should expect.
    world.click(buttons[2], buttons);  // "In space"
    EXPECT_EQ(world.sceneName(), "Scene32womanspace");
    // The click was made at a time scale of 0, so a 1 here can only mean that the speed was given
    // back on the way to the new scene.
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

TEST(CharacterMenus, TheAlienSceneMenuIsOnTheCanvas) {
    MenuWorld world("Scene20alienkitchen");
    // The panel is looked up while it is still inactive, so the search by name must take in
    // inactive objects. The pointer belongs to this scene and is not used after the Nightmare
    // button has loaded the next one.
    eng::GameObject* panel = world.named("AlienMenu");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    world.press("MenuButton");
    EXPECT_TRUE(panel->activeSelf());
    world.press("Nightmare");
    world.frames(1);
    EXPECT_EQ(world.sceneName(), "Scene12alienbed");
}

// A bare scene: the player with its mouse look, its camera with look, crosshair and blur
// (as a menu scene holds them), and the menu under test.
template <class Menu>
Menu& bareMenuScene(eng::Scene& s, bool withPlayer = true) {
    // The camera is a child of the player and is made in the same block, so passing false leaves
    // out both of them, along with the look, crosshair and blur.
    if (withPlayer) {
        eng::GameObject& player = s.createObject("Player");
        player.setTag("Player");
        player.addComponent<eng::MouseLook>();
        eng::GameObject& cam = s.createObject("Camera", &player);
        cam.setTag("MainCamera");
        cam.addComponent<eng::Camera>();
        // The switches start opposite to what closing a menu usually sets: look and crosshair off,
        // blur on. A switch that menu_off leaves alone therefore keeps a value the test can tell
        // from a changed one.
        cam.addComponent<eng::MouseLook>().setEnabled(false);
        cam.addComponent<eng::Crosshair>().setEnabled(false);
        cam.addComponent<eng::BlurEffect>();
    }
    // The weapons are made even without a player and start inactive, so finding them active later
    // is the menu's doing.
    eng::GameObject& weapons = s.createObject("Weapons");
    weapons.setActive(false);
    auto& menu = s.createObject("Menu").addComponent<Menu>();
    menu.weapons = &weapons;
    return menu;
}

// Calls menu_off without a menu_on before it, so the starting state is exactly the one
// bareMenuScene sets up. Each row then lists what that menu's closing must have changed and, by a
// false, what it must have left as it was.
TEST(CharacterMenus, ClosingSwitchesThePlayerBackAsEachMenuDoes) {
    struct Case {
        const char* name;
        // Returning the base type lets one loop drive four menu classes. The lambdas spell out
        // their reference return type because a deduced one would return by value instead of
        // naming the component in the scene.
        std::function<game::GuiMenu&(eng::Scene&)> build;
        // The state expected after closing. For cameraLook, crosshair and weapons true means
        // switched on, but for blurOff true means the blur is disabled, which is why its check
        // negates enabled().
        bool cameraLook, crosshair, blurOff, weapons;
    };
    const Case cases[] = {
        {"manmenu", [](eng::Scene& s) -> game::GuiMenu& { return bareMenuScene<game::manmenu>(s); }, true, true, true,
         true},
        // The zombie's menu leaves the camera's mouse look as it was.
        {"zombiemenu", [](eng::Scene& s) -> game::GuiMenu& { return bareMenuScene<game::zombiemenu>(s); }, false, true,
         true, true},
        // The soldier's in-scene menu only brings the controls and the cursor back.
        {"soldiermenuinsidescene",
         [](eng::Scene& s) -> game::GuiMenu& { return bareMenuScene<game::soldiermenuinsidescene>(s); }, false, false,
         false, false},
        // In-scene menus have no weapons to bring back.
        {"horsemenuinsidescene",
         [](eng::Scene& s) -> game::GuiMenu& { return bareMenuScene<game::horsemenuinsidescene>(s); }, true, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GuiMenu* menu = nullptr;
        // The scene is built while GameWorld is being constructed, and the builder stores the
        // menu's address through the captured pointer, so the pointer is set by the time menu_off
        // is called below.
        GameWorld world([&](eng::Scene& s) { menu = &c.build(s); });
        // Hidden first, so that a visible cursor at the end proves menu_off showed it. This is the
        // one effect expected of all four menus.
        world.engine.screen().cursorVisible = false;
        menu->menu_off();
        eng::GameObject& cam = *world.scene().findWithTag("MainCamera");
        EXPECT_EQ(cam.getComponent<eng::MouseLook>()->enabled(), c.cameraLook);
        EXPECT_EQ(cam.getComponent<eng::Crosshair>()->enabled(), c.crosshair);
        EXPECT_EQ(!cam.getComponent<eng::BlurEffect>()->enabled(), c.blurOff);
        EXPECT_EQ(menu->weapons->activeSelf(), c.weapons);
        EXPECT_TRUE(world.engine.screen().cursorVisible);
    }
}

// The menu has to look for the player before it stops the clock or marks itself open. In the other
// order a scene without a player would stay frozen at a time scale of 0.
TEST(CharacterMenus, OpeningStopsAtAMissingPlayerAndLeavesTheGameRunning) {
    game::GuiMenu* menu = nullptr;
    GameWorld world([&](eng::Scene& s) { menu = &bareMenuScene<game::manmenuinsidescene>(s, false); });
    menu->menu_on();
    EXPECT_FALSE(menu->menu);
    EXPECT_FLOAT_EQ(world.engine.time().timeScale(), 1);
}

TEST(CharacterMenus, TheSecondMonsterChooserNeverShowsButItsTwoOperationsLoad) {
    MenuWorld world(catalogue::kSelectRagdoll);
    auto& second = world.find<game::menustartselectragdolltest>();
    EXPECT_FALSE(second.menu);
    // This chooser is never opened, so nothing has frozen the game. The clock is stopped by hand
    // to make the 1 checked after the load mean something.
    world.engine.time().setTimeScale(0);
    second.robotmenu();
    world.frames(1);
    EXPECT_EQ(world.sceneName(), "_gorillamenu");
    EXPECT_FLOAT_EQ(world.timeScale(), 1);

    // The first world has left the chooser scene by now, so the second operation needs a new one.
    MenuWorld again(catalogue::kSelectRagdoll);
    again.press("TestRoom");
    EXPECT_EQ(again.sceneName(), catalogue::kTestScene);
}

TEST(CharacterMenus, TheMainMenuOpensTheCharacterChooserOverTheBlurredParkAndBackAtFullSpeed) {
    MenuWorld world(catalogue::kStartMenu);
    auto& chooser = world.find<game::buttonmenu>();
    EXPECT_FALSE(chooser.menu);
    world.press("Characters");
    EXPECT_TRUE(chooser.menu);
    EXPECT_FLOAT_EQ(world.timeScale(), 0);
    // Opening the chooser swaps two panels: the main menu is hidden and the chooser shown, so
    // their buttons are never up together here.
    EXPECT_FALSE(world.named("Main Menu")->activeSelf());
    EXPECT_TRUE(world.named("Chooser")->activeSelf());
    EXPECT_TRUE(world.scene().findWithTag("MainCamera")->getComponent<eng::BlurEffect>()->enabled());

    // BACK goes home and unfreezes.
    world.press("Back");
    world.frames(1);
    // The scene has the same name before and after BACK, so this line alone would also pass if
    // nothing had loaded. The time scale below is what shows that the frozen chooser was left.
    EXPECT_EQ(world.sceneName(), catalogue::kStartMenu);
    EXPECT_FLOAT_EQ(world.timeScale(), 1);

    world.press("Characters");
    // Looked up again because BACK loaded the scene anew, and the first reference belongs to the
    // scene that was replaced.
    auto& reopened = world.find<game::buttonmenu>();
    const auto b = reopened.kind().buttons;
    world.click(b[4], b);  // "A knight"
    EXPECT_EQ(world.sceneName(), "_knightmenu");
    EXPECT_FLOAT_EQ(world.timeScale(), 1);
}

}  // namespace
