// The creature, statue and breakables scenes played as a player would: buttons pressed,
// taps at what is on screen, time passing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/creatures/CreatureScenes.h"
#include "content/creatures/RubbleClearance.h"
#include "content/creatures/WalkerBlows.h"
#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/breakables/physics_destruction.h"
#include "game/creatures/instantiateragdolls.h"
#include "game/ragdolls/navmeshtarget.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "tests/game/GameWorld.h"

namespace {

void press(GameWorld& w, const char* path) {
    eng::GameObject* o = w.scene().findPath(path);
    ASSERT_NE(o, nullptr) << path;
    o->getComponent<eng::Button>()->press();
}

eng::Vec3 playerFeet(GameWorld& w) {
    eng::Vec3 p = w.scene().findWithTag("Player")->transform().position();
    return {p.x, 0, p.z};
}

float flatDistance(eng::Vec3 a, eng::Vec3 b) { return eng::distance(eng::Vec3{a.x, 0, a.z}, eng::Vec3{b.x, 0, b.z}); }

bool cellsOut(eng::GameObject& breakableRoot) {
    // Cells leave the intact object at the break; an intact breakable still holds them.
    eng::GameObject* intact = breakableRoot.transform().find("Intact");
    return intact && !intact->activeSelf();
}

}  // namespace

// Each creature button throws its creature from the camera into view: it lands some
// metres ahead, in one piece, and the throw is reported. Its own landing scores nothing;
// a stone thrown at the middle of it once it lies there does.
TEST(CreatureParkTest, TheButtonsThrowCreaturesThatLandAheadInOnePiece) {
    const char* buttons[] = {"HUD/AlienButton", "HUD/BigTrollButton", "HUD/ElfButton"};
    for (const char* button : buttons) {
        SCOPED_TRACE(button);
        GameWorld w(content::creatures::buildCreaturePark);
        w.frames(2);
        const eng::Vec3 feet = playerFeet(w);
        press(w, button);
        auto& thrower = w.find<game::instantiateragdolls>();
        ASSERT_GE(thrower.rigidbodies.size(), 12u) << "every body of the humanoid";
        std::vector<eng::Rigidbody*> bodies;
        for (const auto& h : thrower.rigidbodies) bodies.push_back(h.get());
        w.seconds(3);
        const eng::Vec3 pelvis = bodies[0]->position();
        const float ahead = pelvis.z - feet.z;  // the player looks along +z
        EXPECT_GT(ahead, 4);
        EXPECT_LT(ahead, 25);
        EXPECT_GT(pelvis.y, 0);
        EXPECT_LT(pelvis.y, 1.5f) << "lying on the grass";
        for (eng::Rigidbody* rb : bodies)
            EXPECT_LT(eng::distance(rb->position(), pelvis), 2.5f) << rb->gameObject().name() << " strayed";
        size_t throws = 0;
        for (const auto& e : w.analytics().events()) throws += e.name.find("instantiated") != std::string::npos;
        EXPECT_EQ(throws, 1u);

        float& damage = w.find<game::somadasmagnitudes>().somamagnitude;
        EXPECT_LT(damage, 1) << "the throw's own landing";
        w.seconds(4);
        EXPECT_LT(damage, 5) << "lying still";
        press(w, "Weapons UI/StoneButton");
        w.frames(2);
        w.tapAt(bodies[0]->position());  // the middle of the creature, its trunk
        EXPECT_TRUE(w.until([&] { return damage > 10; }, 120)) << "a stone at the creature counts";
    }
}

