#include "game/levels/StayInPlay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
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
