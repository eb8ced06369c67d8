/*
 * Assembles the first-person guns and the effect templates of their shots out of primitive shapes.
 * A gun kind selects a mesh together with its muzzle point; buildGunModel hangs that mesh under a
 * mount on the camera, gives it the shot and reload clips, and puts the flash and its light at the
 * muzzle point. The shot clip goes back to the caller with the gun, because the gun component
 * added later keeps a reference to it. The template functions create a new object in the scene's
 * template store on every call, so a caller may add its own components to one without changing
 * another.
 */
#include "content/shooter/GunModels.h"

#include "content/effects/ParticleLooks.h"
#include "content/sounds/Sounds.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ragdolls/ParticleDespawn.h"
#include "game/shooter/GunMount.h"

namespace content::shooter {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {

// Colours are given to the mesh builder part by part, which lets a whole gun share one white
// material.
const Color kGunMetal = Color::rgb(38, 40, 44);
const Color kDarkSteel = Color::rgb(62, 64, 68);
const Color kPolymer = Color::rgb(28, 28, 30);
const Color kWood = Color::rgb(120, 72, 38);
const Color kScopeGlass = Color::rgb(40, 90, 120);

// A barrel along +z from `from`, `length` long.
void barrel(eng::MeshBuilder& b, Vec3 from, float length, float radius, Color c) {
    // The cylinder is centred on its own middle and stands along y, so it is turned a quarter
    // about x and moved on by half its length. From z 0.26 with length 0.5 it reaches from 0.26 to
    // 0.76.
    b.add(*meshes::cylinder(radius, length, 14), from + Vec3{0, 0, length / 2}, Quat::euler(90, 0, 0), Vec3::one(), c);
}

// The muzzle point is typed by hand beside each mesh and not measured from it, so a longer or
// higher barrel needs its muzzle changed too, or the flash appears off the tip.
struct Model {
    eng::MeshPtr mesh;
    Vec3 muzzle;  // the barrel's tip, gun space
};

// Each gun is built along +z (the view's forward), its grip at the origin.
Model sniper() {
    eng::MeshBuilder b("sniper_rifle");
    b.add(*meshes::box({0.055f, 0.07f, 0.42f}), {0, 0.02f, 0.05f}, kGunMetal);  // receiver
    b.add(*meshes::box({0.05f, 0.09f, 0.26f}), {0, -0.01f, -0.25f}, kWood);     // stock
    b.add(*meshes::box({0.045f, 0.12f, 0.05f}), {0, -0.06f, -0.02f}, Quat::euler(-15, 0, 0), Vec3::one(), kWood);
    b.add(*meshes::box({0.06f, 0.05f, 0.3f}), {0, -0.02f, 0.3f}, kWood);  // fore-end
    barrel(b, {0, 0.035f, 0.26f}, 0.5f, 0.011f, kDarkSteel);
    // Starts 2 cm inside the barrel's end at 0.76, so no gap shows, and ends at 0.8, which is the
    // muzzle point returned below.
    barrel(b, {0, 0.035f, 0.74f}, 0.06f, 0.017f, kGunMetal);  // muzzle brake
    barrel(b, {0, 0.1f, -0.06f}, 0.3f, 0.022f, kGunMetal);    // scope
    b.add(*meshes::cylinder(0.03f, 0.05f, 14), {0, 0.1f, 0.25f}, Quat::euler(90, 0, 0), Vec3::one(), kGunMetal);
    // The bell before it ends at z 0.275 and this disc covers 0.2775 to 0.2825, so the glass stays
    // visible in front of the metal.
    b.add(*meshes::cylinder(0.021f, 0.005f, 14), {0, 0.1f, 0.28f}, Quat::euler(90, 0, 0), Vec3::one(), kScopeGlass);
    // The two scope mounts span y 0.05 to 0.09, overlapping both the receiver's top at 0.055 and
    // the scope tube's underside at 0.078.
    for (float z : {0.0f, 0.14f}) b.add(*meshes::box({0.02f, 0.04f, 0.02f}), {0, 0.07f, z}, kGunMetal);
    b.add(*meshes::box({0.03f, 0.06f, 0.04f}), {0, -0.03f, 0.1f}, kGunMetal);  // magazine
    return {b.build(), {0, 0.035f, 0.8f}};
}

Model ump() {
    eng::MeshBuilder b("ump45");
    b.add(*meshes::box({0.06f, 0.1f, 0.36f}), {0, 0.02f, 0.08f}, kPolymer);  // body
    b.add(*meshes::box({0.04f, 0.12f, 0.05f}), {0, -0.07f, -0.02f}, Quat::euler(-12, 0, 0), Vec3::one(), kPolymer);
    b.add(*meshes::box({0.035f, 0.16f, 0.06f}), {0, -0.09f, 0.12f}, Quat::euler(8, 0, 0), Vec3::one(), kGunMetal);
    b.add(*meshes::box({0.03f, 0.05f, 0.22f}), {0, 0.02f, -0.2f}, kPolymer);  // folding stock
    barrel(b, {0, 0.045f, 0.26f}, 0.1f, 0.014f, kDarkSteel);
    b.add(*meshes::box({0.02f, 0.03f, 0.3f}), {0, 0.085f, 0.08f}, kGunMetal);  // rail
    // The barrel ends at z 0.36; the flash sits 1 cm beyond it at the barrel's own height. The
    // scorpion and the AK keep the same 1 cm.
    return {b.build(), {0, 0.045f, 0.37f}};
}

Model scorpion() {
    eng::MeshBuilder b("scorpion");
    b.add(*meshes::box({0.045f, 0.07f, 0.22f}), {0, 0.02f, 0.05f}, kGunMetal);
    b.add(*meshes::box({0.035f, 0.1f, 0.04f}), {0, -0.05f, 0}, Quat::euler(-10, 0, 0), Vec3::one(), kWood);
    b.add(*meshes::box({0.03f, 0.14f, 0.035f}), {0, -0.08f, 0.09f}, Quat::euler(15, 0, 0), Vec3::one(), kDarkSteel);
    barrel(b, {0, 0.035f, 0.16f}, 0.08f, 0.01f, kDarkSteel);
    b.add(*meshes::box({0.012f, 0.012f, 0.2f}), {0.025f, 0.06f, -0.12f}, kDarkSteel);  // wire stock
    b.add(*meshes::box({0.012f, 0.012f, 0.2f}), {-0.025f, 0.06f, -0.12f}, kDarkSteel);
    return {b.build(), {0, 0.035f, 0.25f}};
}

Model ak() {
    eng::MeshBuilder b("ak47");
    b.add(*meshes::box({0.055f, 0.08f, 0.34f}), {0, 0.02f, 0.04f}, kGunMetal);  // receiver
    b.add(*meshes::box({0.05f, 0.1f, 0.28f}), {0, -0.01f, -0.26f}, Quat::euler(6, 0, 0), Vec3::one(), kWood);
    b.add(*meshes::box({0.04f, 0.11f, 0.045f}), {0, -0.07f, -0.03f}, Quat::euler(-15, 0, 0), Vec3::one(), kWood);
    b.add(*meshes::box({0.06f, 0.06f, 0.2f}), {0, 0.0f, 0.3f}, kWood);  // handguard
    barrel(b, {0, 0.03f, 0.21f}, 0.36f, 0.011f, kDarkSteel);
    barrel(b, {0, 0.07f, 0.2f}, 0.22f, 0.012f, kGunMetal);  // gas tube
    // The curved magazine, in three steps.
    for (int i = 0; i < 3; ++i)
        b.add(*meshes::box({0.035f, 0.07f, 0.05f}), {0, -0.05f - 0.06f * static_cast<float>(i), 0.12f + 0.025f * i},
              Quat::euler(-20.f * static_cast<float>(i), 0, 0), Vec3::one(), Color::rgb(150, 80, 30));
    // The barrel runs from 0.21 to 0.57, so this is again 1 cm past its tip.
    return {b.build(), {0, 0.03f, 0.58f}};
}

Model modelOf(GunKind kind) {
    switch (kind) {
        case GunKind::SniperRifle: return sniper();
        case GunKind::Ump: return ump();
        case GunKind::Scorpion: return scorpion();
        case GunKind::Ak: return ak();
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can still warn when a new kind lacks its case.
    return sniper();
}

// The kick of a shot (back and up, then home) and the reload dip.
eng::ClipPtr addClips(eng::Animation& clips, GunKind kind) {
    // Scales both the tilt and the push: the sniper rifle tips up 8 degrees and slides back 6 cm,
    // the others 4 degrees and 3 cm.
    const float kick = kind == GunKind::SniperRifle ? 1.0f : 0.5f;
    // Has to stay above 0.03 s, the time of the kick's peak key, or the keys below fall out of
    // order.
    const float length = kind == GunKind::SniperRifle ? 0.35f : 0.09f;
    // The empty path addresses the object that carries the clip player, the gun itself. Its
    // position returns to zero at the end, so the offset from the camera belongs on the mount and
    // not on the gun.
    eng::ClipPtr shot = eng::ClipBuilder(shotClipName(kind), length, eng::WrapMode::Once)
                            .key("", 0, {0, 0, 0}, {0, 0, 0})
                            .key("", 0.03f, {-8 * kick, 0, 0}, {0, 0.01f * kick, -0.06f * kick})
                            .key("", length, {0, 0, 0}, {0, 0, 0})
                            .build();
    clips.addClip(shot);
    // Down in 0.3 s, held there for 0.5 s, then 0.4 s to come home. Every kind gets this clip
    // under the same name.
    clips.addClip(eng::ClipBuilder("reload", 1.2f, eng::WrapMode::Once)
                      .key("", 0, {0, 0, 0}, {0, 0, 0})
                      .key("", 0.3f, {35, 0, -30}, {0, -0.22f, -0.05f})
                      .key("", 0.8f, {35, 0, -30}, {0, -0.22f, -0.05f})
                      .key("", 1.2f, {0, 0, 0}, {0, 0, 0})
                      .build());
    return shot;
}

}  // namespace

// Three kinds can share one name because each gun has its own clip player. addClips names the clip
// through this function, so a lookup by name should go through it as well.
const char* shotClipName(GunKind kind) { return kind == GunKind::Ump ? "ump45shooting_" : "shoot"; }

GunModel buildGunModel(eng::Scene& scene, eng::GameObject& camera, GunKind kind) {
    Model m = modelOf(kind);
    eng::GameObject& mount = scene.createObject("Gun mount", &camera);
    mount.transform().setLocalPosition({0.2f, -0.23f, 0.62f});
    // Repeats the x of the mount's position above; change the two together.
    mount.addComponent<game::GunMount>().side = 0.2f;
    eng::GameObject& gun = scene.createObject("Gun", &mount);
    gun.transform().setLocalRotation(Quat::euler(0, -3, 0));
    auto mat = eng::Material::make(Color::white());
    mat->smoothness = 0.55f;
    mat->metallic = 0.4f;
    auto& r = gun.addComponent<eng::MeshRenderer>(m.mesh, mat);
    r.castShadows = false;

    auto& clips = gun.addComponent<eng::Animation>();
    // Both clips wait until something plays them, so the gun is still when the scene opens.
    clips.playAutomatically = false;
    eng::ClipPtr shot = addClips(clips, kind);
    auto& voice = gun.addComponent<eng::AudioSource>();
    voice.playOnAwake = false;

    eng::GameObject& flash = scene.createObject("MuzzleFlash", &gun);
    // The muzzle point is in gun space and the flash is the gun's child, so it follows the kick
    // and the reload dip.
    flash.transform().setLocalPosition(m.muzzle);
    // A copy of the shared look, so the sniper rifle's own size below leaves the other guns' flash
    // alone.
    eng::ParticleSettings muzzle = looks::kMuzzleFlash;
    if (kind == GunKind::SniperRifle) muzzle.startSize = 0.07f;
    flash.addComponent<eng::ParticleSystem>(muzzle);
    // The scene finds this light by the path "MuzzleFlash/MuzzleLight" and uses the result
    // unchecked, so neither name nor the nesting can change alone.
    eng::GameObject& glow = scene.createObject("MuzzleLight", &flash);
    auto& light = glow.addComponent<eng::Light>();
    light.color = Color::rgb(255, 200, 120);
    light.intensity = 2.5f;
    light.range = 0;
    return {&gun, shot};
}

eng::GameObject& sparksTemplate(eng::Scene& scene) {
    eng::GameObject& o = scene.templates().createObject("MetalSparks");
    o.addComponent<eng::ParticleSystem>(looks::kBulletSparks);
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& bulletHoleTemplate(eng::Scene& scene) {
    eng::GameObject& o = scene.templates().createObject("BulletHole");
    eng::MeshBuilder b("bullet_hole");
    b.add(*meshes::cylinder(0.028f, 0.002f, 12), {0, 0, 0}, Color::rgb(70, 66, 60));
    // One millimetre thicker than the outer disc about the same centre, so its face stands half a
    // millimetre proud and the two do not flicker.
    b.add(*meshes::cylinder(0.014f, 0.003f, 10), {0, 0, 0}, Color::rgb(12, 12, 12));
    auto mat = eng::Material::make(Color::white());
    mat->smoothness = 0.1f;
    auto& r = o.addComponent<eng::MeshRenderer>(b.build(), mat);
    r.castShadows = false;
    return o;
}

// Carries only the look and the sound; the launcher's builder adds the damage to the template it
// gets back.
eng::GameObject& explosionTemplate(eng::Scene& scene) {
    eng::GameObject& o = scene.templates().createObject("Explosion");
    o.addComponent<eng::ParticleSystem>(looks::kShellBlast);
    auto& bang = o.addComponent<eng::AudioSource>();
    bang.clip = sounds::get("explosion_missile");
    bang.spatialBlend = 1;
    bang.minDistance = 4;
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& projectileTemplate(eng::Scene& scene) {
    eng::GameObject& o = scene.templates().createObject("Tracer");
    o.setTag("Missile");
    o.setLayer(eng::kIgnoreRaycastLayer);
    auto& body = o.addComponent<eng::Rigidbody>();
    // The flight component moves the projectile; as a kinematic body it does not fall or get
    // pushed by collisions.
    body.isKinematic = true;
    o.addComponent<eng::SphereCollider>().radius = 0.08f;
    auto glow = eng::Material::make(Color::rgb(255, 120, 60));
    // Emission keeps the head bright whatever light falls on it.
    glow->emissive = Color::rgb(255, 140, 60);
    eng::MeshBuilder b("tracer");
    b.add(*meshes::capsule(0.05f, 0.3f, 2), {0, 0, 0}, Color::white());
    o.addComponent<eng::MeshRenderer>(b.build(), glow).castShadows = false;
    o.addComponent<eng::ParticleSystem>(looks::kTracerTrail);
    auto& hum = o.addComponent<eng::AudioSource>();
    hum.clip = sounds::get("missile_flight");
    // The flight's length is not known beforehand, since it ends on a hit or on expiry, so the
    // sound repeats.
    hum.loop = true;
    hum.spatialBlend = 1;
    hum.volume = 0.6f;
    return o;
}

}  // namespace content::shooter
