/*
 * Copies object hierarchies with instantiate and checks where the references in the copy point.
 * Linker holds the kinds of link that need care: object and component handles, a list of handles
 * and an event listener. A link to something inside the copied hierarchy must lead to its
 * counterpart in the copy, and a link to something outside must stay as it was. Sources come from
 * the scene's template store, where components do not wake, or from the live scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/engine/core/TestScene.h"

using namespace eng;

namespace {

// A component that points at things inside and outside its own hierarchy.
class Linker : public ComponentOf<Linker> {
public:
    Handle<GameObject> target;
    Handle<Linker> peer;
    std::vector<Handle<GameObject>> list;
    Event<> onPoke;
    int pokes = 0;
    int value = 0;

    // Names every link and the plain value that the copy tests expect to carry over, so a new
    // field of that kind belongs here too. pokes is left out: it counts calls on one instance and
    // is not part of its setup.
    void reflect(Reflector& r) override {
        r.field("target", target);
        r.field("peer", peer);
        r.field("list", list);
        onPoke.reflect("onPoke", r);
        r.field("value", value);
    }
    void poke() { ++pokes; }
};

// Plain pointers into the scenes that own the objects, usable only while those scenes keep them.
struct Built {
    GameObject* root;
    GameObject* child;
    GameObject* outside;
};

// root (Linker) -> child (Linker); root's references point at child, child's peer at
// root, and one reference points outside the hierarchy.
Built buildHierarchy(Scene& store, Scene& live) {
    Built b;
    b.outside = &live.createObject("outside");
    b.root = &store.createObject("root");
    b.child = &store.createObject("child", b.root);
    b.child->transform().setLocalPosition({0, 1, 0});
    auto& r = b.root->addComponent<Linker>();
    auto& c = b.child->addComponent<Linker>();
    r.target = b.child;
    r.peer = &c;
    // One list mixes both kinds of link, so remapping has to be decided for each element, not for
    // the list as a whole.
    r.list = {b.child, b.outside};
    r.onPoke.add(&c, &Linker::poke);
    r.value = 7;
    c.peer = &r;
    c.target = b.outside;
    return b;
}

TEST(TemplateTest, CopyRemapsInternalReferencesAndKeepsExternalOnes) {
    TestScene t([](Scene&) {});
    Built b = buildHierarchy(t.scene().templates(), t.scene());
    GameObject& copy = t.scene().instantiate(*b.root, Vec3{5, 0, 0});

    auto* r = copy.getComponent<Linker>();
    ASSERT_NE(r, nullptr);
    GameObject* copiedChild = copy.transform().find("child");
    ASSERT_NE(copiedChild, nullptr);
    auto* c = copiedChild->getComponent<Linker>();
    EXPECT_EQ(r->target.get(), copiedChild);
    EXPECT_EQ(r->peer.get(), c);
    EXPECT_EQ(c->peer.get(), r);
    EXPECT_EQ(r->list[0].get(), copiedChild);
    EXPECT_EQ(r->list[1].get(), b.outside);  // outside the template: kept
    EXPECT_EQ(c->target.get(), b.outside);
    EXPECT_EQ(r->value, 7);
    r->onPoke.invoke();
    EXPECT_EQ(c->pokes, 1);  // the listener was remapped to the copy's child
    // The template's child must not hear the copy's event; a listener copied without remapping
    // would raise this count instead of the copy's.
    EXPECT_EQ(b.child->getComponent<Linker>()->pokes, 0);
    // The root is placed at (5, 0, 0) and the child keeps its local offset (0, 1, 0).
    EXPECT_EQ(copiedChild->transform().position(), (Vec3{5, 1, 0}));
    // The template itself is untouched and not live.
    EXPECT_EQ(b.root->getComponent<Linker>()->target.get(), b.child);
    EXPECT_FALSE(b.root->getComponent<Linker>()->awoken());
    EXPECT_TRUE(r->awoken());
}

TEST(TemplateTest, CopyingALiveObjectKeepsItsPose) {
    TestScene t([](Scene&) {});
    Scene& s = t.scene();
    GameObject& parent = s.createObject("holder");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quat::euler(0, 90, 0));
    GameObject& limb = s.createObject("limb", &parent);
    // The holder's quarter turn carries this offset to (2, 0, 0), so the limb stands at (12, 0, 0)
    // in the world.
    limb.transform().setLocalPosition({0, 0, 2});
    limb.transform().setLocalScale({2, 2, 2});
    limb.addComponent<Linker>().target = &limb;

    GameObject& copy = s.instantiate(limb);
    // The copy does not join the holder, so its own transform has to hold the world pose that the
    // limb got partly from its parent.
    EXPECT_EQ(copy.transform().parent(), nullptr);
    Vec3 p = copy.transform().position(), q = limb.transform().position();
    EXPECT_NEAR(p.x, q.x, 1e-4);
    EXPECT_NEAR(p.z, q.z, 1e-4);
    EXPECT_NEAR(angle(copy.transform().rotation(), limb.transform().rotation()), 0, 1e-2);
    EXPECT_EQ(copy.transform().localScale(), (Vec3{2, 2, 2}));
    // A reference to the copied root itself counts as internal and must lead to the new root.
    EXPECT_EQ(copy.getComponent<Linker>()->target.get(), &copy);
}

TEST(TemplateTest, InactiveObjectsInACopyStayInactiveAndAsleep) {
    TestScene t([](Scene&) {});
    Scene& store = t.scene().templates();
    GameObject& root = store.createObject("root");
    GameObject& cell = store.createObject("cell", &root);
    cell.addComponent<Linker>();
    cell.setActive(false);
    GameObject& copy = t.scene().instantiate(root);
    GameObject* copiedCell = copy.transform().find("cell");
    ASSERT_NE(copiedCell, nullptr);
    EXPECT_FALSE(copiedCell->activeInHierarchy());
    EXPECT_FALSE(copiedCell->getComponent<Linker>()->awoken());
    // Activation wakes the component at once: the next check runs with no frame in between.
    copiedCell->setActive(true);
    EXPECT_TRUE(copiedCell->getComponent<Linker>()->awoken());
}

}  // namespace
