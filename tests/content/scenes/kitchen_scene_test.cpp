#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/ragdolls/GameRagdoll.h"
#include "content/scenes/KitchenScenes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/ConsoleBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/SavedKeys.h"
#include "game/player/KVFPSControllerFree.h"
#include "game/ragdolls/RagdollComeback.h"
#include "game/ragdolls/ShownNumber.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitudesoma.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/weapons/WeaponStrength.h"
#include "game/weapons/gamecontroller.h"
#include "game/weapons/ragdollinstantiate.h"
#include "game/weapons/stoneinstantiate.h"
#include "tests/game/GameWorld.h"
#include "tests/game/weapons/WeaponPieces.h"

using namespace eng;

namespace {

// The kitchen scenes under their own names, both registered, the first one loaded.
struct Kitchen {
    explicit Kitchen(const char* first = content::scenes::kKitchenSandbox,
                     const std::function<void(GameWorld&)>& before = {}, const PlatformOptions& options = {})
        : w(content::scenes::buildKitchenSandbox, -1, options, [&](GameWorld& ww) {
              content::scenes::registerKitchenScenes(ww.engine);
              if (before) before(ww);
          }) {
        w.engine.loadSceneNow(first);
        w.frames(1);
    }

    std::string text(const char* path) { return w.scene().findPath(path)->getComponent<Text>()->text; }
    std::string damage() {
        for (const auto& o : w.scene().objects())
            if (GameObject* d = o->transform().find("hurtmagsoma")) return d->getComponent<Text>()->text;
        return {};
    }
    float sum() { return w.scene().findWithTag("Back")->getComponent<game::somadasmagnitudes>()->somamagnitude; }
    void press(const char* button) {
        w.scene().findPath(std::string("Weapons UI/") + button)->getComponent<Button>()->press();
    }
    bool live(const char* launcher) { return w.scene().findPath(std::string("Weapons/") + launcher)->activeSelf(); }
    // The man's chest while he is whole, else null.
    GameObject* chest() {
        for (auto* g : w.scene().findComponents<game::head_lost>(true))
            if (g->gameObject().name() == "Chest" && !g->gameObject().destroying()) return &g->gameObject();
        return nullptr;
    }
    int gore() { return static_cast<int>(w.scene().findComponents<game::head_lost>(true).size()); }

    GameWorld w;
};

TEST(KitchenScene, OpensWithEverythingAPlayerNeeds) {
    Kitchen k;
    Scene& s = k.w.scene();
    EXPECT_EQ(s.name(), "Scene19mansuitedkitchen");
    ASSERT_NE(Camera::main(s), nullptr);
    EXPECT_NE(s.findWithTag("Player"), nullptr);
    // The score keeper holds the sum but runs no clock in the sandbox.
    GameObject* back = s.findWithTag("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->getComponent<game::somadasmagnitudes>()->enabled());
    EXPECT_EQ(k.damage().rfind("DAMAGE ", 0), 0u);
    // A fresh store: the missile, its check mark, every label at level 1, no slider.
    EXPECT_TRUE(k.live("missile"));
    for (const char* other : {"explosionclick", "explosionPLASMAsmall", "explosionclickBIG", "explosionPLASMA"})
        EXPECT_FALSE(k.live(other)) << other;
    EXPECT_TRUE(s.findPath("Weapons UI/MissileButton/Check")->getComponent<Image>()->enabled());
    EXPECT_FALSE(s.findPath("Weapons UI/StoneButton/Check")->getComponent<Image>()->enabled());
    for (const char* b : {"MissileButton", "GrenadeButton", "StoneButton", "ExplosionButton"}) {
        EXPECT_EQ(k.text((std::string("Weapons UI/") + b + "/Level").c_str()), "Level 1") << b;
        EXPECT_FALSE(s.findPath(std::string("Weapons UI/") + b + "/" +
                                std::string(b).replace(std::string(b).find("Button"), 6, "Slider"))
                         ->activeSelf())
            << b;
    }
    EXPECT_EQ(k.w.analytics().count("missileused"), 1u);
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_EQ(k.chest()->tag(), "Enemy");
}

TEST(KitchenScene, ButtonsSwitchTheWeaponAndTheChoiceSurvivesAReload) {
    Kitchen k;
    k.press("StoneButton");
    EXPECT_TRUE(k.live("explosionPLASMAsmall"));
    EXPECT_FALSE(k.live("missile"));
    k.press("GrenadeButton");
    EXPECT_TRUE(k.live("explosionclick"));
    k.w.engine.loadScene(content::scenes::kKitchenSandbox);
    k.w.frames(2);
    EXPECT_TRUE(k.live("explosionclick"));
    EXPECT_FALSE(k.live("missile"));
    EXPECT_TRUE(k.w.scene().findPath("Weapons UI/GrenadeButton/Check")->getComponent<Image>()->enabled());
}

TEST(KitchenScene, ATapOnTheManThrowsAStoneThatHitsHimAndScores) {
    Kitchen k;
    k.press("StoneButton");
    k.w.seconds(3);  // let him settle
    GameObject* chest = k.chest();
    ASSERT_NE(chest, nullptr);
    const float before = k.sum();
    k.w.tapAt(chest->transform().position());
    EXPECT_EQ(k.w.count("Stone"), 1);
    k.w.seconds(0.5f);
    // A stone at 55 to 65 counts its hit speed into the damage; it gives most of its speed
    // to him, so he stays whole.
    EXPECT_GT(k.sum() - before, 40);
    EXPECT_NE(k.chest(), nullptr);
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum()));
}

