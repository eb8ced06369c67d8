// The characters' sandboxes: every character in every room, as a player meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SavedKeys.h"
#include "game/levels/StayInPlay.h"
#include "game/menus/SceneCatalogue.h"
#include "game/ragdolls/ShownNumber.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitudesoma.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/weapons/LauncherFrame.h"
#include "game/weapons/WeaponStrength.h"
#include "tests/game/GameWorld.h"

using namespace eng;
namespace catalogue = game::catalogue;

namespace {

// One of the catalogue's scenes, loaded by name in a full headless engine.
struct CharacterScene {
    explicit CharacterScene(const std::string& name, const std::function<void(GameWorld&)>& before = {},
                            const PlatformOptions& options = {})
        : w([](Scene&) {}, -1, options,
            [&](GameWorld& ww) {
                content::registerScenes(ww.engine);
                if (before) before(ww);
            }) {
        w.engine.loadSceneNow(name);
        w.frames(1);
    }

    // The scored bodies of the characters still in the scene.
    std::vector<Rigidbody*> bodies() {
        std::vector<Rigidbody*> out;
        for (auto* m : w.scene().findComponents<game::magnitudesoma>(true))
            if (!m->gameObject().destroying() && m->gameObject().activeInHierarchy())
                if (auto* rb = m->gameObject().getComponent<Rigidbody>()) out.push_back(rb);
        return out;
    }
    GameObject* limb(const char* name) {
        for (Rigidbody* rb : bodies())
            if (rb->gameObject().name() == name) return &rb->gameObject();
        return nullptr;
    }
    float sum() { return w.scene().findWithTag("Back")->getComponent<game::somadasmagnitudes>()->somamagnitude; }
    void press(const char* button) {
        w.scene().findPath(std::string("Weapons UI/") + button)->getComponent<Button>()->press();
    }
    std::string shown() {
        GameObject* text = w.named("hurtmagsoma");
        return text ? text->getComponent<Text>()->text : std::string{};
    }
    bool headOff() {
        for (auto* g : w.scene().findComponents<game::head_lost>(true))
            if (g->is_dead) return true;
        return false;
    }

    GameWorld w;
};

struct Place {
    catalogue::Character character;
    catalogue::Room room;
    std::string name;
};

std::vector<Place> everyPlace() {
    std::vector<Place> out;
    for (int c = 0; c < catalogue::kCharacters; ++c)
        for (int r = 0; r < catalogue::kRooms; ++r)
            out.push_back({static_cast<catalogue::Character>(c), static_cast<catalogue::Room>(r),
                           catalogue::kCharacterScenes[c][r]});
    return out;
}

bool closedRoom(catalogue::Room room) { return room != catalogue::Space && room != catalogue::Park; }

}  // namespace

// Wherever the player taps, a weapon fires: every surface seen from where the player
// starts is a target, in every room (the sky of the open ones is nothing to hit). And
// in the rooms with a ceiling, jumping never lifts the view through it.
TEST(CharacterRooms, EverySurfaceIsATargetAndAJumpStaysUnderTheCeiling) {
    for (const Place& p : everyPlace()) {
        SCOPED_TRACE(p.name);
        CharacterScene s(p.name);
        s.w.seconds(0.5f);
        Camera* eye = Camera::main(s.w.scene());
        ASSERT_NE(eye, nullptr);
        const float width = static_cast<float>(s.w.engine.screen().width);
        const float height = static_cast<float>(s.w.engine.screen().height);
        int seen = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 7; ++j) {
                RaycastHit hit;
                if (!physics(*eye).raycast(eye->screenPointToRay({width * i / 10, height * j / 7}), hit,
                                           game::launcher::kReach))
                    continue;
                ++seen;
                EXPECT_TRUE(game::launcher::hasTag(hit.collider->gameObject(), game::launcher::kTargetTags))
                    << hit.collider->gameObject().name() << " tagged " << hit.collider->gameObject().tag();
            }
        EXPECT_GT(seen, 20);
        if (!closedRoom(p.room)) continue;
        const float standing = eye->transform().position().y;
        float peak = standing, roomAbove = 1e9f;
        s.w.engine.input().setButton("Jump", true);
        for (int i = 0; i < 90; ++i) {
            s.w.frames(1);
            const Vec3 at = eye->transform().position();
            peak = std::max(peak, at.y);
            RaycastHit hit;
            ASSERT_TRUE(physics(*eye).raycast({at, Vec3::up()}, hit, 50)) << "no ceiling over the view";
            roomAbove = std::min(roomAbove, hit.distance);
        }
        s.w.engine.input().setButton("Jump", false);
        EXPECT_GT(peak - standing, 1.2f);
        EXPECT_GT(roomAbove, 0.5f);
    }
}

