#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sound library. Every clip is synthesised in code the first time it is asked
// for (44.1 kHz mono) and shared after that; nothing is loaded from disk.
//
// Names:
//   impacts      "wood_hit_1".."wood_hit_4", "metal_hit_1".."metal_hit_3",
//                "flesh_hit_1".."flesh_hit_4", "robot_hit", "pig",
//                "lamp_crash_soft", "lamp_crash_hard", "wood_break", "stone_break"
//   explosions   "explosion_grenade", "explosion_missile", "explosion_big"
//   weapons      "missile_flight" (seamless loop), "gunshot_pistol", "gunshot_rifle",
//                "gunshot_sniper", "reload", "throw_whoosh"
//   ragdolls     "scream", "pit_fall", "decapitation", "splatter"
//   game         "alarm", "applause", "button_click"
namespace content::sounds {

// The clip of that name, nullptr for an unknown name. The same pointer on every call.
eng::AudioClipPtr get(std::string_view name);

// Every name above, in that order.
const std::vector<std::string_view>& names();

// True for the clips made to loop seamlessly (set `loop` on the source that plays them).
bool loops(std::string_view name);

// Synthesises every clip now (start-up, so that no first hit stalls a frame).
void preloadAll();

}  // namespace content::sounds
