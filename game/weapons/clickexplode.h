#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// The point-explosion launcher, live while its object is active. Nothing flies: a tap on
// a target plays the explosion sound at a random pitch (0.8..1.2), places a copy of
// `ammotaginvisible` (an explosion object that does the push) at the hit point, a surface
// effect just off the struck surface and, on a "Robot", a blood mark there too. The
// copies' own templates decide how long they last.
//
// start(): takes the audio source of its own object and picks `ammotaginvisible` from
// `ammotangiblearray` by "explosion_level" (index 0..4) or, at level 5, by
// "explosion_slider_value" (0..5); other values keep the configured template.
class clickexplode : public eng::ComponentOf<clickexplode> {
public:
    eng::Handle<eng::GameObject> ammotaginvisible;
    std::vector<eng::Handle<eng::GameObject>> ammotangiblearray;  // six, weakest first
    eng::Handle<eng::AudioSource> explosionaudio;
    eng::Handle<eng::GameObject> explosionparticles;  // effect template
    float audiorange = 1;                             // pitch of the latest explosion
    eng::Handle<eng::GameObject> blood_template;

    void reflect(eng::Reflector& r) override;

    void explodemouseclick();
    // Reloads the active scene (by build index; by name for a scene outside the build order).
    void restartscene();

    void update() override { explodemouseclick(); }

protected:
    void start() override;
};

}  // namespace game
