#include "game/monetization/rateuslevels.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void rateuslevels::reflect(eng::Reflector& r) { r.field("rate_us_button", rate_us_button); }

void rateuslevels::start() {
    const int index = scene().buildIndex();
    const bool shown = index == 6 || index == 10 || index == 14 || index == 18;
    if (eng::Button* b = rate_us_button.get()) {
        b->setEnabled(shown);
        if (auto* image = b->getComponent<eng::Image>()) image->setEnabled(shown);
        // Its caption goes with it, so no label floats where the button is not.
        for (eng::Text* caption : b->gameObject().getComponentsInChildren<eng::Text>(true)) caption->setEnabled(shown);
    }
}

}  // namespace game
