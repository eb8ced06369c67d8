#include <gtest/gtest.h>

#include "content/ragdolls/GameRagdoll.h"
#include "content/ragdolls/RagdollEffects.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/render/MeshRenderer.h"
#include "game/ragdolls/ShownNumber.h"
#include "game/ragdolls/changematerial.h"
#include "game/ragdolls/cratessounds.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/magnitudesoma.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ragdolls/RagdollPieces.h"

using namespace eng;
using content::ragdolls::GameRagdoll;

namespace {

// The man in a suit standing on the floor at the origin, with the score keeper.
// `floating` takes gravity off every body so that thrown stones meet him where he stands.
SceneBuilder manScene(bool floating) {
    return [floating](Scene& s) {
        pieces::floor(s);
        pieces::keeper(s);
        GameRagdoll man = content::ragdolls::buildManInSuit(s, {0, 0, 0});
        if (floating)
            for (Rigidbody* rb : man.parts.root->getComponentsInChildren<Rigidbody>(true)) rb->useGravity = false;
    };
}

GameRagdoll man(GameWorld& w) {
    GameObject* root = nullptr;
    for (GameObject* r : w.scene().roots())
        if (r->transform().find("Pelvis")) root = r;
    return root ? content::ragdolls::findGameRagdoll(*root) : GameRagdoll{};
}

// A stone thrown along +z at `speed`, aimed at `target`, starting 1.5 m before it. Gore
// reads the stone's speed after the contact is solved: a heavy one keeps nearly all of it,
// so its thrown speed is the speed that counts.
constexpr float kHeavyStone = 1000;
void throwAt(GameWorld& w, Vec3 target, float speed, float mass = 1) {
    pieces::ball(w.scene(), target + Vec3{0, 0, -1.5f}, {0, 0, speed}, 0.1f, mass);
}

int live(Scene& s, const char* name) {
    int n = 0;
    for (const auto& o : s.objects())
        if (o->name() == name && !o->destroying()) ++n;
    return n;
}

}  // namespace

TEST(GameRagdollTest, EveryLimbScoresSoundsFlashesAndShareOneGoreRig) {
    GameWorld w(manScene(true));
    GameRagdoll m = man(w);
    ASSERT_EQ(m.parts.limbs.size(), 12u);
    ASSERT_EQ(m.gore.size(), 12u);
    ASSERT_TRUE(m.looseHead);
    ASSERT_TRUE(m.neckBlood);
    EXPECT_FALSE(m.looseHead->activeSelf());
    EXPECT_FALSE(m.neckBlood->activeSelf());
    for (GameObject* limb : m.parts.limbs) {
        EXPECT_EQ(limb->tag(), "Enemy") << limb->name();
        EXPECT_TRUE(limb->getComponent<game::magnitudesoma>()) << limb->name();
        auto* snd = limb->getComponent<game::cratessounds>();
        ASSERT_TRUE(snd) << limb->name();
        EXPECT_TRUE(snd->audioSource && snd->woodsound) << limb->name();
        auto* flash = limb->getComponent<game::changematerial_paid_ragdolls>();
        ASSERT_TRUE(flash) << limb->name();
        // The flash finds the limb's own look, not that of a limb hanging below it.
        auto* first = limb->getComponentInChildren<MeshRenderer>(true);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->gameObject().transform().parent(), limb) << limb->name();
        EXPECT_EQ(flash->material1, first->material);
        EXPECT_EQ(flash->material2, content::ragdolls::hurtMaterial(first->material));
        EXPECT_NE(flash->material2, flash->material1);
        if (limb == m.parts.head) {
            EXPECT_EQ(first->gameObject().name(), "Visual Skin");  // the face, not the hair
        }
        auto* g = limb->getComponent<game::head_lost>();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->head_one.get(), m.parts.head);
        EXPECT_EQ(g->head_two.get(), m.looseHead);
        EXPECT_EQ(g->head_two_joint.get(), m.looseHead->getComponent<CharacterJoint>());
        EXPECT_EQ(g->full_body_ragdoll.get(), m.parts.root);
        EXPECT_TRUE(g->spine_audio && g->head_decap_audio && g->super_blood_template && g->body_particles);
    }
}

TEST(GameRagdollTest, AStoneOverTheHeadOffSpeedKnocksTheHeadOffAndCountsTheHit) {
    GameWorld w(manScene(true));
    w.frames(1);
    GameRagdoll m = man(w);
    const Vec3 chest = m.parts.chest->transform().position();
    throwAt(w, chest, 4.5f, kHeavyStone);
    ASSERT_TRUE(w.until([&] { return !m.parts.head->activeSelf(); }, 120));
    // The loose head takes the place of the head as it goes (the hidden head then moves on
    // with the chest it hangs from).
    EXPECT_NEAR(distance(m.looseHead->transform().position(), m.parts.head->transform().position()), 0, 0.05f);
    w.frames(1);
    EXPECT_TRUE(m.looseHead->activeSelf());
    EXPECT_EQ(m.looseHead->transform().parent(), nullptr);
    EXPECT_TRUE(m.neckBlood->activeInHierarchy());
    EXPECT_EQ(w.plays("decapitation"), 1);
    for (game::head_lost* g : m.gore) EXPECT_TRUE(g->is_dead);
    EXPECT_GE(w.find<game::somadasmagnitudes>().somamagnitude, 3.9f);

    // A later hard hit on his legs does nothing more: the whole ragdoll is dead.
    throwAt(w, m.parts.upperLegL->transform().position(), 25, kHeavyStone);
    w.seconds(1);
    EXPECT_TRUE(man(w).parts.root);
    EXPECT_EQ(live(w.scene(), "SuperBlood"), 0);
}

