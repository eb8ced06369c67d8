#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// The places of the game besides the kitchen (Kitchen.h). Each builds a root object
// named after the room with static colliders on everything solid, a sun, an
// Environment, lamps whose lights are tagged "light", and the markers "Player spot"
// and "Ragdoll spot".
namespace content {

// Carpet, striped wallpaper, a double bed, bedside tables with lamps, a wardrobe.
eng::GameObject& buildBedroom(eng::Scene& scene);
// A sofa facing a TV on its stand, a coffee table, a rug, a bookshelf and a floor lamp.
eng::GameObject& buildLivingRoom(eng::Scene& scene);
// Shooting lanes with booths, paper targets at the far end, crates, and metal walls whose
// material has a static friction of 0.2.
eng::GameObject& buildShootingRange(eng::Scene& scene);
// A metal deck floating among stars and planets, at low gravity.
eng::GameObject& buildOpenSpace(eng::Scene& scene);
// Lawns and paths, trees, benches, a fountain and lamp posts.
eng::GameObject& buildPark(eng::Scene& scene);
// A red barn, fences, hay bales, a silo and a pig.
eng::GameObject& buildFarm(eng::Scene& scene);
// Sand dunes, cacti, rocks and mesas under a hot sky.
eng::GameObject& buildDesert(eng::Scene& scene);
// A house with a pitched roof, porch and garden fence on a lawn, open to walk in.
eng::GameObject& buildHouse(eng::Scene& scene);

}  // namespace content
