#include <gtest/gtest.h>

#include <algorithm>

#include "content/levels/LevelBuilders.h"
#include "content/levels/Waves.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/LoseTouch.h"
#include "game/levels/RespawnLost.h"
#include "game/levels/StayInPlay.h"
#include "game/levels/collisiongameover.h"
#include "game/levels/fundodopoco.h"
#include "game/levels/levelchange.h"
#include "game/levels/ragdoll_spawner.h"
#include "game/levels/raycastcollision.h"
#include "game/levels/sliderunlock.h"
#include "game/levels/timer.h"
#include "game/levels/win_collision.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/shooter/EnemyHealth.h"
#include "game/shooter/EnemyWaves.h"
#include "game/weapons/gamecontroller.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

// The men a level is played with, as they are now (a lost one is replaced by a new one).
std::vector<game::StayInPlay*> menOf(eng::Scene& scene) {
    std::vector<game::StayInPlay*> men;
    for (const auto& o : scene.objects())
        if (auto* keep = o->getComponent<game::StayInPlay>(); keep && o->transform().find("Pelvis"))
            men.push_back(keep);
    return men;
}

// Whether the man still has his head (a lost one is hidden, a loose copy flies off).
bool hasHead(const game::StayInPlay& man) {
    const eng::GameObject* head = man.transform().find("Pelvis/Spine/Chest/Head");
    return head && head->activeInHierarchy();
}

// Whoever of them is in plain view (not behind the buttons at the sides) gets a tap on
// the hips with the chosen weapon; false if nobody could be tapped.
bool tapAMan(SceneWorld& w) {
    for (game::StayInPlay* man : menOf(w.scene())) {
        const eng::Vec3 at = man->transform().find("Pelvis")->transform().position();
        const eng::Vec3 seen = eng::Camera::main(w.scene())->worldToScreenPoint(at);
        if (seen.x < 420 || seen.x > 1180 || seen.y < 150 || seen.y > 650 || seen.z < 0) continue;
        w.tapAt(at);
        return true;
    }
    return false;
}

// How long the loss caption at `path` stays up before the level starts again: it must
// come up within 3 s, then stay until the restart (within 3 s more); 0 when it never
// showed or went before the restart.
float secondsShownBeforeTheRestart(SceneWorld& w, std::string_view path) {
    auto shown = [&] {
        const eng::GameObject* o = w.scene().findPath(path);
        return o && o->activeInHierarchy();
    };
    EXPECT_FALSE(shown()) << "up before the loss";
    if (!w.until(shown, 180)) return 0;
    const std::string text = w.object(path).getComponent<eng::Text>()->text;
    EXPECT_NE(text.find("TRY AGAIN"), std::string::npos) << text;
    const double from = w.engine.time().timeSinceSceneLoad();
    double last = from;
    for (int frame = 0; frame < 180; ++frame) {
        w.frames(1);
        if (w.engine.time().timeSinceSceneLoad() < last) return static_cast<float>(last - from);  // restarted
        if (!shown()) return 0;
        last = w.engine.time().timeSinceSceneLoad();
    }
    ADD_FAILURE() << "the level never started again";
    return 0;
}

}  // namespace

// Every play level of the sequence can be left both ways by its buttons: each carries a
// level changer wired to its back and next buttons, reporting the level's number in the
// order played, which its title shows (the build index appears nowhere on screen).
TEST(LevelScenesTest, EveryPlayLevelHasItsWayOnAndItsGoal) {
    int number = 0;
    for (const char* name : {"level farm", "level desert", "level house", "level kitchen", "level bedroom",
                             "level range", "level park", "level sofa", "level crates", "level giant", "level barn"}) {
        SceneWorld w(name);
        SCOPED_TRACE(name);
        ++number;
        auto& changer = w.find<game::levelchange>();
        EXPECT_EQ(changer.actual_level, number);
        EXPECT_EQ(changer.level, w.scene().buildIndex());
        const std::string& title = w.object("Level HUD/LevelTitle").getComponent<eng::Text>()->text;
        EXPECT_EQ(title.rfind("LEVEL " + std::to_string(number) + ": ", 0), 0u) << title;
        EXPECT_FALSE(w.object("Weapons UI/LevelNumber").activeInHierarchy());
        EXPECT_TRUE(w.object("Level HUD/NextLevel").activeSelf());
        EXPECT_TRUE(w.object("Level HUD/PreviousLevel").activeSelf());
        const bool target = w.scene().findComponent<game::sliderunlock>(true) != nullptr;
        const bool winObject = w.scene().findComponent<game::win_collision>(true) != nullptr;
        EXPECT_TRUE(target || winObject) << "a level needs a goal";
    }
}

