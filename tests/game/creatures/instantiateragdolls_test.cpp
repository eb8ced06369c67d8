/*
 * Checks that a button handler copies its creature template into the scene at the camera, reports
 * one analytics event and pushes the trunk along the view. The world is built from ten small
 * two-body templates, a camera and a turned "Player" object. One test goes through the handlers in
 * a table, reading each copy's pose before a frame can move it. The others let physics run to
 * measure the push, or take away a template or the camera to see that nothing appears.
 */
#include "game/creatures/instantiateragdolls.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Analytics.h"
#include "tests/game/GameWorld.h"

namespace {

using Op = void (game::instantiateragdolls::*)();

// A two-body creature in the template store: a trunk tagged "hitmebutton" with a limb
// hanging from it by a joint, named after its kind.
eng::GameObject& creature(eng::Scene& store, const std::string& name) {
    eng::GameObject& root = store.createObject(name);
    eng::GameObject& trunk = store.createObject("Trunk", &root);
    // The root has no body, so a copy holds exactly two: this tagged trunk and the limb. Their 50
    // and 20 kg are what the speed limits in the push test are worked out from.
    trunk.setTag("hitmebutton");
    trunk.transform().setLocalPosition({0, 1, 0});
    trunk.addComponent<eng::BoxCollider>().size = {0.4f, 0.6f, 0.3f};
    trunk.addComponent<eng::Rigidbody>().mass = 50;
    eng::GameObject& limb = store.createObject("Limb", &trunk);
    limb.setTag("Enemy");
    limb.transform().setLocalPosition({0, -0.6f, 0});
    limb.addComponent<eng::BoxCollider>().size = {0.15f, 0.5f, 0.15f};
    limb.addComponent<eng::Rigidbody>().mass = 20;
    // The trunk's body has to be added before this line, as it is looked up here to anchor the
    // joint.
    limb.addComponent<eng::CharacterJoint>().connectedBody = trunk.getComponent<eng::Rigidbody>();
    return root;
}

struct Thrower {
    Thrower()
        : world([this](eng::Scene& s) {
              pieces::floor(s);
              eng::GameObject& cam = s.createObject("Main Camera");
              cam.transform().setPosition({0, 1.6f, 0});
              cam.transform().setRotation(eng::Quat::euler(0, 90, 0));  // looking along +x
              // Turned 30 degrees while the camera is turned 90, so a copy that took its rotation
              // from the wrong object would show.
              eng::GameObject& at = s.createObject("Player");
              at.transform().setRotation(eng::Quat::euler(0, 30, 0));
              thrower = &s.createObject("Thrower").addComponent<game::instantiateragdolls>();
              thrower->maincamera = &cam;
              thrower->instantiateposition = &at;
              eng::Scene& store = s.templates();
              thrower->alien = &creature(store, "alien");
              thrower->monster3 = &creature(store, "monster3");
              thrower->skeleton = &creature(store, "skeleton");
              thrower->zombie = &creature(store, "zombie");
              thrower->hobgoblin = &creature(store, "hobgoblin");
              thrower->bigtroll = &creature(store, "bigtroll");
              thrower->earthtroll = &creature(store, "earthtroll");
              thrower->crawler = &creature(store, "crawler");
              thrower->diabominecraft = &creature(store, "diabominecraft");
              thrower->elfverdeminecraft = &creature(store, "elfverdeminecraft");
          }) {}
    // Must stay declared before `world`: members are initialised in declaration order, and the
    // world's constructor runs the setup that assigns this pointer. Declared after it, the nullptr
    // initialiser would wipe the pointer out.
    game::instantiateragdolls* thrower = nullptr;
    GameWorld world;
};

}  // namespace

