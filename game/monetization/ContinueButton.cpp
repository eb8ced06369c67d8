#include "game/monetization/ContinueButton.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/levels/LevelSequence.h"

namespace game {

namespace {
// PLAY and the button split PLAY's row, with this gap between them.
constexpr float kGap = 10;
// The first level after the farm, which the advance screen leads on to.
constexpr int kDesert = 5;
}  // namespace

void ContinueButton::reflect(eng::Reflector& r) {
    r.field("advanceScene", advanceScene);
    r.field("button", button);
    r.field("label", label);
    r.field("play", play);
    r.operation("open", this, &ContinueButton::open);
}

bool ContinueButton::offered() const {
    eng::Preferences& prefs = eng::prefs(engine());
    // Unwritten reads as neither direction: the player has not stepped through a level yet.
    return get(prefs, kAdvanceLevel, -1) == kForward || get(prefs, kLevelContinue, 0) > kFirstLevel;
}

int ContinueButton::target() const {
    const int furthest = std::min(get(eng::prefs(engine()), kFurthestLevel, 0), kLastLevel - 1);
    // Play levels have odd build indices; a screen after a level leads on to the next.
    return std::max(furthest | 1, kDesert);
}

void ContinueButton::start() {
    const bool shown = offered();
    if (eng::GameObject* b = button.get()) b->setActive(shown);
    if (eng::Text* t = label.get()) t->text = "LEVEL " + std::to_string(levelNumberOf(target())) + " \xE2\x96\xB6";
    eng::RectTransform* p = play.get();
    if (!shown || !p) return;
    const float half = (p->sizeDelta.x - kGap) / 2;
    const float left = p->anchoredPosition.x - p->sizeDelta.x / 2;
    if (eng::GameObject* b = button.get())
        if (auto* rect = b->getComponent<eng::RectTransform>()) {
            rect->sizeDelta = {half, p->sizeDelta.y};
            rect->anchoredPosition = {left + half * 1.5f + kGap, p->anchoredPosition.y};
        }
    p->sizeDelta.x = half;
    p->anchoredPosition.x = left + half / 2;
}

void ContinueButton::open() {
    if (target() == kDesert)
        engine().loadScene(advanceScene);
    else
        engine().loadScene(target());
}

}  // namespace game
