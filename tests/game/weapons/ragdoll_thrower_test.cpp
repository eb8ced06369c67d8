/*
 * These tests drive the tap-to-throw ragdoll component through a simulated GameWorld. Each one
 * builds the thrower scene, puts values into the store, runs one frame so that the component
 * starts, then presses, taps or plays a reward video. Results are read back from the chosen
 * number, the enabled pictures, the stored keys, the copies in the scene and the analytics. The
 * reward tests wrap the same scene in a build order and set how the ad service ends a video, so
 * that they can see whether the game steps to the next scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterJoint.h"
#include "engine/services/AdService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"
#include "game/weapons/ragdollinstantiate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;
using game::ragdollinstantiate;

namespace {

// A two-body "ragdoll" template: a trunk and a head on a joint.
GameObject& tinyRagdoll(Scene& s, int index) {
    // Templates are kept apart from the scene's own objects: the tests count no "Ragdoll N" before
    // a throw and exactly one after it.
    GameObject& root = s.templates().createObject("Ragdoll " + std::to_string(index));
    root.setLayer(2);
    auto& trunk = root.addComponent<Rigidbody>();
    // Without gravity neither body gains a falling speed, so the velocities can be compared with
    // throwSpeed after the throw.
    trunk.useGravity = false;
    root.addComponent<BoxCollider>().size = {0.3f, 0.6f, 0.2f};
    GameObject& head = s.templates().createObject("Head", &root);
    head.setLayer(2);
    head.transform().setLocalPosition({0, 0.45f, 0});
    head.addComponent<Rigidbody>().useGravity = false;
    head.addComponent<SphereCollider>().radius = 0.1f;
    head.addComponent<CharacterJoint>().connectedBody = &trunk;
    return root;
}

// The thrower with its camera, muzzle, arm, fourteen pictures and templates, and a target
// wall ("Enemy") 10 m ahead; a "Finish" wall to the left.
void throwerScene(Scene& s) {
    GameObject& cam = pieces::camera(s);
    GameObject& muzzle = s.createObject("Muzzle", &cam);
    muzzle.transform().setLocalPosition({0.2f, -0.2f, 0.6f});
    GameObject& arm = s.createObject("Arm");
    // The arm starts hidden, so finding it active later proves that a throw showed it.
    arm.setActive(false);
    pieces::wall(s, {0, 1, 10}, "Enemy");
    pieces::wall(s, {-6, 1, 3}, "Finish", {0.5f, 4, 4}, "Goal");

    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& o = s.createObject("Thrower");
    auto& t = o.addComponent<ragdollinstantiate>();
    // Picture, template and list position share the index i: ragdoll_number 7 means
    // ragdoll_images[7], ragdoll[7] and the object named "Ragdoll 7".
    for (int i = 0; i < ragdollinstantiate::kRagdolls; ++i) {
        GameObject& pic = s.createObject("Picture " + std::to_string(i), &canvas);
        pic.addComponent<RectTransform>();
        auto& image = pic.addComponent<Image>();
        image.raycastTarget = false;  // as the rig's portraits: a tap passes through to the room
        t.ragdoll_images.emplace_back(&image);
        t.ragdoll.emplace_back(&tinyRagdoll(s, i));
    }
    t.arm = &arm;
    t.endgun = &muzzle;
}

ragdollinstantiate& thrower(GameWorld& w) { return w.find<ragdollinstantiate>(); }

// The indices of the pictures shown.
std::vector<int> shown(GameWorld& w) {
    // The indices come out in rising order, so a comparison with a one-element list checks both
    // that the right picture is on and that the others are off.
    std::vector<int> out;
    const auto& images = thrower(w).ragdoll_images;
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i]->enabled()) out.push_back(static_cast<int>(i));
    return out;
}

// The default of -1 stands for a key that was not written. The values these tests expect to find
// stored are 0 or more, so the two cases cannot be confused.
int stored(GameWorld& w, game::SavedKey<int> key) { return game::get(w.prefs(), key, -1); }

// A world with the thrower scene at `buildIndex` and these reward slots stored.
GameWorld world(int buildIndex, const std::vector<std::pair<int, int>>& slots = {}, int storedChoice = -1) {
    // The store is filled in the setup callback, before the first frame, because the component
    // reads its stored choice when it starts. Slot n belongs to ragdoll n + 3, so slot 4 opens
    // ragdoll 7 and slot 10 opens ragdoll 13; ragdolls 0 to 2 need no slot. A negative
    // storedChoice leaves the choice key unwritten.
    return GameWorld(throwerScene, buildIndex, {}, [=](GameWorld& w) {
        for (auto [slot, value] : slots) game::set(w.prefs(), game::kRagdollRewards[static_cast<size_t>(slot)], value);
        if (storedChoice >= 0) game::set(w.prefs(), game::kRagdollNumberWeapon, storedChoice);
    });
}

}  // namespace

TEST(RagdollThrowerTest, NextRagdollPassesOverLockedOnesAndWraps) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> slots;
        int from;
        std::vector<int> presses;  // the choice after each press
    };
    // With slot 4 at 1, a press on 2 passes the locked 3, 4, 5 and 6 and stops at 7; the next
    // press passes 8 to 13 and wraps to 0. A number outside the list counts as 0, which is why
    // both 40 and -3 lead to 1.
    const std::vector<Case> cases = {
        {"nothing unlocked", {}, 0, {1, 2, 0, 1, 2, 0}},     {"slot 4 unlocks ragdoll 7", {{4, 1}}, 2, {7, 0}},
        {"slot 10 unlocks the last", {{10, 1}}, 2, {13, 0}}, {"all unlocked", {{0, 1}, {1, 1}}, 2, {3, 4, 0}},
        {"out of range starts over", {}, 40, {1}},           {"negative starts over", {}, -3, {1}},
    };
    for (const Case& c : cases) {
        GameWorld w = world(-1, c.slots);
        w.frames(1);
        ragdollinstantiate& t = thrower(w);
        // This has to come after the first frame, since the start sets the number from the store.
        t.ragdoll_number = c.from;
        for (size_t i = 0; i < c.presses.size(); ++i) {
            t.Change_ragdoll_UI();
            EXPECT_EQ(t.ragdoll_number, c.presses[i]) << c.what << " press " << i;
            EXPECT_EQ(shown(w), std::vector<int>{c.presses[i]}) << c.what << " press " << i;
            EXPECT_EQ(stored(w, game::kRagdollNumberWeapon), c.presses[i]) << c.what;
        }
    }
}

TEST(RagdollThrowerTest, AnOddSlotValueStopsTheWalkWhereItIs) {
    // Slot 1 holds neither 0 nor 1: from 2 the walk passes the locked 3 and stops there,
    // storing it, with the picture of 2 still shown.
    GameWorld w = world(-1, {{1, 7}});
    w.frames(1);
    ragdollinstantiate& t = thrower(w);
    // The first press, from 1 to 2, takes the ordinary path and puts picture 2 up. Only then can
    // the second press show that the pictures were left as they were.
    t.ragdoll_number = 1;
    t.Change_ragdoll_UI();
    ASSERT_EQ(shown(w), std::vector<int>{2});
    t.Change_ragdoll_UI();
    EXPECT_EQ(t.ragdoll_number, 3);
    EXPECT_EQ(stored(w, game::kRagdollNumberWeapon), 3);
    EXPECT_EQ(shown(w), std::vector<int>{2});
}

TEST(RagdollThrowerTest, StartBringsThePicturesInLineWithTheStoredChoice) {
    struct Case {
        const char* what;
        int buildIndex;
        std::vector<std::pair<int, int>> slots;
        int storedChoice;  // -1: none
        int chosen;
    };
    // Build indexes 3, 9 and 21 behave as levels and 30 does not. In a level a stored 7 stays only
    // if slot 4 holds 1; otherwise the walk passes the locked 8 to 13 and ends at 0. Outside the
    // levels 5 stays although its slot 2 is empty.
    const std::vector<Case> cases = {
        {"a level, fresh store", 3, {}, -1, 1},
        {"a level, an unlocked choice", 9, {{4, 1}}, 7, 7},
        {"a level, a locked choice moves on", 21, {}, 7, 0},
        {"outside the levels the choice stays", 30, {}, 5, 5},
    };
    for (const Case& c : cases) {
        GameWorld w = world(c.buildIndex, c.slots, c.storedChoice);
        w.frames(1);
        EXPECT_EQ(thrower(w).ragdoll_number, c.chosen) << c.what;
        EXPECT_EQ(shown(w), std::vector<int>{c.chosen}) << c.what;
        EXPECT_EQ(thrower(w).level, c.buildIndex) << c.what;
    }
    // A fresh store on a level stores the choice it shows.
    GameWorld w = world(3);
    w.frames(1);
    EXPECT_EQ(stored(w, game::kRagdollNumberWeapon), 1);
}

TEST(RagdollThrowerTest, ATapThrowsTheChosenRagdollWholeAndItGoesAfterElevenSeconds) {
    GameWorld w = world(-1, {{4, 1}}, 7);
    w.frames(1);
    ragdollinstantiate& t = thrower(w);
    ASSERT_EQ(t.ragdoll_number, 7);
    // The centre of the screen looks straight at the "Enemy" wall, so this tap has a target to
    // throw at.
    w.tap(w.centre());
    ASSERT_EQ(w.count("Ragdoll 7"), 1);
    EXPECT_EQ(w.count("Ragdoll 0"), 0);
    EXPECT_GE(t.throwSpeed, t.minforce);
    EXPECT_LE(t.throwSpeed, t.maxforce);
    // The throw writes this key, not the start: after taps that throw nothing it is still unset.
    EXPECT_EQ(stored(w, game::kWeaponNumber), 4);
    // Every body leaves at the throw speed: the head is not left behind on its joint.
    GameObject* copy = w.named("Ragdoll 7");
    for (Rigidbody* rb : copy->getComponentsInChildren<Rigidbody>()) {
        // The margin of a tenth leaves room for what the joint does to the two bodies once they
        // are moving.
        EXPECT_NEAR(rb->velocity().length(), t.throwSpeed, 0.1f * t.throwSpeed) << rb->gameObject().name();
        EXPECT_GT(rb->velocity().z, 0.9f * t.throwSpeed);  // toward the wall
    }
    EXPECT_TRUE(t.arm->activeSelf());
    w.seconds(0.35f);
    EXPECT_FALSE(t.arm->activeSelf());
    // The copy is now a little over 10.75 s old (0.35 + 10.4) and must still exist; the next 0.3 s
    // take it past 11.
    w.seconds(10.4f);
    EXPECT_EQ(w.count("Ragdoll 7"), 1);
    w.seconds(0.3f);
    EXPECT_EQ(w.count("Ragdoll 7"), 0);
}

TEST(RagdollThrowerTest, TapsOnNothingOrOnANonTargetThrowNothing) {
    GameWorld w = world(-1);
    w.frames(1);
    Camera* cam = Camera::main(w.scene());
    // Projecting a world point gives the pixel to tap, so the test holds for whatever size the
    // screen has.
    const Vec3 goal = cam->worldToScreenPoint({-5.7f, 1, 3});
    w.tap({goal.x, goal.y});                                                  // the "Finish" wall
    // Screen y grows upward, so height - 2 is just below the top edge, above the wall.
    w.tap({w.centre().x, static_cast<float>(w.engine.screen().height) - 2});  // the sky
    // The copies are summed over all the template names, so a throw of the wrong ragdoll would be
    // noticed too.
    int copies = 0;
    for (int i = 0; i < ragdollinstantiate::kRagdolls; ++i) copies += w.count("Ragdoll " + std::to_string(i));
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(stored(w, game::kWeaponNumber), -1);
}

namespace {

// The thrower scene at build index `index` of an order with a scene "next" after it.
struct RewardWorld {
    // The counters must stay declared before w. Members are initialised in order of declaration,
    // and the callbacks given to w count in them; placed after w they could be reset to 0 once a
    // build had been counted.
    int builds = 0;
    int nextLoads = 0;
    GameWorld w;
    // The callbacks keep `this`, so a RewardWorld has to stay where it was constructed; the tests
    // hold it as a local and do not copy or move it.
    RewardWorld(int index, AdMode mode)
        : w(
              [this](Scene& s) {
                  ++builds;
                  throwerScene(s);
              },
              index, {},
              [this, index, mode](GameWorld& ww) {
                  BuildOrder order{"test", {}};
                  // The filler names push "test" to position `index`. For index 5 they are other0
                  // to other4, which puts "test" at 5 and "next" at 6.
                  for (int i = 0; i < index; ++i) order.scenes.push_back("other" + std::to_string(i));
                  order.scenes.push_back("test");
                  order.scenes.push_back("next");
                  ww.engine.setBuildOrder(order);
                  ww.engine.scenes().add("next", [this](Scene&) { ++nextLoads; });
                  ww.engine.system<AdService>()->setMode(mode);
              }) {
        w.frames(1);
    }
};

}  // namespace

TEST(RagdollThrowerTest, AFinishedPoliceVideoGrantsTheOfficerAndItsSlotThenStepsOn) {
    RewardWorld r(5, AdMode::Finish);
    thrower(r.w).ShowAd();
    // Three frames are enough for the video to end, its result to be handled and the next scene to
    // load.
    r.w.frames(3);
    // These checks read the store and the analytics, not the component, because "next" is built
    // without a thrower.
    EXPECT_EQ(stored(r.w, game::kRagdollCop), 1);
    EXPECT_EQ(stored(r.w, game::kRagdollCharacter), 3);
    EXPECT_EQ(stored(r.w, game::kRagdollRewards[0]), 1);  // ragdoll 3 can now be chosen
    EXPECT_EQ(r.w.analytics().count("cop_rewardcompleted"), 1u);
    EXPECT_EQ(r.nextLoads, 1);  // the next build index
    EXPECT_EQ(stored(r.w, game::kWeaponNumber), -1) << "in the levels the weapon choice is left alone";
}

// A skipped video steps on; one that failed to play leaves the player in the level to try
// again. Neither grants anything.
TEST(RagdollThrowerTest, ASkippedOrFailedVideoGrantsNothingAndOnlyASkippedOneStepsOn) {
    for (AdMode mode : {AdMode::Skip, AdMode::Fail}) {
        RewardWorld r(5, mode);
        thrower(r.w).ShowAd_woman();
        r.w.frames(3);
        // The value is -1, not 0: without a finished video the keys are not even written.
        EXPECT_EQ(stored(r.w, game::kRagdollWoman), -1) << toString(mode);
        EXPECT_EQ(stored(r.w, game::kRagdollRewards[2]), -1) << toString(mode);
        EXPECT_EQ(r.w.analytics().count("woman_rewardcompleted"), 0u);
        EXPECT_EQ(r.nextLoads, mode == AdMode::Skip ? 1 : 0) << toString(mode);
    }
}

TEST(RagdollThrowerTest, OutsideTheLevelsAFinishedWomanVideoUnlocksHerWhereThePlayerIs) {
    RewardWorld r(30, AdMode::Finish);
    ASSERT_EQ(r.builds, 1);
    thrower(r.w).ShowAd_woman();
    r.w.frames(3);
    EXPECT_EQ(r.nextLoads, 0);
    EXPECT_EQ(r.builds, 1) << "the scene goes on";
    EXPECT_EQ(stored(r.w, game::kRagdollWoman), 1);
    EXPECT_EQ(stored(r.w, game::kRagdollCharacter), 5);
    EXPECT_EQ(stored(r.w, game::kWeaponNumber), 4) << "the thrower is in hand, to throw her at once";
    ragdollinstantiate& t = thrower(r.w);
    EXPECT_EQ(t.ragdoll_number, 5) << "she is the ragdoll chosen";
    // Going back to 4 and pressing once shows that slot 2 was stored as well. With it locked the
    // walk would pass 5 to 13 and end at 0.
    t.ragdoll_number = 4;
    t.Change_ragdoll_UI();
    EXPECT_EQ(t.ragdoll_number, 5);
}

TEST(RagdollThrowerTest, NoVideoToShowDoesNothing) {
    RewardWorld r(5, AdMode::NoFill);
    thrower(r.w).ShowAd();
    r.w.frames(3);
    EXPECT_EQ(r.nextLoads, 0);
    // A count still at 1 also rules out a reload of the current scene.
    EXPECT_EQ(r.builds, 1);
    EXPECT_EQ(stored(r.w, game::kRagdollCop), -1);
}
