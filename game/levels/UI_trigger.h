#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

// The head trigger: a body tagged "Ammo" entering it switches on its sound at volume 0.2,
// and 2 s of real time later the trigger's own object goes inactive (it sounds once).
class UI_trigger : public eng::ComponentOf<UI_trigger> {
public:
    static constexpr float kVolume = 0.2f;
    static constexpr float kLifetime = 2;

    eng::Handle<eng::Canvas> maincanvas;         // not read
    eng::Handle<eng::Text> UItext;               // not read
    eng::Handle<eng::Camera> maincamera;         // not read
    eng::Handle<eng::GameObject> uifacetrigger;  // not read
    eng::Handle<eng::AudioSource> head_face_audio;

    void reflect(eng::Reflector& r) override;
    void onTriggerEnter(eng::Collider& other) override;
    eng::Routine disabletexthead();
};

}  // namespace game
