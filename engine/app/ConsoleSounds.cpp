// The console's `sounds` command: every sound started in the run, as the audio system
// recorded it.
#include "engine/app/Console.h"
#include "engine/app/ValueText.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

bool Console::cmdSounds(const Args&, Out& out) {
    if (AudioSystem* audio = engine_.system<AudioSystem>())
        for (const PlayRecord& r : audio->record())
            out.push_back(quoteWord(r.clip) + " " + formatFloat(r.volume) + " " + formatFloat(r.pitch));
    return true;
}

}  // namespace eng
