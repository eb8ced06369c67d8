#pragma once

#include "engine/audio/AudioClip.h"

namespace content::menus {

// The menus' music: a calm twelve-second loop of plucked chords over a soft bass, made
// once and shared.
eng::AudioClipPtr menuMusic();

}  // namespace content::menus
