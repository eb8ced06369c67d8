#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/PlayerProgress.h"
#include "game/SavedKeys.h"
#include "game/weapons/gamecontroller.h"

namespace game {

// What sets one member of the weapon reward family apart: the weapon it upgrades and
// how it moves on.
struct WeaponRewardMember {
    SavedKey<int> levelKey;
    eng::Handle<eng::Text> gamecontroller::*levelText;  // the weapon controller's label
    std::string_view event;                             // the completion event and its entry's key
    bool stepsOnMiss;                                   // a skipped video moves on (else the screen stays up)
    int nothanksDirection;                              // direction of travel for no-thanks when none is stored
};

// The weapon reward screen between two levels: four upgrade buttons (one per tap-fired
// weapon, each wired to its member's ShowAd), a no-thanks button and a rate-us button.
// A screen holds all four members; its no-thanks button is wired to one of them.
//
// start(): takes the active build index and the scene's weapon controller, initialises
// the ad service, and for each weapon already at level 5 disables its upgrade button and
// caption and shows its maximum-level caption.
//
// ShowAd(): one rewarded-video request (see showRewardedVideo). A finished video closes
// the screen, raises the member's weapon one level (1..4 only, up to 5) and relabels it on
// the weapon controller, sets the time scale to 1, sends the member's completion event
// with its counter (then counted up) and steps on in the direction of travel. A skipped
// or failed one grants nothing; after a skipped one some members step on too, after a
// failed one the screen stays up with the notice that says so.
//
// nothanks2(): closes the screen, sets the time scale to 1, hides the rate-us button and
// steps on. Every step wraps at the level sequence's real bounds, 3 and 24, so no level
// of the sequence is skipped in either direction.
class WeaponRewardScreen : public eng::Component {
public:
    int slowmotionrewardcompleted = 0;  // not read
    eng::Handle<eng::Button> nothanks;
    eng::Handle<eng::Button> rate_us_button;
    eng::Handle<eng::Button> missilerewardbuton, granaderewardbuton, stonerewardbuton, explosionderewardbuton;
    eng::Handle<eng::Text> missilerewardtext, granaderewardtext, stonerewardtext, explosionrewardtext;
    eng::Handle<eng::Text> maxmissilerewardtext, maxgranaderewardtext, maxstonerewardtext, maxexplosionrewardtext;
    eng::Handle<eng::GameObject> gamecontrollerscript, cliqueexplode, cliqueplasma, granadascript;  // not read
    eng::Handle<eng::Canvas> rewardcanvas;
    eng::Handle<eng::Button> adButton;  // not read
    std::string placementId = "rewardedVideo";
    // Empty: the primary game identifier of the game's settings.
    std::string gameId;
    bool testMode = false;  // not read: test mode is always off
    eng::Handle<gamecontroller> gamecontroler_script;
    int actual_scene_build = 0;
    // Scratch record of the direction of travel, made afresh at each level step.
    PlayerProgress playerprogressscript;

    void reflect(eng::Reflector& r) override;
    void start() override;

    void ShowAd();
    void HandleShowResult(eng::ShowResult result);
    void nothanks2();

    bool waitingForVideo() const { return waiting_; }

protected:
    virtual const WeaponRewardMember& member() const = 0;
    // The member's completion counter, a field under the member's own name.
    virtual int& counter() = 0;
    // The grenade member lists the rate-us button first and keeps the direction in an
    // int field of its own; the reflection follows each member's field order.
    virtual void reflectCounter(eng::Reflector& r) = 0;
    virtual bool grenadeLayout() const { return false; }
    virtual void reflectExtra(eng::Reflector&) {}
    // The direction read at the last level step lands here.
    virtual void keepDirection(const PlayerProgress&) {}

    void step(int defaultDirection);
    void close();

private:
    bool waiting_ = false;
};

}  // namespace game