// Zombies and skeletons walk in from their gates 10 s after the start and then on their
// intervals, and head for the player; a hard hit knocks one down, ending its chase.
TEST(CreatureParkTest, WalkersComeOnTheirTimetablesChaseThePlayerAndFallWhenHit) {
    GameWorld w(content::creatures::buildCreaturePark);
    w.seconds(9.8f);
    EXPECT_EQ(w.count("Zombie") + w.count("Skeleton"), 0);
    w.seconds(0.4f);
    ASSERT_EQ(w.count("Zombie"), 1);
    ASSERT_EQ(w.count("Skeleton"), 1);
    eng::GameObject* zombie = w.named("Zombie");
    eng::GameObject* skeleton = w.named("Skeleton");
    const eng::Vec3 feet = playerFeet(w);
    const float zombieFrom = flatDistance(zombie->transform().position(), feet);
    const float skeletonFrom = flatDistance(skeleton->transform().position(), feet);
    w.seconds(10);
    EXPECT_LT(flatDistance(zombie->transform().position(), feet), zombieFrom - 6) << "a shuffle at 1 m/s";
    EXPECT_LT(flatDistance(skeleton->transform().position(), feet), skeletonFrom - 12) << "a trot at 2 m/s";
    w.seconds(5.5f);
    EXPECT_EQ(w.count("Zombie"), 2) << "the next zombie 15 s after the first";
    // Once it has arrived the skeleton swings at the player from arm's length, not from
    // inside the camera (each blow shoves him back, and it walks up again).
    auto* clips = skeleton->getComponent<eng::Animation>();
    auto swinging = [&] { return clips->isPlaying("attack01") || clips->isPlaying("attack02"); };
    for (int i = 0; i < 60 * 6 && !swinging(); ++i) w.frames(1);
    EXPECT_TRUE(swinging()) << "swinging at the player";
    const float close = flatDistance(skeleton->transform().position(), playerFeet(w));
    EXPECT_GT(close, 1.6f);
    EXPECT_LT(close, 2.8f);
    eng::Vec3 toPlayer = playerFeet(w) - skeleton->transform().position();
    toPlayer.y = 0;
    EXPECT_GT(eng::dot(skeleton->transform().forward(), toPlayer.normalized()), 0.95f) << "facing the player";
    EXPECT_FALSE(zombie->getComponent<eng::Animation>()->isPlaying("attack01")) << "still on its way";

    // A 10 kg ball at 15 m/s into the skeleton's chest.
    eng::GameObject* chest = skeleton->transform().find("Pelvis/Spine/Chest");
    ASSERT_NE(chest, nullptr);
    const eng::Vec3 at = chest->transform().position();
    eng::GameObject& ball = w.scene().createObject("Ball");
    ball.transform().setPosition(at + eng::Vec3{-2, 0, 0});
    ball.addComponent<eng::SphereCollider>().radius = 0.2f;
    auto& rb = ball.addComponent<eng::Rigidbody>();
    rb.mass = 10;
    rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    rb.setVelocity({15, 0, 0});
    w.seconds(0.5f);
    EXPECT_FALSE(chest->getComponent<eng::Rigidbody>()->isKinematic) << "knocked down as a ragdoll";
    EXPECT_GT(chest->transform().position().x - at.x, 0.3f) << "thrown back along the hit";
    EXPECT_EQ(skeleton->getComponent<game::navmeshtarget>(), nullptr);
    EXPECT_FALSE(skeleton->getComponent<eng::NavMeshAgent>()->enabled());
    w.seconds(2);
    EXPECT_LT(chest->transform().position().y, 0.6f) << "lying on the grass";
    EXPECT_TRUE(zombie->transform().find("Pelvis")->getComponent<eng::Rigidbody>()->isKinematic)
        << "the other walkers go on";
}

