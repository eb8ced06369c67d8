#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

// A pink pig, one loose body (20 kg) with a box collider round it, facing +z.
eng::GameObject& buildPig(eng::Scene& scene, eng::GameObject* parent = nullptr);

}  // namespace content
