#pragma once

#include <array>

#include "engine/render/ParticleSystem.h"

namespace content::looks {

// The look of a particle effect: one row of the table below, read into the emitter's
// settings by `settings`. What a row leaves out keeps the emitter's default (it plays on
// awake, in world space, as soft round dots).
struct ParticleLook {
    float seconds;             // one play (duration)
    bool loops;                // plays again when it ends
    int burst;                 // particles at the start of a play
    float rate;                // particles a second during a play
    float life;                // seconds a particle lives (startLifetime)
    float speed;               // m/s at birth
    float size;                // m at birth
    float grow;                // size at death, times the size at birth (endSize)
    eng::Color from, to;       // colour at birth and at death
    float gravity;             // times the world's pull; below 0 the particles rise
    eng::ParticleShape shape;  // where particles are born
    float radius, angle;       // of that shape; the angle is a cone's half angle in degrees
    float spread;              // randomness of life, speed and size
    float drag;                // velocity lost a second, fraction
    bool glow;                 // additive: fire and sparks light what is behind them
    int cap;                   // particles alive at once at the most
};

// The emitter settings of `look`, with its speed, size and emitting radius times `scale`
// (a bigger blast throws the same look further and larger).
eng::ParticleSettings settings(const ParticleLook& look, float scale = 1);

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

// clang-format off
//                                         play  loops  burst rate life   speed  size   grow  from       to          gravity shape       radius angle spread drag  glow   cap
// A torn-off limb's gush of blood.
inline constexpr ParticleLook kSuperBlood  {1.6f, false, 160,  0,  1.2f,  6,     0.22f, 1.8f, kBlood,    kBloodDark, 1,      Sphere,     0.35f, 25,   0.5f,  0.6f, false, 500};
// The steady spurt out of a headless neck.
inline constexpr ParticleLook kNeckBlood   {1,    true,  0,    120, 0.8f, 2.8f,  0.08f, 2.4f, kNeckRed,  kNeckDark,  1,      Cone,       0.04f, 18,   0.3f,  0,    false, 500};
// A creature's green blood.
inline constexpr ParticleLook kGreenBlood  {0.6f, false, 50,   0,  0.8f,  3.5f,  0.12f, 1.5f, kSlime,    kSlimeDark, 1,      Hemisphere, 0.1f,  25,   0.3f,  0,    false, 500};
// Sparks struck off metal.
inline constexpr ParticleLook kSparks      {0.5f, false, 24,   0,  0.35f, 7,     0.05f, 0.2f, kSparkHot, kSparkCool, 0.6f,   Cone,       0.1f,  35,   0.3f,  0,    true,  500};
// A blast's fireball, cooling to soot as its hot gas rises; its burst is the blast's.
inline constexpr ParticleLook kFireball    {1.4f, false, 60,   0,  0.7f,  3.5f,  0.5f,  2.2f, kFlame,    kSoot,      -0.15f, Sphere,     0.2f,  25,   0.5f,  2.5f, true,  500};
// Grey smoke rolling out slowly after a blast.
inline constexpr ParticleLook kBlastSmoke  {2.5f, false, 40,   0,  2,     1.5f,  0.6f,  3,    kSmoke,    kSmokePale, -0.05f, Sphere,     0.3f,  25,   0.4f,  1.2f, false, 500};
// The embers showering from a missile's explosion.
inline constexpr ParticleLook kEmbers      {2.5f, false, 30,   0,  0.8f,  6,     0.05f, 0.3f, kEmberHot, kEmberCool, 0.8f,   Sphere,     0.1f,  25,   0.3f,  0,    true,  500};
// The smoke trail behind a flying missile.
inline constexpr ParticleLook kMissileTrail{5,    false, 0,    70, 1.6f,  0.6f,  0.14f, 4,    kTrail,    kTrailFade, 0,      Cone,       0.1f,  10,   0.3f,  0,    false, 300};
// The dust a blast kicks up off the surface it struck.
inline constexpr ParticleLook kSurfaceBlast{1.2f, false, 35,   0,  0.9f,  4,     0.12f, 2.5f, kDust,     kDustFade,  0.4f,   Sphere,     0.1f,  25,   0.5f,  1.5f, false, 500};
// clang-format on

// Every look above, for the checks that walk the whole table.
inline constexpr std::array kParticleLooks{&kSuperBlood, &kNeckBlood, &kGreenBlood,   &kSparks,      &kFireball,
                                           &kBlastSmoke, &kEmbers,    &kMissileTrail, &kSurfaceBlast};

}  // namespace content::looks
