#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"

namespace game {

// A button that offers a rewarded video for a hidden level button of the same scene:
// a finished video shows `desertbutton`, hides the offer and sends "desertunlocked". The
// revealed button lasts until the scene is left; nothing is stored. A skipped or failed
// video changes nothing.
class unlockLevel : public eng::ComponentOf<unlockLevel> {
public:
    eng::Handle<eng::Button> desertbutton;
    eng::Handle<eng::Button> unlockbutton;
    int playerprogress = 0;  // not read
    std::string placementId = "rewardedVideo";
    std::string gameId;      // empty: the secondary game identifier
    int desertunlocked = 0;  // the event's counter

    void reflect(eng::Reflector& r) override;
    void start() override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);

private:
    bool videoPending_ = false;  // a second tap while a video runs asks for nothing
};

}  // namespace game
