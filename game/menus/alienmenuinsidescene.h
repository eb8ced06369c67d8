#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuLayout.h"

namespace eng {
class Camera;
}

namespace game {

// The touch pause of a sandbox scene: four canvas buttons (resume, main menu, restart,
// rate us) that `menu_on` shows over a muted, frozen, blurred game. Each operation is
// bound to a canvas button; none is called from code.
//
// Leaving the pause gives back what pausing took: the volume the player chose (stored
// "volume", 1 when never set, the settings screen's default) and the mouse look, if
// pausing switched it off. A step whose tagged object or component is missing stops the
// rest of its operation.
class alienmenuinsidescene : public eng::ComponentOf<alienmenuinsidescene> {
public:
    bool menu = false;      // unused
    GuiSkinPtr customSkin;  // unused
    eng::Handle<eng::GameObject> gui;
    eng::Handle<eng::Button> restart;       // its object is tagged "restart"
    eng::Handle<eng::Button> mainmenu;      // "gotomainmenu"
    eng::Handle<eng::Button> resume;        // "resume"
    eng::Handle<eng::Button> rateusbutton;  // "rateus"
    float volume = 0;                       // the volume a restart plays at, read at scene start
    eng::Handle<eng::Camera> maincamera;    // unused

    void reflect(eng::Reflector& r) override;
    void start() override;

    void menu_on();
    void menu_off();
    void startmenu();
    void restartlevel();
    void resumegame();

private:
    // Shared by menu_off and resumegame: unfreeze, unblur, hide the four buttons, give the
    // mouse look back. False when a step failed.
    bool leavePause();
    float storedVolume() const;

    bool lookSwitchedOff_ = false;  // menu_on turned the player's mouse look off
};

}  // namespace game