TEST(KitchenScene, AGrenadeAtHisFeetBlowsHimApartForABurstBonus) {
    // The burst takes him away in the frame of the blow, before his limbs add up the hit:
    // the burst itself scores, with its caption, and the figure shown is the sum.
    Kitchen k;
    k.press("GrenadeButton");
    k.w.seconds(3);
    GameObject* chest = k.chest();
    ASSERT_NE(chest, nullptr);
    k.w.tapAt(chest->transform().position());
    EXPECT_EQ(k.w.count("Grenade"), 1);
    ASSERT_TRUE(k.w.until([&] { return k.chest() == nullptr; }, 240));
    k.w.frames(2);
    EXPECT_EQ(k.gore(), 0);
    GameObject* caption = k.w.scene().findPath("HUD/BurstBonus");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->activeSelf());
    EXPECT_EQ(caption->getComponent<Text>()->text, "BURST +500");
    EXPECT_GT(k.sum(), 500);
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum())) << "shown while no man is there";
    k.w.seconds(3);
    EXPECT_FALSE(caption->activeSelf()) << "the caption goes again";
    EXPECT_NE(k.chest(), nullptr) << "a new man";
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum()));
}

TEST(KitchenScene, AfterABurstANewManComesInWhereHeStoodAndTheDamageStays) {
    Kitchen k;
    k.press("GrenadeButton");
    k.w.seconds(3);
    const Vec3 stood = k.chest()->transform().position();
    k.w.tapAt(stood);
    k.w.seconds(3);
    ASSERT_EQ(k.chest(), nullptr);  // burst
    const float burst = k.sum();
    EXPECT_GT(burst, 0);
    k.w.seconds(2);
    GameObject* chest = k.chest();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(k.gore(), 4);  // one whole man, gore on his trunk and head
    EXPECT_FALSE(k.w.find<game::head_lost>().is_dead);
    // Standing where he stood (a chair the blast threw there may nudge him) and the damage
    // kept, not restarted.
    EXPECT_LT(distance(chest->transform().position(), stood), 0.3f);
    EXPECT_GE(k.sum(), burst);
    // The tap that threw the grenade also grabbed the old man; the grab's handle, left in
    // the world where his chest was, woke the new man at once and he folded up.
    k.w.seconds(2);
    EXPECT_GT(chest->transform().position().y, stood.y - 0.1f) << "he stands until something touches him";
    EXPECT_LT(k.sum(), burst + 5);
    // He is hit and scores like the first.
    k.press("StoneButton");
    k.w.tapAt(chest->transform().position());
    k.w.seconds(1);
    EXPECT_GT(k.sum(), burst + 40);
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum()));
}

TEST(KitchenScene, AManLyingUnseenFarFromHisPlaceIsReplacedButOneTheViewTurnedFromStays) {
    // Flung back past the player (as a blast against the far wall does), he lies behind
    // the view: a new man comes in where he stood, the damage kept. Looking away from a
    // man who stands in his place changes nothing.
    Kitchen k;
    k.w.seconds(1);
    auto& comeback = k.w.find<game::RagdollComeback>();
    Handle<GameObject> first = comeback.ragdoll;
    const Vec3 stood = k.chest()->transform().position();
    k.w.find<game::KVFPSControllerFree>().rotationX += 180;
    k.w.seconds(5);
    EXPECT_EQ(comeback.ragdoll.get(), first.get()) << "replaced while only the view turned away";
    k.w.find<game::KVFPSControllerFree>().rotationX -= 180;
    k.w.seconds(1);

    for (Rigidbody* rb : first->getComponentsInChildren<Rigidbody>()) rb->setVelocity({0, 4, -14});
    k.w.seconds(1.5f);
    ASSERT_TRUE(first);
    EXPECT_LT(k.chest()->transform().position().z, stood.z - 3) << "thrown back";
    const float damage = k.sum();
    EXPECT_GT(damage, 0);
    k.w.seconds(4);
    EXPECT_FALSE(first) << "the man behind the view is gone";
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_LT(distance(k.chest()->transform().position(), stood), 0.3f);
    EXPECT_EQ(k.gore(), 4);  // one whole man
    EXPECT_GE(k.sum(), damage);
}

TEST(KitchenScene, AManLyingOnTheFloorJustBelowTheViewIsReplaced) {
    // A missile can leave him lying between the player and his place, under the bottom
    // edge of the view, less than 3 m from where he stood: the room looked empty for good.
    Kitchen k;
    k.w.seconds(1);
    auto& comeback = k.w.find<game::RagdollComeback>();
    Handle<GameObject> first = comeback.ragdoll;
    GameObject& pelvis = *first->transform().find("Pelvis");
    const Vec3 stood = pelvis.transform().position();
    const Vec3 eye = Camera::main(k.w.scene())->transform().position();
    // On his back across the floor, some 2.5 m in front of the eye.
    pelvis.transform().setPosition({stood.x, 0.25f, eye.z + 2.5f});
    pelvis.transform().setRotation(Quat::euler(-90, 90, 0));
    k.w.seconds(1);
    ASSERT_TRUE(first);
    const Vec3 lies = pelvis.transform().position();
    ASSERT_LT(lies.y, 0.5f) << "lying";
    ASSERT_LT(distance(lies, stood), 3) << "nearer his place than the far-away rule asked";
    ASSERT_LT(Camera::main(k.w.scene())->worldToScreenPoint(lies).y, 0) << "below the view";
    const float damage = k.sum();
    k.w.seconds(3);
    EXPECT_FALSE(first) << "the man below the view is gone";
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_NEAR(k.chest()->transform().position().z, stood.z, 0.3f) << "a new man in his place";
    EXPECT_EQ(k.gore(), 4);
    EXPECT_GE(k.sum(), damage);
}

