#pragma once

// The yard of the resting-men benchmarks: the kitchen sandbox with a floor beside it and
// 135 more men in suits standing on a 12 x 12 grid two metres apart (the kitchen's own
// man is the 136th), so that each man folds up and falls on his own.

#include "content/ragdolls/GameRagdoll.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace bench {

inline constexpr int kYardMen = 136;

// `eachMan` is given every man added beside the kitchen's own.
template <typename EachMan>
void buildMenYard(eng::Scene& s, EachMan eachMan) {
    content::scenes::buildKitchenSandbox(s);
    auto& floor = s.createObject("Yard");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<eng::BoxCollider>().size = {200, 1, 200};
    for (int i = 1; i < kYardMen; ++i) {
        const int gx = i % 12, gz = i / 12;
        const eng::Vec3 at{static_cast<float>(gx - 6) * 2.f + 20, 0.05f, static_cast<float>(gz - 6) * 2.f};
        content::ragdolls::GameRagdoll man = content::ragdolls::buildManInSuit(s, at);
        eachMan(man);
    }
}

inline void buildMenYard(eng::Scene& s) {
    buildMenYard(s, [](content::ragdolls::GameRagdoll&) {});
}

}  // namespace bench