// A walker that has reached the player lands its punches: each blow shoves the player
// back (the walker then walks up again and strikes again), flashes the view red for a
// moment and is counted on the screen; walkers still on their way strike nobody.
TEST(CreatureParkTest, AWalkerThatReachesThePlayerPunchesHimBackAndTheBlowsShow) {
    GameWorld w(content::creatures::buildCreaturePark);
    auto& blows = w.find<content::creatures::WalkerBlows>();
    auto* red = w.named("HurtFlash")->getComponent<eng::Image>();
    auto* counter = w.named("HitsTaken")->getComponent<eng::Text>();
    w.seconds(18);
    EXPECT_EQ(blows.hits, 0) << "nobody has arrived yet";
    EXPECT_EQ(red->color.a, 0);
    EXPECT_EQ(counter->text, "");

    // The skeleton (2 m/s from 24 m off) arrives some 20 s after it set out.
    int frames = 0;
    eng::Vec3 before = playerFeet(w);
    while (blows.hits == 0 && frames < 60 * 20) {
        before = playerFeet(w);
        w.frames(1);
        ++frames;
    }
    ASSERT_EQ(blows.hits, 1) << "no blow within 20 s of the skeleton's arrival";
    eng::GameObject* skeleton = w.named("Skeleton");
    const float gapAtBlow = flatDistance(skeleton->transform().position(), before);
    EXPECT_LT(gapAtBlow, 2.8f) << "struck from arm's length";
    EXPECT_NEAR(red->color.a, blows.flashAlpha, 0.05f) << "the view flashes red";
    EXPECT_EQ(counter->text, "HITS TAKEN 1");
    w.seconds(0.4f);
    EXPECT_GT(flatDistance(skeleton->transform().position(), playerFeet(w)), gapAtBlow + 0.8f) << "shoved back";
    w.seconds(0.3f);
    EXPECT_EQ(red->color.a, 0) << "the red is gone in half a second";

    w.seconds(6);
    EXPECT_GE(blows.hits, 2) << "it walks up and strikes again";
    EXPECT_EQ(counter->text, "HITS TAKEN " + std::to_string(blows.hits));
}

// A walker knocked down scores its fall like any ragdoll (a missile's blast or a hard
// hit), while one that walks, however long, adds nothing.
TEST(CreatureParkTest, AKnockedDownWalkerScoresItsFallAndAWalkingOneNothing) {
    GameWorld w(content::creatures::buildCreaturePark);
    w.seconds(16);
    auto& keeper = w.find<game::somadasmagnitudes>();
    ASSERT_GE(w.count("Zombie"), 1);
    EXPECT_EQ(keeper.somamagnitude, 0) << "walking over the grass is no damage";

    eng::GameObject* zombie = w.named("Zombie");
    eng::GameObject* pelvis = zombie->transform().find("Pelvis");
    ASSERT_NE(pelvis, nullptr);
    w.tapAt(pelvis->transform().position());  // the missile, the weapon in hand at the start
    w.seconds(3);
    EXPECT_FALSE(pelvis->getComponent<eng::Rigidbody>()->isKinematic) << "knocked down";
    EXPECT_GT(keeper.somamagnitude, 5) << "its fall and landing scored";
    EXPECT_EQ(w.named("hurtmagsoma")->getComponent<eng::Text>()->text,
              "DAMAGE " + std::to_string(static_cast<int>(std::lround(keeper.somamagnitude))));
}

// A statue stands on the circle from the start and the next ones follow; a stone thrown
// at a statue of the row breaks it into its pieces with the stone-breaking sound.
TEST(StatueGardenTest, StatuesArriveAndAThrownStoneBreaksOne) {
    GameWorld w(content::creatures::buildStatueGarden);
    w.frames(2);
    EXPECT_EQ(w.count("Statue 0"), 2) << "one in the row, one on the circle";
    w.seconds(2.2f);
    EXPECT_EQ(w.count("Statue 1"), 2);

    press(w, "Weapons UI/StoneButton");
    w.frames(2);
    eng::GameObject* target = nullptr;
    for (const auto& o : w.scene().objects())
        if (o->name() == "Statue 3" && o->transform().position().z > 0) target = o.get();
    ASSERT_NE(target, nullptr);
    w.tapAt(target->transform().position() + eng::Vec3{0, 1.0f, 0});
    ASSERT_TRUE(w.until([&] { return cellsOut(*target); }, 120)) << "the statue should break";
    EXPECT_GE(w.plays("stone_break"), 1);
    w.seconds(2);
    // The big head's nine pieces, freed from the statue, and most of them down.
    int low = 0, cells = 0;
    for (const auto& o : w.scene().objects())
        if (o->name().rfind("Cell ", 0) == 0 && !o->transform().parent() && o->activeInHierarchy()) {
            ++cells;
            low += o->transform().position().y < 1.0f;
        }
    EXPECT_EQ(cells, 9);
    EXPECT_GT(low, cells / 2) << "the pieces fall to the ground";
    EXPECT_GT(w.find<game::somadasmagnitudes>().somamagnitude, 20) << "the smash counts as damage";
}

