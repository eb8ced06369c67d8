/*
 * Collects input events between frames and turns them into one frame's state. Pointer and key
 * events share the pending_ queue, which beginFrame() replays in order; mouse motion, typed text
 * and scripted buttons wait in fields of their own. The down and up flags are cleared and rebuilt
 * by each beginFrame(), so it must run once per frame, before anything reads them. Named buttons
 * and axes are worked out on reading, from that state plus what scripts set, and a scripted axis
 * takes effect at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {
constexpr float kMouseAxisScale = 0.1f;

// Key changes queue with the pointer events under ids of their own, below every pointer
// id, so that one ordering and deferral rule serves both.
constexpr int kFirstKeyEventId = -1000;
// Key number 5 becomes id -1005, and keyOfEvent turns it back into 5. The mouse (-1) and fingers
// (0 and up) stay above this range.
constexpr int keyEventId(Key k) { return kFirstKeyEventId - static_cast<int>(k); }
constexpr bool isKeyEvent(int id) { return id <= kFirstKeyEventId; }
constexpr size_t keyOfEvent(int id) { return static_cast<size_t>(kFirstKeyEventId - id); }

struct NamedKeys {
    std::string_view name;
    Key keys[3];
    // How many entries of keys are in use; the rest repeat an earlier key as filler and are not
    // tested.
    int count;
};
constexpr NamedKeys kButtons[] = {
    {"Fire1", {Key::Mouse0, Key::LeftControl, Key::Mouse0}, 2}, {"Fire2", {Key::Mouse1, Key::LeftAlt, Key::Mouse1}, 2},
    {"Jump", {Key::Space, Key::Space, Key::Space}, 1},          {"Reload", {Key::R, Key::R, Key::R}, 1},
    {"Pause", {Key::Escape, Key::P, Key::Escape}, 2},
};
}  // namespace

Vec2 Input::pointerPosition() const {
    // The front touch is the oldest one still listed. Touches never write mousePosition_, so when
    // the last one goes, the position returns to where the mouse was.
    if (primaryFromTouch_ && !touches_.empty()) return touches_.front().position;
    return mousePosition_;
}

bool Input::pointerDown() const {
    if (primaryFromTouch_ && !touches_.empty()) return touches_.front().phase == TouchPhase::Began;
    return mouseDown_;
}

bool Input::pointerHeld() const {
    if (primaryFromTouch_ && !touches_.empty()) {
        TouchPhase p = touches_.front().phase;
        return p != TouchPhase::Ended && p != TouchPhase::Canceled;
    }
    return mouseHeld_;
}

bool Input::pointerUp() const {
    if (primaryFromTouch_ && !touches_.empty()) return touches_.front().phase == TouchPhase::Ended;
    return mouseUp_;
}

// The pointer leads into touches_, so don't keep it past the next beginFrame(), which erases and
// adds entries.
const Touch* Input::touchById(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Input::VirtualButton* Input::virtualButton(std::string_view name) const {
    for (const VirtualButton& b : buttons_)
        if (b.name == name) return &b;
    return nullptr;
}

// The test is key, keyDown or keyUp, so one loop serves all three button queries and keyboard
// capture applies to each. An unknown name gives false.
bool Input::namedKeys(std::string_view name, bool (Input::*test)(Key) const) const {
    for (const NamedKeys& nk : kButtons)
        if (nk.name == name)
            for (int i = 0; i < nk.count; ++i)
                if ((this->*test)(nk.keys[i])) return true;
    return false;
}

bool Input::button(std::string_view name) const {
    const VirtualButton* v = virtualButton(name);
    return (v && v->held) || namedKeys(name, &Input::key);
}

bool Input::buttonDown(std::string_view name) const {
    const VirtualButton* v = virtualButton(name);
    return (v && v->down) || namedKeys(name, &Input::keyDown);
}

bool Input::buttonUp(std::string_view name) const {
    const VirtualButton* v = virtualButton(name);
    // Each source counts by itself: letting go of LeftControl while the left mouse button stays
    // down makes "Fire1" read as up and still held in the same frame.
    return (v && v->up) || namedKeys(name, &Input::keyUp);
}

float Input::axis(std::string_view name) const {
    // An override comes before the keys and the mouse, is not clamped, and also works for names
    // not listed below.
    for (const auto& [n, value] : axisOverrides_)
        if (n == name) return value;
    auto pair = [this](Key neg1, Key neg2, Key pos1, Key pos2) {
        // Opposite keys cancel out to 0, and two keys for the same side still give 1.
        float v = 0;
        if (key(pos1) || key(pos2)) v += 1;
        if (key(neg1) || key(neg2)) v -= 1;
        return v;
    };
    if (name == "Horizontal") return pair(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    if (name == "Vertical") return pair(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
    return 0;
}

void Input::pointerPressed(int id, Vec2 position) { pending_.push_back({Pending::Press, id, position}); }
void Input::pointerMoved(int id, Vec2 position) { pending_.push_back({Pending::Move, id, position}); }
void Input::pointerReleased(int id) { pending_.push_back({Pending::Release, id, {}}); }

void Input::keyChanged(Key k, bool held) {
    // Kept in order with the pointer events so that a press and release between two
    // frames still reads as one frame down, then up.
    pending_.push_back({held ? Pending::Press : Pending::Release, keyEventId(k), {}});
}

void Input::mouseMotion(Vec2 delta) { pendingMouseDelta_ += delta; }

void Input::setButton(std::string_view name, bool held) {
    auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const VirtualButton& b) { return b.name == name; });
    if (it == buttons_.end()) {
        buttons_.push_back(VirtualButton{std::string(name)});
        it = buttons_.end() - 1;
    }
    // Takes effect in the next beginFrame(). Only the last value set before then counts, so
    // holding and releasing a button between two frames shows neither down nor up.
    it->queued = true;
    it->queuedHeld = held;
}

void Input::setAxis(std::string_view name, float value) {
    std::erase_if(axisOverrides_, [&](const auto& p) { return p.first == name; });
    // NaN adds nothing after the erase, which hands the axis back to the keys or the mouse.
    if (!std::isnan(value)) axisOverrides_.emplace_back(std::string(name), value);
}

// Queues releases rather than clearing the state, so that readers still see the up flags in the
// next frame.
void Input::releaseAll(bool keys) {
    for (size_t i = 0; i < kKeys && keys; ++i)
        if (held_[i]) keyChanged(static_cast<Key>(i), false);
    for (const Touch& t : touches_) pointerReleased(t.fingerId);
    if (mouseHeld_) pointerReleased(kMouse);
    for (VirtualButton& b : buttons_) {
        b.queued = true;
        b.queuedHeld = false;
    }
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDown_ = mouseUp_ = false;
    mouseDelta_ = pendingMouseDelta_;
    typed_ = std::move(pendingTyped_);
    // A moved-from string has unspecified contents, so it is cleared before new text is appended.
    pendingTyped_.clear();
    pendingMouseDelta_ = {};

    // Touches that ended last frame are gone; the rest start the frame stationary.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    for (VirtualButton& b : buttons_) {
        b.down = b.up = false;
        if (b.queued) {
            // Down and up come from comparing the old held state with the queued one, so held must
            // be updated after both.
            b.down = !b.held && b.queuedHeld;
            b.up = b.held && !b.queuedHeld;
            b.held = b.queuedHeld;
            b.queued = false;
        }
    }

    // A release of something that went down in this same batch waits for the next
    // frame, so every press is seen down for at least one frame.
    std::vector<Pending> deferred;
    std::vector<int> pressedNow;
    auto pressedThisFrame = [&](int id) {
        return std::find(pressedNow.begin(), pressedNow.end(), id) != pressedNow.end();
    };
    for (const Pending& e : pending_) {
        // Once one event of an id waits, its later ones must wait too, or they would overtake it.
        // Press, release, press of Space within one batch gives down in this frame; the next frame
        // replays the release and second press, and reads as both up and down, with the key held.
        bool deferredSameId =
            std::any_of(deferred.begin(), deferred.end(), [&](const Pending& d) { return d.id == e.id; });
        if (deferredSameId || (e.type == Pending::Release && pressedThisFrame(e.id))) {
            deferred.push_back(e);
            continue;
        }
        if (isKeyEvent(e.id)) {
            size_t k = keyOfEvent(e.id);
            bool held = e.type == Pending::Press;
            // A repeated press of a held key sets no second down flag.
            if (held && !held_[k]) down_[k] = true;
            if (!held && held_[k]) up_[k] = true;
            held_[k] = held;
            if (held) pressedNow.push_back(e.id);
            continue;
        }
        if (e.id == kMouse) {
            if (e.type == Pending::Press) {
                if (!mouseHeld_) mouseDown_ = true;
                mouseHeld_ = true;
                mousePosition_ = e.position;
                pressedNow.push_back(e.id);
                primaryFromTouch_ = false;
            } else if (e.type == Pending::Move) {
                mousePosition_ = e.position;
            } else if (mouseHeld_) {
                mouseHeld_ = false;
                mouseUp_ = true;
            }
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.type == Pending::Press) {
            if (it == touches_.end()) {
                touches_.push_back(Touch{e.id, e.position, {}, TouchPhase::Began});
                pressedNow.push_back(e.id);
                primaryFromTouch_ = true;
            }
        } else if (it != touches_.end()) {
            if (e.type == Pending::Move) {
                // Several moves in one batch add up: from x 10 to 14 to 20 gives a delta of 10.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // A touch that lands and moves in the same batch stays Began; otherwise
                // pointerDown() would miss it.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            } else {
                // The ended touch stays listed for this frame so that pointerUp() can see it; the
                // next beginFrame() erases it.
                it->phase = TouchPhase::Ended;
            }
        }
    }
    // Deferred events now head the queue, and new ones are appended behind them, which keeps the
    // order.
    pending_ = std::move(deferred);
    if (touches_.empty()) primaryFromTouch_ = false;
}

}  // namespace eng
