#include <array>

#include "content/menus/MenuKit.h"
#include "content/menus/MenuScenes.h"
#include "content/menus/MenuStage.h"
#include "content/ui/SliderBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/BackKey.h"
#include "game/menus/SliderReadout.h"
#include "game/menus/language.h"
#include "game/menus/setvolumemanager.h"
#include "game/menus/volumesetscript.h"

namespace content::menus {

namespace {

using eng::Color;

// The window can go full screen on a desktop; a phone is always full screen.
constexpr bool kDesktop =
#if defined(__ANDROID__) || defined(__IPHONE_OS_VERSION_MIN_REQUIRED) || defined(__EMSCRIPTEN__)
    false;
#else
    true;
#endif

struct SliderRow {
    const char* name;
    const char* label;
    float min, max;
    float factor;  // of the shown number
    const char* suffix;
};

// A row of the settings panel: the label on the left and the value on the right above a
// wide slider with a big round knob for a thumb.
eng::Slider& sliderRow(eng::Scene& scene, eng::GameObject& panelObject, const SliderRow& row, float y) {
    eng::GameObject& o = scene.createObject(row.name, &panelObject);
    o.addComponent<eng::RectTransform>().place({0.5f, 1}, {0, y}, {560, 110});
    text(scene, o, "Label", row.label, {{0, 1}, {20, -10}, {320, 40}}, 28, eng::TextAnchor::MiddleLeft);
    eng::Text& value =
        text(scene, o, "Value", "", {{1, 1}, {-20, -10}, {160, 40}}, 28, eng::TextAnchor::MiddleRight, colors::kTitle);

    eng::GameObject& bar = scene.createObject("Slider", &o);
    bar.addComponent<eng::RectTransform>().place({0.5f, 0}, {0, 8}, {540, 44});
    eng::Slider& slider = ui::addSliderBar(scene, bar, {Color{0, 0, 0, 0.5f}, 14, {6, 12}, colors::kPlay, 10});
    ui::addSliderKnob(scene, slider, 22, {44, 4}, 22);
    slider.minValue = row.min;
    slider.maxValue = row.max;

    auto& readout = o.addComponent<game::SliderReadout>();
    readout.slider = &slider;
    readout.readout = &value;
    readout.factor = row.factor;
    readout.suffix = row.suffix;
    return slider;
}

}  // namespace

// The settings screen: volume, walking speed and turning speed, each stored as it moves;
// the shooter tip in the system's language; full screen on a desktop; back to the menu.
void buildOptions(eng::Scene& scene) {
    constexpr std::array cast = {game::catalogue::Woman};
    buildStage(scene, game::catalogue::TV, cast, 3.5f);

    eng::GameObject& ui = canvas(scene, "Settings", 5);
    ui.addComponent<game::setvolumemanager>();
    ui.addComponent<game::BackKey>();  // Escape or a phone's back button: home
    auto& settings = ui.addComponent<game::volumesetscript>();
    text(scene, ui, "Title", "SETTINGS", {{0.5f, 1}, {0, -50}, {640, 80}}, 58, eng::TextAnchor::MiddleCenter,
         colors::kTitle);

    eng::GameObject& p =
        panel(scene, ui, "Panel", {{0.5f, 0.5f}, {0, 0}, {620, 460}}, Color{0.05f, 0.06f, 0.09f, 0.8f});
    eng::Slider& volume = sliderRow(scene, p, {"Volume", "VOLUME", 0, 1, 100, "%"}, -40);
    eng::Slider& move = sliderRow(scene, p, {"MoveSpeed", "WALK SPEED", 4, 30, 1, ""}, -160);
    eng::Slider& aim = sliderRow(scene, p, {"LookSpeed", "LOOK SPEED", 1, 12, 1, ""}, -280);
    settings.slidervolume = &volume;
    settings.moveslidersensitivity = &move;
    settings.aimslidersensitivity = &aim;
    volume.onValueChanged.add(&settings, &game::volumesetscript::OnVolumeChanged);
    move.onValueChanged.add(&settings, &game::volumesetscript::moveslidersensitivityfunc);
    aim.onValueChanged.add(&settings, &game::volumesetscript::aimslidersensitivityfunc);

    // The shooting ranges' tip, in the player's language: a caption at the foot of the
    // panel, marked TIP and in a quieter colour, so it reads as advice and not as an
    // option to press.
    eng::GameObject& tipRow = scene.createObject("TipRow", &p);
    tipRow.addComponent<eng::RectTransform>().place({0.5f, 0}, {0, 34}, {580, 40});
    auto& rule = scene.createObject("Rule", &tipRow).addComponent<eng::RectTransform>();
    rule.place({0.5f, 1}, {0, 6}, {580, 2});
    auto& line = rule.gameObject().addComponent<eng::Image>();
    line.color = Color{1, 1, 1, 0.15f};
    line.raycastTarget = false;
    text(scene, tipRow, "TipMark", "TIP", {{0, 0.5f}, {20, 0}, {60, 40}}, 22, eng::TextAnchor::MiddleLeft,
         colors::kTitle);
    eng::Text& tip = text(scene, tipRow, "Tip", "Only headshots count", {{0, 0.5f}, {80, 0}, {480, 40}}, 24,
                          eng::TextAnchor::MiddleLeft, Color::rgb(196, 202, 214));
    ui.addComponent<game::language>().Victory = &tip;

    const float backX = kDesktop ? 110 : 0;
    button(scene, ui, "Back", "BACK", {{0.5f, 0.5f}, {backX, -300}, {200, 80}}, colors::kBack, 30)
        .onClick.add(&settings, &game::volumesetscript::MAINMENUSETVOLUMME);
    if (kDesktop)
        button(scene, ui, "FullScreen", "FULL SCREEN", {{0.5f, 0.5f}, {-110, -300}, {200, 80}}, colors::kInfo, 24)
            .onClick.add(&settings, &game::volumesetscript::togglefullscreen);
}

}  // namespace content::menus