TEST(KitchenScene, AFinishedPoliceVideoPutsTheOfficerInHandAndKeepsTheDamage) {
    // The kitchen opened again after the video, and the damage run up went back to 0.
    PlatformOptions options;
    options.adMode = AdMode::Finish;
    Kitchen k(content::scenes::kKitchenSandbox, {}, options);
    k.press("StoneButton");
    k.w.seconds(1);
    k.w.tapAt(k.chest()->transform().position());
    k.w.seconds(1);
    const float damage = k.sum();
    ASSERT_GT(damage, 40);
    const Scene* before = &k.w.scene();
    k.w.engine.system<AdService>()->initialize("test", false);  // as the game's start does
    k.press("PoliceVideoButton");
    ASSERT_TRUE(k.w.until([&] { return game::get(k.w.prefs(), game::kRagdollCop, 0) == 1; }, 60 * 60));
    k.w.frames(3);
    EXPECT_EQ(&k.w.scene(), before) << "not reloaded";
    EXPECT_GE(k.sum(), damage);
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum()));
    EXPECT_TRUE(k.live("explosionPLASMA")) << "the ragdoll thrower in hand";
    EXPECT_FALSE(k.live("explosionPLASMAsmall")) << "the stone put away";
    EXPECT_EQ(k.w.find<game::ragdollinstantiate>().ragdoll_number, game::ragdollinstantiate::kPoliceRagdoll);
    EXPECT_EQ(game::get(k.w.prefs(), game::kRagdollRewards[0], 0), 1) << "kept for the next visit";
    EXPECT_FALSE(k.w.scene().findPath("Weapons UI/PoliceVideoButton")->activeSelf()) << "offered no more";
    EXPECT_TRUE(k.w.scene().findPath("Weapons UI/WomanVideoButton")->activeSelf());
}

TEST(KitchenScene, WalkingIntoTheManScoresNothingUntilSomethingHitsHim) {
    // Walked into, he falls and his knocks on the floor scored some 80 with no weapon
    // used; the stone thrown at him as he lies scores as ever.
    Kitchen k;
    k.press("StoneButton");
    k.w.seconds(1);
    GameObject& player = *k.w.scene().findWithTag("Player");
    const Vec3 start = player.transform().position();
    const Vec3 stood = k.chest()->transform().position();
    k.w.engine.input().keyChanged(Key::W, true);
    k.w.seconds(4);
    k.w.engine.input().keyChanged(Key::W, false);
    k.w.seconds(2);
    ASSERT_NE(k.chest(), nullptr);
    ASSERT_GT(player.transform().position().z, stood.z) << "he walked through where the man stood";
    EXPECT_LT(k.chest()->transform().position().y, stood.y - 0.4f) << "knocked over";
    EXPECT_LT(k.sum(), 5);
    player.transform().setPosition(start);  // back where he started, facing him
    k.w.frames(2);
    k.w.tapAt(k.chest()->transform().position());
    k.w.seconds(1);
    EXPECT_GT(k.sum(), 20) << "the stone hit him";
    EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum()));
}

TEST(KitchenScene, ThePointExplosionGoesOffWhereTheTapLanded) {
    Kitchen k;
    k.press("ExplosionButton");
    k.w.seconds(3);
    GameObject* chest = k.chest();
    ASSERT_NE(chest, nullptr);
    Vec3 at = chest->transform().position();
    k.w.tapAt(at);
    GameObject* blast = k.w.named("Explosion 0");
    ASSERT_NE(blast, nullptr);
    EXPECT_LT(distance(blast->transform().position(), at), 0.5f);
    EXPECT_EQ(k.w.plays("explosion_big"), 1);
}

TEST(KitchenScene, StoneSliderAtTheTopLevelSetsTheLauncherAndIsKept) {
    Kitchen k(content::scenes::kKitchenSandbox, [](GameWorld& w) { w.prefs().setInt("stone_level", 5); });
    Scene& s = k.w.scene();
    GameObject* stoneSlider = s.findPath("Weapons UI/StoneButton/StoneSlider");
    EXPECT_TRUE(stoneSlider->activeSelf());
    EXPECT_FALSE(s.findPath("Weapons UI/StoneButton/Level")->getComponent<Text>()->enabled());
    EXPECT_TRUE(s.findPath("Weapons UI/MissileButton/Level")->getComponent<Text>()->enabled());
    EXPECT_FALSE(s.findPath("Weapons UI/MissileButton/MissileSlider")->activeSelf());

    stoneSlider->getComponent<Slider>()->setValue(4);
    auto& stones = k.w.find<game::stoneinstantiate>();
    EXPECT_EQ(stones.minforce, 95);
    EXPECT_EQ(stones.maxforce, 98);
    EXPECT_EQ(k.w.prefs().getInt("stone_slider_value", -1), 4);

    k.w.engine.loadScene(content::scenes::kKitchenSandbox);
    k.w.frames(2);
    EXPECT_EQ(k.w.scene().findPath("Weapons UI/StoneButton/StoneSlider")->getComponent<Slider>()->value(), 4);
}

TEST(KitchenChallenge, CountsDownAndShowsTheHighScore) {
    Kitchen k(content::scenes::kKitchenChallenge, [](GameWorld& w) { w.prefs().setFloat("highscore", 1234.4f); });
    GameObject* back = k.w.scene().findWithTag("Back");
    auto* keeper = back->getComponent<game::somadasmagnitudes>();
    EXPECT_TRUE(keeper->enabled());
    k.w.seconds(1);
    EXPECT_EQ(k.text("HUD/TimeLeft"), "TIME LEFT 59");
    EXPECT_EQ(k.text("HUD/HighScore"), "HIGHSCORE 1234");
    EXPECT_NE(k.text("HUD/Hint").find("high score"), std::string::npos);  // what to do, in one line
    EXPECT_FALSE(k.w.scene().findPath("Congratulations")->activeSelf());
    // The alarm sounds 5.2 s before the end.
    k.w.seconds(54);
    EXPECT_EQ(k.w.plays("alarm"), 1);
}

