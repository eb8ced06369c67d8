#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "game/PlayerProgress.h"
#include "game/player/JoystickFree.h"
#include "game/player/JoystickFreeAim.h"
#include "game/player/KVFPSControllerFree.h"

namespace game {

// The settings screen: three canvas sliders for the master volume, the walker's speed and
// its turning speed. Each change is applied and stored in the same call (the store
// batches a frame's writes). When the screen opens, the sliders show the values the game
// uses now, the stored ones or else the defaults their readers fall back to (volume 1,
// the walker's 17 and 5), and opening writes nothing.
class volumesetscript : public eng::ComponentOf<volumesetscript> {
public:
    // What the game uses while a key was never written: the volume every scene applies and
    // the walker's own speeds.
    static constexpr float kVolumeDefault = 1.0f;
    static constexpr float kMoveSpeedDefault = KVFPSControllerFree::kDefaultMoveSpeed;
    static constexpr float kRotateSpeedDefault = 5.0f;

    eng::Handle<eng::Slider> slidervolume;
    eng::Handle<eng::Slider> moveslidersensitivity;
    eng::Handle<eng::Slider> aimslidersensitivity;
    eng::Handle<JoystickFree> joyfreemove;    // unused
    eng::Handle<JoystickFreeAim> joyfreeaim;  // unused

    void reflect(eng::Reflector& r) override;
    void start() override;

    // Bound to the sliders' value-changed events.
    void OnVolumeChanged(float value);
    void moveslidersensitivityfunc(float value);
    void aimslidersensitivityfunc(float value);
    // The back button: to the main menu.
    void MAINMENUSETVOLUMME();
    // The full-screen button of the desktop build: flips the window between full screen and
    // a window.
    void togglefullscreen();

private:
    PlayerProgress playerProgress;  // scratch, renewed on each speed change
    float speedcontinous = 0;       // unused
};

}  // namespace game