// On the deck in space and in the park, a character flung off the edge by a blast comes
// back to its place, so there is always someone to play with.
TEST(CharacterRooms, InTheOpenRoomsAFlungCharacterComesBack) {
    for (const char* name : {"Scene18spacegravitymansuit", "womangiantspace", "Scene30horsespace"}) {
        SCOPED_TRACE(name);
        CharacterScene s(name);
        s.w.seconds(1);
        auto* stay = s.w.scene().findComponent<game::StayInPlay>(true);
        ASSERT_NE(stay, nullptr);
        for (Rigidbody* rb : s.bodies()) rb->setVelocity({40, 15, 0});
        s.w.seconds(6);
        EXPECT_GE(stay->putBacks, 1);
        for (Rigidbody* rb : s.bodies()) {
            const Vec3 from = rb->position() - stay->transform().position();
            EXPECT_LT(std::hypot(from.x, from.z), stay->range) << rb->gameObject().name();
            EXPECT_GT(rb->position().y, stay->lowest) << rb->gameObject().name();
        }
    }
}

// In space a level-1 missile at the soldier's belly takes his head and throws him off the
// deck: he is never stood back up on his place without it, but a fresh whole soldier
// comes in there, to be played with as the first was.
TEST(CharacterRooms, OnTheDeckAHeadlessCharacterThrownOffIsReplacedByAWholeOne) {
    CharacterScene s("Scene16spacegravitysoldier");
    s.press("MissileButton");
    s.w.seconds(0.5f);
    GameObject* first = s.w.scene().find("Soldier");
    ASSERT_NE(first, nullptr);
    const Handle<GameObject> thrown = first;
    const Vec3 stood = first->transform().find("Pelvis")->transform().position();
    s.w.tapAt(first->transform().find("Pelvis/Spine")->transform().position());
    s.w.seconds(1);
    ASSERT_TRUE(s.headOff()) << "the missile takes his head";
    s.w.seconds(7);
    EXPECT_FALSE(thrown) << "the headless one is taken away";
    GameObject* now = s.w.scene().find("Soldier");
    ASSERT_NE(now, nullptr) << "someone to play with";
    const GameObject* head = now->transform().find("Pelvis/Spine/Chest/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->activeInHierarchy()) << "whole";
    EXPECT_LT(distance(now->transform().find("Pelvis")->transform().position(), stood), 0.1f) << "at his place";
    const float before = s.sum();
    s.w.tapAt(now->transform().find("Pelvis/Spine")->transform().position());
    s.w.seconds(1);
    EXPECT_GT(s.sum(), before) << "and he takes a hit";
}

// On the deck in space a missile or a blast at the chest throws the character across the
// deck, as it does in the kitchen, and one thrown off it comes back only later: he was
// brought back within a few steps of the throw, and seemed never to have moved.
TEST(CharacterRooms, OnTheDeckAMissileOrABlastThrowsTheCharacterBeforeHeComesBack) {
    for (const Place& p : everyPlace()) {
        if (p.room != catalogue::Space || p.character == catalogue::Horse) continue;
        for (const char* weapon : {"MissileButton", "ExplosionButton"}) {
            SCOPED_TRACE(p.name + " " + weapon);
            CharacterScene s(p.name);
            s.press(weapon);
            s.w.seconds(2);
            Handle<GameObject> pelvis = s.limb("Pelvis");
            ASSERT_TRUE(pelvis);
            auto* stay = s.w.scene().findComponent<game::StayInPlay>(true);
            ASSERT_NE(stay, nullptr);
            const Vec3 stood = pelvis->transform().position();
            s.w.tapAt(s.limb("Chest")->getComponent<Rigidbody>()->worldCenterOfMass());
            float farthest = 0;
            for (int frame = 0; frame < 60; ++frame) {
                s.w.frames(1);
                ASSERT_TRUE(pelvis) << "still whole";
                farthest = std::max(farthest, distance(pelvis->transform().position(), stood));
            }
            EXPECT_GT(farthest, 3) << "thrown";
            EXPECT_EQ(stay->putBacks, 0) << "not yet back";
            s.w.seconds(5);
            // He, or a fresh one in his place when the throw took his head.
            GameObject* back = s.limb("Pelvis");
            ASSERT_NE(back, nullptr);
            stay = s.w.scene().findComponent<game::StayInPlay>(true);
            ASSERT_NE(stay, nullptr);
            const Vec3 from = back->transform().position() - stay->transform().position();
            EXPECT_LT(std::hypot(from.x, from.z), stay->range) << "on the deck again";
            EXPECT_GT(back->transform().position().y, stay->lowest);
        }
    }
}

// Every humanoid can lose its head to a stone thrown at it, and every stone adds to the
// damage shown; the horse takes the stones and scores without gore. The giants in the park
// are three times as tall and as heavy: the strongest stones take the head off a giant
// man or woman; the heavier giants (the gorilla, the knight in armour) mostly need a
// heavier blow, a thrown ragdoll.
TEST(CharacterRooms, AStoneAtTheHeadScoresAndCanTakeItOff) {
    constexpr int kStarts = 8;
    for (const Place& p : everyPlace()) {
        if (p.room != catalogue::Kitchen && p.room != catalogue::Park) continue;
        SCOPED_TRACE(p.name);
        const int level = p.room == catalogue::Park ? game::kTopLevel : 0;
        int heads = 0;
        for (uint64_t seed = 1; seed <= kStarts; ++seed) {
            PlatformOptions options;
            options.seed = seed;
            CharacterScene s(
                p.name, [&](GameWorld& w) { game::set(w.prefs(), game::kStoneLevel, level); }, options);
            s.press("StoneButton");
            s.w.seconds(2);
            ASSERT_NE(s.limb("Head"), nullptr);
            s.w.tapAt(s.limb("Head")->getComponent<Rigidbody>()->worldCenterOfMass());
            s.w.seconds(1);
            EXPECT_GT(s.sum(), 20) << seed;
            EXPECT_EQ(s.shown(), "DAMAGE " + game::shownNumber(s.sum())) << seed;
            heads += s.headOff();
        }
        if (p.character == catalogue::Horse) {
            EXPECT_EQ(heads, 0);
        } else if (p.room == catalogue::Kitchen || p.character == catalogue::Man || p.character == catalogue::Woman) {
            EXPECT_GE(heads, 1);
        }
    }
}

// Gore where it makes sense: the strongest stone at a character's shin knocks it over and
// scores, and takes no head off. (It did every time while every limb carried gore.)
TEST(CharacterRooms, AStoneAtTheShinScoresButNeverTakesTheHeadOff) {
    for (const Place& p : everyPlace()) {
        if (p.room != catalogue::Kitchen || p.character == catalogue::Horse) continue;
        SCOPED_TRACE(p.name);
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            PlatformOptions options;
            options.seed = seed;
            CharacterScene s(
                p.name, [&](GameWorld& w) { game::set(w.prefs(), game::kStoneLevel, game::kTopLevel); }, options);
            s.press("StoneButton");
            s.w.seconds(2);
            ASSERT_NE(s.limb("LowerLeg_L"), nullptr);
            s.w.tapAt(s.limb("LowerLeg_L")->getComponent<Rigidbody>()->worldCenterOfMass());
            s.w.seconds(1);
            EXPECT_GT(s.sum(), 50) << seed;
            EXPECT_FALSE(s.headOff()) << seed;
        }
    }
}
