#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using eng::PointerEvent;
using eng::Vec2;

namespace {

// Writes every pointer event it gets as "kind:pointerId" into its log; selects itself on
// drag begin as a touch stick does.
class Recorder : public eng::ComponentOf<Recorder>,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler,
                 public eng::BeginDragHandler,
                 public eng::DragHandler,
                 public eng::EndDragHandler,
                 public eng::DeselectHandler {
public:
    std::vector<std::string> log;
    Vec2 lastDrag;
    bool selectOnDrag = false;

    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const PointerEvent& e) override {
        note("begin", e);
        if (selectOnDrag) engine().system<eng::EventSystem>()->setSelectedGameObject(&gameObject(), e.pointerId);
    }
    void onDrag(const PointerEvent& e) override {
        note("drag", e);
        lastDrag = e.position;
    }
    void onEndDrag(const PointerEvent& e) override { note("end", e); }
    void onDeselect(const PointerEvent& e) override { note("deselect", e); }

private:
    void note(const char* kind, const PointerEvent& e) {
        log.push_back(std::string(kind) + ":" + std::to_string(e.pointerId));
    }
};

using Log = std::vector<std::string>;

}  // namespace

// Two thumbs on two sticks at once: each stick hears only its own finger, both drag at
// the same time, and neither thumb's selection deselects the other stick.
TEST(EventRouting, TwoFingersDragTwoSticksIndependently) {
    UiFixture f;
    auto& left = f.widget("left stick", 50, 50, 300, 300).addComponent<Recorder>();
    auto& right = f.widget("right stick", 930, 50, 300, 300).addComponent<Recorder>();
    left.selectOnDrag = right.selectOnDrag = true;

    f.press(0, {200, 200});
    f.press(1, {1080, 200});
    f.engine.input().pointerMoved(0, {240, 200});
    f.engine.input().pointerMoved(1, {1080, 260});
    f.frames();
    EXPECT_EQ(left.log, (Log{"down:0", "begin:0", "drag:0"}));
    EXPECT_EQ(right.log, (Log{"down:1", "begin:1", "drag:1"}));
    EXPECT_EQ(left.lastDrag, (Vec2{240, 200}));
    EXPECT_EQ(right.lastDrag, (Vec2{1080, 260}));

    // Finger 0 leaves its stick's rectangle: the drag stays with the stick it began on.
    f.move(0, {600, 400});
    EXPECT_EQ(left.log.back(), "drag:0");
    EXPECT_EQ(left.lastDrag, (Vec2{600, 400}));

    f.release(0);
    EXPECT_EQ(left.log, (Log{"down:0", "begin:0", "drag:0", "drag:0", "up:0", "end:0"}));
    f.move(1, {1100, 300});  // the right thumb keeps dragging alone, and lifts over its stick
    f.release(1);
    EXPECT_EQ(right.log, (Log{"down:1", "begin:1", "drag:1", "drag:1", "up:1", "click:1", "end:1"}));

    // Selections are per finger: a new press of finger 0 elsewhere deselects only the
    // left stick.
    f.press(0, {640, 600});
    EXPECT_EQ(left.log.back(), "deselect:0");
    EXPECT_EQ(right.log.back(), "end:1");
    EXPECT_EQ(f.ui.events().selectedGameObject(1), &right.gameObject());
}

TEST(EventRouting, TopmostTargetWinsAndEventsBubbleToParents) {
    UiFixture f;
    auto& back = f.widget("back", 0, 0, 400, 400).addComponent<Recorder>();
    auto& buttonObject = f.widget("button", 100, 100, 200, 100);
    auto& button = buttonObject.addComponent<Recorder>();
    // A label inside the button: the hit lands on it and bubbles up to the button.
    auto& label = f.widget("label", 0, 0, 200, 100, &buttonObject);
    label.getComponent<eng::Image>()->setEnabled(false);
    label.addComponent<eng::Text>().text = "Play";

    f.tap(eng::Input::kMouse, {150, 150});
    EXPECT_EQ(button.log, (Log{"down:-1", "up:-1", "click:-1"}));
    EXPECT_TRUE(back.log.empty());

    // A graphic that is not a raycast target lets the pointer through to what is below.
    buttonObject.getComponent<eng::Image>()->raycastTarget = false;
    label.getComponent<eng::Text>()->raycastTarget = false;
    f.tap(eng::Input::kMouse, {150, 150});
    EXPECT_EQ(back.log, (Log{"down:-1", "up:-1", "click:-1"}));

    // An inactive widget is not hit at all.
    back.log.clear();
    f.widget("cover", 0, 0, 400, 400).setActive(false);
    f.tap(eng::Input::kMouse, {20, 20});
    EXPECT_EQ(back.log, (Log{"down:-1", "up:-1", "click:-1"}));

    // A canvas with a higher sort order is above, whatever the creation order.
    auto& top = f.scene().createObject("top canvas");
    top.addComponent<eng::RectTransform>();
    top.addComponent<eng::Canvas>().sortOrder = 5;
    auto& over = f.widget("over", 0, 0, 50, 50, &top).addComponent<Recorder>();
    f.canvas->sortOrder = 1;
    back.log.clear();
    f.tap(eng::Input::kMouse, {20, 20});
    EXPECT_EQ(over.log.size(), 3u);
    EXPECT_TRUE(back.log.empty());
}

