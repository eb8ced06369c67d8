#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/levels/BurstBonus.h"
#include "game/levels/StayInPlay.h"
#include "game/ragdolls/head_lost.h"
#include "game/ragdolls/somadasmagnitudes.h"
#include "game/weapons/gamecontroller.h"
#include "tests/content/levels/SceneWorld.h"

namespace {

constexpr const char* kBonusFarm = "sandbox level bonus select ragdoll celeiro";

// The ragdolls standing in the yard now (a cleared one leaves an empty root behind).
std::vector<eng::GameObject*> ragdollsOf(eng::Scene& scene) {
    std::vector<eng::GameObject*> out;
    for (const auto& o : scene.objects())
        if (o->getComponent<game::StayInPlay>() && o->transform().find("Pelvis")) out.push_back(o.get());
    return out;
}

int pigsOf(eng::Scene& scene) {
    int n = 0;
    for (eng::GameObject* o : scene.findAllWithTag("Enemy")) n += o->name() == "Pig";
    return n;
}

void press(SceneWorld& w, const char* button) {
    w.object(std::string("Level HUD/") + button).getComponent<eng::Button>()->onClick.invoke();
}

// Bursts the ragdoll of `root` as a grenade or missile blast does.
void burst(eng::GameObject& root) {
    root.transform().find("Pelvis")->getComponent<game::head_lost>()->Explode_ragdoll();
}

}  // namespace

// Grenades burst the bonus farm's ragdolls: each burst is worth its bonus on the damage
// shown, with its caption, and every burst one is replaced in its place, so the yard
// stays full (before, two grenades burst four of the nine for a few points and nobody
// came back).
TEST(BonusFarmTest, GrenadeBurstsScoreAndTheBurstRagdollsComeBack) {
    SceneWorld w(kBonusFarm);
    const size_t standing = ragdollsOf(w.scene()).size();
    ASSERT_EQ(standing, 9u);
    auto& bonus = w.find<game::BurstBonus>();
    auto& keeper = w.find<game::somadasmagnitudes>();
    w.find<game::gamecontroller>().changegranada();
    w.seconds(0.5f);
    for (int grenade = 0; grenade < 2; ++grenade) {
        const int before = bonus.bursts;
        w.tapAt(ragdollsOf(w.scene()).front()->transform().find("Pelvis/Spine/Chest")->transform().position());
        ASSERT_TRUE(w.until([&] { return bonus.bursts > before; }, 240)) << "grenade " << grenade;
        w.seconds(0.3f);
        // The caption counts the bursts of the one blast.
        const int n = bonus.bursts - before;
        std::string expected = "BURST ";
        if (n > 1) expected.append("x").append(std::to_string(n)).append(" ");
        expected.append("+").append(std::to_string(500 * n));
        EXPECT_TRUE(w.object("Level HUD/BurstBonus").activeSelf());
        EXPECT_EQ(w.object("Level HUD/BurstBonus").getComponent<eng::Text>()->text, expected);
        w.seconds(3);
    }
    EXPECT_GE(bonus.bursts, 2);
    EXPECT_GE(keeper.somamagnitude, bonus.bonus * static_cast<float>(bonus.bursts));
    EXPECT_FALSE(w.object("Level HUD/BurstBonus").activeSelf()) << "the caption goes again";
    EXPECT_EQ(ragdollsOf(w.scene()).size(), standing);
    // A replacement bursts and scores as the one it replaced did.
    const int before = bonus.bursts;
    burst(*ragdollsOf(w.scene()).back());
    w.frames(2);
    EXPECT_EQ(bonus.bursts, before + 1);
}

// What a clearing button takes away stays away: CLEAR empties the yard of ragdolls and
// pigs for good; CLEAR ALL leaves one fresh man, and he alone is replaced when he
// bursts (and his burst scores).
TEST(BonusFarmTest, ClearedRagdollsStayGoneAndTheFreshManIsReplaced) {
    struct Case {
        const char* button;
        size_t left;
    };
    for (const Case& c : {Case{"ClearRagdolls", 0}, Case{"NewMan", 1}}) {
        SCOPED_TRACE(c.button);
        SceneWorld w(kBonusFarm);
        burst(*ragdollsOf(w.scene()).front());  // one already lost before the clearing
        w.frames(1);
        press(w, c.button);
        w.seconds(3);
        EXPECT_EQ(ragdollsOf(w.scene()).size(), c.left);
        EXPECT_EQ(pigsOf(w.scene()), 0);
        if (c.left == 0) continue;
        auto& bonus = w.find<game::BurstBonus>();
        const int before = bonus.bursts;
        burst(*ragdollsOf(w.scene()).front());
        w.seconds(3);
        EXPECT_EQ(bonus.bursts, before + 1);
        EXPECT_EQ(ragdollsOf(w.scene()).size(), 1u) << "the fresh man comes back, nobody else";
    }
}
