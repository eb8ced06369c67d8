#pragma once

#include <string>
#include <vector>

#include "engine/app/Console.h"
#include "engine/app/Platform.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

// A lamp with one field of every kind the console reads and writes.
class Lamp : public eng::ComponentOf<Lamp> {
public:
    bool on = true;
    int count = 3;
    float brightness = 0.5f;
    std::string label = "desk lamp";
    eng::Vec3 offset{1, 2, 3};
    eng::Color tint{1, 0.5f, 0.25f, 1};
    eng::Handle<eng::GameObject> target;
    eng::Handle<Lamp> twin;
    std::vector<int> steps{1, 2};
    std::vector<std::string> names{"a", "b c"};
    int toggles = 0;

    void toggle() {
        on = !on;
        ++toggles;
    }
    void reflect(eng::Reflector& r) override {
        r.field("on", on);
        r.field("count", count);
        r.field("brightness", brightness);
        r.field("label", label);
        r.field("offset", offset);
        r.field("tint", tint);
        r.field("target", target);
        r.field("twin", twin);
        r.field("steps", steps);
        r.field("names", names);
        r.operation("toggle", this, &Lamp::toggle);
    }
};

// Writes down what the input showed each frame.
class InputProbe : public eng::ComponentOf<InputProbe> {
public:
    struct Seen {
        bool down, held, up;
        eng::Vec2 position;
        std::vector<eng::Touch> touches;
        bool spaceDown, spaceUp, jumpDown, jumpUp, fire;
    };
    std::vector<Seen> frames;
    void update() override {
        eng::Input& in = engine().input();
        frames.push_back({in.pointerDown(), in.pointerHeld(), in.pointerUp(), in.pointerPosition(), in.touches(),
                          in.keyDown(eng::Key::Space), in.keyUp(eng::Key::Space), in.buttonDown("Jump"),
                          in.buttonUp("Jump"), in.button("Fire1")});
    }
};

// An engine with the scenes "test" (at build index 0), "other" (1) and "loose" (not in
// the build order). "test" holds a room with a lamp, a camera at the origin looking
// along +z, an input probe and an inactive enemy.
inline void addConsoleScenes(eng::Engine& engine) {
    engine.scenes().add("test", [](eng::Scene& s) {
        eng::GameObject& room = s.createObject("Room");
        room.transform().setPosition({0, 0, 10});
        eng::GameObject& lamp = s.createObject("Lamp", &room);
        lamp.addComponent<Lamp>();
        eng::GameObject& cam = s.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<eng::Camera>();
        s.createObject("Probe").addComponent<InputProbe>();
        eng::GameObject& enemy = s.createObject("Hidden");
        enemy.setTag("Enemy");
        enemy.setActive(false);
        s.createObject("Behind").transform().setPosition({0, 0, -5});
    });
    engine.scenes().add("other", [](eng::Scene& s) { s.createObject("Other thing"); });
    engine.scenes().add("loose", [](eng::Scene&) {});
    engine.setBuildOrder({"test build", {"test", "other", "not registered"}});
}

// A quiet engine with every platform system and the scenes above, "test" loaded, and a
// console on it: what the console's tests and its fuzz target run lines against.
struct ConsoleWorld {
    ConsoleWorld() {
        engine.log().setEcho(false);
        eng::installPlatform(engine);
        addConsoleScenes(engine);
        engine.loadSceneNow("test");
    }
    eng::Engine engine;
    eng::Console console{engine};
};