// The farm's men stay in the farm: a man blown out of the yard, as a missile does, comes
// back to his place standing (a fresh one if the throw took his head), whatever the
// direction, so the level can still be won; the other men are left where they are.
TEST(LevelScenesTest, FarmMenThrownOutOfTheYardComeBackStanding) {
    // Away from the other two men, who stand on his left.
    for (const eng::Vec3 kick : {eng::Vec3{45, 12, 0}, eng::Vec3{0, 14, -40}, eng::Vec3{30, 25, 30}}) {
        SceneWorld w("level farm");
        w.find<game::sliderunlock>().setEnabled(false);  // no win or time-out meanwhile
        std::vector<eng::Handle<game::StayInPlay>> men;
        for (game::StayInPlay* m : menOf(w.scene())) men.emplace_back(m);
        ASSERT_EQ(men.size(), 3u);
        eng::GameObject& pelvis = *men[0]->transform().find("Pelvis");
        ASSERT_GT(pelvis.transform().position().x, 1) << "the man on the right";
        const eng::Vec3 standing = pelvis.transform().position();
        for (auto* body : men[0]->gameObject().getComponentsInChildren<eng::Rigidbody>()) body->setVelocity(kick);
        w.seconds(5);
        // Put back, or, when the throw took his head, replaced by a fresh whole man.
        const std::vector<game::StayInPlay*> now = menOf(w.scene());
        ASSERT_EQ(now.size(), 3u) << "nobody is lost";
        if (men[0]) {
            EXPECT_EQ(men[0]->putBacks, 1) << "whole, he is put back";
        }
        const auto back = std::find_if(now.begin(), now.end(), [&](game::StayInPlay* m) {
            return (m->transform().find("Pelvis")->transform().position() - standing).length() < 0.05f;
        });
        ASSERT_NE(back, now.end()) << "someone stands in his place again";
        EXPECT_TRUE(hasHead(**back));
        for (size_t i = 1; i < men.size(); ++i) {
            ASSERT_TRUE(men[i]);
            EXPECT_EQ(men[i]->putBacks, 0);
        }
    }
}

// In the open levels a missile throws a man far out and often takes his head: he is never
// stood back up on his mark without it. Seconds later someone thrown out has come back,
// and every man standing on a mark has his head.
TEST(LevelScenesTest, AManThrownOutHeadlessComesBackAsAFreshWholeMan) {
    for (const char* level : {"level desert", "level space"}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(level) + " seed " + std::to_string(seed));
            SceneWorld w(level, false, {}, seed);
            w.find<game::sliderunlock>().setEnabled(false);  // no win or time-out meanwhile
            w.find<game::gamecontroller>().changemissile();
            w.seconds(0.5f);
            std::vector<eng::Vec3> marks;
            for (game::StayInPlay* m : menOf(w.scene()))
                marks.push_back(m->transform().find("Pelvis")->transform().position());
            eng::GameObject& target = *menOf(w.scene()).front()->transform().find("Pelvis/Spine");
            w.tapAt(target.transform().position());
            w.seconds(8);
            int back = w.find<game::RespawnLost>().respawns;
            for (game::StayInPlay* m : menOf(w.scene())) {
                back += m->putBacks;
                const eng::Vec3 at = m->transform().find("Pelvis")->transform().position();
                const bool onHisMark = std::any_of(marks.begin(), marks.end(),
                                                   [&](eng::Vec3 mark) { return (at - mark).length() < 0.1f; });
                if (!onHisMark) continue;
                EXPECT_TRUE(hasHead(*m)) << m->gameObject().name() << " stands on his mark without his head";
            }
            EXPECT_GE(back, 1) << "the missile threw nobody out";
        }
    }
}

// A man left lying inside the room but out of the player's view, away from his place
// (where a blast threw the kitchen's zombie: to the right of the view, against the
// counter), is put back in his place 3 s later, not at once; one standing in his place
// while the player looks away stays.
TEST(LevelScenesTest, AManLyingOutOfViewIsPutBackButOneInHisPlaceStays) {
    for (bool thrown : {true, false}) {
        SCOPED_TRACE(thrown ? "thrown out of view" : "looked away from");
        SceneWorld w("level kitchen");
        w.find<game::sliderunlock>().setEnabled(false);  // no win or time-out meanwhile
        w.seconds(0.5f);
        auto& zombie = *w.object("Zombie").getComponent<game::StayInPlay>();
        eng::GameObject& pelvis = w.object("Zombie/Pelvis");
        const eng::Vec3 standing = pelvis.transform().position();
        if (thrown) {
            const eng::Vec3 lying = eng::Vec3{5.3f, 0.1f, 0.6f} - standing;  // hips on the floor
            for (auto* body : zombie.gameObject().getComponentsInChildren<eng::Rigidbody>()) {
                body->transform().setPosition(body->transform().position() + lying);
                body->setVelocity({});
            }
        } else {
            w.scene().findWithTag("Player")->transform().setRotation(eng::Quat::euler(0, 180, 0));
        }
        w.frames(2);
        const eng::Vec3 seen = eng::Camera::main(w.scene())->worldToScreenPoint(pelvis.transform().position());
        EXPECT_TRUE(seen.z <= 0 || seen.x > 1280 || seen.x < 0) << "in view at " << seen.x;
        w.seconds(2);
        EXPECT_EQ(zombie.putBacks, 0) << "not at once";
        w.seconds(2);
        EXPECT_EQ(zombie.putBacks, thrown ? 1 : 0);
        EXPECT_LT((pelvis.transform().position() - standing).length(), 0.05f) << "standing in his place";
    }
}

