#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Texture.h"

namespace eng {

struct Particle {
    Vec3 position;  // world space, or the emitter's space when !worldSpace
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;      // size at birth; scaled toward endSize over the lifetime
    Color color;         // colour at birth; blended toward endColor
    float rotation = 0;  // billboard roll, degrees
};

// What an emitter emits, apart from its live state: one aggregate, so that a builder
// states an effect at once with designated initialisers, in this order:
//     o.addComponent<ParticleSystem>(ParticleSettings{.duration = 0.5f, .burst = 24});
struct ParticleSettings {
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1;  // seconds
    float startSpeed = 5;     // units per second
    float startSize = 0.3f;   // world units
    Color startColor = Color::white();
    Color endColor = {1, 1, 1, 0};  // colour at the end of the lifetime (fades out by default)
    float endSize = 1;              // size at the end of the lifetime, times startSize
    float rate = 10;                // particles per second while playing
    int burst = 0;                  // particles emitted at the start of each play cycle
    float gravityModifier = 0;      // times the physics gravity (9.81 down)
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float shapeAngle = 25;    // cone: half angle, degrees
    float randomness = 0.3f;  // 0..1: spread of lifetime, speed and size around their start values
    float drag = 0;           // velocity lost per second, fraction
    int maxParticles = 500;
    bool emissionEnabled = true;
    bool worldSpace = true;           // false: particles move with the emitter
    bool additive = false;            // glow (fire, sparks, muzzle flash) instead of alpha blending
    Texture texture = Texture::None;  // None: soft round dots
};

// An emitter of camera-facing quads. It simulates in its own update() on scaled time,
// so it runs headless and freezes at a time scale of 0; the renderer only draws it.
//
// A play lasts `duration` seconds (repeating while `looping`): it emits `burst`
// particles at its start and `rate` per second during it while `emissionEnabled`.
// stop() ends emission and lets live particles finish; clear() removes them.
// Random numbers come from the engine's generator, so a seeded run repeats exactly.
class ParticleSystem : public ComponentOf<ParticleSystem>, public ParticleSettings {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(const ParticleSettings& settings) : ParticleSettings(settings) {}

    void reflect(Reflector& r) override;

    // Starts a new play cycle (a burst, then the rate) unless already playing.
    void play();
    // Ends emission; live particles finish their lives.
    void stop();
    // Removes every live particle at once.
    void clear();
    // Emits `count` particles now, playing or not, even with emission off.
    void emit(int count);

    // Emitting (between play and the end of its duration or stop).
    bool isPlaying() const { return playing_; }
    // Emitting or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current play cycle.
    float time() const { return time_; }

    // Advances the system by `dt` seconds; update() calls it with the scaled frame time.
    void simulate(float dt);

    // Current size and colour of a particle, as drawn.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    // Lifecycle hooks: a play on enable (with playOnAwake), the simulation each frame.
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void spawn();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitAccumulator_ = 0;
};

}  // namespace eng
