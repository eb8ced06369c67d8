/*
 * Mutes the source in onEnable, then lets start schedule one callback that sets the final volume.
 */
#include "game/menus/soundfadein.h"

namespace game {

void soundfadein::onEnable() {
    if (eng::AudioSource* a = audios.get()) a->volume = 0;
}

void soundfadein::start() { invoke(&soundfadein::fadeinaudio, kDelay); }

void soundfadein::fadeinaudio() {
    if (eng::AudioSource* a = audios.get()) a->volume = kVolume;
}

}  // namespace game