// Levels won by damage can be won by a player who keeps hitting the men, a tap a second:
// thrown men come back, lost ones are replaced. Blasts send the farm's men into the pit
// (all three within seconds, and more are needed), and the space level's floating men
// out of reach; both are won within half their time.
TEST(LevelScenesTest, DamageLevelsAreWonByTappingTheMenOnceASecond) {
    struct Case {
        const char* scene;
        void (game::gamecontroller::*weapon)();
        int withinSeconds;
        int next;
    };
    for (const Case& c : {Case{"level farm", &game::gamecontroller::changeexplosionto, 30, 4},
                          Case{"level space", &game::gamecontroller::changeexplosionto, 30, 3}}) {
        SCOPED_TRACE(c.scene);
        SceneWorld w(c.scene);
        (w.find<game::gamecontroller>().*c.weapon)();
        int second = 0;
        for (; second < c.withinSeconds && w.scene().name() == c.scene; ++second) {
            tapAMan(w);
            w.seconds(1);
        }
        w.seconds(2.5f);
        EXPECT_EQ(w.scene().buildIndex(), c.next) << "after " << second << " s";
    }
}

// The farm: a body of the pit's own kind dropped into the pit's mouth is worth 1000.
TEST(LevelScenesTest, FarmPitSwallowsAPig) {
    SceneWorld w("level farm");
    eng::GameObject& mouth = w.object("Pit/PitMouth");
    eng::GameObject* pig = nullptr;
    for (eng::GameObject* o : w.scene().findAllWithTag("Enemy"))
        if (o->name() == "Pig") pig = o;
    ASSERT_NE(pig, nullptr);
    pig->getComponent<eng::Rigidbody>()->movePosition(mouth.transform().position() + eng::Vec3{0, 1.5f, 0});
    auto& keeper = w.find<game::somadasmagnitudes>();
    w.seconds(1.5f);
    EXPECT_GE(keeper.somamagnitude, 1000);
    EXPECT_EQ(pig->tag(), "swallowed");
}

// The house's hot tiles notice the walker: walking onto one restarts the level.
TEST(LevelScenesTest, HouseHotTileRestartsTheLevelUnderTheWalker) {
    SceneWorld w("level house");
    eng::GameObject& player = *w.scene().findWithTag("Player");
    player.transform().setPosition({3, 0.95f, -6});
    EXPECT_GE(secondsShownBeforeTheRestart(w, "Level HUD/HotPlateText"), game::LoseTouch::kDelay - 0.05f);
    EXPECT_EQ(w.scene().name(), "level house");
}

// The roster screen offers a locked ragdoll; a finished video unlocks it and moves on in
// the direction of travel.
TEST(LevelScenesTest, RosterScreenUnlocksTheRagdollOnShow) {
    SceneWorld w("roster 2");
    auto& roster = w.find<game::ragdoll_spawner>();
    ASSERT_EQ(roster.slotOnShow(), 0);
    w.object("Roster HUD/RewardButton").getComponent<eng::Button>()->press();
    w.frames(3);
    EXPECT_EQ(w.prefs().getInt("ragdoll_reward_0", 0), 1);
    EXPECT_EQ(w.scene().buildIndex(), 9) << "back, the direction a fresh store reads";
}

// The waves grow harder one after the other, and none is empty.
TEST(WaveScenesTest, WavesGrowHarder) {
    content::levels::WaveDesign last = content::levels::waveDesign(1);
    EXPECT_GE(last.enemies, 1);
    for (int wave = 2; wave <= content::levels::kWaveCount; ++wave) {
        const content::levels::WaveDesign d = content::levels::waveDesign(wave);
        EXPECT_GE(d.enemies, last.enemies) << wave;
        EXPECT_GE(d.speed, last.speed) << wave;
        EXPECT_GE(d.spread, last.spread) << wave;
        EXPECT_LE(d.interval, last.interval) << wave;
        last = d;
    }
    EXPECT_GT(last.enemies, content::levels::waveDesign(1).enemies);
    EXPECT_GT(last.speed, content::levels::waveDesign(1).speed);
    EXPECT_LT(last.interval, content::levels::waveDesign(1).interval);
}

// A player who stands still in the first wave is caught: game over, and the wave starts
// again; the caption names the wave.
TEST(WaveScenesTest, StandingStillGetsThePlayerCaught) {
    SceneWorld w("wave farm", true);
    EXPECT_EQ(w.find<game::timer>().actualelveltext->text, "WAVE 1 OF 40");
    bool caught = false;
    for (int i = 0; i < 60 * 30 && !caught; ++i) {
        w.frames(1);
        caught = w.engine.time().timeScale() == 0 && w.object("WaveScreens/GameOver").activeSelf();
    }
    ASSERT_TRUE(caught) << "the enemies should reach a player who stands still";
    w.seconds(3.2f);
    EXPECT_LT(w.engine.time().timeSinceSceneLoad(), 1.0) << "the wave should have started again";
    EXPECT_EQ(w.scene().buildIndex(), 3);
}

