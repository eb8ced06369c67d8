#include <gtest/gtest.h>

#include <functional>

#include "TestScene.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// Caches of the scene's layout (the canvas draw order, the audio listener) are kept
// until the structure version moves: every change that can alter a look-up must move it,
// and a frame that changes nothing must leave it, or the caches are rebuilt every frame.
TEST(StructureVersion, MovesOnEveryChangeALookUpCanSee) {
    TestScene t([](eng::Scene& s) {
        auto& a = s.createObject("a");
        s.createObject("b", &a);
        s.createObject("c", &a);
        a.addComponent<eng::Camera>();
    });
    eng::Scene& s = t.scene();
    eng::GameObject& a = *s.find("a");
    eng::GameObject& b = *s.find("b");
    eng::GameObject& c = *s.find("c");
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"an object created", [&] { s.createObject("d"); }},
        {"a component added", [&] { b.addComponent<eng::Camera>(); }},
        {"a component disabled", [&] { a.getComponent<eng::Camera>()->setEnabled(false); }},
        {"an object retagged", [&] { a.setTag("MainCamera"); }},
        {"an object deactivated", [&] { c.setActive(false); }},
        {"an object reparented", [&] { c.transform().setParent(nullptr); }},
        {"a sibling reordered", [&] { b.transform().setSiblingIndex(0); }},
        {"a copy made", [&] { s.instantiate(a); }},
        {"a component marked for removal", [&] { s.destroy(*b.getComponent<eng::Camera>()); }},
        {"an object marked for removal", [&] { s.destroy(c); }},
        {"the removals done", [&] { t.frames(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const uint64_t before = s.structureVersion();
        change.apply();
        EXPECT_NE(s.structureVersion(), before);
    }

    const uint64_t settled = s.structureVersion();
    a.transform().setPosition({1, 2, 3});
    t.frames(3);
    EXPECT_EQ(s.structureVersion(), settled) << "a moved object and quiet frames change no structure";
}

TEST(StructureVersion, ANewSceneNeverRepeatsAnOldVersion) {
    TestScene t([](eng::Scene&) {});
    const uint64_t first = t.scene().structureVersion();
    t.engine.scenes().add("next", [](eng::Scene&) {});
    t.engine.loadSceneNow("next");
    EXPECT_GT(t.scene().structureVersion(), first);
}

// findComponents keeps its answer while the structure stands: after each change a
// look-up can see, the kept answer must be what a fresh walk over the scene finds, for
// active objects only and for all.
TEST(StructureVersion, KeptComponentLookUpsFollowEveryChange) {
    TestScene t([](eng::Scene& s) {
        auto& a = s.createObject("a");
        s.createObject("b", &a).addComponent<eng::Camera>();
        s.createObject("c", &a).addComponent<eng::Camera>();
        a.addComponent<eng::Camera>();
    });
    eng::Scene& s = t.scene();
    eng::GameObject& a = *s.find("a");
    auto fresh = [&](bool includeInactive) {
        std::vector<eng::Camera*> out;
        for (const auto& o : s.objects())
            if (includeInactive || o->activeInHierarchy())
                for (const auto& c : o->components())
                    if (auto* cam = dynamic_cast<eng::Camera*>(c.get()); cam && !c->destroyed()) out.push_back(cam);
        return out;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a component added", [&] { s.createObject("d").addComponent<eng::Camera>(); }},
        {"a parent deactivated", [&] { a.setActive(false); }},
        {"a parent activated again", [&] { a.setActive(true); }},
        {"a copy made", [&] { s.instantiate(a); }},
        {"a component removed",
         [&] {
             s.destroy(*s.find("b")->getComponent<eng::Camera>());
             t.frames(1);
         }},
        {"an object removed",
         [&] {
             s.destroy(*s.find("d"));
             t.frames(1);
         }},
        {"a quiet frame", [&] { t.frames(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        for (bool inactive : {false, true}) {
            EXPECT_EQ(s.findComponents<eng::Camera>(inactive), fresh(inactive)) << "inactive " << inactive;
            // Asked twice with nothing between: the kept answer.
            EXPECT_EQ(s.findComponents<eng::Camera>(inactive), fresh(inactive)) << "inactive " << inactive;
        }
    }
}
