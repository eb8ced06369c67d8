#include "content/creatures/BlastBreaksWalls.h"
#include "content/creatures/CreatureScenes.h"
#include "content/creatures/PieceScatter.h"
#include "content/creatures/PlayerKit.h"
#include "content/creatures/Yard.h"
#include "content/rooms/Breakables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/breakables/cubeFracture.h"

namespace content::creatures {

using eng::Color;

namespace {

constexpr float kBlocksZ = -7;       // the front row, 5 m ahead of the player
constexpr float kPiecesSeconds = 4;  // a smashed block's pieces stay this long

}  // namespace

void buildBreakablesYard(eng::Scene& scene) {
    eng::GameObject& yard = buildYard(scene, "Breakables yard", Color::rgb(115, 150, 80));
    eng::GameObject* start = yard.transform().find("Player spot");
    PlayerKit kit = buildPlayerKit(scene, start->transform().position());

    // Taps on the coloured blocks smash them; "NEW BLOCKS", below the weapons' restart,
    // rebuilds the yard through the smasher's own restart.
    auto& smasher = scene.createObject("BlockSmasher").addComponent<game::cubeFracture>();
    smasher.destroytime = kPiecesSeconds;
    eng::GameObject& restart =
        hudButton(scene, *kit.hud, "NewBlocksButton", "NEW BLOCKS", {18, 180}, {150, 50}, Color::rgb(200, 120, 60));
    restart.getComponent<eng::Button>()->onClick.add(&smasher, &game::cubeFracture::restartscene);
    hintLine(scene, *kit.hud, "Tap a coloured block to smash it - throw at the crates, cubes and walls");

    // A stack of crates on the left.
    for (int i = 0; i < 3; ++i) buildCrate(scene, nullptr, {-5 + 0.75f * static_cast<float>(i), 0, -4}, 0.7f, 8);
    for (int i = 0; i < 2; ++i) buildCrate(scene, nullptr, {-4.6f + 0.75f * static_cast<float>(i), 0.7f, -4}, 0.7f, 30);
    buildCrate(scene, nullptr, {-4.25f, 1.4f, -4}, 0.6f, 10);

    // Glass cubes in a row on the right, a hand's breadth apart: a cube knocked into its
    // neighbour's trigger shatters it.
    const Color glass[] = {Color::rgb(120, 200, 230), Color::rgb(160, 230, 200), Color::rgb(200, 180, 240)};
    for (int i = 0; i < 5; ++i)
        buildBreakableCube(scene, nullptr, {0.6f + 0.75f * static_cast<float>(i), 0, -3.5f}, glass[i % 3], 0.5f);

    // Two brick walls further on, which a blast breaks as well as a hard hit.
    buildBreakableWall(scene, nullptr, {-3, 0, 1}, {3, 1.5f});
    buildBreakableWall(scene, nullptr, {3.5f, 0, 2}, {2.5f, 2}, -20, Color::rgb(150, 150, 145));
    scene.createObject("WallBlasts").addComponent<BlastBreaksWalls>();

    // A row of coloured blocks right in front of the player.
    const Color colors[] = {Color::rgb(230, 70, 60), Color::rgb(250, 200, 50), Color::rgb(70, 170, 80),
                            Color::rgb(60, 130, 220), Color::rgb(170, 90, 200)};
    for (int i = 0; i < 5; ++i) {
        BreakableParts block = buildBlock(scene, nullptr, {-2 + static_cast<float>(i), 0, kBlocksZ}, colors[i], 0.5f);
        for (eng::GameObject* cell : block.cells) cell->addComponent<PieceScatter>();
    }
}

}  // namespace content::creatures
