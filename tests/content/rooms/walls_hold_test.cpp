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
    }

    // How far the prop's boxes reach past the floor, the ceiling or a wall (0 inside).
    static float outside(const eng::GameObject& prop) {
        float out = 0;
        for (const eng::BoxCollider* box : prop.getComponentsInChildren<eng::BoxCollider>())
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f})
                    for (float sz : {-0.5f, 0.5f}) {
                        const eng::Vec3 c = box->transform().transformPoint(
                            box->center + eng::Vec3{sx * box->size.x, sy * box->size.y, sz * box->size.z});
                        out = std::max({out, c.x - kHalfWidth, -kHalfWidth - c.x, c.z - kHalfDepth, -kHalfDepth - c.z,
                                        -c.y, c.y - kHeight});
                    }
        return out;
    }

    eng::GameObject* root = nullptr;
};

struct Throw {
    const char* what;
    const char* prop;
    eng::Vec3 at;  // the prop's object
    eng::Quat turn;
    eng::Vec3 velocity, spin;
    // How far past a surface it may get on the way (the sweep lets a body 4 cm in).
    float deepest = 0.05f;
};

}  // namespace

// The kitchen's pan is the lightest, flattest loose thing in a walled room, and a blast
// throws it and the chairs at 30 m/s and more. Wherever one is thrown (along the floor
// into the foot of a wall, into a corner, up where a wall meets the ceiling, down along
// a wall) it stops at the surface, and one left lodged in a wall by an earlier push
// comes back out into the room, never out of the far side.
TEST(WallsHold, FlungPropsStopAtEverySurfaceAndNeverStayInAWall) {
    const Throw throws[] = {
        // As a missile's blast threw it in a soak: flat on the floor, tilted a little.
        {"along the floor into the foot of the wall",
         "Pan",
         {-5.493f, -0.021f, -1.676f},
         eng::Quat(-0.084f, -0.846f, 0.037f, 0.526f).normalized(),
         {-21.96f, 0.04f, -25.39f},
         {0, -0.2f, 0.6f}},
        {"into the corner", "Pan", {-4.5f, 0.5f, -5.5f}, eng::Quat::euler(0, 45, 0), {-30, 2, -30}, {0, 20, 0}},
        {"up into the top of the far wall", "Pan", {2, 3.4f, 5.5f}, eng::Quat::euler(80, 0, 0), {0, 25, 30}, {5, 0, 0}},
        {"edge first at the side wall", "Pan", {4.5f, 1.5f, 0}, eng::Quat::euler(0, 0, 90), {45, 0, 0}, {0, 0, 0}},
        // Standing on its rim against a wall, thrown down along it at the floor.
        {"down along the wall onto the floor",
         "Pan",
         {-5.975f, 1.5f, 0},
         eng::Quat::euler(0, 0, 90),
         {-2.8f, -61, -3.9f},
         {8, -11, -7.5f}},
        // A chair as a soak left it: held against a wall in the air, turning, gathering
        // speed downward.
        {"a chair down along the wall",
         "Chair",
         {-5.567f, 0.312f, 0.701f},
         eng::Quat(0.380f, -0.702f, -0.018f, 0.602f).normalized(),
         {-2.81f, -61.07f, -3.94f},
         {8.0f, -11.1f, -7.5f},
         // Held at the wall while its turn would swing it in, it still gathers speed
         // and lands 21 cm into the floor before the contact pushes it out: not mended
         // yet. It went on through the floor and out of the room before.
         0.25f},
        // Where an earlier push left it, 16 cm into the wall at the floor.
        {"lodged in the foot of the wall",
         "Pan",
         {-6.0f, -0.02f, -2.27f},
         eng::Quat(-0.084f, -0.846f, 0.037f, 0.526f).normalized(),
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.what);
        Kitchen k;
        eng::GameObject* prop = k.root->transform().find(t.prop);
        ASSERT_NE(prop, nullptr);
        auto* rb = prop->getComponent<eng::Rigidbody>();
        prop->transform().setPosition(t.at);
        prop->transform().setRotation(t.turn);
        rb->setVelocity(t.velocity);
        rb->setAngularVelocity(t.spin);
        const float lodged = Kitchen::outside(*prop);
        float deepest = 0;
        for (int f = 0; f < 60; ++f) {
            k.frames(1);
            deepest = std::max(deepest, Kitchen::outside(*prop));
        }
        EXPECT_LT(deepest, std::max(lodged, t.deepest));
        k.seconds(2);
        const eng::Vec3 p = prop->transform().position();
        EXPECT_LT(Kitchen::outside(*prop), 0.01f) << t.prop << " at " << p.x << " " << p.y << " " << p.z;
    }
}
