#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// The link buttons: rate the game, the maker's social pages and developer page, the
// ad provider's privacy policy. Each press sends its click event with its counter (then
// counted up), except the privacy policy's, and opens its link from the game's settings
// through the link opener. The developer page shares the Twitter button's event and counter.
class rateus : public eng::ComponentOf<rateus> {
public:
    int totalclicksface = 0;
    int totalclickstwitter = 0;
    int rateusclicked = 0;
    int instagramclick = 0;

    void reflect(eng::Reflector& r) override;

    void rateus_();
    void facebook();
    void twitter();
    void Googledeveloperpage();
    void privacypolicy();
    void instagram();
};

}  // namespace game