TEST(KitchenChallenge, ANewRecordIsCelebratedAndTheChallengeRestarts) {
    Kitchen k(content::scenes::kKitchenChallenge);
    k.w.seconds(1);
    // The man stands untouched, so the sum is exactly what is added here; any positive
    // sum beats a first high score of 0.
    k.w.scene().findWithTag("Back")->getComponent<game::somadasmagnitudes>()->somamagnitude += 500;
    k.w.seconds(59.2f);
    EXPECT_EQ(k.text("HUD/NewRecord"), "New Record!");
    EXPECT_TRUE(k.w.scene().findPath("Congratulations")->activeSelf());
    EXPECT_EQ(k.w.plays("applause"), 1);
    EXPECT_FLOAT_EQ(k.w.prefs().getFloat("highscore", 0), 500);
    k.w.seconds(2.2f);
    // Reloaded: a fresh minute, no record shown, the man whole again.
    EXPECT_EQ(k.w.scene().name(), content::scenes::kKitchenChallenge);
    EXPECT_GT(k.w.scene().findWithTag("Back")->getComponent<game::somadasmagnitudes>()->timeleft, 59);
    EXPECT_EQ(k.text("HUD/NewRecord"), "");
    EXPECT_NE(k.chest(), nullptr);
}

}  // namespace

namespace {

TEST(KitchenScene, RestartBringsTheManBack) {
    Kitchen k;
    k.press("GrenadeButton");
    k.w.seconds(2);
    k.w.tapAt(k.chest()->transform().position());
    k.w.seconds(3);
    ASSERT_EQ(k.chest(), nullptr);
    k.press("RestartButton");
    k.w.frames(2);
    EXPECT_NE(k.chest(), nullptr);
    EXPECT_TRUE(k.live("explosionclick"));  // the weapon chosen before
}

}  // namespace

namespace {

TEST(KitchenScene, TheManStandsUntilSomethingTouchesHimThenFalls) {
    Kitchen k;
    ASSERT_NE(k.chest(), nullptr);
    const float start = k.chest()->transform().position().y;
    k.w.seconds(3);
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_NEAR(k.chest()->transform().position().y, start, 0.01f);
    EXPECT_EQ(k.text("HUD/hurtmagsoma"), "DAMAGE 0");  // nothing scored before the player acts

    // A crate dropped on his shoulder wakes him: he folds up, and the contacts score.
    GameObject& crate = k.w.scene().createObject("crate");
    crate.transform().setPosition(k.chest()->transform().position() + Vec3{0.15f, 0.9f, 0});
    crate.addComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    crate.addComponent<Rigidbody>().mass = 20;
    k.w.seconds(3);
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_LT(k.chest()->transform().position().y, start - 0.3f);
    EXPECT_NE(k.text("HUD/hurtmagsoma"), "DAMAGE 0");
}

}  // namespace

namespace {

TEST(KitchenScene, AtTheLowestLevelOneStoneKnocksHimDownAndAFewMoreTakeHisHead) {
    // Losing his head is an event: the first stone at his chest scores and knocks him
    // over but rarely takes it; stone after stone at him as he falls and lies, it comes
    // off in most starts. No stone bursts him.
    int firstHeads = 0, heads = 0, bursts = 0;
    constexpr int kStarts = 20;
    constexpr int kStones = 8;
    for (uint64_t seed = 1; seed <= kStarts; ++seed) {
        PlatformOptions options;
        options.seed = seed;
        Kitchen k(content::scenes::kKitchenSandbox, {}, options);
        k.press("StoneButton");
        k.w.seconds(3);
        for (int stone = 1; stone <= kStones; ++stone) {
            ASSERT_NE(k.chest(), nullptr);
            const float before = k.sum();
            k.w.tapAt(k.chest()->transform().position());
            k.w.seconds(stone == 1 ? 1 : 0.6f);
            if (stone == 1) {
                EXPECT_GT(k.sum() - before, 40) << seed;  // the stone struck him
            }
            if (!k.chest()) {
                ++bursts;
                break;
            }
            if (k.w.find<game::head_lost>().is_dead) {
                firstHeads += stone == 1;
                ++heads;
                break;
            }
        }
    }
    EXPECT_EQ(bursts, 0);
    EXPECT_LE(firstHeads, kStarts / 5);
    EXPECT_GE(heads, kStarts / 2);
}

TEST(KitchenScene, OneStoneDoesMoreTheHigherTheStoneLevel) {
    // One stone at his chest over fresh starts at every stone level: the damage and the
    // chance that his head comes off rise level by level, no level bursts him or takes
    // his head off every time; at the first level it rarely does, at the top often. A start draws the
    // same rock at every level (its seed), only thrown faster, so a start that loses his
    // head at one level loses it at the next: the count may drop by one where the faster
    // stone meets him a little differently, never more.
    constexpr int kStarts = 20;
    int lastHeads = -1;
    float lastDamage = 0;
    int firstHeads = 0;
    float firstDamage = 0;
    for (int level = 0; level <= game::kTopLevel; ++level) {
        int heads = 0, bursts = 0;
        float damage = 0;
        for (uint64_t seed = 1; seed <= kStarts; ++seed) {
            PlatformOptions options;
            options.seed = seed;
            Kitchen k(
                content::scenes::kKitchenSandbox, [&](GameWorld& w) { game::set(w.prefs(), game::kStoneLevel, level); },
                options);
            k.press("StoneButton");
            k.w.seconds(3);
            ASSERT_NE(k.chest(), nullptr);
            const float before = k.sum();
            k.w.tapAt(k.chest()->transform().position());
            k.w.seconds(1);
            damage += k.sum() - before;
            if (!k.chest())
                ++bursts;
            else if (k.w.find<game::head_lost>().is_dead)
                ++heads;
        }
        damage /= kStarts;
        EXPECT_EQ(bursts, 0) << "level " << level;
        EXPECT_LT(heads, kStarts) << "level " << level;
        if (level == 0) {
            firstHeads = heads;
            firstDamage = damage;
        }
        if (lastHeads >= 0) {
            EXPECT_GT(damage, lastDamage * 0.9f) << "level " << level;
            EXPECT_GE(heads, lastHeads - 1) << "level " << level;
        }
        lastHeads = heads;
        lastDamage = damage;
    }
    EXPECT_LE(firstHeads, kStarts / 5);
    EXPECT_GE(lastHeads, std::max(firstHeads + 4, kStarts / 2));
    EXPECT_GT(lastDamage, firstDamage * 1.3f);
}

TEST(KitchenScene, TwentyStonesAtHisChestAddUpADamageThatIsShownAndGrows) {
    // Over fresh starts: the stones add to the damage and the figure on screen is the
    // sum after every stone, even after one that bursts him; and nearly every start sees
    // all twenty thrown at him. (A stone glancing off his pelvis as he falls can keep
    // 30 m/s and burst him: 2 starts in 36 measured.)
    constexpr int kStarts = 10;
    int whole = 0;
    for (uint64_t seed = 1; seed <= kStarts; ++seed) {
        PlatformOptions options;
        options.seed = seed;
        Kitchen k(content::scenes::kKitchenSandbox, {}, options);
        k.press("StoneButton");
        k.w.seconds(3);
        const float first = k.sum();
        float last = first;
        int thrown = 0;
        for (; thrown < 20 && k.chest(); ++thrown) {
            k.w.tapAt(k.chest()->transform().position());
            k.w.seconds(0.6f);
            EXPECT_GE(k.sum(), last) << "seed " << seed << " stone " << thrown;
            last = k.sum();
            EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(last)) << "seed " << seed << " stone " << thrown;
        }
        if (thrown < 20) continue;
        ++whole;
        // Most stones strike him (one may meet a chair he fell against) for 40 or more.
        EXPECT_GT(last - first, 15 * 40) << "seed " << seed;
    }
    EXPECT_GE(whole, kStarts - 2);
}

