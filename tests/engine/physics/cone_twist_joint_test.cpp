/*
 * Compares ConeTwistJoint with Bullet's btConeTwistConstraint and demands equal bits, not close
 * values. The first test plays the solver's part: it sets up the same joint in both classes, asks
 * each for its constraint rows and compares the raw buffers. The second runs two equal worlds that
 * differ only in the joint class and compares where every body ends. A failure in the first points
 * to the joint's own arithmetic, while the second shows whether a difference builds up over many
 * steps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/ConeTwistJoint.h"
#include "tests/engine/physics/SweptFloorWorld.h"

using namespace eng::detail;

namespace {

// The rows a constraint gives the solver, laid out as the solver lays them out (each
// row's entries `kSkip` apart), read back as bits.
constexpr int kRows = 6, kSkip = 8;

// Each array holds 6 x 8 = 48 entries, and row r starts at entry 8r. For the linear and angular
// axes, entries r * 8 to r * 8 + 2 are the row's x, y and z.
struct Rows {
    int count = 0, nub = 0;
    std::vector<btScalar> j1l, j1a, j2l, j2a, error, cfm, low, high;

    // Asks in the solver's order: getInfo1 reports how many rows the joint needs in its present
    // pose, then getInfo2 writes them through the pointers set up here.
    explicit Rows(btTypedConstraint& c) {
        btTypedConstraint::btConstraintInfo1 one{};
        c.getInfo1(&one);
        count = one.m_numConstraintRows;
        nub = one.nub;
        // A constraint writes only the entries it uses, so the rest need a known value or the byte
        // comparison would read leftovers.
        for (auto* v : {&j1l, &j1a, &j2l, &j2a, &error, &cfm}) v->assign(kRows * kSkip, 0);
        // Rows start without bounds, so a finite limit appears only where the constraint wrote
        // one.
        low.assign(kRows * kSkip, -SIMD_INFINITY);
        high.assign(kRows * kSkip, SIMD_INFINITY);
        btTypedConstraint::btConstraintInfo2 two{};
        // The inverse of the game's 0.02 s step. Bullet multiplies it by the ERP to turn a
        // position error into a correcting speed: 50 x 0.2 = 10 per second.
        two.fps = 50;
        two.erp = 0.2f;
        two.m_J1linearAxis = j1l.data();
        two.m_J1angularAxis = j1a.data();
        two.m_J2linearAxis = j2l.data();
        two.m_J2angularAxis = j2a.data();
        two.rowskip = kSkip;
        two.m_constraintError = error.data();
        two.cfm = cfm.data();
        two.m_lowerLimit = low.data();
        two.m_upperLimit = high.data();
        two.m_numIterations = 10;
        c.getInfo2(&two);
    }
    // Comparing bytes is stricter than comparing floats, since 0 and -0 count as different. Unused
    // entries are included, so a stray write outside the joint's rows fails as well.
    bool operator==(const Rows& o) const {
        auto same = [](const std::vector<btScalar>& a, const std::vector<btScalar>& b) {
            return std::memcmp(a.data(), b.data(), a.size() * sizeof(btScalar)) == 0;
        };
        return count == o.count && nub == o.nub && same(j1l, o.j1l) && same(j1a, o.j1a) && same(j2l, o.j2l) &&
               same(j2a, o.j2a) && same(error, o.error) && same(cfm, o.cfm) && same(low, o.low) && same(high, o.high);
    }
};

// One joint setup. The defaults give a plain joint with its three point rows; a limit that is
// passed adds a row, one for swing and one for twist, so a pose past both expects 5.
struct Pose {
    const char* what;
    btQuaternion turnB;  // body B's rotation; A stays level
    btScalar softness = 1, bias = 0.3f, relaxation = 1;
    btScalar swing1 = 0.6f, swing2 = 0.4f, twist = 0.3f;
    int rows = 3;  // rows the joint asks for
    bool fixedB = false, motor = false, ownErp = false, reframed = false;
};

}  // namespace

// Two bodies joined end to end and turned against each other: the joint gives the solver
// exactly Bullet's rows, whichever limits it is past, and leaves to Bullet the joints it
// does not work out itself.
TEST(ConeTwistJoint, GivesTheSolverBulletsOwnRowsToTheBit) {
    // Values are positional, in the order of the fields of Pose. For example, a turn of 0.7 about
    // x passes the twist limit of 0.3 and gives 3 + 1 = 4 rows.
    const Pose poses[] = {
        {"within its limits", btQuaternion(btVector3(0, 1, 0), 0.2f)},
        {"past its swing", btQuaternion(btVector3(0, 0, 1), 1.1f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4},
        {"past its twist", btQuaternion(btVector3(1, 0, 0), 0.7f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4},
        {"past its twist the other way", btQuaternion(btVector3(1, 0, 0), -0.7f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4},
        {"past both", btQuaternion(btVector3(0.3f, 0.8f, 0.5f).normalized(), 1.9f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 5},
        {"soft, weak and relaxed limits", btQuaternion(btVector3(0.3f, 0.8f, 0.5f).normalized(), 1.9f), 0.8f, 0.05f,
         0.7f, 0.6f, 0.4f, 0.3f, 5},
        {"no twist range", btQuaternion(btVector3(1, 0, 0), 0.2f), 1, 0.3f, 1, 0.6f, 0.4f, 0, 4},
        {"held to the world", btQuaternion(btVector3(0, 0, 1), 1.1f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4, true},
        {"a hinge (swing span under the fixed threshold)", btQuaternion(btVector3(0, 0, 1), 0.5f), 1, 0.3f, 1, 0.01f,
         0.4f, 0.3f, 4},
        {"a motor", btQuaternion(btVector3(0, 0, 1), 1.1f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4, false, true},
        {"its own ERP", btQuaternion(btVector3(0, 0, 1), 1.1f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 4, false, false, true},
        {"its frames set again", btQuaternion(btVector3(0, 0, 1), 1.1f), 1, 0.3f, 1, 0.6f, 0.4f, 0.3f, 5, false, false,
         false, true},
    };
    btBoxShape shape(btVector3(0.3f, 0.1f, 0.1f));
    btVector3 inertia;
    shape.calculateLocalInertia(3, inertia);
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.what);
        btRigidBody a(btRigidBody::btRigidBodyConstructionInfo(3, nullptr, &shape, inertia));
        btRigidBody b(btRigidBody::btRigidBodyConstructionInfo(2, nullptr, &shape, inertia));
        a.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1, 0)));
        // Level bodies whose anchors met would be 0.6 apart along x. The extra 0.02, 0.03 and
        // -0.01 leave the point rows an error to correct even when B is hardly turned.
        b.setWorldTransform(btTransform(p.turnB, btVector3(0.62f, 1.03f, -0.01f)));
        // The world-space inertia follows from the rotation, which was just set by hand, and no
        // world steps here to refresh it.
        for (btRigidBody* body : {&a, &b}) body->updateInertiaTensor();
        const btTransform inA(btQuaternion(btVector3(0, 1, 0), 0.1f), btVector3(0.3f, 0, 0));
        const btTransform inB(btQuaternion::getIdentity(), btVector3(-0.3f, 0, 0));
        std::unique_ptr<btConeTwistConstraint> bullet, ours;
        // This constructor ties b to Bullet's fixed world body, and a takes no part.
        if (p.fixedB) {
            bullet = std::make_unique<btConeTwistConstraint>(b, inB);
            ours = std::make_unique<ConeTwistJoint>(b, inB);
        } else {
            bullet = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
            ours = std::make_unique<ConeTwistJoint>(a, b, inA, inB);
        }
        for (btConeTwistConstraint* c : {bullet.get(), ours.get()}) {
            c->setLimit(p.swing1, p.swing2, p.twist, p.softness, p.bias, p.relaxation);
            if (p.motor) {
                c->enableMotor(true);
                c->setMaxMotorImpulse(0.5f);
                c->setMotorTarget(btQuaternion(btVector3(0, 1, 0), 0.1f));
            }
            // Axis 0 selects the ERP of the point rows, so their correction becomes 50 x 0.6 = 30
            // per second instead of the 10 that comes from the solver's setting.
            if (p.ownErp) c->setParam(BT_CONSTRAINT_ERP, 0.6f, 0);
            // Replaces the frames given at construction. The 0.8 turn about x passes the twist
            // limit of 0.3 on top of the swing, hence 5 rows.
            if (p.reframed)
                c->setFrames(btTransform(btQuaternion(btVector3(1, 0, 0), 0.8f), btVector3(0.3f, 0, 0)),
                             btTransform(btQuaternion(btVector3(0, 1, 0), -0.3f), btVector3(-0.3f, 0, 0)));
        }
        const Rows want(*bullet), got(*ours);
        // Checks Bullet's own count, to prove that the pose really reaches the case it is named
        // for.
        EXPECT_EQ(want.count, p.rows);
        EXPECT_TRUE(got == want);
    }
}

namespace {

// Chains of jointed boxes flung about over the floor, stepped as the game steps (steps
// cut into parts while the joints work hard, joints projected), with either joint class.
template <class Joint>
struct FlungChains : SweptFloorWorld {
    // Builds 6 chains of 5 boxes, stored chain after chain, so a chain starts at every fifth body.
    // Boxes stand 0.45 apart along x and the anchors at 0.225 meet halfway in the first chain. The
    // later chains turn each box but keep the row along x, so their anchors start apart and the
    // joints must pull from the first step.
    FlungChains() {
        btVector3 inertia;
        shape.calculateLocalInertia(2, inertia);
        for (int chain = 0; chain < 6; ++chain) {
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 5; ++link) {
                btRigidBody::btRigidBodyConstructionInfo info(2, nullptr, &shape, inertia);
                info.m_startWorldTransform = btTransform(
                    btQuaternion(0.3f * static_cast<float>(chain), 0.1f, 0),
                    btVector3(static_cast<float>(link) * 0.45f, 0.5f + 0.4f * static_cast<float>(chain), 0.3f * chain));
                bodies.push_back(std::make_unique<btRigidBody>(info));
                btRigidBody* body = bodies.back().get();
                world->addRigidBody(body);
                if (previous) {
                    joints.push_back(std::make_unique<Joint>(
                        *previous, *body, btTransform(btQuaternion::getIdentity(), btVector3(0.225f, 0, 0)),
                        btTransform(btQuaternion::getIdentity(), btVector3(-0.225f, 0, 0))));
                    joints.back()->setLimit(0.5f, 0.7f, 0.2f);
                    // The flag turns off collision between the two linked boxes.
                    world->addConstraint(joints.back().get(), true);
                    // Gives the stepping code the same two anchors as the joint, each in its own
                    // body's space.
                    links.push_back({previous, body, btVector3(0.225f, 0, 0), btVector3(-0.225f, 0, 0)});
                }
                previous = body;
            }
        }
    }
    // Runs while the base class still has its world, and takes joints out before the bodies they
    // refer to. Otherwise the world would be left with pointers to freed objects.
    ~FlungChains() {
        for (auto& j : joints) world->removeConstraint(j.get());
        for (auto& b : bodies) world->removeRigidBody(b.get());
    }
    FlungChains(const FlungChains&) = delete;
    FlungChains& operator=(const FlungChains&) = delete;

    // Every half second one link of each chain is thrown hard, up and sideways.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            if (i % 25 == 0)
                for (size_t c = 0; c < bodies.size(); c += 5) {
                    // The thrown link moves one place along with each throw: link 0 at step 0,
                    // link 1 at step 25, and link 0 again at step 125. The body is woken first
                    // because setting a velocity does not wake a sleeping one.
                    bodies[c + static_cast<size_t>(i / 25) % 5]->activate(true);
                    bodies[c + static_cast<size_t>(i / 25) % 5]->setLinearVelocity(btVector3(9, 25, -6));
                }
            mostParts = std::max(mostParts, parted.step(*world, links, 0.02f, 0.01f));
        }
    }

    btBoxShape shape{btVector3(0.2f, 0.08f, 0.08f)};
    // Declared before the joints so that it is destroyed after them, as the joints hold references
    // to these bodies.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
    std::vector<JointLink> links;
    PartedStep parted;
    // The most parts any single step was cut into; 1 means that no step was cut.
    int mostParts = 1;
};

}  // namespace

// The same rows make the same motion: through blows, cut steps, landings and tangles on
// the floor, every body ends where Bullet's own joints leave it, to the bit.
TEST(ConeTwistJoint, ChainsFlungAboutEndExactlyWhereBulletsJointsLeaveThem) {
    // Both worlds add bodies and joints in the same order, which matters because the solver's
    // result depends on it.
    FlungChains<btConeTwistConstraint> bullet;
    FlungChains<ConeTwistJoint> ours;
    bullet.run(150);
    ours.run(150);
    EXPECT_GT(bullet.mostParts, 1);  // the throws cut steps into parts
    for (size_t i = 0; i < bullet.bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const btTransform& a = bullet.bodies[i]->getWorldTransform();
        const btTransform& b = ours.bodies[i]->getWorldTransform();
        // Compares the origin and all nine entries of the rotation matrix exactly, as a tolerance
        // would hide a drift that has only begun.
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(a.getOrigin()[r], b.getOrigin()[r]);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(a.getBasis()[r][c], b.getBasis()[r][c]);
        }
    }
    // And they did move: the chains were flung well off their start.
    EXPECT_GT(ours.bodies[0]->getWorldTransform().getOrigin().distance(btVector3(0, 0.5f, 0)), 0.5f);
}
