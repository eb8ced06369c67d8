#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "game/weapons/ammoinvisibleexplosion.h"
#include "game/weapons/clickexplode.h"
#include "game/weapons/explosion_script.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/GorePieces.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// A camera looking at a wall 8 units ahead tagged `tag`, and the point-explosion launcher
// with six empty explosion templates "E0".."E5", a surface effect and a blood mark.
struct BlastRange {
    std::string tag = "Enemy";
    void operator()(Scene& s) const {
        pieces::camera(s);
        pieces::wall(s, {0, 1, 8}, tag.c_str(), {6, 6, 0.4f}, "Target");
        GameObject& o = s.createObject("Launcher");
        auto& sound = o.addComponent<AudioSource>();
        sound.clip = pieces::clip("bang");
        sound.playOnAwake = false;
        auto& l = o.addComponent<game::clickexplode>();
        for (int i = 0; i < 6; ++i) {
            std::string name = "E";
            name += std::to_string(i);
            l.ammotangiblearray.emplace_back(&s.templates().createObject(std::move(name)));
        }
        l.ammotaginvisible = &s.templates().createObject("Configured");
        l.explosionparticles = &s.templates().createObject("Fx");
        l.blood_template = &s.templates().createObject("Blood");
    }
};

TEST(PointExplosion, PlacesTheExplosionOfTheStoredLevelAtTheTappedPoint) {
    struct Case {
        int level, step;
        const char* placed;
    };
    for (Case c : {Case{0, 0, "E0"}, Case{3, 0, "E3"}, Case{4, 2, "E4"}, Case{5, 0, "E0"}, Case{5, 5, "E5"},
                   Case{6, 0, "Configured"}, Case{5, 9, "Configured"}}) {
        GameWorld w(BlastRange{}, -1, {}, [&](GameWorld& ww) {
            ww.prefs().setInt("explosion_level", c.level);
            ww.prefs().setInt("explosion_slider_value", c.step);
        });
        w.frames(1);
        w.tapAt({1, 2, 7.8f});
        GameObject* placed = w.named(c.placed);
        ASSERT_NE(placed, nullptr) << c.level << "/" << c.step;
        EXPECT_NEAR(distance(placed->transform().position(), {1, 2, 7.8f}), 0, 0.01f);
        EXPECT_EQ(placed->transform().rotation(), Quat::identity());
    }
}

TEST(PointExplosion, RobotsAlsoGetABloodMarkOnTheSurface) {
    for (const char* tag : {"Robot", "Enemy", "Untagged"}) {
        GameWorld w(BlastRange{tag});
        w.frames(1);
        w.tap(w.centre());
        const bool target = std::string(tag) != "Untagged";
        EXPECT_EQ(w.count("E0"), target ? 1 : 0) << tag;
        EXPECT_EQ(w.count("Fx"), target ? 1 : 0) << tag;
        EXPECT_EQ(w.count("Blood"), std::string(tag) == "Robot" ? 1 : 0) << tag;
        EXPECT_EQ(w.plays("bang"), target ? 1 : 0) << tag;
        if (!target) continue;
        // Just off the struck face, toward the camera.
        EXPECT_NEAR(w.named("Fx")->transform().position().z, 7.8f - 0.01f, 1e-3f);
        auto& l = w.find<game::clickexplode>();
        EXPECT_GE(l.audiorange, 0.8f);
        EXPECT_LE(l.audiorange, 1.2f);
        EXPECT_EQ(l.explosionaudio->pitch, l.audiorange);
    }
}

TEST(PointExplosion, ReloadsTheSceneOnRequest) {
    for (int index : {-1, 4}) {
        GameWorld w(BlastRange{}, index);
        w.frames(1);
        // A mark that only the scene before the reload carries.
        w.scene().createObject("Marker");
        w.find<game::clickexplode>().restartscene();
        w.frames(1);
        EXPECT_EQ(w.scene().findPath("Marker"), nullptr) << index;
        EXPECT_EQ(w.scene().name(), "test");
    }
}