// Left alone for a minute, the circle keeps its statues standing on the ground side by
// side: none comes in inside or on top of another, no heap of pieces builds up in front
// of the player, and the damage stays with what the player did (nothing).
TEST(StatueGardenTest, NewcomersStandOnFreePlacesAndNothingScoresUnprovoked) {
    GameWorld w(content::creatures::buildStatueGarden);
    auto onCircle = [&] {
        std::vector<eng::GameObject*> out;
        for (const auto& o : w.scene().objects())
            if (o->name().rfind("Statue ", 0) == 0 && !o->transform().parent() && o->name() != "Statue spot" &&
                o->name() != "Statue circle" && o->transform().position().z < 0 && o->transform().find("Intact"))
                out.push_back(o.get());
        return out;
    };
    int most = 0;
    for (int second = 0; second < 60; ++second) {
        w.seconds(1);
        std::vector<eng::GameObject*> statues = onCircle();
        most = std::max(most, static_cast<int>(statues.size()));
        std::string seen;
        for (const eng::GameObject* o : statues) {
            const eng::Vec3 p = o->transform().find("Intact")->transform().position();
            seen += " " + o->name() + " (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
        }
        ASSERT_LE(statues.size(), 4u) << "at " << second << " s:" << seen;
        for (size_t i = 0; i < statues.size(); ++i) {
            const eng::GameObject* intact = statues[i]->transform().find("Intact");
            ASSERT_NE(intact, nullptr);
            EXPECT_TRUE(intact->activeSelf()) << statues[i]->name() << " broke by itself at " << second << " s";
            EXPECT_LT(intact->transform().position().y, 0.3f) << statues[i]->name() << " not on the ground";
            for (size_t j = 0; j < i; ++j)
                EXPECT_GT(flatDistance(intact->transform().position(),
                                       statues[j]->transform().find("Intact")->transform().position()),
                          1.5f)
                    << "two statues on one place at " << second << " s:" << seen;
        }
    }
    EXPECT_EQ(most, 4) << "the circle fills up";
    int loosePieces = 0;
    for (const auto& o : w.scene().objects())
        loosePieces += o->name().rfind("Cell ", 0) == 0 && !o->transform().parent() && o->activeInHierarchy();
    EXPECT_EQ(loosePieces, 0);
    EXPECT_LT(w.find<game::somadasmagnitudes>().somamagnitude, 30);
}

