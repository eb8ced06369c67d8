#include <gtest/gtest.h>

#include "content/rooms/Breakables.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/game/GameWorld.h"

namespace {

// A 0.6 m crate on the floor with a ball flying into its side once the crate has settled.
struct Knock {
    float mass, speed;
    bool breaks, thuds;
};

}  // namespace

// A light, quick knock thuds and leaves the crate whole; a heavy one breaks it into its
// boards with the wood-breaking sound instead.
TEST(BreakablePropsTest, ACrateThudsWhenKnockedAndBreaksWhenHitHard) {
    const Knock knocks[] = {{0.3f, 6, false, true}, {0.3f, 1, false, false}, {4, 12, true, false}};
    for (const Knock& k : knocks) {
        SCOPED_TRACE(std::to_string(k.mass) + " kg at " + std::to_string(k.speed));
        content::BreakableParts crate;
        GameWorld w([&](eng::Scene& s) {
            pieces::floor(s);
            crate = content::buildCrate(s, nullptr, {0, 0, 0});
        });
        w.seconds(1);  // past the hit sound's quiet start
        eng::GameObject& ball = w.scene().createObject("Ball");
        ball.transform().setPosition({-1.2f, 0.3f, 0});
        ball.addComponent<eng::SphereCollider>().radius = 0.08f;
        auto& rb = ball.addComponent<eng::Rigidbody>();
        rb.mass = k.mass;
        rb.useGravity = false;
        rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
        rb.setVelocity({k.speed, 0, 0});
        w.seconds(1.5f);
        EXPECT_EQ(!crate.intact->activeSelf(), k.breaks);
        EXPECT_EQ(w.plays("wood_break"), k.breaks ? 1 : 0);
        EXPECT_EQ(w.plays("wood_hit_2") > 0, k.thuds);
    }
}
