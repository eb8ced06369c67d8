#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What the player did, as of this frame. A front end (the window, or a script) feeds
// events between frames; beginFrame() turns them into this frame's state, so "went
// down this frame" holds for exactly one frame.
//
// Pointers: the mouse is pointer kMouse; fingers have ids 0 and up and appear as
// touches. The primary pointer is the mouse, or the first finger while any is down,
// so that a tap on a phone and a click on a desktop read alike.
//
// Named axes and buttons:
//   "Horizontal"  A/D and Left/Right arrows, -1..1     "Vertical"  S/W and Down/Up arrows
//   "Mouse X", "Mouse Y"  pointer motion this frame in pixels times 0.1 (y up)
//   "Fire1"  left mouse button or LeftControl           "Fire2"  right mouse button or LeftAlt
//   "Jump"  Space     "Reload"  R     "Pause"  Escape or P
// A script may also hold a named button or axis directly (setButton, setAxis).
class Input {
public:
    static constexpr int kMouse = -1;

    // ---- reading ----
    bool key(Key k) const { return held_[idx(k)] && !captured(k); }
    bool keyDown(Key k) const { return down_[idx(k)] && !captured(k); }
    bool keyUp(Key k) const { return up_[idx(k)] && !captured(k); }

    // While a text box holds the keyboard (the window's console box is open), keyboard
    // keys read as released everywhere, named axes and buttons included, so that typing
    // never walks, jumps or fires; the box reads them with textKeyDown. Mouse buttons and
    // pointers are not affected.
    void setKeyboardCaptured(bool on) { keyboardCaptured_ = on; }
    bool keyboardCaptured() const { return keyboardCaptured_; }
    bool textKeyDown(Key k) const { return down_[idx(k)]; }

    Vec2 pointerPosition() const;
    bool pointerDown() const;  // went down this frame
    bool pointerHeld() const;
    bool pointerUp() const;  // went up this frame
    // The mouse alone, whatever the fingers do (the UI tracks every pointer on its own).
    Vec2 mousePosition() const { return mousePosition_; }
    bool mouseHeld() const { return mouseHeld_; }
    bool mouseDown() const { return mouseDown_; }
    bool mouseUp() const { return mouseUp_; }

    const std::vector<Touch>& touches() const { return touches_; }
    size_t touchCount() const { return touches_.size(); }
    const Touch* touchById(int fingerId) const;

    // A named axis, -1..1 for the keyed ones; 0 for an unknown name.
    float axis(std::string_view name) const;
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;

    // Text typed this frame (UTF-8), for text boxes such as the console.
    const std::string& typedText() const { return typed_; }

    // ---- feeding (between frames) ----
    void textEntered(std::string_view utf8) { pendingTyped_ += utf8; }
    void pointerPressed(int id, Vec2 position);
    void pointerMoved(int id, Vec2 position);
    void pointerReleased(int id);
    void keyChanged(Key k, bool held);
    void mouseMotion(Vec2 deltaPixels);
    // Holds or releases a named button for scripts ("Fire1", "Jump", ...).
    void setButton(std::string_view name, bool held);
    // Overrides a named axis until set back to NaN.
    void setAxis(std::string_view name, float value);
    // Lets go of every pointer and scripted button and, with `keys`, of the keyboard too.
    void releaseAll(bool keys = true);

    // ---- driven by the engine ----
    void beginFrame();

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    bool captured(Key k) const { return keyboardCaptured_ && k != Key::Mouse0 && k != Key::Mouse1 && k != Key::Mouse2; }
    struct Pending {
        enum Type { Press, Move, Release } type;
        int id;
        Vec2 position;
    };
    struct VirtualButton {
        std::string name;
        bool held = false, down = false, up = false, queued = false, queuedHeld = false;
    };
    bool namedKeys(std::string_view name, bool (Input::*test)(Key) const) const;
    const VirtualButton* virtualButton(std::string_view name) const;

    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::vector<Pending> pending_;
    std::vector<Touch> touches_;
    std::vector<int> endedTouches_;
    Vec2 mousePosition_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    bool primaryFromTouch_ = false;
    Vec2 mouseDelta_, pendingMouseDelta_;
    std::vector<VirtualButton> buttons_;
    std::vector<std::pair<std::string, float>> axisOverrides_;
    std::string typed_, pendingTyped_;
    bool keyboardCaptured_ = false;
};

}  // namespace eng
