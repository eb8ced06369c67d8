#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ragdolls/head_lost.h"

namespace pieces {

// A one-limb gore ragdoll floating without gravity: root `name` with a limb (a body with a
// collider and head_lost) whose burst leaves a "SuperBlood" copy and removes the root.
inline game::head_lost& goreDoll(eng::Scene& s, eng::Vec3 at, const char* tag, const char* name = "Doll") {
    eng::GameObject* blood = s.templates().findPath("SuperBlood");
    if (!blood) blood = &s.templates().createObject("SuperBlood");
    eng::GameObject& root = s.createObject(name);
    root.transform().setPosition(at);
    eng::GameObject& limb = s.createObject("Limb", &root);
    limb.setTag(tag);
    auto& rb = limb.addComponent<eng::Rigidbody>();
    rb.mass = 5;
    rb.useGravity = false;
    limb.addComponent<eng::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    auto& gore = limb.addComponent<game::head_lost>();
    gore.full_body_ragdoll = &root;
    gore.super_blood_template = blood;
    return gore;
}

// A clip with a name the audio record shows, a tenth of a second of silence.
inline eng::AudioClipPtr clip(const char* name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->samples.assign(4410, 0.f);
    return c;
}

}  // namespace pieces
