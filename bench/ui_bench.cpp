// Cost of the UI on a busy HUD: pointer routing with two fingers dragging, hit tests, and
// a headless frame with the widgets' tint and layout passes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// A canvas with `panels` panels, each holding a button with a label and a slider, plus
// two stick pads: about 5 widgets per panel.
struct Hud {
    // The builder captures both counts by value, so it does not lean on the constructor's
    // parameters. One frame is run here so that the callers' timed loops leave out the scene's
    // first.
    explicit Hud(int panels, int sceneObjects = 0) {
        eng::UiSystem::install(engine);
        engine.scenes().add("hud", [panels, sceneObjects](eng::Scene& s) {
            // The room and ragdolls around the HUD: objects the UI must skip quickly.
            for (int i = 0; i < sceneObjects; ++i) s.createObject("prop").addComponent<eng::Camera>().enabled();
            auto& canvas = s.createObject("Canvas");
            canvas.addComponent<eng::RectTransform>();
            canvas.addComponent<eng::Canvas>();
            // Anchors and pivot share the parent's zero corner, so x and y are offsets from it: a
            // button at (5, 40) in a panel at (20, 300) starts at (25, 340).
            auto rect = [&](eng::GameObject& parent, const std::string& name, float x, float y, float w,
                            float h) -> eng::GameObject& {
                auto& o = s.createObject(name, &parent);
                auto& rt = o.addComponent<eng::RectTransform>();
                rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
                rt.anchoredPosition = {x, y};
                rt.sizeDelta = {w, h};
                return o;
            };
            for (int i = 0; i < panels; ++i) {
                // Ten panels to a row, 10 units apart: panel 23 lands at x = 3 * 120 + 20 = 380, y
                // = 2 * 90 + 300 = 480. Rows start at 300 to clear the pads, which end at 280.
                float x = static_cast<float>((i % 10) * 120 + 20), y = static_cast<float>((i / 10) * 90 + 300);
                auto& panel = rect(canvas, "panel", x, y, 110, 80);
                panel.addComponent<eng::Image>().color = eng::Color::rgb(20, 20, 20, 180);
                auto& button = rect(panel, "button", 5, 40, 100, 35);
                button.addComponent<eng::Image>();
                button.addComponent<eng::Button>();
                rect(button, "label", 0, 0, 100, 35).addComponent<eng::Text>().text = "Level 1";
                auto& slider = rect(panel, "slider", 5, 5, 100, 30);
                slider.addComponent<eng::Image>();
                slider.addComponent<eng::Slider>().maxValue = 5;
            }
            for (float px : {40.f, 940.f}) {
                auto& pad = rect(canvas, "pad", px, 20, 260, 260);
                pad.addComponent<eng::Image>().color = eng::Color::rgb(255, 255, 255, 40);
                // Centred in its pad (80 + 100 + 80 = 260), so a press on the pad's centre falls
                // on the knob.
                auto& knob = rect(pad, "knob", 80, 80, 100, 100);
                knob.addComponent<eng::Image>();
                pad.addComponent<eng::ScrollRect>().content = knob.getComponent<eng::RectTransform>();
            }
        });
        engine.loadSceneNow("hud");
        engine.frame(1 / 60.f);
    }
    eng::Engine engine;
};

void BM_HudFrameTwoFingersDragging(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    eng::Input& in = hud.engine.input();
    // The presses are at the pads' centres, 40 + 130 = 170 and 940 + 130 = 1070, with y = 20 +
    // 130; they must follow the pads if those move.
    in.pointerPressed(0, {170, 150});
    in.pointerPressed(1, {1070, 150});
    hud.engine.frame(1 / 60.f);
    float t = 0;
    for (auto _ : state) {
        t += 1;
        // A swing of 40 either way keeps each finger inside its 260-unit pad.
        float dx = 40 * std::sin(t * 0.1f);
        in.pointerMoved(0, {170 + dx, 150});
        in.pointerMoved(1, {1070, 150 + dx});
        hud.engine.frame(1 / 60.f);
    }
    state.SetLabel(std::to_string(state.range(0) * 5 + 4) + " widgets, " + std::to_string(state.range(1)) +
                   " other objects");
}
// Panels, then other objects: the last two runs differ only by the 1000 props, which isolates
// their cost.
BENCHMARK(BM_HudFrameTwoFingersDragging)->Args({10, 0})->Args({40, 0})->Args({40, 1000});

void BM_RaycastBusyHud(benchmark::State& state) {
    Hud hud(40);
    auto* events = hud.engine.system<eng::EventSystem>();
    float x = 0;
    for (auto _ : state) {
        // Sweeps x in steps of 7 up to 1274, then restarts at 0. At y = 500 it crosses the sliders
        // of the third row (485 to 515) and the gaps between panels.
        x = x > 1270 ? 0 : x + 7;
        benchmark::DoNotOptimize(events->raycast({x, 500}));
    }
}
BENCHMARK(BM_RaycastBusyHud);

}  // namespace

BENCHMARK_MAIN();
