#include "game/monetization/ContinueButton.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"
#include "game/levels/LevelSequence.h"

namespace game {

namespace {
// PLAY and the button split PLAY's row, with this gap between them.
constexpr float kGap = 10;
}  // namespace

void ContinueButton::reflect(eng::Reflector& r) {
    r.field("advanceScene", advanceScene);
    r.field("button", button);
    r.field("play", play);
    r.operation("open", this, &ContinueButton::open);
}

bool ContinueButton::offered() const {
    eng::Preferences& prefs = eng::prefs(engine());
    // Unwritten reads as neither direction: the player has not stepped through a level yet.
    return get(prefs, kAdvanceLevel, -1) == kForward || get(prefs, kLevelContinue, 0) > kFirstLevel;
}

void ContinueButton::start() {
    const bool shown = offered();
    if (eng::GameObject* b = button.get()) b->setActive(shown);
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

void ContinueButton::open() { engine().loadScene(advanceScene); }

}  // namespace game