// With the enemies held back the wave is survived and the next one opens; after the
// last comes the credits.
TEST(WaveScenesTest, SurvivingAWaveOpensTheNextAndTheLastEndsInTheCredits) {
    for (int index : {3, 42}) {
        SceneWorld w(index == 3 ? "wave farm" : "wave 40", true);
        ASSERT_EQ(w.scene().buildIndex(), index);
        w.scene().destroy(w.object("Waves"));  // nobody comes
        w.seconds(33);
        if (index == 42)
            EXPECT_EQ(w.scene().name(), "finalcredits");
        else
            EXPECT_EQ(w.scene().buildIndex(), 4);
    }
}

// A wave's loss and its win reach analytics with the same "level": the wave's build
// index (wave 2 is build index 4), as the wave timer reports a win.
TEST(WaveScenesTest, AWaveReportsItsLossAndItsWinByTheSameLevel) {
    auto levelOf = [](SceneWorld& w, const std::string& name) {
        for (const eng::AnalyticsEvent& e : w.analytics().events())
            if (e.name == name) return e.key == "level" ? e.value : -1;
        return -2;
    };
    {
        SceneWorld w("wave 2", true);
        w.find<game::collisiongameover>().setEnabled(false);  // caught by an enemy's torso ray
        ASSERT_TRUE(w.until([&] { return levelOf(w, "gameOverlevel") != -2; }, 60 * 30));
        EXPECT_EQ(levelOf(w, "gameOverlevel"), 4);
    }
    SceneWorld w("wave 2", true);
    w.scene().destroy(w.object("Waves"));  // nobody comes
    w.seconds(31);
    EXPECT_EQ(levelOf(w, "justwinthislevelv25"), 4);
}

// The main menu's call into the waves: the waves build, opened at the first wave.
TEST(WaveScenesTest, StartWavesOpensTheFirstWaveOfTheWavesBuild) {
    SceneWorld w("level farm");
    content::levels::startWaves(w.engine);
    w.frames(1);
    EXPECT_EQ(w.engine.buildOrder().name, "waves");
    EXPECT_EQ(w.scene().buildIndex(), 3);
    EXPECT_NE(w.scene().findComponent<game::timer>(), nullptr);
}

namespace {

// The button named `name` anywhere in the scene, if it has one.
eng::Button* namedButton(eng::Scene& scene, std::string_view name) {
    for (const auto& o : scene.objects())
        if (o->name() == name && o->activeInHierarchy())
            if (auto* b = o->getComponent<eng::Button>()) return b;
    return nullptr;
}

}  // namespace

namespace {

// The living enemies of a wave and where the player's camera sees each one's hips.
struct Seen {
    game::EnemyHealth* enemy;
    eng::Vec3 hips;
    eng::Vec3 screen;  // pixels, z the distance ahead
};
std::vector<Seen> livingEnemies(SceneWorld& w) {
    std::vector<Seen> seen;
    for (game::EnemyHealth* e : w.scene().findComponents<game::EnemyHealth>()) {
        if (e->isdead || e->enemy_rigidibodies.empty() || !e->enemy_rigidibodies.front()) continue;
        const eng::Vec3 hips = e->enemy_rigidibodies.front()->position();
        seen.push_back({e, hips, eng::Camera::main(w.scene())->worldToScreenPoint(hips)});
    }
    return seen;
}

bool onScreen(SceneWorld& w, eng::Vec3 p) {
    return p.z > 0 && p.x >= 0 && p.x <= static_cast<float>(w.engine.screen().width) && p.y >= 0 &&
           p.y <= static_cast<float>(w.engine.screen().height);
}

}  // namespace

// Each enemy of a wave walks in where the player sees it: it appears inside the view of a
// player who has not turned, in the first wave as in the last.
TEST(WaveScenesTest, EnemiesAppearInThePlayersView) {
    for (const char* wave : {"wave farm", "wave 40"}) {
        SCOPED_TRACE(wave);
        SceneWorld w(wave, true);
        w.find<game::collisiongameover>().setEnabled(false);  // the view stays as it is
        std::vector<eng::ObjectId> known;
        int appeared = 0;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            w.frames(1);
            for (const Seen& e : livingEnemies(w)) {
                if (std::find(known.begin(), known.end(), e.enemy->id()) != known.end()) continue;
                known.push_back(e.enemy->id());
                ++appeared;
                EXPECT_TRUE(onScreen(w, e.screen)) << "at " << e.screen.x << " " << e.screen.y << " " << e.screen.z;
            }
        }
        EXPECT_GE(appeared, 2);
    }
}