// Stones break the crates, cubes and walls, a blast breaks a wall too, and a tap smashes a
// coloured block.
TEST(BreakablesYardTest, EveryKindBreaksAsItShould) {
    struct Case {
        const char* name;    // the breakable's root
        float nearX;         // which one of that name: the nearest to this x
        const char* weapon;  // the weapon button pressed before the tap
    };
    const Case cases[] = {
        {"Crate", -4.25f, "StoneButton"}, {"Cube", 2.1f, "StoneButton"},   {"Wall", -3, "StoneButton"},
        {"Wall", 3.5f, "StoneButton"},    {"Wall", -3, "ExplosionButton"}, {"Wall", 3.5f, "ExplosionButton"},
        {"Block", 0, "StoneButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.nearX) + " by " + c.weapon);
        GameWorld w(content::creatures::buildBreakablesYard);
        w.frames(2);
        press(w, (std::string("Weapons UI/") + c.weapon).c_str());
        w.frames(2);
        eng::GameObject* target = nullptr;
        for (const auto& o : w.scene().objects())
            if (o->name() == c.name && (!target || std::abs(o->transform().position().x - c.nearX) <
                                                       std::abs(target->transform().position().x - c.nearX)))
                target = o.get();
        ASSERT_NE(target, nullptr);
        eng::GameObject* intact = target->transform().find("Intact");
        ASSERT_NE(intact, nullptr);
        eng::GameObject* cell = intact->transform().find("Cell");
        ASSERT_NE(cell, nullptr);
        w.tapAt(intact->transform().position());
        ASSERT_TRUE(w.until([&] { return cell->activeSelf(); }, 120)) << "its pieces should come out";
    }
}

// A tapped block falls apart: its pieces leap off the spot where it stood, lie about for
// a few seconds to be seen, and then go.
TEST(BreakablesYardTest, ATappedBlockFallsApartAndItsPiecesGoLater) {
    GameWorld w(content::creatures::buildBreakablesYard);
    w.frames(2);
    eng::GameObject* block = nullptr;
    for (const auto& o : w.scene().objects())
        if (o->name() == "Block" && std::abs(o->transform().position().x) < 0.1f) block = o.get();
    ASSERT_NE(block, nullptr);
    eng::GameObject* intact = block->transform().find("Intact");
    const eng::Vec3 centre = intact->transform().position();
    std::vector<eng::GameObject*> pieces;
    for (eng::GameObject* child : intact->transform().children()) pieces.push_back(child);
    ASSERT_EQ(pieces.size(), 8u);
    const eng::Handle<eng::GameObject> first(pieces.front());
    w.tapAt(centre);
    w.seconds(1);
    float farthest = 0;
    for (eng::GameObject* piece : pieces)
        farthest = std::max(farthest, flatDistance(piece->transform().position(), centre));
    EXPECT_GT(farthest, 0.5f) << "the pieces should scatter, not stand on as the block";
    w.seconds(2);
    EXPECT_NE(first.get(), nullptr) << "still there to be seen";
    w.seconds(1.5f);
    EXPECT_EQ(first.get(), nullptr) << "gone a few seconds after the smash";
}

// The key-driven troll walks and runs on the arrows in a scene without the walker (whose
// keys it shares), and stops at the fence instead of running off the world.
TEST(CreatureKeysTest, TheTrollRunsOnTheArrowsAndStaysInTheYard) {
    GameWorld w(content::creatures::buildCreatureKeys);
    w.frames(1);
    EXPECT_EQ(w.scene().findWithTag("Player"), nullptr) << "no walker to read the same keys";
    eng::GameObject* troll = w.named("Creature");
    ASSERT_NE(troll, nullptr);
    ASSERT_NE(w.scene().findWithTag("MainCamera"), nullptr);
    const float startZ = troll->transform().position().z;
    w.engine.input().keyChanged(eng::Key::UpArrow, true);
    w.seconds(2);
    const float walked = troll->transform().position().z - startZ;
    EXPECT_NEAR(walked, 3, 0.2f) << "a troll's 1.5 m/s walk";
    w.seconds(14);
    EXPECT_NEAR(troll->transform().position().z, 34, 1e-3f) << "held at the fence";
    EXPECT_NEAR(troll->transform().position().y, 0, 1e-4f);
}

// A piece cleared by RubbleClearance goes `lifetime` seconds after it came out (its
// statue broke), not after the scene started; while it waits inside its statue it stays.
TEST(RubbleClearanceTest, APieceGoesItsLifetimeAfterItCameOut) {
    eng::GameObject* piece = nullptr;
    GameWorld w([&](eng::Scene& s) {
        piece = &s.createObject("Piece");
        piece->addComponent<content::creatures::RubbleClearance>().lifetime = 3;
        piece->setActive(false);
    });
    w.seconds(5);
    ASSERT_EQ(w.count("Piece"), 1);
    piece->setActive(true);
    w.seconds(2.9f);
    EXPECT_EQ(w.count("Piece"), 1);
    w.seconds(0.2f);
    EXPECT_EQ(w.count("Piece"), 0);
}
