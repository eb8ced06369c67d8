/*
 * Opens an SDL2 window with a GL context and turns SDL's events into engine input. pumpEvents
 * drains the queue: each event passes through the hooks first, and handle feeds the input only
 * from those that no hook consumed. Positions become drawable pixels with y up, scaled by the
 * screen size that the constructor and pumpEvents write. In the other direction, beginFrame
 * applies the full screen and cursor state found in the engine's screen, comparing it with what
 * was last applied so that SDL is called only on a change.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/gl/Gl.h"
#include "engine/window/SdlKeys.h"

namespace eng {

Window::Window(Engine& engine, const WindowOptions& options) : engine_(engine), fullscreen_(options.fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // Core 3.3 first; a GLES 3.0 context where that is what the platform has (phones).
    struct Attempt {
        int profile, major, minor;
    };
    const Attempt core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0};
    const Attempt attempts[] = {options.preferGles ? es : core, options.preferGles ? core : es};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // SDL reads the GL attributes when it creates the window, so each attempt sets them first and
    // makes a window of its own. A window whose context failed is destroyed before the next
    // attempt.
    for (const Attempt& a : attempts) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, options.width), std::max(1, options.height), flags);
        if (!window_) {
            error_ = std::string("SDL window: ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        error_ = std::string("OpenGL context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!ok()) return;
    // The first attempt may have left a message although the second one worked.
    error_.clear();
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StartTextInput();
    // Touches arrive as fingers; the mouse is read on its own. No synthetic events
    // between the two, or a tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    engine_.screen().width = drawableWidth();
    engine_.screen().height = drawableHeight();
    engine_.screen().fullScreen = options.fullscreen;
    engine_.log().info(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                       " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    // The context is deleted while the window it was made for still exists.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::setConsoleOpen(bool open) {
    // The listener hears real changes only, so one that sets the same state again does not
    // recurse. The flag is stored before the call, so consoleOpen() already gives the new state
    // inside the listener.
    if (open == consoleOpen_) return;
    consoleOpen_ = open;
    if (consoleListener_) consoleListener_(open);
}

void Window::swapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::setFullscreen(bool on) {
    if (!window_ || on == fullscreen_) return;
    fullscreen_ = on;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The new state is written back for the F11 path: otherwise beginFrame would find the old
    // value in the screen, take it for a request and switch straight back.
    engine_.screen().fullScreen = on;
}

bool Window::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        bool consumed = false;
        // The hook call stands left of the ||, so every hook sees the event even after an earlier
        // one consumed it. The other order would skip the later hooks.
        for (auto& hook : hooks_) consumed = hook(e) || consumed;
        // Checked apart from consumed, so a hook cannot keep the window from closing.
        if (e.type == SDL_QUIT) quit_ = true;
        if (!consumed) handle(e);
    }
    // Keep the screen in step with the drawable even if a resize event was consumed.
    engine_.screen().width = std::max(1, drawableWidth());
    // Both sizes are at least 1, so a drawable reported as 0 by 0 does not give the frame an empty
    // screen.
    engine_.screen().height = std::max(1, drawableHeight());
    return !quit_;
}

namespace {
// Window coordinates (points, y down) to drawable pixels with y up.
Vec2 toScreen(SDL_Window* w, const Screen& s, int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(w, &ww, &wh);
    // On a high-DPI display a 1280 by 720 window may have a 2560 by 1440 drawable: both scales are
    // 2, and a click at (100, 50) becomes (200, 1440 - 100) = (200, 1340).
    float sx = static_cast<float>(s.width) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(s.height) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(s.height) - static_cast<float>(y) * sy};
}
}  // namespace

void Window::handle(const SDL_Event& e) {
    Input& in = engine_.input();
    const Screen& screen = engine_.screen();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated down events; only the first is a change of state. Repeated
            // characters still arrive through SDL_TEXTINPUT.
            if (e.key.repeat) break;
            bool down = e.type == SDL_KEYDOWN;
            if (down && e.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
                setConsoleOpen(!consoleOpen_);
                swallowGrave_ = true;  // the character of the toggle key is not typed text
            }
            if (auto k = keyFromScancode(e.key.keysym.scancode)) in.keyChanged(*k, down);
            if (down && e.key.keysym.scancode == SDL_SCANCODE_F11) setFullscreen(!fullscreen_);
            break;
        }
        case SDL_TEXTINPUT: {
            std::string_view text = e.text.text;
            if (swallowGrave_ && (text == "`" || text == "~")) {
                swallowGrave_ = false;
                break;
            }
            // The first text event after a toggle clears the flag whatever it holds, so one toggle
            // swallows at most one character.
            swallowGrave_ = false;
            in.textEntered(text);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL gives this id to mouse events it makes from touches. The finger cases below
            // already report those.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Key k = e.button.button == SDL_BUTTON_LEFT    ? Key::Mouse0
                    : e.button.button == SDL_BUTTON_RIGHT ? Key::Mouse1
                                                          : Key::Mouse2;
            in.keyChanged(k, down);
            if (e.button.button == SDL_BUTTON_LEFT) {
                // A captured mouse (relative mode) has no cursor on screen: its clicks land
                // at the centre, under the crosshair, never on a button the player cannot see.
                const Vec2 at = SDL_GetRelativeMouseMode()
                                    ? Vec2{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2}
                                    : toScreen(window_, screen, e.button.x, e.button.y);
                if (down)
                    in.pointerPressed(Input::kMouse, at);
                else
                    in.pointerReleased(Input::kMouse);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // In relative mode the pointer's position is left alone and only the deltas below are
            // fed.
            if (!SDL_GetRelativeMouseMode())
                in.pointerMoved(Input::kMouse, toScreen(window_, screen, e.motion.x, e.motion.y));
            // SDL's yrel grows downwards, so it is negated to match y up. Deltas are not scaled to
            // drawable pixels as positions are.
            in.mouseMotion({static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL finger ids are large and arbitrary: give each finger the lowest free
            // small id while it is down, as phones do.
            SDL_FingerID sdlId = e.tfinger.fingerId;
            auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.first == sdlId; });
            // SDL gives finger positions as fractions of the window with y down: on a 1000 by 500
            // screen (0.25, 0.2) becomes (250, 400).
            Vec2 p{e.tfinger.x * static_cast<float>(screen.width),
                   (1 - e.tfinger.y) * static_cast<float>(screen.height)};
            if (e.type == SDL_FINGERDOWN) {
                // A second down for a finger already listed is ignored, so no finger holds two
                // ids.
                if (it != fingers_.end()) break;
                int id = 0;
                // With ids 0 and 2 in use the search stops at 1. A lifted finger's id is free for
                // the next one.
                while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
                    ++id;
                fingers_.push_back({sdlId, id});
                in.pointerPressed(id, p);
            } else if (it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    in.pointerMoved(it->second, p);
                } else {
                    in.pointerReleased(it->second);
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys released while another window had focus would stay held.
                in.releaseAll();
                // Later motion or up events of these fingers find no entry and are ignored until
                // the finger goes down again.
                fingers_.clear();
            }
            break;
        default: break;
    }
}

void Window::beginFrame() {
    // The game may ask for full screen through the screen state (a settings button).
    if (engine_.screen().fullScreen != fullscreen_) setFullscreen(engine_.screen().fullScreen);
    applyCursor();
}

void Window::applyCursor() {
    if (!window_) return;
    const Screen& s = engine_.screen();
    int lock = static_cast<int>(s.cursorLock);
    if (lock != cursorLock_) {
        cursorLock_ = lock;
        // Both calls are made on each change of mode, so going from Confined to Locked also drops
        // the grab, and going to neither ends both.
        SDL_SetRelativeMouseMode(s.cursorLock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_, s.cursorLock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    }
    // A locked cursor is always hidden (relative mode); otherwise as asked.
    bool visible = s.cursorVisible && s.cursorLock != CursorLock::Locked;
    if (visible != cursorVisible_) {
        cursorVisible_ = visible;
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace eng