// Every enemy of a wave can get at the player: none is held behind a building or a fence
// (the farm's barn stood across the arc ahead, and the zombies that appeared in it stood
// still all wave long), in every room of the waves and with the widest arcs. The game
// overs are kept from firing so that each one can be followed until it arrives.
TEST(WaveScenesTest, EveryEnemyWalksUpToThePlayer) {
    for (const char* wave : {"wave farm", "wave desert", "wave 4", "wave house", "wave 37"}) {
        SCOPED_TRACE(wave);
        SceneWorld w(wave, true);
        w.find<game::collisiongameover>().setEnabled(false);
        const eng::GameObject& player = *w.scene().findWithTag("Player");
        struct Followed {
            eng::ObjectId id;
            double since;
            float nearest;
        };
        std::vector<Followed> followed;
        const double end = 24;
        while (w.engine.time().timeSinceSceneLoad() < end) {
            w.frames(1);
            for (const Seen& e : livingEnemies(w)) {
                if (auto* sight = e.enemy->getComponent<game::raycastcollision>()) sight->setEnabled(false);
                eng::Vec3 apart = e.hips - player.transform().position();
                apart.y = 0;
                auto it = std::find_if(followed.begin(), followed.end(),
                                       [&](const Followed& f) { return f.id == e.enemy->id(); });
                if (it == followed.end() && followed.size() < 4)
                    followed.push_back({e.enemy->id(), w.engine.time().timeSinceSceneLoad(), apart.length()});
                else if (it != followed.end())
                    it->nearest = std::min(it->nearest, apart.length());
            }
        }
        const float speed = static_cast<float>(content::levels::waveDesign(w.scene().buildIndex() - 2).speed);
        int judged = 0;
        for (const Followed& f : followed) {
            // Time to walk the whole arc's distance and round the yard's gate, with time to spare.
            if (end - f.since < 22 / speed + 3) continue;
            ++judged;
            EXPECT_LT(f.nearest, 4) << "an enemy that appeared " << f.since << " s in stayed away";
        }
        EXPECT_GE(judged, 2);
    }
}

// The first waves are zombies only; later ones bring more of the walking cast in turn,
// every kind of the wave among the first few to come.
TEST(WaveScenesTest, LaterWavesMixTheWalkingCast) {
    struct Case {
        const char* wave;
        size_t kinds;
    };
    for (const Case& c : {Case{"wave farm", 1}, Case{"wave 15", 2}, Case{"wave 25", 3}, Case{"wave 35", 5}}) {
        SCOPED_TRACE(c.wave);
        SceneWorld w(c.wave, true);
        w.find<game::collisiongameover>().setEnabled(false);
        std::vector<std::string> kinds;
        std::vector<eng::ObjectId> seen;
        while (seen.size() < 6 && w.engine.time().timeSinceSceneLoad() < 25) {
            w.frames(1);
            for (game::EnemyHealth* e : w.scene().findComponents<game::EnemyHealth>()) {
                if (auto* sight = e->getComponent<game::raycastcollision>()) sight->setEnabled(false);
                if (std::find(seen.begin(), seen.end(), e->id()) != seen.end()) continue;
                seen.push_back(e->id());
                if (std::find(kinds.begin(), kinds.end(), e->gameObject().name()) == kinds.end())
                    kinds.push_back(e->gameObject().name());
            }
        }
        ASSERT_GE(seen.size(), std::min<size_t>(6, c.kinds + 1));
        EXPECT_EQ(kinds.size(), c.kinds);
        if (c.kinds == 1) {
            EXPECT_EQ(kinds.front(), "Zombie");
        }
    }
}

// Every weapon in hand knocks a wave's enemy down for good: the stone, grenade and
// missile by their hit, the explosion by its blast. A knocked-down enemy no longer ends
// the wave.
TEST(WaveScenesTest, EachWeaponKnocksAnEnemyDown) {
    struct Case {
        const char* name;
        void (game::gamecontroller::*weapon)();
    };
    for (const Case& c :
         {Case{"stone", &game::gamecontroller::changetoSTONE}, Case{"grenade", &game::gamecontroller::changegranada},
          Case{"missile", &game::gamecontroller::changemissile},
          Case{"explosion", &game::gamecontroller::changeexplosionto}}) {
        SCOPED_TRACE(c.name);
        SceneWorld w("wave farm", true);
        (w.find<game::gamecontroller>().*c.weapon)();
        ASSERT_TRUE(w.until([&] { return !livingEnemies(w).empty(); }, 60 * 5));
        w.seconds(1.5f);
        const Seen first = livingEnemies(w).front();
        w.tapAt(first.hips + eng::Vec3{0, 0.25f, 0});
        w.seconds(2.5f);
        EXPECT_TRUE(first.enemy->isdead);
        EXPECT_EQ(first.enemy->getComponent<game::raycastcollision>(), nullptr);
    }
}

