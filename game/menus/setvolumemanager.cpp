#include "game/menus/setvolumemanager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"

namespace game {

void setvolumemanager::start() {
    volume = eng::prefs(engine()).getFloat("volume", 1.0f);
    if (auto* audio = engine().system<eng::AudioSystem>()) audio->setMasterVolume(volume);
}

}  // namespace game
