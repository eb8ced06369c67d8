#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/Harness.h"

// A sine tone of `seconds` at `hz`: easy to recognise in a recording.
inline eng::AudioClipPtr toneClip(std::string name, float seconds, float hz = 440.f, float amp = 0.5f) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = std::move(name);
    c->samples.resize(static_cast<size_t>(seconds * static_cast<float>(c->sampleRate)));
    for (size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] =
            amp * std::sin(2.f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(c->sampleRate));
    return c;
}

// An engine with the audio system and one scene holding a "speaker" object with a
// source that does not play on its own. Stepped at 1/60 s.
struct AudioFixture : public Harness {
    explicit AudioFixture(eng::AudioOptions options = {})
        : Harness([&](eng::Engine& e) { eng::AudioSystem::install(e, options); }) {
        audio = engine.system<eng::AudioSystem>();
        engine.scenes().add("room", [](eng::Scene& s) {
            auto& src = s.createObject("speaker").addComponent<eng::AudioSource>();
            src.playOnAwake = false;
        });
        engine.scenes().add("other", [](eng::Scene&) {});
        engine.loadSceneNow("room");
    }

    eng::AudioSource& speaker() { return *scene().find("speaker")->getComponent<eng::AudioSource>(); }

    eng::AudioSystem* audio = nullptr;
};
