/*
 * Builds the screen shown ahead of the next level, and the main menu button that leads to it. The
 * visible parts are made first, then the components that act on them, because those are handed
 * pointers to the finished button. The menu button follows the same pattern, with its component
 * placed on the menu's canvas.
 */
#include "content/monetization/AdvanceScreen.h"

#include "content/menus/MenuKit.h"
#include "content/monetization/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/fadein.h"
#include "game/monetization/ContinueButton.h"
#include "game/monetization/oncelifetimead.h"

namespace content::monetization {

using eng::Color;

void buildAdvanceScreen(eng::Scene& scene) {
    buildBackdrop(scene);
    eng::GameObject& canvas = screenCanvas(scene, "AdvanceCanvas");
    label(scene, canvas, "Heading", "GET READY", 56, {640, 470}, {1000, 80}, Color::rgb(255, 214, 90));
    label(scene, canvas, "Subheading", "The next level is on its way after a short break", 26, {640, 400}, {1000, 40},
          Color::rgb(220, 228, 240));
    eng::Button& noThanks =
        pillButton(scene, canvas, "NoThanks", "No thanks", {640, 110}, {300, 72}, Color::rgb(70, 80, 100));

    eng::GameObject& advance = scene.createObject("Advance");
    auto& opening = advance.addComponent<game::oncelifetimead>();
    // The two components take the same button in different forms: this one as a Button, the
    // fade-in one as its GameObject.
    opening.nothanksbutton = &noThanks;
    auto& decline = advance.addComponent<game::fadeinadvancebutton>();
    decline.nothanksbutton = &noThanks.gameObject();
    noThanks.onClick.add(&decline, &game::fadeinadvancebutton::nothanks);
}

void addContinueButton(eng::Scene& scene, eng::GameObject& canvas, eng::Button& play) {
    const auto* playRect = play.gameObject().getComponent<eng::RectTransform>();
    // Copies the anchor, offset and size of `play`, so the new button starts out with the same
    // place; `play` must therefore carry a RectTransform already.
    const menus::Place at{playRect->anchorMin, playRect->anchoredPosition, playRect->sizeDelta};
    // It leads on to the furthest level reached, the desert at least; its caption names
    // the level when the menu opens.
    eng::Button& button =
        menus::button(scene, canvas, "Continue", "LEVEL 2 \xE2\x96\xB6", at, Color::rgb(226, 150, 30), 28);
    auto& entry = canvas.addComponent<game::ContinueButton>();
    // The entry sits on the canvas and not on the button, so it refers to the button, its caption
    // and `play` by pointer.
    entry.button = &button.gameObject();
    entry.label = button.gameObject().getComponentInChildren<eng::Text>(true);
    entry.play = play.gameObject().getComponent<eng::RectTransform>();
    button.onClick.add(&entry, &game::ContinueButton::open);
}

}  // namespace content::monetization
