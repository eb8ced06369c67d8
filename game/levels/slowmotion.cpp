/*
 * Flips the game between slow and normal speed on each button press, changing time scale, walking
 * speed and button colour together.
 */
#include "game/levels/slowmotion.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void slowmotion::reflect(eng::Reflector& r) {
    r.field("slowmotionmode_ON", slowmotionmode_ON);
    r.field("slowmotionbuttonimage", slowmotionbuttonimage);
    r.field("msfpscontroller", msfpscontroller);
    r.operation("slowmotion_ON", this, &slowmotion::slowmotion_ON);
}

void slowmotion::start() { slowmotionmode_ON = true; }

void slowmotion::slowmotion_ON() {
    KVFPSControllerFree* walker = msfpscontroller.get();
    eng::Image* image = slowmotionbuttonimage.get();
    if (slowmotionmode_ON) {
        engine().time().setTimeScale(kSlowScale);
        // 40 at scale 0.3 comes to 12 per real second, against the default 17 at full speed.
        if (walker) walker->movespeed = kSlowWalk;
        slowmotionmode_ON = false;
        if (image) image->color = kOnColor;
    } else {
        engine().time().setTimeScale(1);
        slowmotionmode_ON = true;
        if (image) image->color = kOffColor;
        // Read from the preferences at the press, so a speed stored during slow motion takes
        // effect here.
        if (walker) walker->movespeed = get(eng::prefs(engine()), kMoveSpeed, kDefaultWalk);
    }
}

}  // namespace game