// A beginner who taps each enemy as it comes survives the first waves, with the weapon
// the game starts with; one who does nothing does not (below).
TEST(WaveScenesTest, TappingTheEnemiesSurvivesTheFirstWaves) {
    for (const char* wave : {"wave farm", "wave 2", "wave desert"}) {
        SCOPED_TRACE(wave);
        SceneWorld w(wave, true);
        const int index = w.scene().buildIndex();
        int knocked = 0;
        for (int half = 0; half < 2 * 34 && w.scene().buildIndex() == index; ++half) {
            if (w.engine.time().timeScale() > 0) {
                for (const Seen& e : livingEnemies(w)) {
                    if (!onScreen(w, e.screen) || e.screen.x > 980) continue;  // not behind the weapon buttons
                    w.tapAt(e.hips + eng::Vec3{0, 0.25f, 0});
                    ++knocked;
                    break;
                }
            }
            w.seconds(0.5f);
            ASSERT_FALSE(w.object("WaveScreens/GameOver").activeSelf()) << "caught after " << half / 2 << " s";
        }
        EXPECT_EQ(w.scene().buildIndex(), index + 1);
        EXPECT_GT(knocked, 0);
    }
}

// A key held down through the restart of a wave still walks the player afterwards.
TEST(WaveScenesTest, AKeyHeldThroughARestartStillWalks) {
    SceneWorld w("wave farm", true);
    w.engine.input().keyChanged(eng::Key::D, true);
    w.seconds(0.5f);
    w.engine.loadScene(w.scene().buildIndex());  // as the game over does
    w.frames(2);
    const eng::Vec3 at = w.scene().findWithTag("Player")->transform().position();
    w.seconds(0.5f);
    EXPECT_GT((w.scene().findWithTag("Player")->transform().position() - at).length(), 1);
}

namespace {

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The buttons a player can see and press now, outside the offer that opens a level.
std::vector<eng::Button*> visibleButtons(eng::Scene& scene) {
    const eng::GameObject* offer = scene.find("RewardOffer");
    std::vector<eng::Button*> buttons;
    for (eng::Button* b : scene.findComponents<eng::Button>()) {
        const auto* plate = b->getComponent<eng::Image>();
        if ((plate && !plate->enabled()) || (offer && b->transform().isChildOf(*offer))) continue;
        buttons.push_back(b);
    }
    return buttons;
}

}  // namespace

// On a wide screen and on a phone held upright, the level's own captions (title, goal,
// damage, target, clock; a wave's number, countdown and hints) stay on screen and clear
// of every button.
TEST(LevelScenesTest, TheLevelCaptionsKeepClearOfTheButtonsWideAndUpright) {
    struct Case {
        const char* scene;
        bool waves;
        const char* canvas;
        std::vector<const char*> captions;
    };
    const std::vector<const char*> level = {"LevelTitle", "LevelGoal", "hurtmagsoma", "DamageTarget",
                                            "TargetTime", "TimeLeft",  "HighScore"};
    const std::vector<Case> cases = {
        {"level farm", false, "Level HUD", level},
        {"level desert", false, "Level HUD", level},
        {"level bedroom", false, "Level HUD", level},
        {"level sofa", false, "Level HUD", level},
        {"level giant", false, "Level HUD", level},
        {"wave farm", true, "WaveCanvas", {"WaveCaption", "Countdown", "Hint", "Controls"}},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(width) + "x" + std::to_string(height));
            SceneWorld w(c.scene, c.waves);
            w.engine.screen().width = width;
            w.engine.screen().height = height;
            w.frames(2);
            for (const char* caption : c.captions) {
                eng::GameObject* o = w.scene().findPath(std::string(c.canvas) + "/" + caption);
                if (!o || !o->activeInHierarchy()) continue;
                const eng::Rect box = o->getComponent<eng::RectTransform>()->screenRect();
                EXPECT_GE(box.x, 0) << caption;
                EXPECT_LE(box.xMax(), static_cast<float>(width) + 0.5f) << caption;
                for (eng::Button* b : visibleButtons(w.scene()))
                    EXPECT_FALSE(overlap(box, b->getComponent<eng::RectTransform>()->screenRect()))
                        << caption << " over " << b->gameObject().path();
            }
        }
    }
}

