#pragma once

#include <array>

#include "engine/render/ParticleSystem.h"

namespace content::looks {

// The particle effects of the game, one row each: the emitter's own settings, naming only
// what differs from the emitter's defaults (one second's play on awake, 10 a second, in
// world space, as soft round dots, at most 500 alive).

// `look` with its speed, size and emitting radius times `scale` (a bigger blast throws the
// same look further and larger).
constexpr eng::ParticleSettings scaled(eng::ParticleSettings look, float scale) {
    look.startSpeed *= scale;
    look.startSize *= scale;
    look.shapeRadius *= scale;
    return look;
}

using enum eng::ParticleShape;

// The palette, birth colour then death colour; a death colour of alpha 0 fades out.
inline constexpr eng::Color kBlood{0.55f, 0.02f, 0.03f, 1}, kBloodDark{0.3f, 0.0f, 0.01f, 0};
inline constexpr eng::Color kNeckRed{0.6f, 0.02f, 0.03f, 1}, kNeckDark{0.35f, 0.0f, 0.01f, 0};
inline constexpr eng::Color kSlime{0.25f, 0.75f, 0.1f, 1}, kSlimeDark{0.1f, 0.4f, 0.05f, 0};
inline constexpr eng::Color kSparkHot{1, 0.85f, 0.4f, 1}, kSparkCool{1, 0.35f, 0.05f, 0};
inline constexpr eng::Color kFlame{1, 0.8f, 0.35f, 1}, kSoot{0.35f, 0.12f, 0.05f, 0};
inline constexpr eng::Color kEmberHot{1, 0.7f, 0.3f, 1}, kEmberCool{0.8f, 0.2f, 0.05f, 0};
inline constexpr eng::Color kSmoke{0.35f, 0.33f, 0.3f, 0.75f}, kSmokePale{0.55f, 0.55f, 0.55f, 0};
inline constexpr eng::Color kTrail{0.85f, 0.85f, 0.85f, 0.7f}, kTrailFade{0.7f, 0.7f, 0.7f, 0};
inline constexpr eng::Color kDust{0.45f, 0.4f, 0.35f, 0.9f}, kDustFade{0.3f, 0.28f, 0.25f, 0};
inline constexpr eng::Color kEarth{0.55f, 0.45f, 0.32f, 0.8f}, kEarthFade{0.55f, 0.45f, 0.32f, 0};
inline constexpr eng::Color kMuzzle = eng::Color::rgb(255, 190, 80), kMuzzleFade{1, 0.5f, 0.1f, 0};
inline constexpr eng::Color kSteelSpark = eng::Color::rgb(255, 220, 120), kSteelSparkFade{1, 0.4f, 0.05f, 0};
inline constexpr eng::Color kShellFlame = eng::Color::rgb(255, 190, 80), kShellSmoke{0.25f, 0.22f, 0.2f, 0};
inline constexpr eng::Color kTracerSmoke{0.8f, 0.8f, 0.8f, 0.5f}, kTracerFade{0.5f, 0.5f, 0.5f, 0};
inline constexpr eng::Color kPropWhite{1, 1, 1, 0.8f}, kPropWhiteFade{1, 1, 1, 0};
inline constexpr eng::Color kWinGreen = eng::Color::rgb(120, 255, 140), kWinGold{1, 0.9f, 0.2f, 0.6f};
inline constexpr eng::Color kConfettiGold = eng::Color::rgb(255, 210, 60), kConfettiBlue{0.3f, 0.8f, 1, 0.6f};

// clang-format off
// A torn-off limb's gush of blood.
inline constexpr eng::ParticleSettings kSuperBlood{.duration = 1.6f, .startLifetime = 1.2f, .startSpeed = 6, .startSize = 0.22f, .startColor = kBlood, .endColor = kBloodDark, .endSize = 1.8f, .rate = 0, .burst = 160, .gravityModifier = 1, .shape = Sphere, .shapeRadius = 0.35f, .randomness = 0.5f, .drag = 0.6f};
// The steady spurt out of a headless neck.
inline constexpr eng::ParticleSettings kNeckBlood{.looping = true, .startLifetime = 0.8f, .startSpeed = 2.8f, .startSize = 0.08f, .startColor = kNeckRed, .endColor = kNeckDark, .endSize = 2.4f, .rate = 120, .gravityModifier = 1, .shapeRadius = 0.04f, .shapeAngle = 18};
// A creature's green blood.
inline constexpr eng::ParticleSettings kGreenBlood{.duration = 0.6f, .startLifetime = 0.8f, .startSpeed = 3.5f, .startSize = 0.12f, .startColor = kSlime, .endColor = kSlimeDark, .endSize = 1.5f, .rate = 0, .burst = 50, .gravityModifier = 1, .shape = Hemisphere};
// Sparks struck off metal.
inline constexpr eng::ParticleSettings kSparks{.duration = 0.5f, .startLifetime = 0.35f, .startSpeed = 7, .startSize = 0.05f, .startColor = kSparkHot, .endColor = kSparkCool, .endSize = 0.2f, .rate = 0, .burst = 24, .gravityModifier = 0.6f, .shapeAngle = 35, .additive = true};
// A blast's fireball, cooling to soot as its hot gas rises; its burst is the blast's.
inline constexpr eng::ParticleSettings kFireball{.duration = 1.4f, .startLifetime = 0.7f, .startSpeed = 3.5f, .startSize = 0.5f, .startColor = kFlame, .endColor = kSoot, .endSize = 2.2f, .rate = 0, .burst = 60, .gravityModifier = -0.15f, .shape = Sphere, .shapeRadius = 0.2f, .randomness = 0.5f, .drag = 2.5f, .additive = true};
// Grey smoke rolling out slowly after a blast.
inline constexpr eng::ParticleSettings kBlastSmoke{.duration = 2.5f, .startLifetime = 2, .startSpeed = 1.5f, .startSize = 0.6f, .startColor = kSmoke, .endColor = kSmokePale, .endSize = 3, .rate = 0, .burst = 40, .gravityModifier = -0.05f, .shape = Sphere, .shapeRadius = 0.3f, .randomness = 0.4f, .drag = 1.2f};
// The embers showering from a missile's explosion.
inline constexpr eng::ParticleSettings kEmbers{.duration = 2.5f, .startLifetime = 0.8f, .startSpeed = 6, .startSize = 0.05f, .startColor = kEmberHot, .endColor = kEmberCool, .endSize = 0.3f, .rate = 0, .burst = 30, .gravityModifier = 0.8f, .shape = Sphere, .additive = true};
// The smoke trail behind a flying missile.
inline constexpr eng::ParticleSettings kMissileTrail{.duration = 5, .startLifetime = 1.6f, .startSpeed = 0.6f, .startSize = 0.14f, .startColor = kTrail, .endColor = kTrailFade, .endSize = 4, .rate = 70, .shapeAngle = 10, .maxParticles = 300};
// The dust a blast kicks up off the surface it struck.
inline constexpr eng::ParticleSettings kSurfaceBlast{.duration = 1.2f, .startLifetime = 0.9f, .startSpeed = 4, .startSize = 0.12f, .startColor = kDust, .endColor = kDustFade, .endSize = 2.5f, .rate = 0, .burst = 35, .gravityModifier = 0.4f, .shape = Sphere, .randomness = 0.5f, .drag = 1.5f};
// The dust thrown up when something falls into the pit; played by the pit.
inline constexpr eng::ParticleSettings kPitDust{.playOnAwake = false, .startLifetime = 1.2f, .startSpeed = 3, .startSize = 0.25f, .startColor = kEarth, .endColor = kEarthFade, .endSize = 1.2f, .rate = 0, .burst = 60, .gravityModifier = -0.05f, .shapeRadius = 1.2f, .shapeAngle = 35, .randomness = 0.7f};
// A gun's muzzle flash, riding on the muzzle; the gun turns its emission on while it fires.
inline constexpr eng::ParticleSettings kMuzzleFlash{.looping = true, .startLifetime = 0.04f, .startSpeed = 1.5f, .startSize = 0.045f, .startColor = kMuzzle, .endColor = kMuzzleFade, .endSize = 1.5f, .rate = 900, .shapeRadius = 0.005f, .shapeAngle = 12, .emissionEnabled = false, .worldSpace = false, .additive = true};
// Sparks of a bullet striking steel, off the surface (the copy's up is its normal).
inline constexpr eng::ParticleSettings kBulletSparks{.duration = 0.4f, .startLifetime = 0.3f, .startSpeed = 3.5f, .startSize = 0.035f, .startColor = kSteelSpark, .endColor = kSteelSparkFade, .endSize = 0.3f, .rate = 0, .burst = 16, .gravityModifier = 1, .shape = Hemisphere, .randomness = 0.6f, .additive = true};
// The burst of a gun's explosive shell.
inline constexpr eng::ParticleSettings kShellBlast{.duration = 0.9f, .startLifetime = 0.6f, .startSpeed = 5, .startSize = 0.5f, .startColor = kShellFlame, .endColor = kShellSmoke, .endSize = 2.5f, .rate = 0, .burst = 60, .shape = Sphere, .randomness = 0.5f, .drag = 2, .additive = true};
// The thin smoke behind a gun's tracer round.
inline constexpr eng::ParticleSettings kTracerTrail{.looping = true, .startLifetime = 0.7f, .startSpeed = 0.2f, .startSize = 0.12f, .startColor = kTracerSmoke, .endColor = kTracerFade, .endSize = 3, .rate = 80};
// A prop's puff of dust at its break, for a prop of size 1 in white: the prop tints it and
// sizes its particles and its sphere; played by the break.
inline constexpr eng::ParticleSettings kPropDust{.duration = 0.5f, .playOnAwake = false, .startLifetime = 0.9f, .startSpeed = 1.5f, .startSize = 0.5f, .startColor = kPropWhite, .endColor = kPropWhiteFade, .endSize = 2.5f, .rate = 0, .burst = 30, .gravityModifier = 0.1f, .shape = Sphere, .shapeRadius = 0.5f, .drag = 1.5f};
// The shower over a won level, falling from a cone that opens downwards.
inline constexpr eng::ParticleSettings kWinShower{.duration = 3, .looping = true, .startLifetime = 2.2f, .startSpeed = 2.5f, .startSize = 0.08f, .startColor = kWinGreen, .endColor = kWinGold, .endSize = 0.6f, .rate = 140, .burst = 90, .gravityModifier = 0.25f, .shapeRadius = 1.5f, .shapeAngle = 55, .randomness = 0.8f, .drag = 0.5f};
// Confetti over a new record, falling from a cone that opens downwards.
inline constexpr eng::ParticleSettings kConfetti{.duration = 3, .looping = true, .startLifetime = 2.5f, .startSpeed = 2, .startSize = 0.07f, .startColor = kConfettiGold, .endColor = kConfettiBlue, .rate = 120, .burst = 80, .gravityModifier = 0.25f, .shapeRadius = 1.2f, .shapeAngle = 50, .randomness = 0.8f, .drag = 0.5f};
// clang-format on

// Every look above, for the checks that walk the whole table.
inline constexpr std::array kParticleLooks{
    &kSuperBlood, &kNeckBlood,    &kGreenBlood,   &kSparks,    &kFireball,    &kBlastSmoke,
    &kEmbers,     &kMissileTrail, &kSurfaceBlast, &kPitDust,   &kMuzzleFlash, &kBulletSparks,
    &kShellBlast, &kTracerTrail,  &kPropDust,     &kWinShower, &kConfetti,
};

}  // namespace content::looks
