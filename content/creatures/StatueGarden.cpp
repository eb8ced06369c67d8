#include "content/characters/Statue.h"
#include "content/creatures/CreatureScenes.h"
#include "content/creatures/PlayerKit.h"
#include "content/creatures/RubbleClearance.h"
#include "content/creatures/Yard.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/RoomKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/creatures/statue_spawner.h"

namespace content::creatures {

void buildStatueGarden(eng::Scene& scene) {
    eng::GameObject& yard = buildYard(scene, "Statue garden", eng::Color::rgb(110, 165, 85));
    eng::GameObject* start = yard.transform().find("Player spot");
    PlayerKit kit = buildPlayerKit(scene, start->transform().position());
    hintLine(scene, *kit.hud, "Tap a statue to throw at it - a new one comes to the circle every few seconds");

    // The spawn circle: a paved square 7 m ahead of the player. Each statue drops onto it
    // from 2.5 m up, so it lands rocking (and may topple and break), and the next one
    // crashes into whatever still stands there rather than appearing inside it.
    eng::GameObject& paving = scene.createObject("Statue circle");
    {
        RoomKit k(scene, paving);
        k.decoBox(RoomSurface::Concrete, {0, 0.005f, -5}, {3, 0.01f, 3}, eng::Color::rgb(200, 195, 185));
        k.finish();
    }
    eng::GameObject& place = scene.createObject("Statue spot");
    place.transform().setPosition({0, 2.5f, -5});
    place.transform().setRotation(eng::Quat::euler(0, 180, 0));  // facing the player

    auto& spawner = scene.createObject("StatueSpawner").addComponent<game::statue_spawner>();
    for (int i = 0; i < kStatueCount; ++i) {
        StatueParts statue = buildStatue(scene.templates(), i);
        // The pieces of the statues that keep coming are cleared away a while after the
        // break; those of the row stay.
        for (eng::GameObject* cell : statue.cells) cell->addComponent<RubbleClearance>();
        spawner.statues.emplace_back(statue.root);
    }
    spawner.localplace = &place;

    // A row of statues to start with, and crates between them.
    for (int i = 0; i < kStatueCount; ++i) {
        StatueParts s = buildStatue(scene, i);
        s.root->transform().setPosition({-6 + 4 * static_cast<float>(i), 0, 2});
        s.root->transform().setRotation(eng::Quat::euler(0, 180, 0));
    }
    for (int i = 0; i < 3; ++i) buildCrate(scene, nullptr, {-4 + 4 * static_cast<float>(i), 0, 2.5f}, 0.6f, 15);
}

}  // namespace content::creatures
