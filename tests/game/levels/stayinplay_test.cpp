#include "game/levels/StayInPlay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/RespawnLost.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

using eng::Vec3;

// A floor and a two-part body standing on it at x 0: a 1 m box with a smaller box on top
// as its child, like a ragdoll's pelvis and chest.
struct Figure {
    eng::GameObject* root = nullptr;
    eng::GameObject* top = nullptr;
};

Figure build(eng::Scene& s) {
    eng::GameObject& floor = s.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<eng::BoxCollider>().size = {200, 1, 200};
    Figure f;
    f.root = &s.createObject("Figure");
    f.root->transform().setPosition({0, 0.5f, 0});
    f.root->addComponent<eng::BoxCollider>();
    f.root->addComponent<eng::Rigidbody>().mass = 10;
    f.top = &s.createObject("Top", f.root);
    f.top->transform().setLocalPosition({0, 0.8f, 0});
    f.top->addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    f.top->addComponent<eng::Rigidbody>().mass = 2;
    f.root->addComponent<game::StayInPlay>();
    return f;
}

}  // namespace

// A body thrown out of the play area in any direction is put back whole where it stood
// and left at rest, once it has been out for a while (the throw is seen first); one
// knocked about inside it stays where it went.
TEST(StayInPlayTest, AThrownBodyComesBackWholeAndAKnockedOneStays) {
    struct Case {
        const char* name;
        Vec3 velocity;
        bool back;
    };
    for (const Case& c : {Case{"flung across the ground", {60, 8, 0}, true}, Case{"flung up and out", {0, 40, 0}, true},
                          Case{"pushed a few metres", {4, 2, 0}, false}}) {
        SCOPED_TRACE(c.name);
        Figure f;
        LevelWorld w([&](eng::Scene& s, int) { f = build(s); }, 3);
        w.frames(2);
        for (auto* body : f.root->getComponentsInChildren<eng::Rigidbody>()) body->setVelocity(c.velocity);
        auto& keep = *f.root->getComponent<game::StayInPlay>();
        w.seconds(1);
        EXPECT_EQ(keep.putBacks, 0) << "still flying";
        w.seconds(3);
        EXPECT_EQ(keep.putBacks > 0, c.back);
        const Vec3 at = f.root->transform().position();
        if (c.back) {
            EXPECT_NEAR(at.x, 0, 0.05f);
            EXPECT_NEAR(at.y, 0.5f, 0.05f);
            EXPECT_NEAR(f.top->transform().position().y, 1.3f, 0.05f) << "the parts keep their places";
            EXPECT_TRUE(f.root->getComponent<eng::Rigidbody>()->isSleeping());
            EXPECT_TRUE(f.top->getComponent<eng::Rigidbody>()->isSleeping());
        } else {
            EXPECT_GT(at.x, 1);
        }
    }
}

// Falling through the world brings a body back too; a part that came off (no longer
// below the body) is not the body's to bring back.
TEST(StayInPlayTest, AFallThroughTheWorldComesBackButALostPartStaysLost) {
    Figure f;
    LevelWorld w([&](eng::Scene& s, int) { f = build(s); }, 3);
    w.frames(2);
    f.top->transform().setParent(nullptr);
    f.top->transform().setPosition({30, 1, 0});
    f.root->transform().setPosition({0, -10, 0});
    w.seconds(2.5f);
    EXPECT_EQ(f.root->getComponent<game::StayInPlay>()->putBacks, 1);
    EXPECT_NEAR(f.root->transform().position().y, 0.5f, 0.05f);
    EXPECT_GT(f.top->transform().position().x, 20);
}

// A man thrown out after losing a part is never stood back up without it. Where the
// level replaces its lost men, he is taken away and a fresh whole copy comes to his
// mark; where nothing replaces him, what is left of him comes back awake and falls.
TEST(StayInPlayTest, AManWhoLostAPartComesBackWholeOrFallsNeverStandsWithoutIt) {
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "replaced by the level" : "nothing replaces him");
        Figure f;
        game::RespawnLost* respawns = nullptr;
        LevelWorld w(
            [&](eng::Scene& s, int) {
                f = build(s);
                respawns = &s.createObject("Respawns").addComponent<game::RespawnLost>();
                if (watched) respawns->watch(*f.root, s.templates().instantiate(*f.root));
            },
            3);
        w.frames(2);
        const eng::Handle<eng::GameObject> first = f.root;
        f.top->transform().setParent(nullptr);  // the head came off
        f.top->transform().setPosition({30, 1, 0});
        f.root->getComponent<eng::Rigidbody>()->setVelocity({60, 8, 0});
        auto* keep = f.root->getComponent<game::StayInPlay>();
        for (int i = 0; i < 600 && first && keep->putBacks == 0; ++i) w.frames(1);
        w.frames(5);
        if (watched) {
            w.seconds(2);
            EXPECT_FALSE(first) << "the headless one is taken away";
            EXPECT_EQ(respawns->respawns, 1);
            eng::GameObject* fresh = w.scene().find("Figure");
            ASSERT_NE(fresh, nullptr);
            EXPECT_NEAR(fresh->transform().position().x, 0, 0.05f);
            ASSERT_NE(fresh->transform().find("Top"), nullptr) << "the fresh one is whole";
            EXPECT_GT(fresh->transform().find("Top")->transform().position().y, 1.2f) << "on top of him";
        } else {
            ASSERT_TRUE(first);
            EXPECT_EQ(keep->putBacks, 1);
            EXPECT_NEAR(first->transform().position().x, 0, 0.5f) << "back on his mark";
            EXPECT_FALSE(first->getComponent<eng::Rigidbody>()->isSleeping()) << "left awake to fall";
        }
    }
}
