/*
 * Runs an emitter's particles on the CPU: each step ages and moves the live ones, drops the
 * expired, then emits new ones for as long as play lasts. play(), simulate() and direct calls to
 * emit() all create particles through spawn(), under the maxParticles cap. The play flag governs
 * emission only, so particles already in flight keep moving after a stop. Size and colour are not
 * stored per step but worked out from age when asked for.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"

namespace eng {
namespace {
constexpr float kGravity = 9.81f;

Color mix(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::reflect(Reflector& r) {
    r.field("duration", duration);
    r.field("looping", looping);
    r.field("playOnAwake", playOnAwake);
    r.field("startLifetime", startLifetime);
    r.field("startSpeed", startSpeed);
    r.field("startSize", startSize);
    r.field("startColor", startColor);
    r.field("endColor", endColor);
    r.field("endSize", endSize);
    r.field("rate", rate);
    r.field("burst", burst);
    r.field("gravityModifier", gravityModifier);
    r.field("shape", shape);
    r.field("shapeRadius", shapeRadius);
    r.field("shapeAngle", shapeAngle);
    r.field("randomness", randomness);
    r.field("drag", drag);
    r.field("maxParticles", maxParticles);
    r.field("emissionEnabled", emissionEnabled);
    r.field("worldSpace", worldSpace);
    r.field("additive", additive);
    r.field("texture", texture);
    r.operation("play", this, &ParticleSystem::play);
    r.operation("stop", this, &ParticleSystem::stop);
    r.operation("clear", this, &ParticleSystem::clear);
}

void ParticleSystem::awake() {}

void ParticleSystem::onEnable() {
    // Like a freshly shown effect: every activation replays it (a copied explosion, a
    // re-activated celebration).
    if (playOnAwake) {
        // play() returns at once while the flag is set, so it is cleared first to force a restart.
        // Particles still alive are kept.
        playing_ = false;
        play();
    }
}

void ParticleSystem::update() { simulate(engine().time().deltaTime()); }

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emitAccumulator_ = 0;
    if (emissionEnabled && burst > 0) emit(burst);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    // The cap is tested before each spawn, and what does not fit is dropped, not queued: with 490
    // alive and a cap of 500, emit(24) adds 10.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) spawn();
}

void ParticleSystem::spawn() {
    // A seeded run depends on the sequence of draws below, so adding, removing or reordering one
    // changes what follows.
    Random& rng = engine().random();
    auto jitter = [&](float v) { return v * (1 + randomness * rng.range(-1.f, 1.f)); };
    Vec3 localPos, localDir;
    switch (shape) {
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
            localDir = rng.onUnitSphere();
            // Folding the lower half up keeps directions evenly spread, with no retries.
            if (shape == ParticleShape::Hemisphere) localDir.y = std::fabs(localDir.y);
            localPos = localDir * (shapeRadius * rng.value());
            break;
        }
        case ParticleShape::Cone: {
            // A direction within shapeAngle of +z, uniform over the cap of the cone.
            float cosMax = std::cos(clamp(shapeAngle, 0.f, 90.f) * kDegToRad);
            // Drawing the cosine evenly, not the angle, gives equal areas of the cap equal
            // chances; an even angle would crowd particles around the axis.
            float cosT = lerp(cosMax, 1.f, rng.value());
            float sinT = std::sqrt(std::max(0.f, 1 - cosT * cosT));
            float phi = rng.range(0.f, 2 * kPi);
            localDir = {sinT * std::cos(phi), sinT * std::sin(phi), cosT};
            // The square root spreads starts evenly over the disc. Position and direction share
            // phi, so particles fan outwards from the axis.
            float rr = shapeRadius * std::sqrt(rng.value());
            localPos = {rr * std::cos(phi), rr * std::sin(phi), 0};
            break;
        }
    }
    Particle p;
    const Transform& t = transform();
    if (worldSpace) {
        p.position = t.transformPoint(localPos);
        p.velocity = t.transformDirection(localDir) * jitter(startSpeed);
    } else {
        p.position = localPos;
        p.velocity = localDir * jitter(startSpeed);
    }
    // The floor keeps the divisions by lifetime in sizeOf() and colorOf() away from zero.
    p.lifetime = std::max(0.01f, jitter(startLifetime));
    p.size = std::max(0.f, jitter(startSize));
    p.color = startColor;
    p.rotation = rng.range(0.f, 360.f);
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what lives.
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Local velocities need gravity in the emitter's axes, or a tilted emitter would make
    // particles fall sideways.
    if (!worldSpace) gravity = transform().inverseTransformDirection(gravity);
    // With drag 2 and dt 0.1, 0.8 of the velocity is kept; the clamp stops a long step from
    // reversing it.
    float keep = drag > 0 ? std::max(0.f, 1 - drag * dt) : 1;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission so that their places under the cap are free in this
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float remaining = dt;
    // One long step may cross several cycles: with duration 1, time 0.8 and dt 0.5, it emits for
    // 0.2, restarts if looping, then emits for 0.3.
    while (remaining > 0 && playing_) {
        const float length = std::max(duration, 1e-3f);
        float cycleLeft = length - time_;
        const bool cycleEnds = remaining >= cycleLeft;
        float step = cycleEnds ? cycleLeft : remaining;
        if (emissionEnabled && rate > 0) {
            emitAccumulator_ += rate * step;
            int n = static_cast<int>(emitAccumulator_);
            // The fraction carries over, so low rates still emit: 10 per second at 0.016 s adds
            // 0.16 a step, giving a particle on the seventh.
            emitAccumulator_ -= static_cast<float>(n);
            emit(n);
        }
        // Exactly at the end when the cycle ends, so rounding cannot skip a cycle.
        time_ = cycleEnds ? length : time_ + step;
        remaining -= step;
        if (cycleEnds) {
            if (looping) {
                time_ = 0;
                if (emissionEnabled && burst > 0) emit(burst);
            } else {
                playing_ = false;
            }
        }
    }
}

float ParticleSystem::sizeOf(const Particle& p) const {
    float t = clamp01(p.age / p.lifetime);
    return p.size * lerp(1.f, endSize, t);
}

Color ParticleSystem::colorOf(const Particle& p) const {
    float t = clamp01(p.age / p.lifetime);
    return mix(p.color, endColor, t);
}

}  // namespace eng