TEST(KitchenScene, AMissileAtHisChestTakesHisHeadOffInSomeStartsNotAll) {
    // The missile's own blow decides: 2 kg at some 31 m/s, about the head-off speed once
    // it has given him its share. (Caught in its own blast, the burst missile was flung on
    // into him at the blast's speed and struck again: his head came off every time.)
    constexpr int kStarts = 12;
    int heads = 0;
    for (uint64_t seed = 1; seed <= kStarts; ++seed) {
        PlatformOptions options;
        options.seed = seed;
        Kitchen k(content::scenes::kKitchenSandbox, {}, options);
        k.press("MissileButton");
        k.w.seconds(3);
        ASSERT_NE(k.chest(), nullptr);
        k.w.tapAt(k.chest()->transform().position());
        k.w.seconds(1.5f);
        ASSERT_NE(k.chest(), nullptr) << seed;
        EXPECT_GT(k.sum(), 200) << seed;
        heads += k.w.find<game::head_lost>().is_dead;
    }
    EXPECT_GE(heads, 2);
    EXPECT_LE(heads, kStarts - 2);
}

TEST(KitchenScene, LevelOneMissilesFlingHimAwayWithoutBurstingHimAndKeepHimInView) {
    constexpr int kStarts = 8;
    float total = 0;
    for (uint64_t seed = 1; seed <= kStarts; ++seed) {
        PlatformOptions options;
        options.seed = seed;
        Kitchen k(
            content::scenes::kKitchenSandbox, [](GameWorld& w) { game::set(w.prefs(), game::kMissileLevel, 1); },
            options);
        k.press("MissileButton");
        k.w.seconds(3);
        ASSERT_NE(k.chest(), nullptr);
        Camera* cam = Camera::main(k.w.scene());
        const Vec3 eye = cam->transform().position();
        const Vec3 first = k.chest()->transform().position();
        // Four in a row, each at his chest wherever the last one left him.
        for (int shot = 0; shot < 4; ++shot) {
            const Vec3 at = k.chest()->transform().position();
            const float before = k.sum();
            k.w.tapAt(at);
            EXPECT_EQ(k.w.count("Missile"), 1) << seed;
            k.w.seconds(2);
            ASSERT_NE(k.chest(), nullptr) << "seed " << seed << " shot " << shot << ": burst";
            const Vec3 now = k.chest()->transform().position();
            // Thrown away from the player, never back past him out of view, and hurt.
            if (shot == 0) {
                EXPECT_GT(distance(now, eye), distance(first, eye) + 1) << seed;
            }
            EXPECT_GT(dot(now - eye, cam->transform().forward()), 2) << "seed " << seed << " shot " << shot;
            // Every missile hurts him; one that meets an arm held across a lying man flings
            // him less hard (95 in one of these starts) than one at his chest (300 to 700).
            EXPECT_GT(k.sum() - before, 80) << "seed " << seed << " shot " << shot;
            total += k.sum() - before;
        }
        EXPECT_EQ(k.damage(), "DAMAGE " + game::shownNumber(k.sum())) << seed;
    }
    EXPECT_GT(total / (kStarts * 4), 400) << "on average (580 measured)";
}

}  // namespace

namespace {

// A key pressed for one frame and let go.
void pressKey(GameWorld& w, Key key) {
    w.engine.input().keyChanged(key, true);
    w.frames(1);
    w.engine.input().keyChanged(key, false);
    w.frames(1);
}

TEST(KitchenScene, NumberKeysChooseWeaponsButKeysTypedIntoTheConsoleBoxStayThere) {
    Kitchen k;
    ConsoleBox box(*k.w.engine.system<UiSystem>(), [](std::string_view, std::string&) { return true; });
    pressKey(k.w, Key::Alpha3);
    EXPECT_TRUE(k.live("explosionPLASMAsmall"));
    pressKey(k.w, Key::Alpha5);
    EXPECT_TRUE(k.live("explosionPLASMA"));
    pressKey(k.w, Key::Alpha3);
    k.w.seconds(1);  // standing on the floor
    GameObject* player = k.w.scene().findWithTag("Player");
    const Vec3 standing = player->transform().position();

    box.setOpen(true);
    k.w.frames(1);
    k.w.engine.input().textEntered("w 2");
    for (Key key : {Key::W, Key::Space, Key::Alpha2}) k.w.engine.input().keyChanged(key, true);
    k.w.seconds(0.5f);
    EXPECT_EQ(box.line(), "w 2");
    EXPECT_LT(distance(player->transform().position(), standing), 0.01f);  // no walk, no jump
    EXPECT_TRUE(k.live("explosionPLASMAsmall"));                           // no weapon change
    for (Key key : {Key::W, Key::Space, Key::Alpha2}) k.w.engine.input().keyChanged(key, false);
    k.w.frames(1);

    box.setOpen(false);
    k.w.engine.input().keyChanged(Key::W, true);
    k.w.seconds(0.3f);
    k.w.engine.input().keyChanged(Key::W, false);
    EXPECT_GT(distance(player->transform().position(), standing), 1.f);  // the keys are the game's again
    pressKey(k.w, Key::Alpha2);
    EXPECT_TRUE(k.live("explosionclick"));
}

}  // namespace