// Each button throws its own creature, turned as the table says, and reports it with
// its own event name and parameter key.
TEST(InstantiateRagdollsTest, EachButtonThrowsItsCreatureAndReportsIt) {
    struct Case {
        Op op;
        const char* creature;
        // Kept apart from `key` because the two differ for monster3: "mosnterinstantiated" against
        // "monsterinstantiated". Both are compared literally, spelling included.
        const char* event;
        const char* key;
        eng::Quat rotation;
    };
    const eng::Quat player = eng::Quat::euler(0, 30, 0);
    const Case cases[] = {
        {&game::instantiateragdolls::alieninstantiate, "alien", "alieninstantiated", "alieninstantiated", player},
        {&game::instantiateragdolls::mosnterinstantiate, "monster3", "mosnterinstantiated", "monsterinstantiated",
         player},
        {&game::instantiateragdolls::skeletoninstantiate, "skeleton", "skeletoninstantiated", "skeletoninstantiated",
         player},
        {&game::instantiateragdolls::elfverdeinstantiate, "elfverdeminecraft", "elfverdeinstantiated",
         "elfverdeinstantiated", eng::Quat::euler(0, -180, 0)},
        {&game::instantiateragdolls::zombieinstantiate, "zombie", "zombieinstantiated", "zombieinstantiated", player},
        {&game::instantiateragdolls::diabominecraftfunction, "diabominecraft", "diaboinstantiated", "diaboinstantiated",
         eng::Quat::euler(-50, 0, 0)},
        {&game::instantiateragdolls::hobgoblininstantiate, "hobgoblin", "mine_man_instantiated",
         "mine_man_instantiated", player},
        {&game::instantiateragdolls::earthtrollinstantiate, "earthtroll", "earthtrollinstantiated",
         "earthtrollinstantiated", player},
        {&game::instantiateragdolls::bigtrollinstantiate, "bigtroll", "bigtrollinstantiated", "bigtrollinstantiated",
         player},
        {&game::instantiateragdolls::crawlerinstantiate, "crawler", "crawlerinstantiated", "crawlerinstantiated",
         player},
    };
    Thrower t;
    t.world.frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creature);
        // The world is shared by all the cases, so earlier events are dropped to let the count
        // below cover this press alone.
        t.world.analytics().clear();
        (t.thrower->*c.op)();
        eng::GameObject* copy = t.world.named(c.creature);
        ASSERT_NE(copy, nullptr);
        EXPECT_LT(eng::distance(copy->transform().position(), {0, 1.6f, 0}), 1e-4f) << "at the camera";
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product of 0.9999 allows about 1.6 degrees of difference.
        EXPECT_GT(std::abs(eng::dot(copy->transform().rotation(), c.rotation)), 0.9999f);
        ASSERT_EQ(t.world.analytics().events().size(), 1u);
        const eng::AnalyticsEvent& e = t.world.analytics().events()[0];
        EXPECT_EQ(e.name, c.event);
        EXPECT_EQ(e.toJson(), std::string("{\"event\":\"") + c.event + "\",\"params\":{\"" + c.key + "\":0}}");
        // Still two after the tenth press on the same thrower, so the list holds the latest copy's
        // bodies and does not grow.
        ASSERT_EQ(t.thrower->rigidbodies.size(), 2u);
        t.world.scene().destroy(*copy);
        t.world.frames(1);
    }
}

// Only the trunk is pushed, for one physics step, along the camera's forward axis; the
// limb follows through its joint. With 97,397 N on a 50 kg trunk for 0.02 s the trunk
// leaves at about 39 m/s, shared with the 20 kg limb: about 28 m/s for the pair.
TEST(InstantiateRagdollsTest, OnlyTheTrunkIsPushedAlongTheView) {
    Thrower t;
    t.world.frames(1);
    t.thrower->alieninstantiate();
    eng::GameObject* copy = t.world.named("alien");
    ASSERT_NE(copy, nullptr);
    auto* trunk = copy->transform().find("Trunk")->getComponent<eng::Rigidbody>();
    auto* limb = copy->transform().find("Trunk/Limb")->getComponent<eng::Rigidbody>();
    // The push only shows in the velocity once physics has stepped, so the test waits for it.
    ASSERT_TRUE(t.world.until([&] { return trunk->velocity().x > 1; }, 5));
    EXPECT_GT(trunk->velocity().x, 20);
    // A second step of pushing would bring the 70 kg pair to about 56 m/s, beyond this limit.
    EXPECT_LT(trunk->velocity().x, 45);
    // Along the 30 degree heading of "Player", most of the speed would be in z instead.
    EXPECT_LT(std::abs(trunk->velocity().z), 1) << "along the camera's forward, +x";
    t.world.seconds(0.3f);
    EXPECT_GT(limb->velocity().x, 15) << "the limb follows through the joint";
    // 0.3 s is 15 steps of 0.02 s; a force lasting that long would give the pair over 400 m/s.
    EXPECT_LT(trunk->velocity().x, 35) << "a push for one step, not a steady force";
}

// Without a template or a camera there is nothing to throw, and nothing is reported.
TEST(InstantiateRagdollsTest, NothingToThrowSendsNothing) {
    Thrower t;
    t.world.frames(1);
    // The camera is still there for this press, and the alien template for the next one, so each
    // press lacks just one thing.
    t.thrower->zombie = {};
    t.thrower->zombieinstantiate();
    t.thrower->maincamera = {};
    t.thrower->alieninstantiate();
    t.world.frames(1);
    EXPECT_EQ(t.world.count("zombie") + t.world.count("alien"), 0);
    EXPECT_TRUE(t.world.analytics().events().empty());
}
