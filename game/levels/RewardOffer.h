#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game {

// Takes the offer of a timed scene down once one of its rewards is granted: the two
// reward buttons, the no-thanks button and the offer's canvas go inactive.
inline void closeRewardOffer(const eng::Handle<eng::Button>& rewardbuton, const eng::Handle<eng::Button>& rewardbuton2,
                             const eng::Handle<eng::Button>& nothanks, const eng::Handle<eng::Canvas>& rewardcanvas) {
    for (const eng::Handle<eng::Button>* b : {&rewardbuton, &rewardbuton2, &nothanks})
        if (eng::Button* button = b->get()) button->gameObject().setActive(false);
    if (eng::Canvas* c = rewardcanvas.get()) c->gameObject().setActive(false);
}

}  // namespace game