namespace {

TEST(KitchenScene, DraggingOrTappingAPowerSliderNeverPressesTheWeaponButtonUnderIt) {
    Kitchen k(content::scenes::kKitchenSandbox, [](GameWorld& w) {
        for (const char* key : {"stone_level", "granade_level"}) w.prefs().setInt(key, 5);
    });
    k.press("MissileButton");
    const size_t stoneEvents = k.w.analytics().count("stoneused");
    Slider* slider = k.w.scene().findPath("Weapons UI/StoneButton/StoneSlider")->getComponent<Slider>();
    const Rect track = slider->gameObject().getComponent<RectTransform>()->screenRect();
    Input& in = k.w.engine.input();
    // A drag from the left end to the right end of the track.
    in.pointerPressed(Input::kMouse, {track.x + 4, track.center().y});
    k.w.frames(1);
    for (float f : {0.3f, 0.6f, 1.f}) {
        in.pointerMoved(Input::kMouse, {track.x + f * track.width, track.center().y});
        k.w.frames(1);
    }
    in.pointerReleased(Input::kMouse);
    k.w.frames(2);
    EXPECT_EQ(slider->value(), 5);
    // A tap on the grenade's slider.
    Slider* grenade = k.w.scene().findPath("Weapons UI/GrenadeButton/GrenadeSlider")->getComponent<Slider>();
    const Rect g = grenade->gameObject().getComponent<RectTransform>()->screenRect();
    k.w.tap({g.x + g.width * 0.5f, g.center().y});
    EXPECT_NE(grenade->value(), 0);

    EXPECT_TRUE(k.live("missile"));  // still the missile
    EXPECT_EQ(k.w.analytics().count("stoneused"), stoneEvents);
    EXPECT_EQ(k.w.analytics().count("granadaused"), 0u);
    // The button itself still works: a tap on its title.
    const Rect button = k.w.scene().findPath("Weapons UI/StoneButton")->getComponent<RectTransform>()->screenRect();
    k.w.tap({button.x + button.width * 0.5f, button.y + button.height - 12});
    EXPECT_TRUE(k.live("explosionPLASMAsmall"));
}

}  // namespace

namespace {

TEST(KitchenScene, ATapThatMissesHimStillFiresWhereItLanded) {
    // The floor beside his feet and the far wall: each weapon fires at the tapped point.
    struct Case {
        const char* button;
        Vec3 at;
        const char* fired;  // what the tap puts in the room
    };
    const Vec3 besideFeet{-0.4f, 0, 1.6f}, farWall{-2.5f, 2.6f, 6.99f};
    for (Case c : {Case{"StoneButton", besideFeet, "Stone"}, Case{"StoneButton", farWall, "Stone"},
                   Case{"MissileButton", farWall, "Missile"}, Case{"GrenadeButton", besideFeet, "Grenade"},
                   Case{"ExplosionButton", besideFeet, "Explosion 0"}}) {
        Kitchen k;
        k.press(c.button);
        k.w.frames(1);
        k.w.tapAt(c.at);
        EXPECT_EQ(k.w.count(c.fired), 1) << c.button << " at " << c.at.y;
    }
}

TEST(KitchenScene, ABlastOnTheFloorAtHisFeetThrowsHimAndScores) {
    Kitchen k;
    k.press("ExplosionButton");
    k.w.seconds(1);
    const Vec3 chest = k.chest()->transform().position();
    k.w.tapAt({-0.6f, 0, 1.3f});  // the floor in front of his left foot
    k.w.seconds(1);
    ASSERT_NE(k.chest(), nullptr);
    EXPECT_GT(distance(k.chest()->transform().position(), chest), 0.5f);
    EXPECT_GT(k.sum(), 40);
    EXPECT_EQ(k.w.plays("explosion_big"), 1);
}

TEST(KitchenScene, ATapOnAWeaponButtonChoosesItAndFiresNothing) {
    Kitchen k;  // the missile in hand, the room behind every button
    ASSERT_TRUE(k.live("missile"));
    for (const char* button : {"StoneButton", "GrenadeButton", "MissileButton"}) {
        const Rect r =
            k.w.scene().findPath(std::string("Weapons UI/") + button)->getComponent<RectTransform>()->screenRect();
        k.w.tap({r.x + r.width * 0.5f, r.y + r.height - 12});
        k.w.frames(2);
    }
    EXPECT_TRUE(k.live("missile"));
    for (const char* thrown : {"Missile", "Stone", "Grenade"}) EXPECT_EQ(k.w.count(thrown), 0) << thrown;
}

TEST(KitchenScene, TheRagdollButtonThrowsRealRagdollsAndNextChoosesAnother) {
    Kitchen k;
    k.press("RagdollButton");
    k.w.seconds(3);
    const float before = k.sum();
    k.w.tapAt(k.chest()->transform().position());
    ASSERT_EQ(k.w.count("Thrown Man in suit"), 1);
    // It flies whole: thrown below the speed at which its own gore takes its head off.
    content::ragdolls::GameRagdoll thrown =
        content::ragdolls::findGameRagdoll(*k.w.named("Thrown Man in suit")->transform().children().front());
    EXPECT_EQ(thrown.watchers.size(), 12u);
    k.w.frames(5);
    EXPECT_TRUE(thrown.parts.head->activeSelf());
    k.w.seconds(1);
    EXPECT_GT(k.sum() - before, 20);  // it reached him
    EXPECT_EQ(game::get(k.w.prefs(), game::kWeaponNumber, -1), 4);

    k.press("NextRagdollButton");
    EXPECT_TRUE(k.w.scene().findPath("Weapons UI/NextRagdollButton/Ragdoll 1")->getComponent<Image>()->enabled());
    EXPECT_FALSE(k.w.scene().findPath("Weapons UI/NextRagdollButton/Ragdoll 0")->getComponent<Image>()->enabled());
    GameObject* target = k.chest();
    ASSERT_NE(target, nullptr);
    k.w.tapAt(target->transform().position());
    EXPECT_EQ(k.w.count("Thrown Soldier"), 1);
}

}  // namespace

