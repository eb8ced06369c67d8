#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace eng {
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace content::creatures {

// Lands the punches of the walkers that have reached the player (EnemyLocomotion's
// "attack01" and "attack02"): at the moment a swinging fist is out, `impactAt` of the
// way into the clip, a walker still within its reach of the camera strikes. The player
// is shoved back from it (`shove` metres over `shoveTime`, through the character mover,
// so never into a fence), the screen flashes red (`flash`, an image over the view whose
// alpha starts at `flashAlpha`), `voice` plays its clip and "HITS TAKEN n" counts the blows. The
// walker then walks up again, so one that is left alone keeps punching.
// On the player's object, whose character mover it pushes.
class WalkerBlows : public eng::ComponentOf<WalkerBlows> {
public:
    eng::Handle<eng::GameObject> camera;  // the player's view: blows are measured from it
    eng::Handle<eng::Image> flash;
    eng::Handle<eng::Text> counter;
    eng::Handle<eng::AudioSource> voice;
    float impactAt = 0.4f;  // of the punch clip's length
    float shove = 1.2f;     // m
    float shoveTime = 0.25f;
    float flashAlpha = 0.45f;
    float flashTime = 0.5f;  // s for the red to fade
    int hits = 0;

    void reflect(eng::Reflector& r) override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

    // A blow from a walker standing at `from`: what a landed punch does.
    void takeBlow(eng::Vec3 from);

private:
    struct Swing {
        eng::Handle<eng::GameObject> walker;
        float lastTime = 0;
    };
    Swing& swingOf(eng::GameObject& walker);

    std::vector<Swing> swings_;
    eng::Vec3 shoveVelocity_;
    float shoveLeft_ = 0;
    float flashLeft_ = 0;
};

}  // namespace content::creatures