TEST(GameRagdollTest, HardStoneBurstsHimWithBloodAndSplatter) {
    GameWorld w(manScene(true));
    w.frames(1);
    GameRagdoll m = man(w);
    Handle<GameObject> root(m.parts.root);
    throwAt(w, m.parts.chest->transform().position(), 40, kHeavyStone);
    ASSERT_TRUE(w.until([&] { return !root; }, 120));
    EXPECT_EQ(live(w.scene(), "SuperBlood"), 1);
    // The bursting hit is in the sum and on screen, though every scored limb went with it.
    const float sum = w.find<game::somadasmagnitudes>().somamagnitude;
    EXPECT_GT(sum, 15.f);
    EXPECT_EQ(w.scene().find("hurtmagsoma")->getComponent<Text>()->text, "DAMAGE " + game::shownNumber(sum));
    w.frames(1);
    EXPECT_EQ(w.plays("splatter"), 1);
    EXPECT_EQ(w.plays("decapitation"), 0);
    // The burst effect removes itself when its particles are done.
    w.seconds(2);
    EXPECT_EQ(live(w.scene(), "SuperBlood"), 0);
}

TEST(GameRagdollTest, FallingOnTheFloorKeepsHisHeadButScores) {
    // His limbs knock into each other as he lands; only hits from outside take heads off.
    struct Case {
        float height, tilt;
    };
    for (Case c : {Case{0, 0}, Case{0.5f, 20}, Case{2, 35}}) {
        GameWorld w([c](Scene& s) {
            pieces::floor(s);
            pieces::keeper(s);
            content::ragdolls::buildManInSuit(s, {0, c.height, 0}, Quat::angleAxis(c.tilt, Vec3::right()));
        });
        w.seconds(5);
        GameRagdoll m = man(w);
        ASSERT_TRUE(m.parts.root);
        EXPECT_TRUE(m.parts.head->activeSelf()) << c.height;
        EXPECT_LT(m.parts.head->transform().position().y, 0.6f) << c.height;  // he did fall
        EXPECT_GT(w.find<game::somadasmagnitudes>().somamagnitude, 0.f) << c.height;
        for (Rigidbody* rb : m.parts.root->getComponentsInChildren<Rigidbody>()) {
            EXPECT_TRUE(rb->velocity().isFinite());
            EXPECT_LT(rb->velocity().length(), 1.f) << rb->gameObject().name();  // at rest: the solver is calm
        }
    }
}

TEST(GameRagdollTest, HardHitAfterTheQuietStartSoundsAndFlashesTheLimb) {
    GameWorld w(manScene(true));
    w.seconds(0.7f);
    GameRagdoll m = man(w);
    GameObject& arm = *m.parts.upperArmR;
    auto* renderer = arm.getComponentInChildren<MeshRenderer>(true);
    const MaterialPtr normal = renderer->material;
    // Slow enough for the arm to keep the head (the head-off speed is 3): hit sounds need 8.
    for (game::head_lost* g : m.gore) g->is_dead = true;
    // Aimed a little outside the arm's centre, so the stone meets the arm and not the chest
    // beside it.
    Vec3 out = arm.transform().position() - m.parts.chest->transform().position();
    out.y = out.z = 0;
    throwAt(w, arm.transform().position() + out.normalized() * 0.05f, 10);
    ASSERT_TRUE(w.until([&] { return renderer->material != normal; }, 60));
    int fleshHits = 0;
    for (const auto& r : w.audio().record())
        if (r.clip.rfind("flesh_hit_", 0) == 0) ++fleshHits;
    EXPECT_GE(fleshHits, 1);
    w.seconds(0.55f);
    EXPECT_EQ(renderer->material, normal);
}

TEST(GameRagdollTest, CopiesOfATemplateAreWholeGameRagdolls) {
    GameWorld w([](Scene& s) {
        pieces::floor(s);
        pieces::keeper(s);
        GameRagdoll t = content::ragdolls::buildManInSuit(s.templates(), {0, 0, 0});
        t.parts.root->setName("ManTemplate");
    });
    GameObject* tmpl = w.scene().templates().findPath("ManTemplate");
    ASSERT_TRUE(tmpl);
    GameObject& a = w.scene().instantiate(*tmpl, Vec3{-2, 0, 0});
    GameObject& b = w.scene().instantiate(*tmpl, Vec3{2, 0, 0});
    GameRagdoll ma = content::ragdolls::findGameRagdoll(a);
    GameRagdoll mb = content::ragdolls::findGameRagdoll(b);
    ASSERT_EQ(ma.gore.size(), 12u);
    for (game::head_lost* g : ma.gore) {
        EXPECT_EQ(g->full_body_ragdoll.get(), &a);
        EXPECT_EQ(g->head_two.get(), ma.looseHead);
        EXPECT_EQ(g->head_one.get(), ma.parts.head);
    }
    w.frames(1);
    Handle<GameObject> ha(a), hb(b);
    ma.gore[2]->Explode_ragdoll();
    w.frames(1);
    EXPECT_FALSE(ha);
    EXPECT_TRUE(hb);
    EXPECT_FALSE(mb.gore[0]->is_dead);
}