// An explosion object at the origin with `Push` and a body beside it.
template <class Push>
struct PushAt {
    float radius = 2;
    void operator()(Scene& s) const {
        pieces::box(s, {1.2f, 0, 0}, "Untagged", 5, "Near");
        pieces::box(s, {0, 0, -3}, "Untagged", 5, "Far");
        GameObject& o = s.createObject("Blast");
        if constexpr (std::is_same_v<Push, game::explosion_script>) {
            o.addComponent<game::explosion_script>().explosion_radius = radius;
        } else {
            auto& p = o.addComponent<game::ammoinvisibleexplosion>();
            p.explosion_radius = radius;
            p.explosionforce = 40;
            // A small ball falling onto a floor: its contact sets it off.
            o.transform().setPosition({0, 0.5f, 0});
            o.addComponent<Rigidbody>().mass = 0.2f;
            o.addComponent<SphereCollider>().radius = 0.1f;
            pieces::wall(s, {0, -0.2f, 0}, "Untagged", {1, 0.2f, 1}, "Floor");
        }
    }
};

TEST(ExplosionScript, PushesOnceAFiftiethOfARealSecondAfterItStartsEvenInSlowMotion) {
    for (float scale : {1.f, 0.1f, 0.f}) {
        GameWorld w(PushAt<game::explosion_script>{});
        w.engine.time().setTimeScale(scale);
        auto speed = [&](const char* name) { return w.scene().findPath(name)->getComponent<Rigidbody>()->velocity(); };
        w.frames(1);
        EXPECT_EQ(speed("Near").length(), 0) << scale;
        w.frames(2);  // 0.033 s of real time
        auto& e = w.find<game::explosion_script>();
        EXPECT_GE(e.explosionforce, 26) << scale;
        EXPECT_LE(e.explosionforce, 33) << scale;
        EXPECT_NEAR(speed("Near").x, e.explosionforce, 0.01f) << scale;
        EXPECT_EQ(speed("Far").length(), 0) << scale;
        EXPECT_GT(w.scene().findPath("Near")->getComponent<Rigidbody>()->angularVelocity().length(), 0) << scale;
        // Once only: frozen in place, nothing pushes the body again.
        if (scale == 0) {
            w.scene().findPath("Near")->getComponent<Rigidbody>()->setVelocity({});
            w.frames(10);
            EXPECT_EQ(speed("Near").length(), 0);
        }
    }
}

TEST(ExplosionScript, SpinsAHandNoFasterThanAChest) {
    // A 0.3 kg hand and a 15 kg chest side by side: each gets a spin of 50 to 90 degrees per
    // second about each of its axes (1.5 to 2.7 rad/s in all), not one scaled by 1/inertia.
    GameWorld w([](Scene& s) {
        pieces::box(s, {1.2f, 0, 0}, "Untagged", 0.3f, "Hand", {0.08f, 0.08f, 0.16f});
        pieces::box(s, {-1.2f, 0, 0}, "Untagged", 15, "Chest", {0.4f, 0.5f, 0.25f});
        s.createObject("Blast").addComponent<game::explosion_script>().explosion_radius = 2;
    });
    w.frames(3);
    for (const char* name : {"Hand", "Chest"}) {
        const float spin = w.scene().findPath(name)->getComponent<Rigidbody>()->angularVelocity().length();
        EXPECT_GT(spin, 1.4f) << name;
        EXPECT_LT(spin, 2.8f) << name;
    }
}

TEST(AmmoInvisibleExplosion, PushesWhenItTouchesSomething) {
    GameWorld w(PushAt<game::ammoinvisibleexplosion>{});
    auto speed = [&](const char* name) { return w.scene().findPath(name)->getComponent<Rigidbody>()->speed(); };
    w.frames(3);
    EXPECT_EQ(speed("Near"), 0);
    w.seconds(0.6f);  // falls onto the floor
    EXPECT_NEAR(speed("Near"), 40, 1);
    EXPECT_EQ(speed("Far"), 0);
}

}  // namespace
