#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/window/WindowOptions.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Engine;

// The SDL2 window with its OpenGL 3.3 core context, as an engine system. It turns SDL
// events into engine input between frames (mouse = pointer Input::kMouse, fingers =
// touches with their ids, keys, text, mouse motion for "Mouse X" / "Mouse Y"), applies
// engine.screen()'s cursor state each frame, and keeps the screen size in step with
// the drawable size. Found with engine.system<Window>(); absent in headless runs.
//
// The GL context is current on the engine's thread for the window's whole life. The
// renderer draws in render(); systems drawing after it (the UI in endGui) find the
// default framebuffer bound with a viewport of the whole drawable and depth test off.
class Window : public EngineSystem {
public:
    // Creates the window and the context; ok() says whether it worked, error() why not.
    Window(Engine& engine, const WindowOptions& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return window_ != nullptr && context_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }
    int drawableWidth() const;
    int drawableHeight() const;

    // Handles every pending SDL event. Returns false once the window was asked to close.
    bool pumpEvents();
    void swapBuffers();
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // The console toggles with the Backquote key (` or ~ left of 1). While open, keys and
    // text still reach Input (the console box reads typed text) but game keys should be
    // ignored by whoever cares.
    bool consoleOpen() const { return consoleOpen_; }
    // Changes the flag and tells the listener when it changed.
    void setConsoleOpen(bool open);
    // Called from pumpEvents() (between frames) each time the console key or
    // setConsoleOpen changes the flag, with the new state: opens and closes the box.
    void setConsoleListener(std::function<void(bool open)> listener) { consoleListener_ = std::move(listener); }

    // Called with every SDL event before the engine's input sees it (ImGui's SDL backend
    // goes here). A hook returning true consumes the event: input is not fed from it.
    // Hooks run in the order added, from pumpEvents(), between frames.
    using EventHook = std::function<bool(const SDL_Event&)>;
    void addEventHook(EventHook hook) { hooks_.push_back(std::move(hook)); }

    void setFullscreen(bool on);

    // Applies the cursor state the game asks for (engine.screen()).
    void beginFrame() override;

private:
    void handle(const SDL_Event& e);
    void applyCursor();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
    bool quit_ = false;
    bool consoleOpen_ = false;
    bool cursorVisible_ = true;
    int cursorLock_ = 0;
    bool fullscreen_ = false;
    bool swallowGrave_ = false;
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL finger id -> our small id
    std::vector<EventHook> hooks_;
    std::function<void(bool)> consoleListener_;
};

}  // namespace eng
