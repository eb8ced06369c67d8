#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuiSkin.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Engine;
class Scene;
class UiRenderer;

// One thing the immediate GUI or an overlay drew this pass, in screen pixels from the
// top-left. Recorded headless as well, so tests can read what a pass showed.
struct GuiDrawItem {
    enum class Kind { Button, Label, Box, Rect } kind;
    Rect rect;
    std::string text;
    Color fill;  // background (clear for labels)
    Color textColor;
    float fontSize = 0;
    float cornerRadius = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool shadow = false;
};

// Something drawn above the canvases and the immediate GUI each pass (the advert overlay,
// the console box). drawOverlay() runs in endGui after the components' onGUI, with the
// default skin; it may call the Gui functions, which then draw on top. While the event
// system is blocked (a modal overlay is up) only overlays' Gui buttons see the pointer.
class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    virtual void drawOverlay() = 0;
};

// The UI of the engine: routes pointer events to the canvases at the start of the frame,
// runs the bookkeeping of the GUI pass, and, once a GL context is attached, draws every
// active canvas and the immediate GUI with ImGui's OpenGL3 backend after the 3D view.
//
// Setup: `UiSystem::install(engine)` adds it and makes its EventSystem reachable as
// `engine.system<EventSystem>()`. Windowed, after creating the GL context:
// `ui->attachGl()`; before destroying it: `ui->detachGl()`.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    static UiSystem& install(Engine& engine);

    EventSystem& events() { return events_; }
    Engine& engine() { return engine_; }

    // Creates the ImGui context, fonts and the OpenGL3 backend in the current GL context
    // (GL 3.3 core or GLES 3). False, with the reason in the log, when that fails.
    bool attachGl();
    void detachGl();
    bool glAttached() const;

    // Overlays draw in the order added; they must outlive the system or be removed.
    void addOverlay(UiOverlay* overlay);
    void removeOverlay(UiOverlay* overlay);

    // What the GUI pass of the last frame drew (immediate GUI and overlays).
    const std::vector<GuiDrawItem>& guiItems() const { return lastItems_; }

    // ---- engine side ----
    void sceneUnloading(Scene&) override;
    void beginFrame() override;
    void beginGui() override;
    void endGui() override;

    // ---- used by Gui ----
    static UiSystem* current();  // the system whose GUI pass runs, else null
    void record(GuiDrawItem item) { items_.push_back(std::move(item)); }
    bool guiButton(Rect r, std::string_view label);
    const GuiSkin* skin = nullptr;
    Color guiColor = Color::white();

private:
    Engine& engine_;
    EventSystem events_;
    std::vector<UiOverlay*> overlays_;
    std::vector<GuiDrawItem> items_, lastItems_;
    // Immediate-GUI press: the key of the button the primary pointer went down on.
    size_t pressedKey_ = 0;
    bool pressTaken_ = false;
    bool pressedThisFrame_ = false, releasedThisFrame_ = false;
    bool overlayPass_ = false;
    std::unique_ptr<UiRenderer> renderer_;
    CanvasDrawOrder drawOrder_;
};

}  // namespace eng