// In the waves and the shooting ranges the pause button keeps to the top-left corner (by
// the screen's left edge, in its top third), off the field the enemies cross and clear
// of every caption and button, wide and upright; a wave's game-over picture is drawn over
// it and takes the tap, so no pause opens over the frozen game.
TEST(WaveScenesTest, ThePauseButtonKeepsToTheCornerAndTheGameOverCoversIt) {
    struct Case {
        const char* scene;
        bool waves;
        std::vector<const char*> hud;
    };
    const Case cases[] = {
        {"wave farm", true, {"WaveCanvas/WaveCaption", "WaveCanvas/Countdown", "WaveCanvas/Hint"}},
        {"Scene04rangesoldier", false, {"Shooter HUD/Kills", "Shooter HUD/Headshots", "Shooter HUD/Ammo"}},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(width) + "x" + std::to_string(height));
            SceneWorld w(c.scene, c.waves);
            w.engine.screen().width = width;
            w.engine.screen().height = height;
            w.frames(2);
            eng::GameObject& pause = w.object("Menus/PauseButton");
            const eng::Rect box = pause.getComponent<eng::RectTransform>()->screenRect();
            EXPECT_LE(box.x, 32);
            EXPECT_GE(box.y, static_cast<float>(height) * 2 / 3) << "below the top third";
            EXPECT_LE(box.yMax(), static_cast<float>(height));
            for (const char* path : c.hud)
                EXPECT_FALSE(overlap(box, w.object(path).getComponent<eng::RectTransform>()->screenRect())) << path;
            for (eng::Button* b : visibleButtons(w.scene())) {
                if (!b->gameObject().activeInHierarchy() || &b->gameObject() == &pause) continue;
                EXPECT_FALSE(overlap(box, b->getComponent<eng::RectTransform>()->screenRect()))
                    << b->gameObject().path();
            }
            if (!c.waves) continue;

            // The first enemy brought to the player ends the wave; the pause button then
            // lies under the game-over picture, and a tap on it opens nothing.
            ASSERT_TRUE(w.until([&] { return !livingEnemies(w).empty(); }, 60 * 8));
            eng::Rigidbody* hips = livingEnemies(w).front().enemy->enemy_rigidibodies.front().get();
            hips->movePosition(w.scene().findWithTag("Player")->transform().position());
            ASSERT_TRUE(w.until([&] { return w.object("WaveScreens/GameOver").activeSelf(); }, 60));
            EXPECT_GT(w.object("WaveScreens").getComponent<eng::Canvas>()->sortOrder,
                      w.object("Menus").getComponent<eng::Canvas>()->sortOrder);
            w.engine.input().pointerPressed(eng::Input::kMouse, {box.x + box.width / 2, box.y + box.height / 2});
            w.frames(1);
            w.engine.input().pointerReleased(eng::Input::kMouse);
            w.frames(2);
            const eng::GameObject* resume = w.scene().findPath("Menus/PauseResume");
            EXPECT_TRUE(!resume || !resume->activeInHierarchy()) << "the touch pause opened over the game over";
        }
    }
}

// The offer that opens the bedroom stays clear of the touch sticks in the bottom corners
// (wide and upright), and on a desktop the sticks are not shown under it.
TEST(LevelScenesTest, TheBedroomOfferLeavesTheSticksFree) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{390, 844}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        SceneWorld w("level bedroom");
        w.engine.screen().width = width;
        w.engine.screen().height = height;
        w.frames(2);
        ASSERT_EQ(w.engine.time().timeScale(), 0) << "the offer is up";
        for (const char* stick : {"MoveStick", "AimStick"}) {
            eng::GameObject& o = w.object(std::string("Walker Controls/") + stick);
            EXPECT_FALSE(o.activeInHierarchy()) << stick << " shown on a desktop";
            o.setActive(true);  // where a touch screen shows it
            const eng::Rect area = o.getComponent<eng::RectTransform>()->screenRect();
            for (const char* part : {"Dim", "SlowMotionReward", "NoTimeReward", "NoThanks"})
                EXPECT_FALSE(overlap(
                    area,
                    w.object(std::string("RewardOffer/") + part).getComponent<eng::RectTransform>()->screenRect()))
                    << part << " over the " << stick;
        }
    }
}

// Through the built sequence both ways by the levels' own buttons: every play level and
// roster screen steps to its neighbour with an interstitial between, and wraps at both
// ends at once. The reward and share screens between them are stepped over by index.
TEST(LevelScenesTest, ButtonsStepThroughTheSequenceBothWaysWithWraps) {
    SceneWorld w("level farm");
    w.engine.time().setTimeScale(1);
    for (const char* button : {"NextLevel", "PreviousLevel"}) {
        const bool forward = std::string_view(button) == "NextLevel";
        w.engine.loadScene(forward ? 3 : 24);
        w.frames(2);
        for (int step = 0; step < 22; ++step) {
            const int from = w.scene().buildIndex();
            SCOPED_TRACE(std::string(button) + " from " + std::to_string(from));
            // Offers that pause a level are declined first, as a player would.
            w.engine.time().setTimeScale(1);
            eng::Button* b = namedButton(w.scene(), button);
            const int shows = static_cast<int>(eng::ads(w.engine).history().size());
            if (b) {
                b->press();
            } else {
                w.engine.loadScene(forward ? from + 1 : from - 1);  // a screen of the adverts' own
            }
            w.seconds(1);
            const int to = forward ? (from == 24 ? 3 : from + 1) : (from == 3 ? 24 : from - 1);
            ASSERT_EQ(w.scene().buildIndex(), to);
            const bool wrap = forward ? from == 24 : from == 3;
            if (b && !wrap) {
                EXPECT_GT(static_cast<int>(eng::ads(w.engine).history().size()), shows) << "an advert between levels";
                EXPECT_EQ(w.prefs().getInt("advancelevel", -1), forward ? 1 : 0);
            }
        }
    }
}

