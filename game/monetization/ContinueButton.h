#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The main menu's way back into the level sequence past its first level, for a player
// who has got past the first level before, by any way: a furthest level reached
// ("levelcontinue") beyond it, or a last step through the sequence taken forward
// ("advancelevel"). It leads to the furthest play level of the sequence the player
// reached ("furthestlevel"; a screen between two levels counts as the next one), and
// says which ("LEVEL 4"). A player who got no further than the desert goes through the
// advance screen, where the opening interstitial plays before the sequence goes on at
// build index 4. On a fresh store, or for a player who has not left the first level, the
// button stays hidden and PLAY keeps its row to itself; otherwise PLAY gives the button
// the right half of its row.
class ContinueButton : public eng::ComponentOf<ContinueButton> {
public:
    std::string advanceScene = "advance";
    eng::Handle<eng::GameObject> button;   // the button's object
    eng::Handle<eng::Text> label;          // its caption, "LEVEL " and the level's number
    eng::Handle<eng::RectTransform> play;  // PLAY, which shares its row with the button

    void reflect(eng::Reflector& r) override;
    void start() override;
    // Bound to the button.
    void open();

    // Whether the stored progress offers the way back in.
    bool offered() const;
    // The build index the button leads to: the furthest play level reached, at least
    // the desert (build index 5).
    int target() const;
};

}  // namespace game
