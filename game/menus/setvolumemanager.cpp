/*
 * Reads the saved volume into the field, then passes it to the audio system if there is one.
 */
#include "game/menus/setvolumemanager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "game/SavedKeys.h"

namespace game {

void setvolumemanager::start() {
    volume = get(eng::prefs(engine()), kVolume, 1.0f);
    if (auto* audio = engine().system<eng::AudioSystem>()) audio->setMasterVolume(volume);
}

}  // namespace game
