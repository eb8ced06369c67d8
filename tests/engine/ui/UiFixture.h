#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A headless engine with the UI system and an empty scene holding one canvas, stepped
// at 1/60 s. Widgets are placed in canvas units with the bottom-left pivot, so at the
// default 1280x720 screen a widget's numbers are its pixels.
class UiFixture {
public:
    static constexpr float kFrame = 1 / 60.f;

    UiFixture() : ui(eng::UiSystem::install(engine)) {
        engine.scenes().add("ui", [](eng::Scene&) {});
        engine.loadSceneNow("ui");
        canvasObject = &scene().createObject("Canvas");
        canvasObject->addComponent<eng::RectTransform>();
        canvas = &canvasObject->addComponent<eng::Canvas>();
    }

    eng::Scene& scene() { return engine.scene(); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }

    // An object with a RectTransform at (x, y, w, h) inside `parent` (the canvas by
    // default) and an Image that pointers hit.
    eng::GameObject& widget(std::string name, float x, float y, float w, float h, eng::GameObject* parent = nullptr) {
        eng::GameObject& o = scene().createObject(std::move(name), parent ? parent : canvasObject);
        auto& rt = o.addComponent<eng::RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.anchoredPosition = {x, y};
        rt.sizeDelta = {w, h};
        o.addComponent<eng::Image>();
        return o;
    }

    // Pointer helpers: each call feeds the input, then runs one frame.
    void press(int id, eng::Vec2 p) {
        engine.input().pointerPressed(id, p);
        frames();
    }
    void move(int id, eng::Vec2 p) {
        engine.input().pointerMoved(id, p);
        frames();
    }
    void release(int id) {
        engine.input().pointerReleased(id);
        frames();
    }
    void tap(int id, eng::Vec2 p) {
        press(id, p);
        release(id);
    }

    eng::Engine engine;
    eng::UiSystem& ui;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};
