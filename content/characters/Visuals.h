#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/render/Material.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace content {

// The shared surfaces of every character and prop. Each is white or near white and
// tinted per vertex, so one material serves every colour of its kind and a body part
// draws as one mesh per surface.
enum class Surface { Cloth, Skin, Metal, Gloss, Stone, Fur, Count };

eng::MaterialPtr surfaceMaterial(Surface s);

// Collects the visual pieces of one object (a limb, a prop) by surface, then adds
// them as child objects "Visual <surface>" with one merged MeshRenderer each. Visual
// children carry no collider: the physics never sees them.
class VisualKit {
public:
    VisualKit& add(Surface s, const eng::Mesh& mesh, eng::Vec3 pos, eng::Color color,
                   eng::Quat rot = eng::Quat::identity(), eng::Vec3 scale = eng::Vec3::one());
    // Adds the children under `owner` in `scene`, ahead of its other children, and
    // empties the kit.
    void flush(eng::Scene& scene, eng::GameObject& owner);
    bool empty() const;

private:
    eng::MeshBuilder builders_[static_cast<int>(Surface::Count)];
    bool used_[static_cast<int>(Surface::Count)] = {};
};

}  // namespace content
