#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// A flip-book of materials on its object's renderer: twenty frames in a loop, one every
// 0.15 s of game time (3 s a loop). Frame 0 shows when the scene starts and again at the
// first tick. A list shorter than twenty leaves the look unchanged on the missing frames.
class animated_gif : public eng::ComponentOf<animated_gif> {
public:
    static constexpr int kFrames = 20;
    static constexpr float kPeriod = 0.15f;

    std::vector<eng::MaterialPtr> materialss;
    eng::Handle<eng::MeshRenderer> meshrenderer;
    int32_t index = 0;
    int32_t indexint = 0;  // unused

    void reflect(eng::Reflector& r) override;
    void start() override;
    void changeimage();

private:
    void show(int32_t frame);
};

}  // namespace game
