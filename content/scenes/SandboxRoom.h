#pragma once

#include "game/menus/SceneCatalogue.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content::scenes {

// Every collider of `room` that has no tag becomes a tap target ("fullobject"), so that
// a stone thrown at the floor by his feet, a blast set off against the wall he leans on
// or a grenade rolled under the table does what the player aimed at, instead of nothing
// when a tap misses him. "fullobject" because nothing in a sandbox removes or breaks by
// it ("Low" is cleared by the goo cleaner, "Ammo" and "Enemy" break breakables).
void makeSurfacesTargets(eng::GameObject& room);

// Fits a character's sandbox to its room once everything is built: the room's surfaces
// are tap targets, and where the room has no walls (the deck in space, the park) every
// standing character is brought back to its place when a blast flings it off, or a fresh
// one comes in when it is lost for good, so the player always has someone to play with.
void fitCharacterRoom(eng::Scene& scene, eng::GameObject& room, game::catalogue::Room kind);

}  // namespace content::scenes
