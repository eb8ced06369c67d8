/*
 * Runs an immediate-mode GUI pass each frame, beside the event system that serves the canvases.
 * beginGui opens the pass and samples the pointer's edges, buttons called during it are hit-tested
 * and recorded as draw items, and endGui lets the overlays add theirs, gives the list to the
 * renderer if one is attached and keeps it as the last pass's result. A click needs memory across
 * frames: the key of the pressed button is held from the pass of the press to the pass of the
 * release.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiRenderer.h"

namespace eng {
namespace {

UiSystem* g_current = nullptr;

size_t buttonKey(Rect r, std::string_view label) {
    // Known by rectangle and label: a menu that hides some buttons keeps the others'
    // presses, unlike a key by call order.
    size_t h = std::hash<std::string_view>{}(label);
    // Multiplying before each xor makes the order count, so a 20 by 40 button and a 40 by 20 one
    // at the same spot normally get different keys.
    for (float f : {r.x, r.y, r.width, r.height}) h = h * 1000003u ^ std::hash<float>{}(f);
    return h | 1;  // never 0, which means "no press"
}

Color tinted(Color c, Color by) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a}; }

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(engine) {}

UiSystem::~UiSystem() {
    // Keeps current() from returning a dead system if this one is destroyed in the middle of a GUI
    // pass.
    if (g_current == this) g_current = nullptr;
}

UiSystem& UiSystem::install(Engine& engine) {
    // A second call returns the system already added, so the EventSystem is provided only once.
    if (UiSystem* existing = engine.system<UiSystem>()) return *existing;
    UiSystem& ui = engine.addSystem<UiSystem>(engine);
    engine.provide<EventSystem>(ui.events());
    return ui;
}

bool UiSystem::attachGl() {
    if (renderer_) return true;
    std::string error;
    renderer_ = UiRenderer::create(error);
    if (!renderer_) engine_.log().error("UI: cannot draw with OpenGL: " + error);
    return renderer_ != nullptr;
}

void UiSystem::detachGl() { renderer_.reset(); }
bool UiSystem::glAttached() const { return renderer_ != nullptr; }

void UiSystem::addOverlay(UiOverlay* overlay) {
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void UiSystem::removeOverlay(UiOverlay* overlay) { std::erase(overlays_, overlay); }

UiSystem* UiSystem::current() { return g_current; }

void UiSystem::sceneUnloading(Scene&) {
    events_.reset();
    // A press begun in the old scene must not become a click on a matching button in the new one.
    pressedKey_ = 0;
}

void UiSystem::beginFrame() { events_.process(); }

void UiSystem::beginGui() {
    g_current = this;
    skin = nullptr;
    guiColor = Color::white();
    items_.clear();
    const Input& in = engine_.input();
    pressedThisFrame_ = in.pointerDown();
    releasedThisFrame_ = in.pointerUp();
    pressTaken_ = false;
}

bool UiSystem::guiButton(Rect r, std::string_view label) {
    const Input& in = engine_.input();
    Vec2 p = in.pointerPosition();
    // The pointer has y up, GUI rectangles have y down: on a 720 high screen a pointer at y 700 is
    // 20 from the top.
    Vec2 topLeft{p.x, static_cast<float>(engine_.screen().height) - p.y};
    // Under a modal overlay (an advert) only the overlay's own buttons take the pointer.
    bool inside = r.contains(topLeft) && (!events_.blocked || overlayPass_);
    size_t key = buttonKey(r, label);
    bool clicked = false;
    // The first button called under a press takes it, as a used event stops the others.
    if (pressedThisFrame_ && inside && !pressTaken_) {
        pressedKey_ = key;
        pressTaken_ = true;
    }
    // Tested after the press is taken, so a press and release within one frame still click.
    if (releasedThisFrame_ && inside && pressedKey_ == key) clicked = true;

    const GuiSkin& s = Gui::skin();
    bool held = in.pointerHeld() && !releasedThisFrame_;
    Color fill = s.buttonNormal;
    if (pressedKey_ == key && inside && (held || clicked)) {
        fill = s.buttonActive;
    } else if (inside && (held || in.touchCount() == 0)) {
        fill = s.buttonHover;
    }
    GuiDrawItem item{GuiDrawItem::Kind::Button, r, std::string(label), tinted(fill, guiColor),
                     tinted(s.textColor, guiColor)};
    item.fontSize = s.fontSize;
    item.cornerRadius = s.cornerRadius;
    item.alignment = s.buttonAlignment;
    item.bold = s.bold;
    item.shadow = s.textShadow;
    items_.push_back(std::move(item));
    return clicked;
}

void UiSystem::endGui() {
    // Overlays draw on top with the default skin.
    skin = nullptr;
    guiColor = Color::white();
    overlayPass_ = true;
    // The loop walks a copy, so an overlay that adds or removes overlays while drawing does not
    // invalidate the iteration.
    for (UiOverlay* o : std::vector<UiOverlay*>(overlays_)) o->drawOverlay();
    overlayPass_ = false;
    // Cleared only after the overlays, whose buttons also compare their keys on the release frame.
    // The held test drops a press whose release no pass saw.
    if (releasedThisFrame_ || !engine_.input().pointerHeld()) pressedKey_ = 0;
    g_current = nullptr;
    if (renderer_ && engine_.hasScene()) {
        const Screen& s = engine_.screen();
        renderer_->draw(s.width, s.height, engine_.time().unscaledDeltaTime(), drawOrder_.update(engine_.scene()),
                        items_);
    }
    lastItems_ = std::move(items_);
    items_.clear();
}

}  // namespace eng