// Every win object of the sequence takes the player on when something lands on it: a box
// dropped onto it loads the next build index. A player who once stepped back and then
// wins goes on forward: declining the reward screen after the level leads past it, not
// back into the level just won.
TEST(LevelScenesTest, SomethingLandingOnAWinObjectWinsTheLevel) {
    for (const char* name : {"level house", "level bedroom", "level park", "level crates", "level barn"}) {
        SCOPED_TRACE(name);
        SceneWorld w(name);
        w.prefs().setInt("advancelevel", 0);
        w.engine.time().setTimeScale(1);  // past the bedroom's offer
        const int index = w.scene().buildIndex();
        auto* goal = w.scene().findComponent<game::win_collision>();
        ASSERT_NE(goal, nullptr);
        eng::GameObject& box = w.scene().createObject("Dropped");
        const float top = goal->getComponent<eng::BoxCollider>()->size.y / 2;
        box.transform().setPosition(goal->transform().position() + eng::Vec3{0, top + 0.15f, 0});
        box.addComponent<eng::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
        box.addComponent<eng::Rigidbody>();
        w.seconds(2.5f);
        ASSERT_EQ(w.scene().buildIndex(), index + 1);
        w.seconds(2);  // the decline button fades in
        if (eng::Button* decline = namedButton(w.scene(), "NoThanks")) {
            decline->press();
            w.seconds(1);
            EXPECT_GT(w.scene().buildIndex(), index + 1) << "declining leads on, not back into the level won";
        }
    }
}

// The kitchen's gas bottle knocked to the floor starts the level again.
TEST(LevelScenesTest, KitchenGasBottleOnTheFloorRestartsTheLevel) {
    SceneWorld w("level kitchen");
    w.seconds(1);
    EXPECT_GT(w.engine.time().timeSinceSceneLoad(), 0.9) << "standing on its stool it is safe";
    eng::GameObject& bottle = w.object("GasBottle");
    bottle.getComponent<eng::Rigidbody>()->movePosition(bottle.transform().position() + eng::Vec3{0.8f, 0, 0});
    EXPECT_GE(secondsShownBeforeTheRestart(w, "Level HUD/BottleFellText"), game::LoseTouch::kDelay - 0.05f);
    EXPECT_EQ(w.scene().name(), "level kitchen");
}

// The bottle is there to be kept clear of, not to be lost to the obvious shot: a level-1
// missile, grenade or stone at either man leaves it standing on its stool, while a
// missile aimed at the bottle itself throws it to the floor and loses the try.
TEST(LevelScenesTest, KitchenHitsOnTheMenLeaveTheBottleStandingAndAShotAtItLoses) {
    struct Case {
        const char* target;
        void (game::gamecontroller::*weapon)();
    };
    for (const Case& c : {Case{"Man in suit/Pelvis/Spine/Chest", &game::gamecontroller::changemissile},
                          Case{"Zombie/Pelvis/Spine/Chest", &game::gamecontroller::changemissile},
                          Case{"Man in suit/Pelvis", &game::gamecontroller::changemissile},
                          Case{"Man in suit/Pelvis/Spine/Chest", &game::gamecontroller::changegranada},
                          Case{"Man in suit/Pelvis/Spine/Chest", &game::gamecontroller::changetoSTONE}})
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.target) + " seed " + std::to_string(seed));
            SceneWorld w("level kitchen", false, {}, seed);
            (w.find<game::gamecontroller>().*c.weapon)();
            w.seconds(0.5f);
            eng::GameObject& bottle = w.object("GasBottle");
            const eng::Vec3 standing = bottle.transform().position();
            w.tapAt(w.object(c.target).transform().position());
            w.seconds(2.5f);
            EXPECT_GT(w.engine.time().timeSinceSceneLoad(), 2.5) << "the level was lost";
            EXPECT_LT((bottle.transform().position() - standing).length(), 0.05f);
        }
    SceneWorld w("level kitchen");
    w.find<game::gamecontroller>().changemissile();
    w.seconds(0.5f);
    w.tapAt(w.object("GasBottle").transform().position());
    EXPECT_GT(secondsShownBeforeTheRestart(w, "Level HUD/BottleFellText"), 1.0f);
}

// The bottle stands in plain view: the player's first look meets it before the table,
// the chairs or the men, at its middle and at its top.
TEST(LevelScenesTest, KitchenBottleIsInPlainView) {
    SceneWorld w("level kitchen");
    w.seconds(0.5f);
    const eng::Camera& camera = *eng::Camera::main(w.scene());
    eng::GameObject& bottle = w.object("GasBottle");
    for (const float up : {0.f, 0.4f}) {
        const eng::Vec3 at = bottle.transform().position() + eng::Vec3{0, up, 0};
        const eng::Vec3 eye = camera.transform().position();
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::physics(camera).raycast({eye, (at - eye).normalized()}, hit, 20));
        ASSERT_NE(hit.collider, nullptr);
        EXPECT_TRUE(hit.collider->transform().isChildOf(bottle) || &hit.collider->gameObject() == &bottle)
            << "hidden behind " << hit.collider->gameObject().name() << " at " << up;
    }
}
