#include <array>

#include "content/levels/Waves.h"
#include "content/menus/MenuKit.h"
#include "content/menus/MenuMusic.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/MenuStage.h"
#include "content/monetization/AdvanceScreen.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/menus/Choosers.h"
#include "game/menus/MenuFraming.h"
#include "game/menus/mainmenuscript.h"
#include "game/menus/setvolumemanager.h"
#include "game/menus/soundfadein.h"
#include "game/monetization/advertisingstart.h"
#include "game/monetization/bannerscript.h"

namespace content::menus {

namespace {

using game::catalogue::Character;

// The menu music, brought in softly just after the menu opens.
void addMusic(eng::Scene& scene) {
    eng::GameObject& o = scene.createObject("Music");
    auto& source = o.addComponent<eng::AudioSource>();
    source.clip = menuMusic();
    source.loop = true;
    source.playOnAwake = true;
    o.addComponent<game::soundfadein>().audios = &source;
}

}  // namespace

// The main menu: a park with three of the cast, the title, PLAY (the level sequence),
// CHARACTERS (the character chooser over the blurred park), the bonus sandbox, the four
// themed levels, the settings and the instructions.
void buildStartMenu(eng::Scene& scene) {
    constexpr std::array cast = {Character::Zombie, Character::Man, Character::Knight};
    const Stage stage = buildStage(scene, game::catalogue::Park, cast, 3.8f, 0.0f, 2.3f);
    // On a screen held on its side the buttons fill the middle: the man steps out from
    // behind them to stand by the zombie on the right, the knight alone on the left.
    // (Held upright, the framing below puts him under the buttons wherever he stands.)
    {
        const eng::Vec3 zombie = stage.cast[0]->transform().position();
        const eng::Vec3 knight = stage.cast[2]->transform().position();
        const eng::Vec3 middle = (zombie + knight) * 0.5f;
        const eng::Vec3 right = (zombie - knight).normalized();
        stage.cast[0]->transform().setPosition(middle + right * 2.8f);
        stage.cast[1]->transform().setPosition(middle + right * 1.95f);
        stage.cast[2]->transform().setPosition(middle - right * 2.2f);
    }
    addMusic(scene);

    eng::GameObject& ui = canvas(scene, "Main Menu", 5);
    ui.addComponent<game::setvolumemanager>();
    // The adverts are made ready as the game opens, and the menu is free of the banner
    // strip that the screens between levels put up.
    ui.addComponent<game::advertisingstart>();
    ui.addComponent<game::bannerscriptnoshow>();
    auto& menu = ui.addComponent<game::mainmenuscript>();
    // The title on a plate of its own, so the park behind (its lamp posts) never runs
    // through the letters.
    eng::GameObject& plate =
        panel(scene, ui, "TitlePlate", {{0.5f, 1}, {0, -106}, {600, 88}}, eng::Color{0.05f, 0.06f, 0.09f, 0.6f});
    text(scene, plate, "Title", "RAGDOLL SANDBOX", {{0.5f, 0.5f}, {0, 0}, {600, 88}}, 56, eng::TextAnchor::MiddleCenter,
         colors::kTitle);

    // On a phone held upright the buttons fill the middle of the screen: the cast stands
    // below them there instead of behind them.
    auto& framing = stage.camera->addComponent<game::MenuFraming>();
    framing.subject = stage.cast[1];
    framing.canvasButtons = &ui;
    framing.onlyUpright = true;

    eng::Button& play = button(scene, ui, "Play", "PLAY", {{0.5f, 0.5f}, {0, 105}, {380, 104}}, colors::kPlay, 48);
    play.onClick.add(&menu, &game::mainmenuscript::startbutton);
    // A returning player may go on past the first level, through the opening advert.
    monetization::addContinueButton(scene, ui, play);
    eng::Button& characters =
        button(scene, ui, "Characters", "CHARACTERS", {{0.5f, 0.5f}, {0, -5}, {380, 88}}, colors::kGo, 34);
    button(scene, ui, "Sandbox", "BONUS SANDBOX", {{0.5f, 0.5f}, {0, -105}, {380, 88}}, colors::kInfo, 32)
        .onClick.add(&menu, &game::mainmenuscript::sandbox);

    struct Level {
        const char* name;
        const char* label;
        void (game::mainmenuscript::*op)();
    };
    const std::array<Level, 4> levels = {{
        {"Farm", "FARM", &game::mainmenuscript::farmlevel},
        {"Space", "SPACE", &game::mainmenuscript::spacelevel},
        {"Desert", "DESERT", &game::mainmenuscript::desertlevel},
        {"House", "HOUSE", &game::mainmenuscript::housetlevel},
    }};
    for (size_t i = 0; i < levels.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 158;
        button(scene, ui, levels[i].name, levels[i].label, {{0.5f, 0.5f}, {x, -205}, {148, 76}},
               eng::Color::rgb(150, 96, 200), 26)
            .onClick.add(&menu, levels[i].op);
    }
    button(scene, ui, "Options", "SETTINGS", {{0.5f, 0.5f}, {-198, -298}, {184, 70}}, colors::kBack, 26)
        .onClick.add(&menu, &game::mainmenuscript::options);
    // The forty waves: the game switches to the waves build and opens the first wave.
    eng::Engine& engine = scene.engine();
    button(scene, ui, "Waves", "WAVES", {{0.5f, 0.5f}, {0, -298}, {184, 70}}, colors::kPlay, 28).onClick.add([&engine] {
        content::levels::startWaves(engine);
    });
    button(scene, ui, "Instructions", "HOW TO PLAY", {{0.5f, 0.5f}, {198, -298}, {184, 70}}, colors::kBack, 24)
        .onClick.add(&menu, &game::mainmenuscript::instructions);

    // The character chooser: hidden until CHARACTERS opens it over the blurred park; its
    // BACK reopens the main menu at normal speed (opening the chooser froze the game).
    eng::GameObject& chooserUi = canvas(scene, "Chooser", 6);
    text(scene, chooserUi, "Title", "CHOOSE A RAGDOLL", {{0.5f, 1}, {0, -90}, {640, 120}}, 54,
         eng::TextAnchor::MiddleCenter, colors::kTitle);
    button(scene, chooserUi, "Back", "BACK", {{0.5f, 0}, {0, 80}, {260, 80}}, colors::kBack, 30).onClick.add([&engine] {
        engine.time().setTimeScale(1);
        engine.loadScene(game::catalogue::kStartMenu);
    });
    chooserUi.setActive(false);

    eng::GameObject& chooser = scene.createObject("Character Chooser");
    auto& chooserMenu = chooser.addComponent<game::buttonmenu>();
    chooserMenu.customSkin = menuSkin(colors::kGo);
    chooserMenu.weapons = &ui;
    chooserMenu.gui = &chooserUi;
    chooserMenu.camera1 = scene.find("Main Camera");
    characters.onClick.add(static_cast<game::GuiMenu*>(&chooserMenu), &game::GuiMenu::menu_on);
}

}  // namespace content::menus
