/*
 * Compares CanvasDrawOrder, which keeps a scene's list of canvas graphics between calls, with
 * canvasDrawOrder, which gathers the list anew. One cache lives through a series of scene changes,
 * and after each the two lists must agree in order, rectangles and scale. The changes build on one
 * another, so their sequence matters. A second test carries a filled cache over into another
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/DrawOrder.h"

namespace {

// The kept order is compared with one gathered from scratch: any change the cache fails
// to notice leaves a stale, missing or misplaced graphic.
void expectSameOrder(const std::vector<eng::CanvasGraphic>& kept, const std::vector<eng::CanvasGraphic>& fresh) {
    // Guards the indexing of fresh below. A failed ASSERT returns only from this helper, so the
    // caller still goes on to its next change.
    ASSERT_EQ(kept.size(), fresh.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].graphic, fresh[i].graphic);
        EXPECT_EQ(kept[i].rect.x, fresh[i].rect.x);
        EXPECT_EQ(kept[i].rect.y, fresh[i].rect.y);
        EXPECT_EQ(kept[i].rect.width, fresh[i].rect.width);
        EXPECT_EQ(kept[i].rect.height, fresh[i].rect.height);
        EXPECT_EQ(kept[i].scale, fresh[i].scale);
    }
}

}  // namespace

TEST(CanvasDrawOrderCache, FollowsEveryChangeOfTheCanvasTrees) {
    UiFixture f;
    eng::GameObject& a = f.widget("a", 10, 10, 100, 100);
    eng::GameObject& b = f.widget("b", 20, 20, 50, 50, &a);
    eng::GameObject& c = f.widget("c", 300, 10, 80, 40);
    eng::GameObject& second = f.scene().createObject("Second canvas");
    second.addComponent<eng::RectTransform>();
    auto& secondCanvas = second.addComponent<eng::Canvas>();
    eng::GameObject& d = f.widget("d", 5, 5, 30, 30, &second);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The lambdas refer to live scene objects, so no entry may use d once its removal is done.
    // Nothing here informs the cache of a change: update() has to notice it from the scene.
    const Change changes[] = {
        {"a new widget", [&] { f.widget("e", 1, 2, 3, 4, &c); }},
        {"a widget moved",
         [&] {
             c.getComponent<eng::RectTransform>()->anchoredPosition = {400, 30};
         }},
        {"a graphic disabled", [&] { b.getComponent<eng::Image>()->setEnabled(false); }},
        {"a graphic enabled again", [&] { b.getComponent<eng::Image>()->setEnabled(true); }},
        {"an object deactivated", [&] { a.setActive(false); }},
        {"an object activated again", [&] { a.setActive(true); }},
        {"a reparenting", [&] { b.transform().setParent(&c, false); }},
        {"a sibling reordered", [&] { c.transform().setSiblingIndex(0); }},
        {"the second canvas sorted first", [&] { secondCanvas.sortOrder = -1; }},
        {"the second canvas nested in the first", [&] { second.transform().setParent(f.canvasObject, false); }},
        {"a canvas disabled", [&] { f.canvas->setEnabled(false); }},
        {"a canvas enabled again", [&] { f.canvas->setEnabled(true); }},
        {"a graphic added to a bare object", [&] { second.addComponent<eng::Image>(); }},
        {"an object marked for removal", [&] { f.scene().destroy(d); }},
        {"the removal done", [&] { f.frames(); }},
        {"a graphic removed",
         [&] {
             // Removes the Image alone: c stays in the tree with its children e and b, the latter
             // moved there by the reparenting.
             f.scene().destroy(*c.getComponent<eng::Image>());
             f.frames();
         }},
    };
    eng::CanvasDrawOrder kept;
    expectSameOrder(kept.update(f.scene()), eng::canvasDrawOrder(f.scene()));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        const std::vector<eng::CanvasGraphic> fresh = eng::canvasDrawOrder(f.scene());
        expectSameOrder(kept.update(f.scene()), fresh);
    }
}

TEST(CanvasDrawOrderCache, StartsOverInANewScene) {
    UiFixture f;
    f.widget("a", 10, 10, 100, 100);
    eng::CanvasDrawOrder kept;
    // One entry, because the canvas object itself carries no graphic.
    ASSERT_EQ(kept.update(f.scene()).size(), 1u);
    f.engine.scenes().add("other", [](eng::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<eng::RectTransform>();
        canvas.addComponent<eng::Canvas>();
    });
    f.engine.loadSceneNow("other");
    // The new scene has a canvas but no graphics, so anything still listed would be left over from
    // the scene it replaced.
    EXPECT_TRUE(kept.update(f.scene()).empty());
}
