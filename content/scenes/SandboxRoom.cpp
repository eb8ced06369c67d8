#include "content/scenes/SandboxRoom.h"

#include "content/levels/PlayLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/levels/StayInPlay.h"
#include "game/ragdolls/RestingRagdoll.h"

namespace content::scenes {

namespace {

// How far (across the ground, from where it stood) a character may be flung in an open
// room before it is brought back, and the heights beyond which it is. The deck in space
// is 24 m square with the character 1 m off its middle; the park's lawn is 60 m square,
// and its giants stand three times as tall.
struct PlayArea {
    float range, lowest, highest;
};

const PlayArea* openArea(game::catalogue::Room kind) {
    static constexpr PlayArea kDeck{10, -2, 20};
    static constexpr PlayArea kPark{24, -2, 40};
    switch (kind) {
        case game::catalogue::Space: return &kDeck;
        case game::catalogue::Park: return &kPark;
        default: return nullptr;
    }
}

}  // namespace

void makeSurfacesTargets(eng::GameObject& room) {
    for (eng::Collider* c : room.getComponentsInChildren<eng::Collider>(true))
        if (c->gameObject().compareTag("Untagged")) c->gameObject().setTag("fullobject");
}

void fitCharacterRoom(eng::Scene& scene, eng::GameObject& room, game::catalogue::Room kind) {
    makeSurfacesTargets(room);
    const PlayArea* area = openArea(kind);
    if (!area) return;
    for (game::RestingRagdoll* character : scene.findComponents<game::RestingRagdoll>(true)) {
        auto& stay = character->gameObject().addComponent<game::StayInPlay>();
        stay.range = area->range;
        stay.lowest = area->lowest;
        stay.highest = area->highest;
        // One lost for good (burst, or flung off having lost his head) is replaced by a
        // fresh whole copy at his place, as in the levels.
        content::levels::respawnWhenLost(scene, character->gameObject());
    }
}

}  // namespace content::scenes
