/*
 * Drops a copy of each character, statue and prop template onto a floor and checks that it
 * survives the physics. The list of cases is made when the tests are registered, but it holds only
 * names and build functions; each template is built inside its own test, in a fresh engine. The
 * joint offsets are read from the untouched template, the body positions from the copy before the
 * first frame, and both are compared with the copy after the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/characters/Cast.h"
#include "content/characters/Statue.h"
#include "content/characters/WalkingEnemy.h"
#include "content/rooms/Breakables.h"
#include "content/rooms/Furniture.h"
#include "content/rooms/Pig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/content/characters/CastScene.h"

using namespace content;

namespace {

// One template to soak. The name ends up in the test's name, so it must be unique and hold only
// letters, digits and underscores; build returns the root that is copied, and everything to be
// tested must hang below it.
struct TemplateCase {
    std::string name;
    std::function<eng::GameObject&(eng::Scene&)> build;  // into a template store
};

std::vector<TemplateCase> allTemplates() {
    std::vector<TemplateCase> out;
    // The lambdas capture the index by value because they run long after this loop has ended.
    for (int i = 0; i < cast::kThrowerRagdolls; ++i)
        out.push_back({"thrower" + std::to_string(i), [i](eng::Scene& s) -> eng::GameObject& {
                           return *cast::buildCharacter(s, cast::throwerLook(i)).root;
                       }});
    for (int i = 0; i < cast::kThrowerRagdolls; ++i)
        out.push_back({"gameRagdoll" + std::to_string(i),
                       [i](eng::Scene& s) -> eng::GameObject& { return cast::buildThrowerRagdoll(s, i); }});
    for (int i = 0; i < static_cast<int>(cast::Creature::Count); ++i)
        out.push_back({"creature" + std::to_string(i), [i](eng::Scene& s) -> eng::GameObject& {
                           return *cast::buildCreature(s, static_cast<cast::Creature>(i)).root;
                       }});
    for (int i = 0; i < static_cast<int>(cast::MenuCharacter::Count); ++i)
        out.push_back({"menu" + std::to_string(i), [i](eng::Scene& s) -> eng::GameObject& {
                           return cast::buildMenuCharacter(s, static_cast<cast::MenuCharacter>(i));
                       }});
    for (int i = 0; i < kStatueCount; ++i)
        out.push_back(
            {"statue" + std::to_string(i), [i](eng::Scene& s) -> eng::GameObject& { return *buildStatue(s, i).root; }});
    out.push_back({"enemy", [](eng::Scene& s) -> eng::GameObject& {
                       return *buildWalkingEnemy(s, cast::throwerLook(2)).body.root;
                   }});
    out.push_back({"crate", [](eng::Scene& s) -> eng::GameObject& { return *buildCrate(s, nullptr, {}).root; }});
    out.push_back({"block", [](eng::Scene& s) -> eng::GameObject& {
                       return *buildBlock(s, nullptr, {}, eng::Color::rgb(200, 50, 50)).root;
                   }});
    out.push_back({"wall", [](eng::Scene& s) -> eng::GameObject& {
                       return *buildBreakableWall(s, nullptr, {}, {2, 1}).root;
                   }});
    out.push_back({"lamp", [](eng::Scene& s) -> eng::GameObject& { return buildTableLamp(s, nullptr, {}); }});
    out.push_back({"pig", [](eng::Scene& s) -> eng::GameObject& { return buildPig(s); }});
    // The chair is built under a parent passed in, so an empty holder object serves as the root to
    // copy.
    out.push_back({"chair", [](eng::Scene& s) -> eng::GameObject& {
                       auto& holder = s.createObject("Chair holder");
                       furniture::chair(s, holder, {}, 0, eng::Color::rgb(150, 100, 60), eng::Color::rgb(200, 50, 50));
                       return holder;
                   }});
    return out;
}

// Every body's local position under its parent, by path: the joints' rest offsets.
std::map<std::string, eng::Vec3> jointOffsets(const eng::GameObject& root) {
    std::map<std::string, eng::Vec3> out;
    // The root's own path is cut from the front of the key, so a limb in the template and the same
    // limb in the copy get the same key although their roots may have different paths.
    for (auto* j : root.getComponentsInChildren<eng::CharacterJoint>(true))
        out[j->gameObject().path().substr(root.path().size())] = j->gameObject().transform().localPosition();
    return out;
}

// Carries one case per test, so a failure names the template that caused it.
class TemplateSoak : public ::testing::TestWithParam<TemplateCase> {};

}  // namespace

// Each template is copied into a live scene a little above the floor, tipped a few
// degrees so that it falls over, and stepped for 5 s. Nothing may turn NaN, no joint
// may come apart (every limb keeps its offset from its parent within a few cm), and no
// body may leave the floor: fall through it or fly off.
TEST_P(TemplateSoak, CopiedAndSteppedFiveSecondsStaysWholeAndInTheWorld) {
    CastScene t;
    eng::GameObject& original = GetParam().build(t.store());
    // Taken from the template, which is not the object being dropped, so these stay the offsets as
    // built.
    const auto rest = jointOffsets(original);
    eng::GameObject& copy = t.scene().instantiate(original, eng::Vec3{0, 0.2f, 0}, eng::Quat::euler(4, 30, 3));
    std::map<eng::Rigidbody*, eng::Vec3> start;
    for (auto* rb : copy.getComponentsInChildren<eng::Rigidbody>()) start[rb] = rb->transform().position();
    t.frames(300);

    // Gathers the copy and all its descendants, level by level. The vector grows while it is being
    // walked, so the loop goes by index and reads the size afresh each time; an iterator could be
    // invalidated by push_back.
    std::vector<eng::GameObject*> all{&copy};
    for (size_t i = 0; i < all.size(); ++i)
        for (auto* c : all[i]->transform().children()) all.push_back(c);
    // The first pose that is not finite ends the test, so the limits below compare real numbers.
    for (auto* o : all) {
        ASSERT_TRUE(o->transform().position().isFinite()) << o->path();
        ASSERT_TRUE(o->transform().rotation().isFinite()) << o->path();
    }
    for (auto* rb : copy.getComponentsInChildren<eng::Rigidbody>()) {
        eng::Vec3 p = rb->transform().position();
        // The floor's top is at y = 0; the margin of 0.3 allows for a body's origin dipping
        // slightly below it.
        EXPECT_GT(p.y, -0.3f) << rb->gameObject().path() << " fell through the floor";
        EXPECT_LT(p.y, 4.0f) << rb->gameObject().path() << " flew up";
        // The floor reaches 100 m from the centre each way, so this limit catches a body thrown
        // sideways well before it could pass the edge.
        EXPECT_LT(std::abs(p.x) + std::abs(p.z), 20.f) << rb->gameObject().path() << " flew off";
    }
    // The physics really ran: whatever has a dynamic body dropped onto the floor.
    float moved = 0;
    // Keeps the largest distance covered by a dynamic body, so one that moved more than 5 cm is
    // enough. Kinematic bodies are left out because gravity does not move them.
    for (auto [rb, p] : start)
        if (!rb->isKinematic) moved = std::max(moved, eng::distance(p, rb->transform().position()));
    // Without this condition, a template with no dynamic body would fail for not falling, as moved
    // would stay 0.
    bool dynamic = std::any_of(start.begin(), start.end(), [](auto& e) { return !e.first->isKinematic; });
    if (dynamic) {
        EXPECT_GT(moved, 0.05f) << "nothing fell";
    }
    for (auto* j : copy.getComponentsInChildren<eng::CharacterJoint>()) {
        // Built the same way as in jointOffsets, or the lookup would miss.
        std::string key = j->gameObject().path().substr(copy.path().size());
        auto it = rest.find(key);
        ASSERT_NE(it, rest.end()) << key;
        // The offset is local to the parent, so falling, sliding or turning as a whole does not
        // change it; only a limb drifting from its parent does, and 6 cm is the limit.
        EXPECT_LT(eng::distance(j->gameObject().transform().localPosition(), it->second), 0.06f)
            << key << " pulled away from its parent";
    }
}

// The generator uses the case's name in place of a running number, so the first thrower's test
// ends in /thrower0.
INSTANTIATE_TEST_SUITE_P(EveryTemplate, TemplateSoak, ::testing::ValuesIn(allTemplates()),
                         [](const ::testing::TestParamInfo<TemplateCase>& info) { return info.param.name; });
