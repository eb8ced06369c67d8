#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

// A family kitchen, 8 m wide and 9 m deep under a 3 m ceiling: counters with a sink
// and a stove with pans along the far wall, a fridge in the corner, a table with four
// chairs in the middle, a window, and a pendant lamp whose light is tagged "light".
// Everything solid has a static collider; the chairs and pans are loose. A sun and the
// room's Environment come with it. Markers "Player spot" (near wall, facing the room)
// and "Ragdoll spot" (an open place before the counters) say where a scene puts its
// player and its characters. Returns the root object "Kitchen".
eng::GameObject& buildKitchen(eng::Scene& scene);

}  // namespace content
