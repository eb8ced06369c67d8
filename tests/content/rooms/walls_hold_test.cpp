#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/gallery/Gallery.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/Harness.h"

namespace {

// The kitchen's inside: 12 m wide, 4.2 m high, 14 m deep, the floor at y 0.
constexpr float kHalfWidth = 6, kHeight = 4.2f, kHalfDepth = 7;

struct Kitchen : Harness {
    Kitchen() : Harness([](eng::Engine& e) { eng::installPlatform(e); }) {
        open("room", [this](eng::Scene& s) { root = &content::gallery::buildRoom(s, "kitchen"); });
        frames(2);
        pan = root->transform().find("Pan");
    }

    // How far the pan's box reaches past the floor, the ceiling or a wall (0 inside).
    float panOutside() const {
        const auto* box = pan->getComponent<eng::BoxCollider>();
        float out = 0;
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    const eng::Vec3 c = pan->transform().transformPoint(
                        box->center + eng::Vec3{sx * box->size.x, sy * box->size.y, sz * box->size.z});
                    out = std::max({out, c.x - kHalfWidth, -kHalfWidth - c.x, c.z - kHalfDepth, -kHalfDepth - c.z, -c.y,
                                    c.y - kHeight});
                }
        return out;
    }

    eng::GameObject* root = nullptr;
    eng::GameObject* pan = nullptr;
};

struct Throw {
    const char* what;
    eng::Vec3 at;  // the pan's base
    eng::Quat turn;
    eng::Vec3 velocity, spin;
};

}  // namespace

// The kitchen's pan is the lightest, flattest loose thing in a walled room, and a blast
// throws it at 30 m/s and more. Wherever it is thrown (along the floor into the foot of
// a wall, into a corner, up where a wall meets the ceiling) it stops at the surface, and
// one left lodged in a wall by an earlier push comes back out into the room, never out
// of the far side.
TEST(WallsHold, TheFlungPanStopsAtEverySurfaceAndNeverStaysInAWall) {
    const Throw throws[] = {
        // As a missile's blast threw it in a soak: flat on the floor, tilted a little.
        {"along the floor into the foot of the wall",
         {-5.493f, -0.021f, -1.676f},
         eng::Quat(-0.084f, -0.846f, 0.037f, 0.526f).normalized(),
         {-21.96f, 0.04f, -25.39f},
         {0, -0.2f, 0.6f}},
        {"into the corner", {-4.5f, 0.5f, -5.5f}, eng::Quat::euler(0, 45, 0), {-30, 2, -30}, {0, 20, 0}},
        {"up into the top of the far wall", {2, 3.4f, 5.5f}, eng::Quat::euler(80, 0, 0), {0, 25, 30}, {5, 0, 0}},
        {"edge first at the side wall", {4.5f, 1.5f, 0}, eng::Quat::euler(0, 0, 90), {45, 0, 0}, {0, 0, 0}},
        // Where an earlier push left it, 16 cm into the wall at the floor.
        {"lodged in the foot of the wall",
         {-6.0f, -0.02f, -2.27f},
         eng::Quat(-0.084f, -0.846f, 0.037f, 0.526f).normalized(),
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.what);
        Kitchen k;
        ASSERT_NE(k.pan, nullptr);
        auto* rb = k.pan->getComponent<eng::Rigidbody>();
        k.pan->transform().setPosition(t.at);
        k.pan->transform().setRotation(t.turn);
        rb->setVelocity(t.velocity);
        rb->setAngularVelocity(t.spin);
        const float lodged = k.panOutside();
        float deepest = 0;
        for (int f = 0; f < 60; ++f) {
            k.frames(1);
            deepest = std::max(deepest, k.panOutside());
        }
        // The sweep lets a body 4 cm into a surface; the contacts push it back out.
        EXPECT_LT(deepest, std::max(lodged, 0.05f));
        k.seconds(2);
        EXPECT_LT(k.panOutside(), 0.01f) << "the pan's base at " << k.pan->transform().position().x << " "
                                         << k.pan->transform().position().y << " " << k.pan->transform().position().z;
    }
}
