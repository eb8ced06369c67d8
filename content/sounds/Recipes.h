#pragma once

#include "content/sounds/Dsp.h"

// The recipe of each sound of the library, grouped by family (one .cpp per family).
// Each returns the finished samples; the library names and caches them.
namespace content::sounds::recipes {

// Struck things.
dsp::Buffer woodHit(int variant);   // 0..3
dsp::Buffer metalHit(int variant);  // 0..2
dsp::Buffer fleshHit(int variant);  // 0..3
dsp::Buffer robotHit();
dsp::Buffer lampCrashSoft();
dsp::Buffer lampCrashHard();
dsp::Buffer woodBreak();
dsp::Buffer stoneBreak();

// Blasts and weapons.
dsp::Buffer explosionGrenade();
dsp::Buffer explosionMissile();
dsp::Buffer explosionBig();
dsp::Buffer missileFlight();
dsp::Buffer gunshotPistol();
dsp::Buffer gunshotRifle();
dsp::Buffer gunshotSniper();
dsp::Buffer reload();
dsp::Buffer throwWhoosh();

// Voices and gore.
dsp::Buffer pig();
dsp::Buffer scream();
dsp::Buffer pitFall();
dsp::Buffer decapitation();
dsp::Buffer splatter();

// The game's own signals.
dsp::Buffer alarm();
dsp::Buffer applause();
dsp::Buffer buttonClick();

}  // namespace content::sounds::recipes
