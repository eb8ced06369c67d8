/*
 * Checks that a limb struck in the game swaps its renderer's material for half a second and then
 * gets it back. One small scene carries both variants of the flash, and the typed tests run the
 * same timeline once per variant, stepping whole frames and comparing the skin's material with the
 * shared set made beforehand. The last test drops the renderer and watches the scheduler's routine
 * count and the log instead.
 */
#include <gtest/gtest.h>

#include "engine/mesh/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/ragdolls/changematerial.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;

namespace {

struct Materials {
    MaterialPtr normal = Material::make(Color::white());
    MaterialPtr hurt = Material::make(Color::red());
    MaterialPtr other = Material::make(Color::black());
};

// A limb whose first renderer is on a child, with a second renderer that must keep its
// own material, and both variants of the flash.
struct FlashScene {
    // The builder's lambda keeps `this`, so the tests declare the FlashScene before the GameWorld,
    // which makes it outlive the world.
    Materials m;
    SceneBuilder builder() {
        return [this](Scene& s) {
            GameObject& limb = s.createObject("Limb");
            GameObject& skin = s.createObject("Skin", &limb);
            auto& mr = skin.addComponent<MeshRenderer>(meshes::box({1, 1, 1}), m.normal);
            GameObject& sleeve = s.createObject("Sleeve", &limb);
            sleeve.addComponent<MeshRenderer>(meshes::box({1, 1, 1}), m.other);
            // Gets no renderer, unlike the plain variant below, so it has to arrive at Skin by
            // itself; Sleeve is there to show up a wrong choice.
            auto& paid = limb.addComponent<game::changematerial_paid_ragdolls>();
            paid.material1 = m.normal;
            paid.material2 = m.hurt;
            auto& plain = limb.addComponent<game::changematerial>();
            plain.meshrenderer = &mr;
            plain.material1 = m.normal;
            plain.material2 = m.hurt;
        };
    }
};

MaterialPtr skinOf(GameWorld& w) { return w.scene().findPath("Limb/Skin")->getComponent<MeshRenderer>()->material; }
MaterialPtr sleeveOf(GameWorld& w) { return w.scene().findPath("Limb/Sleeve")->getComponent<MeshRenderer>()->material; }

// Both variants sit on the same limb, so the type argument decides which one is set off.
template <class Flash>
void flash(GameWorld& w) {
    w.find<Flash>().changematerialhurt();
}

}  // namespace

template <class T>
class HurtFlashTest : public ::testing::Test {};
using FlashVariants = ::testing::Types<game::changematerial, game::changematerial_paid_ragdolls>;
TYPED_TEST_SUITE(HurtFlashTest, FlashVariants);

TYPED_TEST(HurtFlashTest, HurtForHalfASecondThenNormal) {
    FlashScene f;
    GameWorld w(f.builder());
    w.frames(1);
    flash<TypeParam>(w);
    EXPECT_EQ(skinOf(w), f.m.hurt);
    EXPECT_EQ(sleeveOf(w), f.m.other);  // only the one renderer changes
    // 27 frames, then 6 more: the readings fall at 0.45 s and 0.55 s, three frames either side of
    // the half second.
    w.seconds(0.45f);
    EXPECT_EQ(skinOf(w), f.m.hurt);
    w.seconds(0.1f);
    EXPECT_EQ(skinOf(w), f.m.normal);
    EXPECT_EQ(sleeveOf(w), f.m.other);
}

TYPED_TEST(HurtFlashTest, EarliestFlashEndsItAndPauseHoldsIt) {
    FlashScene f;
    GameWorld w(f.builder());
    w.frames(1);
    flash<TypeParam>(w);
    w.seconds(0.4f);
    flash<TypeParam>(w);  // 0.4 s later: the flash still ends 0.5 s after the first
    // 24 + 9 frames put this at 0.55 s after the first flash but only 0.15 s after the second,
    // which alone would still show hurt.
    w.seconds(0.15f);
    EXPECT_EQ(skinOf(w), f.m.normal);

    flash<TypeParam>(w);
    // Frames go on at scale 0, 180 of them, so a wait counted in frames or real time would run out
    // here.
    w.engine.time().setTimeScale(0);
    w.seconds(3);
    EXPECT_EQ(skinOf(w), f.m.hurt);
    w.engine.time().setTimeScale(1);
    w.seconds(0.55f);
    EXPECT_EQ(skinOf(w), f.m.normal);
}

TEST(HurtFlashTest, PartWithoutRendererOrRemovedMidFlashIsHarmless) {
    Materials m;
    GameWorld w([&m](Scene& s) {
        GameObject& bare = s.createObject("Bare");
        bare.addComponent<game::changematerial_paid_ragdolls>().material2 = m.hurt;
        bare.addComponent<game::changematerial>().material2 = m.hurt;
    });
    w.frames(1);
    // A baseline, so that only routines added by the two flashes are counted.
    const size_t before = w.scene().scheduler().routineCount();
    w.find<game::changematerial_paid_ragdolls>().changematerialhurt();
    w.find<game::changematerial>().changematerialhurt();
    EXPECT_EQ(w.scene().scheduler().routineCount(), before + 2) << "each flash waits to end, renderer or not";
    // About 0.17 s, so the object goes while both flashes are still waiting.
    w.frames(10);
    w.scene().destroy(*w.scene().find("Bare"));
    w.seconds(1);
    EXPECT_EQ(w.scene().find("Bare"), nullptr);
    EXPECT_EQ(w.scene().scheduler().routineCount(), before) << "the flashes end with their part";
    for (const eng::Log::Line& line : w.engine.log().lines())
        EXPECT_LT(static_cast<int>(line.level), static_cast<int>(eng::LogLevel::Warning)) << line.text;
}
