#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {
class Animation;
}

// Procedural clips. The humanoid ones drive the bones of content/characters/Humanoid.h
// by their paths below the character's root; every enemy and animated creature shares
// them: "walk", "run", "idle01", "idle02", "attack01", "attack02", "attack03",
// "damage", "damage away", "dead", "dead away", "drop down", "sit up".
namespace content::clips {

std::vector<eng::ClipPtr> humanoidClips();
// Adds every humanoid clip to a player.
void addHumanoidClips(eng::Animation& animation);

// A gun's clips, on the gun's own object (and its "Magazine" child when it has one):
// "shot" kicks it back and up, "reload" tips it and drops the magazine out and in.
eng::ClipPtr gunShot();
eng::ClipPtr gunReload();

}  // namespace content::clips