namespace {

TEST(KitchenScene, AJumpNeverLiftsTheViewThroughTheCeiling) {
    Kitchen k;
    k.w.seconds(1);
    Camera* eye = Camera::main(k.w.scene());
    ASSERT_NE(eye, nullptr);
    const float standing = eye->transform().position().y;
    k.w.engine.input().setButton("Jump", true);
    float peak = standing, roomAbove = 1e9f;
    for (int i = 0; i < 90; ++i) {
        k.w.frames(1);
        const Vec3 at = eye->transform().position();
        peak = std::max(peak, at.y);
        RaycastHit hit;
        ASSERT_TRUE(physics(*eye).raycast({at, Vec3::up()}, hit, 50)) << "no ceiling over the view";
        roomAbove = std::min(roomAbove, hit.distance);
    }
    k.w.engine.input().setButton("Jump", false);
    EXPECT_GT(peak - standing, 1.2f);  // he did jump, and more than once
    // The ceiling stays beyond the camera's near plane and the top of its view.
    EXPECT_GT(roomAbove, 0.5f);
}

}  // namespace

namespace {

TEST(KitchenScene, HisChestCanBeGrabbedAndHauledUp) {
    Kitchen k;
    k.press("StoneButton");  // a press fires as well as grabs; the stone is the gentlest
    k.w.seconds(2);
    GameObject* chest = k.chest();
    ASSERT_NE(chest, nullptr);
    const Vec3 from = chest->transform().position();
    Camera* cam = Camera::main(k.w.scene());
    const Vec3 p = cam->worldToScreenPoint(from);
    Input& in = k.w.engine.input();
    in.pointerPressed(Input::kMouse, {p.x, p.y});
    k.w.frames(1);
    float fastest = 0;
    auto watch = [&] {
        for (Rigidbody* rb : k.chest()->transform().root()->getComponentsInChildren<Rigidbody>())
            fastest = std::max(fastest, rb->velocity().length());
    };
    for (int i = 1; i <= 20; ++i) {
        in.pointerMoved(Input::kMouse, {p.x + 6.f * static_cast<float>(i), p.y + 8.f * static_cast<float>(i)});
        k.w.frames(1);
        watch();
    }
    for (int i = 0; i < 90; ++i) {
        k.w.frames(1);
        watch();
    }
    EXPECT_LT(fastest, 12.f);  // the spring hauls him; it does not fling him about
    ASSERT_NE(k.chest(), nullptr);
    const Vec3 held = k.chest()->transform().position();
    EXPECT_GT(held.y - from.y, 0.3f);  // lifted
    EXPECT_GT(held.x - from.x, 0.3f);  // and drawn along (to the view's right)
    in.pointerReleased(Input::kMouse);
    k.w.seconds(2);
    EXPECT_LT(k.chest()->transform().position().y, held.y - 0.2f);  // let go, he drops
}

}  // namespace

namespace {

TEST(KitchenScene, TheLobButtonThrowsAGrenadeStraightAheadWithoutATarget) {
    Kitchen k;
    k.w.seconds(1);
    const Vec3 ahead = Camera::main(k.w.scene())->transform().forward();
    k.press("LobButton");
    k.w.frames(2);
    GameObject* lob = k.w.named("LobGrenade");
    ASSERT_NE(lob, nullptr);
    const Vec3 v = lob->getComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.length(), 15, 2);  // a throw, not a shot
    EXPECT_GT(dot(v.normalized(), ahead), 0.95f);
}

TEST(KitchenScene, TheMissileLevelSliderOpensOnTheStoredLevelAndSetsIt) {
    Kitchen k(content::scenes::kKitchenSandbox, [](GameWorld& w) { game::set(w.prefs(), game::kMissileLevel, 3); });
    Slider* slider = k.w.scene().findPath("Weapons UI/MissileLevelSlider")->getComponent<Slider>();
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(game::get(k.w.prefs(), game::kMissileLevel, -1), 3);
    slider->setValue(5);
    EXPECT_EQ(game::get(k.w.prefs(), game::kMissileLevel, -1), 5);
    k.press("RestartButton");
    k.w.frames(2);
    EXPECT_EQ(k.text("Weapons UI/MissileButton/Level"), "Level 5");
}

TEST(KitchenScene, TheMissileLevelSliderShowsOnlyUnderTheMissile) {
    Kitchen k;  // a fresh start opens with the missile
    auto shown = [&] {
        const bool slider = k.w.scene().findPath("Weapons UI/MissileLevelSlider")->activeInHierarchy();
        EXPECT_EQ(k.w.scene().findPath("Weapons UI/MissileLevelTitle")->activeInHierarchy(), slider);
        return slider;
    };
    k.w.frames(1);
    EXPECT_TRUE(shown());
    for (const char* other : {"GrenadeButton", "StoneButton", "ExplosionButton", "RagdollButton"}) {
        k.press(other);
        k.w.frames(1);
        EXPECT_FALSE(shown()) << other;
    }
    k.press("MissileButton");
    k.w.frames(1);
    EXPECT_TRUE(shown());
}

