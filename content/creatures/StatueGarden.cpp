#include "content/characters/Statue.h"
#include "content/creatures/CreatureScenes.h"
#include "content/creatures/PlayerKit.h"
#include "content/creatures/RubbleClearance.h"
#include "content/creatures/StatueCircle.h"
#include "content/creatures/Yard.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/RoomKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/creatures/statue_spawner.h"
#include "game/ragdolls/magnitudesoma.h"

namespace content::creatures {

namespace {

constexpr float kCircleZ = -3;        // the circle's centre line; the player stands at z -12
constexpr float kRubbleSeconds = 12;  // a broken newcomer's pieces stay this long

// Every hit a statue takes counts toward the damage, whole or in pieces, as a ragdoll's
// limbs do: a smashed statue scores the stone and each piece's fall.
void scoreHits(const StatueParts& statue) {
    statue.intact->addComponent<game::magnitudesoma>();
    for (eng::GameObject* cell : statue.cells) cell->addComponent<game::magnitudesoma>();
}

}  // namespace

void buildStatueGarden(eng::Scene& scene) {
    eng::GameObject& yard = buildYard(scene, "Statue garden", eng::Color::rgb(110, 165, 85));
    eng::GameObject* start = yard.transform().find("Player spot");
    PlayerKit kit = buildPlayerKit(scene, start->transform().position());
    hintLine(scene, *kit.hud, "Tap a statue to throw at it - a new one comes to the circle every few seconds");

    // The spawn circle: a paved strip 9 m ahead of the player with four places on it. Each
    // statue comes in standing on a free place of its own (StatueCircle); with all four
    // taken, the oldest makes room for it.
    eng::GameObject& paving = scene.createObject("Statue circle");
    {
        RoomKit k(scene, paving);
        k.decoBox(RoomSurface::Concrete, {0, 0.005f, kCircleZ}, {8.5f, 0.01f, 2.5f}, eng::Color::rgb(200, 195, 185));
        k.finish();
    }
    eng::GameObject& place = scene.createObject("Statue spot");
    place.transform().setRotation(eng::Quat::euler(0, 180, 0));  // facing the player
    auto& circle = place.addComponent<StatueCircle>();
    for (float x : {-3.f, -1.f, 1.f, 3.f}) circle.places.push_back({x, 0, kCircleZ});
    place.transform().setPosition(circle.places.front());

    auto& spawner = scene.createObject("StatueSpawner").addComponent<game::statue_spawner>();
    for (int i = 0; i < kStatueCount; ++i) {
        StatueParts statue = buildStatue(scene.templates(), i);
        scoreHits(statue);
        statue.root->addComponent<CircleNewcomer>().circle = &circle;
        // The pieces of the statues that keep coming are cleared away a while after the
        // break, so the circle frees up again; those of the row stay.
        for (eng::GameObject* cell : statue.cells) cell->addComponent<RubbleClearance>().lifetime = kRubbleSeconds;
        spawner.statues.emplace_back(statue.root);
    }
    spawner.localplace = &place;

    // A row of statues to start with, and crates between them.
    for (int i = 0; i < kStatueCount; ++i) {
        StatueParts s = buildStatue(scene, i);
        scoreHits(s);
        s.root->transform().setPosition({-6 + 4 * static_cast<float>(i), 0, 2});
        s.root->transform().setRotation(eng::Quat::euler(0, 180, 0));
    }
    for (int i = 0; i < 3; ++i) buildCrate(scene, nullptr, {-4 + 4 * static_cast<float>(i), 0, 2.5f}, 0.6f, 15);
}

}  // namespace content::creatures
