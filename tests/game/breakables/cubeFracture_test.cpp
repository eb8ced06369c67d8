#include "game/breakables/cubeFracture.h"

#include <gtest/gtest.h>

#include "content/rooms/Breakables.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/GameWorld.h"

namespace {

// Two blocks 4 m before a camera: a tap block ("blocky") on the left, and the same block
// retagged on the right.
struct Blocks {
    Blocks()
        : world([this](eng::Scene& s) {
              pieces::floor(s);
              eng::GameObject& cam = s.createObject("Main Camera");
              cam.setTag("MainCamera");
              cam.transform().setPosition({0, 0.5f, -4});
              cam.addComponent<eng::Camera>();
              smasher = &s.createObject("Smasher").addComponent<game::cubeFracture>();
              tapBlock = content::buildBlock(s, nullptr, {-0.8f, 0, 0}, eng::Color::rgb(230, 70, 60));
              plainBlock = content::buildBlock(s, nullptr, {0.8f, 0, 0}, eng::Color::rgb(70, 170, 80));
              plainBlock.intact->setTag("Untagged");
          }) {}

    content::BreakableParts tapBlock, plainBlock;
    game::cubeFracture* smasher = nullptr;
    GameWorld world;
};

}  // namespace

// A tap on the block: its collider goes off, its sound and dust play, its mesh hides, its
// pieces spill out, nudged apart, and the lot is gone two seconds later.
TEST(CubeFractureTest, ATapSmashesTheBlockAndClearsItsPiecesAfterTheDestroyTime) {
    Blocks b;
    const eng::Vec3 cellBefore = b.tapBlock.cells[0]->transform().position();
    b.world.tapAt(b.tapBlock.intact->transform().position());
    EXPECT_FALSE(b.tapBlock.collider->enabled());
    EXPECT_FALSE(b.tapBlock.intact->getComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(b.tapBlock.intact->getComponent<eng::ParticleSystem>()->isPlaying());
    EXPECT_EQ(b.world.plays("stone_break"), 1);
    for (eng::GameObject* cell : b.tapBlock.cells) EXPECT_TRUE(cell->activeSelf());
    EXPECT_GE(b.smasher->randomx, game::cubeFracture::kMinNudge);
    EXPECT_LE(b.smasher->randomx, game::cubeFracture::kMaxNudge);
    const eng::Vec3 moved = b.tapBlock.cells[0]->transform().position() - cellBefore;
    EXPECT_GT(std::abs(moved.x) + std::abs(moved.z), 0.09f) << "the block's and the piece's own nudges";
    // The right block was not touched.
    EXPECT_TRUE(b.plainBlock.collider->enabled());

    const int cells = static_cast<int>(b.tapBlock.cells.size());
    EXPECT_EQ(b.world.count("Cell"), 2 * cells);
    b.world.seconds(1.9f);
    EXPECT_EQ(b.world.count("Intact"), 2) << "still there before the destroy time";
    b.world.seconds(0.2f);
    EXPECT_EQ(b.world.count("Intact"), 1);
    EXPECT_EQ(b.world.count("Cell"), cells) << "only the other block's pieces are left";
}

// A tap on something not tagged "blocky", or on nothing, leaves everything as it was.
TEST(CubeFractureTest, TapsElsewhereDoNothing) {
    Blocks b;
    b.world.tapAt(b.plainBlock.intact->transform().position());
    b.world.tap({5, 5});
    b.world.seconds(2.5f);
    EXPECT_TRUE(b.plainBlock.collider->enabled());
    EXPECT_TRUE(b.tapBlock.collider->enabled());
    EXPECT_EQ(b.world.plays("stone_break"), 0);
    for (eng::GameObject* cell : b.plainBlock.cells) EXPECT_FALSE(cell->activeSelf());
}
