#include "content/weapons/WeaponTemplates.h"

#include <string>

#include "content/effects/ParticleLooks.h"
#include "content/ragdolls/RagdollEffects.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ragdolls/ParticleDespawn.h"
#include "game/weapons/RockWeight.h"
#include "game/weapons/STONE_COLLISION.h"
#include "game/weapons/ammoinvisibleexplosion.h"
#include "game/weapons/explosion_script.h"
#include "game/weapons/granadaexplosion.h"
#include "game/weapons/missile_collision.h"

namespace content::weapons {

namespace {

eng::Scene& storeOf(eng::Scene& scene) { return scene.live() ? scene.templates() : scene; }

// A fireball of `count` particles, `size` times the look's speed and size.
eng::ParticleSystem& fireball(eng::GameObject& o, float size, int count) {
    eng::ParticleSettings s = looks::scaled(looks::kFireball, size);
    s.burst = count;
    return o.addComponent<eng::ParticleSystem>(s);
}

eng::ParticleSystem& smokeCloud(eng::GameObject& o, float size) {
    return o.addComponent<eng::ParticleSystem>(looks::scaled(looks::kBlastSmoke, size));
}

eng::AudioSource& blastSound(eng::GameObject& o, const char* clip, bool playWhenEnabled) {
    auto& src = o.addComponent<eng::AudioSource>();
    src.clip = sounds::get(clip);
    src.playOnAwake = playWhenEnabled;
    src.spatialBlend = 1;
    src.minDistance = 3;
    return src;
}

eng::GameObject& buildStone(eng::Scene& store) {
    eng::GameObject& o = store.createObject("Stone");
    // Projectiles never stop a tap meant for the target behind them.
    o.setLayer(eng::kIgnoreRaycastLayer);
    // A rock rather than a ball: a squashed sphere with a second lump fused on.
    eng::MeshBuilder rock("stone");
    rock.add(*eng::meshes::sphere(0.12f, 10), {0, 0, 0}, eng::Quat::identity(), {1.1f, 0.8f, 0.95f},
             eng::Color::rgb(128, 124, 118));
    rock.add(*eng::meshes::sphere(0.07f, 8), {0.06f, 0.03f, -0.03f}, eng::Color::rgb(110, 106, 100));
    auto mat = eng::Material::make(eng::Color::white(), eng::Texture::Noise, 8);
    mat->smoothness = 0.15f;
    o.addComponent<eng::MeshRenderer>(rock.build(), mat);
    o.addComponent<eng::SphereCollider>().radius = 0.12f;
    auto& body = o.addComponent<eng::Rigidbody>();
    // Each rock weighs 0.3 to 1 kg (`RockWeight`). Gore takes the stone's share of the
    // masses of the hit: against the man's 14 kg chest a first stone never bursts him,
    // and takes his head off in about one start in three at the first level, four in
    // five at the top (measured over 40 fresh kitchen starts per level).
    body.mass = 0.5f;
    o.addComponent<game::RockWeight>();
    body.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    o.addComponent<game::STONE_COLLISION>().blood_template = ragdolls::effectTemplates(store).bloodMark;
    return o;
}

eng::GameObject& buildEffect(eng::Scene& store, const std::string& name) {
    eng::GameObject& o = store.createObject(name);
    return o;
}

eng::GameObject& buildGrenadeFireball(eng::Scene& store) {
    eng::GameObject& o = buildEffect(store, "GrenadeFireball");
    fireball(o, 1.6f, 90);
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& buildGrenadeSmoke(eng::Scene& store) {
    eng::GameObject& o = buildEffect(store, "GrenadeSmoke");
    smokeCloud(o, 1.4f);
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& buildGrenade(eng::Scene& store) {
    eng::GameObject& o = store.createObject("Grenade");
    o.setLayer(eng::kIgnoreRaycastLayer);
    eng::GameObject& look = store.createObject("Body", &o);
    eng::MeshBuilder g("grenade");
    g.add(*eng::meshes::sphere(0.075f, 14), {0, 0, 0}, eng::Quat::identity(), {1, 1.2f, 1},
          eng::Color::rgb(70, 95, 45));
    g.add(*eng::meshes::cylinder(0.03f, 0.05f, 10), {0, 0.1f, 0}, eng::Color::rgb(90, 90, 85));
    g.add(*eng::meshes::box({0.02f, 0.1f, 0.025f}), {0.035f, 0.07f, 0}, eng::Color::rgb(100, 100, 95));
    auto mat = eng::Material::make(eng::Color::white());
    mat->smoothness = 0.45f;
    mat->metallic = 0.3f;
    look.addComponent<eng::MeshRenderer>(g.build(), mat);
    o.addComponent<eng::SphereCollider>().radius = 0.08f;
    auto& body = o.addComponent<eng::Rigidbody>();
    body.mass = 0.4f;
    body.angularDrag = 0.5f;
    body.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    auto& fuse = o.addComponent<game::granadaexplosion>();
    fuse.explosionparticles = &buildGrenadeFireball(store);
    fuse.explosionparticles2 = &buildGrenadeSmoke(store);
    fuse.granadaaudiosource = &blastSound(o, "explosion_grenade", false);
    return o;
}

eng::GameObject& buildMissile(eng::Scene& store) {
    eng::GameObject& o = store.createObject("Missile");
    o.setLayer(eng::kIgnoreRaycastLayer);
    // Modelled along +z: the launcher turns the missile's forward axis at the target.
    eng::GameObject& look = store.createObject("Body", &o);
    const eng::Quat alongZ = eng::Quat::euler(90, 0, 0);
    eng::MeshBuilder m("missile");
    m.add(*eng::meshes::cylinder(0.06f, 0.5f, 14), {0, 0, 0}, alongZ, eng::Vec3::one(), eng::Color::rgb(235, 235, 230));
    m.add(*eng::meshes::cone(0.06f, 0.16f, 14), {0, 0, 0.33f}, alongZ, eng::Vec3::one(), eng::Color::rgb(200, 30, 30));
    for (int i = 0; i < 4; ++i) {
        eng::Quat fin = eng::Quat::euler(0, 0, 45.f + 90.f * static_cast<float>(i));
        m.add(*eng::meshes::box({0.01f, 0.12f, 0.12f}), fin * eng::Vec3{0, 0.08f, -0.19f}, fin, eng::Vec3::one(),
              eng::Color::rgb(60, 60, 65));
    }
    auto mat = eng::Material::make(eng::Color::white());
    mat->smoothness = 0.6f;
    look.addComponent<eng::MeshRenderer>(m.build(), mat);

    auto& shape = o.addComponent<eng::CapsuleCollider>();
    shape.radius = 0.07f;
    shape.height = 0.66f;
    shape.direction = 2;
    auto& body = o.addComponent<eng::Rigidbody>();
    body.mass = 2;
    body.useGravity = false;
    body.angularDrag = 2;
    body.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
    auto& flight = blastSound(o, "missile_flight", true);
    flight.loop = true;
    flight.volume = 0.6f;
    flight.setEnabled(false);  // switched on when the missile starts

    // The trail: world-space puffs left behind the tail; it stops after its duration and
    // the object goes with it, wherever the burst left it.
    eng::GameObject& smoke = store.createObject("Smoke", &o);
    smoke.transform().setLocalPosition({0, 0, -0.3f});
    smoke.transform().setLocalRotation(eng::Quat::euler(0, 180, 0));
    smoke.addComponent<eng::ParticleSystem>(looks::kMissileTrail);
    smoke.addComponent<game::ParticleDespawn>();

    eng::GameObject& blast = store.createObject("Explosion", &o);
    fireball(blast, 1.3f, 70);
    blast.addComponent<game::ParticleDespawn>();
    blast.setActive(false);

    // The explosion sound with a shower of embers, which also times the object's removal.
    eng::GameObject& bang = store.createObject("ExplosionSound", &o);
    blastSound(bang, "explosion_missile", true);
    bang.addComponent<eng::ParticleSystem>(looks::kEmbers);
    bang.addComponent<game::ParticleDespawn>();
    bang.setActive(false);

    auto& burst = o.addComponent<game::missile_collision>();
    burst.particleexplosion = &blast;
    burst.missilesmoke = &smoke;
    burst.missileaudio = &flight;
    burst.explosionaudio = &bang;
    return o;
}

// Explosion objects of the point explosion, by index 0..5.
eng::GameObject& buildExplosion(eng::Scene& store, int index) {
    eng::GameObject& o = store.createObject("Explosion " + std::to_string(index));
    const float grow = 1 + 0.35f * static_cast<float>(index);
    fireball(o, grow, 60 + 20 * index);
    if (index <= 2) {
        o.addComponent<game::explosion_script>().explosion_radius = 1.5f + 0.5f * static_cast<float>(index);
    } else {
        // Goes off on contact: a small unseen ball that touches the struck surface in the
        // first physics step after it is placed, and again at each new touch.
        auto& push = o.addComponent<game::ammoinvisibleexplosion>();
        push.explosion_radius = 3 + 0.5f * static_cast<float>(index - 3);
        push.explosionforce = 36 + 4.5f * static_cast<float>(index - 3);
        o.setLayer(eng::kIgnoreRaycastLayer);
        o.addComponent<eng::SphereCollider>().radius = 0.15f;
        auto& body = o.addComponent<eng::Rigidbody>();
        body.mass = 0.2f;
        body.drag = 4;
    }
    o.addComponent<game::ParticleDespawn>();
    return o;
}

eng::GameObject& buildSurfaceBlast(eng::Scene& store) {
    eng::GameObject& o = store.createObject("SurfaceBlast");
    o.addComponent<eng::ParticleSystem>(looks::kSurfaceBlast);
    o.addComponent<game::ParticleDespawn>();
    return o;
}

}  // namespace

WeaponTemplates weaponTemplates(eng::Scene& scene) {
    eng::Scene& store = storeOf(scene);
    WeaponTemplates t;
    auto find = [&](const std::string& name, auto build) {
        if (eng::GameObject* o = store.findPath(name)) return o;
        return &build(store);
    };
    t.stone = find("Stone", buildStone);
    t.grenade = find("Grenade", buildGrenade);
    t.missile = find("Missile", buildMissile);
    for (int i = 0; i < 6; ++i)
        t.explosions[static_cast<size_t>(i)] = find(
            "Explosion " + std::to_string(i), [i](eng::Scene& s) -> eng::GameObject& { return buildExplosion(s, i); });
    t.surfaceBlast = find("SurfaceBlast", buildSurfaceBlast);
    t.lobGrenade = find("LobGrenade", [&](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& lob = s.instantiate(*t.grenade, {}, eng::Quat::identity());
        lob.setName("LobGrenade");
        lob.getComponent<eng::Rigidbody>()->mass = 40;
        return lob;
    });
    return t;
}

}  // namespace content::weapons
