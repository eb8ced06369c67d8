/*
 * Turns a look into emitter settings, where `scale` multiplies only speed, size and emitting
 * radius: at scale 2 a speed of 3 becomes 6, while lifetime, rate and burst stay the same.
 */
#include "content/effects/ParticleLooks.h"

namespace content::looks {

eng::ParticleSettings settings(const ParticleLook& look, float scale) {
    // Settings not named here keep their struct defaults.
    return eng::ParticleSettings{
        .duration = look.seconds,
        .looping = look.loops,
        .startLifetime = look.life,
        .startSpeed = look.speed * scale,
        .startSize = look.size * scale,
        .startColor = look.from,
        .endColor = look.to,
        .endSize = look.grow,
        .rate = look.rate,
        .burst = look.burst,
        .gravityModifier = look.gravity,
        .shape = look.shape,
        .shapeRadius = look.radius * scale,
        .shapeAngle = look.angle,
        .randomness = look.spread,
        .drag = look.drag,
        .maxParticles = look.cap,
        .additive = look.glow,
    };
}

}  // namespace content::looks