TEST(EventRouting, ClickNeedsPressAndReleaseOverTheSameWidget) {
    UiFixture f;
    auto& a = f.widget("a", 0, 0, 100, 100).addComponent<Recorder>();
    auto& b = f.widget("b", 200, 0, 100, 100).addComponent<Recorder>();

    f.press(eng::Input::kMouse, {50, 50});
    f.move(eng::Input::kMouse, {250, 50});
    f.release(eng::Input::kMouse);
    // The up goes to the pressed widget, the click to nobody.
    EXPECT_EQ(a.log, (Log{"down:-1", "begin:-1", "drag:-1", "up:-1", "end:-1"}));
    EXPECT_TRUE(b.log.empty());

    // A drag that begins on something other than the pressed widget (a button inside a
    // scrolling list) lifts the press at once and clicks nothing.
    auto& list = f.widget("list", 400, 0, 400, 400);
    auto& scroll = list.addComponent<eng::ScrollRect>();
    auto& item = f.widget("item", 0, 0, 400, 100, &list);
    scroll.content = item.getComponent<eng::RectTransform>();
    auto& itemButton = item.addComponent<eng::Button>();
    int itemClicks = 0;
    itemButton.onClick.add([&] { ++itemClicks; });
    f.press(eng::Input::kMouse, {500, 50});
    EXPECT_TRUE(f.ui.events().isPressing(item));
    f.move(eng::Input::kMouse, {500, 80});
    EXPECT_FALSE(f.ui.events().isPressing(item));
    EXPECT_TRUE(scroll.dragging());
    f.move(eng::Input::kMouse, {500, 50});
    f.release(eng::Input::kMouse);
    EXPECT_EQ(itemClicks, 0);
    f.tap(eng::Input::kMouse, {500, 50});  // a plain tap still clicks it
    EXPECT_EQ(itemClicks, 1);

    // A short tremble below the drag threshold stays a click and starts no drag.
    a.log.clear();
    f.press(eng::Input::kMouse, {50, 50});
    f.move(eng::Input::kMouse, {54, 52});
    f.release(eng::Input::kMouse);
    EXPECT_EQ(a.log, (Log{"down:-1", "up:-1", "click:-1"}));
}

TEST(EventRouting, ButtonClicksOnceAndOnlyWhenInteractable) {
    UiFixture f;
    auto& button = f.widget("button", 100, 100, 200, 80).addComponent<eng::Button>();
    int clicks = 0;
    button.onClick.add([&] { ++clicks; });

    f.tap(0, {150, 120});
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    f.tap(0, {150, 120});
    EXPECT_EQ(clicks, 1);
    f.frames();
    EXPECT_EQ(button.graphic()->tint(), button.disabledColor);

    button.interactable = true;
    button.gameObject().setActive(false);
    f.tap(0, {150, 120});
    EXPECT_EQ(clicks, 1);

    // A widget deactivated by a listener mid-gesture gets none of the later events.
    button.gameObject().setActive(true);
    auto& rec = button.gameObject().addComponent<Recorder>();
    button.onClick.add([&] { button.gameObject().setActive(false); });
    f.tap(0, {150, 120});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(rec.log, (Log{"down:0", "up:0"}));  // its own click was cut off
}

TEST(EventRouting, PressedTintFollowsThePointer) {
    UiFixture f;
    auto& button = f.widget("button", 100, 100, 200, 80).addComponent<eng::Button>();
    f.press(0, {150, 120});
    EXPECT_EQ(button.graphic()->tint(), button.pressedColor);
    f.release(0);
    EXPECT_EQ(button.graphic()->tint(), button.normalColor);
    f.move(eng::Input::kMouse, {150, 120});  // the mouse hovering, not pressed
    EXPECT_EQ(button.graphic()->tint(), button.highlightedColor);
}

TEST(EventRouting, BlockedSystemCancelsPressesWithoutClicks) {
    UiFixture f;
    auto& rec = f.widget("w", 0, 0, 100, 100).addComponent<Recorder>();
    f.press(0, {50, 50});
    f.ui.events().blocked = true;
    f.release(0);
    f.tap(0, {50, 50});
    f.ui.events().blocked = false;
    EXPECT_EQ(rec.log, (Log{"down:0", "up:0"}));
}
