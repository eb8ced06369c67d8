#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/levels/RespawnLost.h"
#include "tests/game/levels/LevelWorld.h"

namespace {

// Two watched targets at x 1 and x 2, each with its spare in the template store.
game::RespawnLost* watchTwo(eng::Scene& s) {
    auto& respawns = s.createObject("Respawns").addComponent<game::RespawnLost>();
    for (float x : {1.f, 2.f}) {
        eng::GameObject& live = s.createObject("Target");
        live.setTag("Enemy");
        live.transform().setPosition({x, 0, 5});
        respawns.watch(live, s.templates().instantiate(live));
    }
    return &respawns;
}

int targets(eng::Scene& s) { return static_cast<int>(s.findAllWithTag("Enemy").size()); }

}  // namespace

// A lost target comes back where it was built after the delay, not before, and again each
// time it is lost; the one still standing is never copied.
TEST(RespawnLostTest, ALostTargetComesBackInItsPlaceEachTimeAfterTheDelay) {
    game::RespawnLost* respawns = nullptr;
    LevelWorld w([&](eng::Scene& s, int) { respawns = watchTwo(s); }, 3);
    w.frames(1);
    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        eng::GameObject* first = nullptr;
        for (eng::GameObject* o : w.scene().findAllWithTag("Enemy"))
            if (o->transform().position().x < 1.5f) first = o;
        ASSERT_NE(first, nullptr);
        first->transform().setPosition({7, 0, 7});  // wherever it went before it was lost
        w.scene().destroy(*first);
        w.seconds(1.3f);
        EXPECT_EQ(targets(w.scene()), 1);
        w.seconds(0.3f);
        ASSERT_EQ(targets(w.scene()), 2);
        EXPECT_EQ(respawns->respawns, loss);
        for (eng::GameObject* o : w.scene().findAllWithTag("Enemy")) EXPECT_EQ(o->transform().position().z, 5);
    }
}
