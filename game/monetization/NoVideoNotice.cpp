/*
 * Builds, shows and times out one short message per scene. `show` finds the scene's notice or has
 * `make` build it, then sets the text, the remaining time and the plate's width before switching
 * the plate on. `update` counts the time down and switches the plate off again.
 */
#include "game/monetization/NoVideoNotice.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Above the pause menus and the level screens, under nothing of the game's own.
constexpr int kSortOrder = 40;
// In canvas units; the margin is kept on both sides, so a canvas 400 across gets a plate of 376,
// and one of 744 or more the full 720.
constexpr float kWidth = 720, kMargin = 12;

// As wide as the line needs, narrower on a phone held upright so it stays on screen.
void fitWidth(eng::GameObject& plate) {
    // Without a canvas or a positive scale the plate keeps the width it has.
    auto* rt = plate.getComponent<eng::RectTransform>();
    const eng::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas || canvas->scaleFactor() <= 0) return;
    const float across = canvas->screenRect().width / canvas->scaleFactor();
    rt->sizeDelta.x = std::min(kWidth, across - 2 * kMargin);
}

NoVideoNotice& make(eng::Scene& scene) {
    eng::GameObject& root = scene.createObject("NoVideoNotice");
    root.addComponent<eng::Canvas>().sortOrder = kSortOrder;
    eng::GameObject& plate = scene.createObject("Plate", &root);
    auto& rt = plate.addComponent<eng::RectTransform>();
    rt.place({0.5f, 0}, {0, 148}, {kWidth, 56});
    // Pivoted on its middle, the plate stays centred when `fitWidth` changes its width.
    rt.pivot = {0.5f, 0};
    auto& bg = plate.addComponent<eng::Image>();
    bg.color = eng::Color{0.08f, 0.08f, 0.1f, 0.88f};
    bg.cornerRadius = 16;
    bg.raycastTarget = false;  // the buttons under it stay pressable
    eng::GameObject& line = scene.createObject("Line", &plate);
    line.addComponent<eng::RectTransform>().stretch();
    auto& text = line.addComponent<eng::Text>();
    text.text = std::string(NoVideoNotice::kText);
    text.fontSize = 24;
    text.bold = true;
    text.shadow = true;
    text.alignment = eng::TextAnchor::MiddleCenter;
    text.color = eng::Color::rgb(255, 225, 150);
    text.raycastTarget = false;
    plate.setActive(false);
    // The component sits on the root, not on the plate, so hiding the plate does not deactivate
    // the object that runs the countdown.
    auto& notice = root.addComponent<NoVideoNotice>();
    notice.plate = &plate;
    notice.line = &text;
    return notice;
}

}  // namespace

void NoVideoNotice::reflect(eng::Reflector& r) {
    r.field("plate", plate);
    r.field("line", line);
    r.field("left", left);
}

void NoVideoNotice::update() {
    // Idle while nothing is shown, so the plate is switched off once, in the frame where `left`
    // crosses zero.
    if (left <= 0) return;
    left -= engine().time().unscaledDeltaTime();
    if (left > 0) return;
    if (eng::GameObject* p = plate.get()) p->setActive(false);
}

NoVideoNotice& NoVideoNotice::show(eng::Scene& scene, std::string_view text) {
    NoVideoNotice* notice = scene.findComponent<NoVideoNotice>(true);
    if (!notice) notice = &make(scene);
    // A second call while the line is up restarts the full time and replaces the text instead of
    // stacking another notice.
    notice->left = kSeconds;
    if (eng::Text* t = notice->line.get()) t->text = std::string(text);
    if (eng::GameObject* p = notice->plate.get()) {
        // Fitted on each showing, since the canvas may have changed size since the last one.
        fitWidth(*p);
        p->setActive(true);
    }
    return *notice;
}

}  // namespace game