TEST(KitchenScene, ItsLooseThingsSoundWhenHit) {
    struct Case {
        const char* prop;
        const char* clip;  // what it sounds like (the start of the clip's name)
    };
    for (Case c : {Case{"Chair", "wood_hit_1"}, Case{"Pan", "metal_hit_"}, Case{"Crate", "wood_hit_2"},
                   Case{"Wooden box", "wood_hit_3"}, Case{"Bin", "metal_hit_2"}, Case{"Table lamp", "lamp_crash_"}}) {
        Kitchen k;
        k.w.seconds(1);
        GameObject* prop = k.w.scene().findPath(std::string("Kitchen/") + c.prop);
        ASSERT_NE(prop, nullptr) << c.prop;
        const Vec3 at = prop->getComponent<Rigidbody>()->worldCenterOfMass();
        GameObject& ball = k.w.scene().createObject("Ball");
        ball.transform().setPosition(at + Vec3{0, 0, -1});
        ball.addComponent<SphereCollider>().radius = 0.08f;
        auto& rb = ball.addComponent<Rigidbody>();
        rb.useGravity = false;
        rb.collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
        rb.setVelocity({0, 0, 12});
        k.w.seconds(0.5f);
        int plays = 0;
        for (const auto& r : k.w.audio().record())
            if (r.clip.rfind(c.clip, 0) == 0) ++plays;
        EXPECT_GE(plays, 1) << c.prop;
    }
}

TEST(KitchenScene, TheLevelNumberShowsOnlyInTheLevelSequence) {
    GameWorld level(content::scenes::buildKitchenSandbox, 9);
    level.frames(1);
    GameObject* number = level.scene().findPath("Weapons UI/LevelNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getComponent<Text>()->text, "Level 9");
    Kitchen sandbox;
    EXPECT_EQ(sandbox.w.scene().findPath("Weapons UI/LevelNumber"), nullptr);
}

}  // namespace

namespace {

TEST(KitchenScene, AStoneAt110NeverPassesThroughALimbOrAWall) {
    // The fastest stone of the weapon's tables flies at 110. Aimed at his forearm, head
    // and chest: it strikes what it was thrown at, and whatever it glances off it stays in
    // the room (12 x 14 m under 4.2 m) until it is removed.
    for (const char* aim : {"LowerArm_R", "Head", "Chest"}) {
        Kitchen k;
        k.press("StoneButton");
        k.w.seconds(2);
        auto& stones = k.w.find<game::stoneinstantiate>();  // started: its level table is set
        stones.minforce = stones.maxforce = 110;
        GameObject* limb = nullptr;
        for (auto* g : k.w.scene().findComponents<game::magnitudesoma>(true))
            if (g->gameObject().name() == aim) limb = &g->gameObject();
        ASSERT_NE(limb, nullptr) << aim;
        const Vec3 target = limb->getComponent<Rigidbody>()->worldCenterOfMass();
        const float before = k.sum();
        const Vec3 p = Camera::main(k.w.scene())->worldToScreenPoint(target);
        k.w.engine.input().pointerPressed(Input::kMouse, {p.x, p.y});
        k.w.frames(1);
        k.w.engine.input().pointerReleased(Input::kMouse);
        Handle<GameObject> stone(k.w.named("Stone"));
        ASSERT_TRUE(stone) << aim;
        // 2 s: it may burst him (he goes, the stone flies on) or take his head off.
        for (int i = 0; i < 120 && stone; ++i) {
            k.w.frames(1);
            const Vec3 at = stone->transform().position();
            EXPECT_LT(std::abs(at.x), 6.f) << aim;
            EXPECT_LT(std::abs(at.z), 7.f) << aim;
            EXPECT_GT(at.y, -0.05f) << aim;
            EXPECT_LT(at.y, 4.2f) << aim;
        }
        EXPECT_GT(k.sum() - before, 40) << aim << ": it struck him";
    }
}

}  // namespace

namespace {

// Walking straight at the far wall's counters, in the sandbox and the challenge, at the
// default speed and at the settings' top speed: over the stove (under the range hood),
// at the wall cabinets and at the window over the sink. The view ends well back from
// them, the eye in no collider, the worktop still below the middle of the view.
TEST(KitchenScene, WalkingAtTheCountersKeepsTheViewOutOfTheCabinetsAndTheHood) {
    struct Case {
        float x;
        const char* what;
    };
    for (const char* scene : {content::scenes::kKitchenSandbox, content::scenes::kKitchenChallenge})
        for (const float speed : {game::KVFPSControllerFree::kDefaultMoveSpeed, 30.f})
            for (const Case c : {Case{-0.55f, "the stove"}, Case{2.0f, "the cabinets"}, Case{-2.6f, "the window"}}) {
                SCOPED_TRACE(std::string(scene) + " at " + c.what + ", speed " + std::to_string(speed));
                Kitchen k(scene);
                auto& walker = k.w.find<game::KVFPSControllerFree>();
                walker.movespeed = speed;
                walker.transform().setPosition({c.x, 0.9f, 3.0f});
                k.w.seconds(0.3f);
                k.w.engine.input().keyChanged(Key::W, true);
                k.w.seconds(4);
                k.w.engine.input().keyChanged(Key::W, false);
                k.w.frames(2);
                const Vec3 eye = Camera::main(k.w.scene())->transform().position();
                EXPECT_GT(eye.z, 5.0f) << "he walked up to the counters";
                RaycastHit hit;
                ASSERT_TRUE(physics(walker).raycast({eye, Vec3::forward()}, hit, 20));
                EXPECT_GT(hit.distance, 1.3f)
                    << "the view ends " << hit.distance << " m from " << hit.collider->gameObject().path();
                EXPECT_TRUE(physics(walker).overlapSphere(eye, 0.05f).empty()) << "the eye inside something";
            }
}

}  // namespace
