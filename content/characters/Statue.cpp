/*
 * Builds a statue from one list of blocks, so that the whole and its broken pieces match. blocksOf
 * picks the colour, the surface and the blocks, with plinth and figure adding the common parts.
 * buildStatue then walks that list to merge one mesh, to give the intact object its colliders and
 * to make one inactive cell per block. The cells and the sound have to exist before the breaker is
 * filled in at the end, because it is handed pointers to them.
 */
#include "content/characters/Statue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/characters/Visuals.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/breakables/physics_destruction.h"

namespace content {

using eng::Color;
using eng::Quat;
using eng::Vec3;
namespace meshes = eng::meshes;

namespace {

enum class Look { Box, Sphere, Capsule };

// One cut piece: a box volume (what collides) drawn as a box, a sphere or a capsule
// filling it.
struct Block {
    // In the statue's own space: y = 0 is the underside of the plinth, and x = z = 0 its middle.
    Vec3 center;
    Vec3 size;
    Vec3 euler;  // degrees
    // Affects the drawing only; the collider is a box whatever the look.
    Look look = Look::Box;
};

// Height of the base. Whatever stands on it adds this to its own y, so a new height moves the
// figures along with it.
constexpr float kPlinth = 0.5f;

// Each quarter is w / 2 wide and centred w / 4 off the middle, so the four meet without a gap: for
// w = 0.8 they are 0.4 wide at -0.2 and 0.2, and cover -0.4 to 0.4.
void plinth(std::vector<Block>& out, float w) {
    // Cut in four so the base crumbles too.
    for (float sx : {-1.f, 1.f})
        for (float sz : {-1.f, 1.f})
            out.push_back({{sx * w / 4, kPlinth / 2, sz * w / 4}, {w / 2, kPlinth, w / 2}, {}, Look::Box});
}

// A standing figure on the plinth; the right arm raised `armUp` degrees forward.
void figure(std::vector<Block>& out, float armUp, float scale) {
    // The scale applies above the plinth only, so a smaller figure still has its feet on it: at
    // 0.95 the head's centre is at 0.5 + 1.74 * 0.95 = 2.153.
    const float s = scale, y0 = kPlinth;
    auto add = [&](Vec3 c, Vec3 size, Vec3 e, Look l) {
        out.push_back({Vec3{c.x * s, y0 + c.y * s, c.z * s}, size * s, e, l});
    };
    for (float sx : {-1.f, 1.f}) {
        add({sx * 0.1f, 0.05f, 0.04f}, {0.12f, 0.1f, 0.26f}, {}, Look::Box);   // feet
        // Shin and thigh meet at 0.3 + 0.21 = 0.72 - 0.21 = 0.51; change one height and the other
        // has to follow.
        add({sx * 0.1f, 0.3f, 0}, {0.12f, 0.42f, 0.12f}, {}, Look::Capsule);   // shins
        add({sx * 0.1f, 0.72f, 0}, {0.15f, 0.42f, 0.15f}, {}, Look::Capsule);  // thighs
    }
    add({0, 1.0f, 0}, {0.34f, 0.2f, 0.2f}, {}, Look::Box);         // hips
    add({-0.09f, 1.25f, 0}, {0.19f, 0.3f, 0.22f}, {}, Look::Box);  // torso, cut down the middle
    add({0.09f, 1.25f, 0}, {0.19f, 0.3f, 0.22f}, {}, Look::Box);
    add({0, 1.48f, 0}, {0.44f, 0.16f, 0.22f}, {}, Look::Capsule);             // shoulders
    add({0, 1.6f, 0}, {0.09f, 0.08f, 0.09f}, {}, Look::Box);                  // neck
    add({0, 1.74f, 0}, {0.22f, 0.24f, 0.23f}, {}, Look::Sphere);              // head
    add({-0.26f, 1.22f, 0}, {0.1f, 0.56f, 0.1f}, {0, 0, -6}, Look::Capsule);  // left arm at the side
    // Right arm: a turn of armUp degrees forward about the shoulder.
    Quat q = Quat::euler(-armUp, 0, 0);
    // The block is placed by its centre, so the hanging half length (0.56 / 2 = 0.28) is turned
    // about the shoulder and the block gets the same turn. At 35 degrees the centre lies 0.23
    // below the shoulder and 0.16 in front of it.
    Vec3 shoulder{0.26f, 1.48f, 0};
    Vec3 mid = shoulder + q * Vec3{0, -0.28f, 0};
    add(mid, {0.1f, 0.56f, 0.1f}, {-armUp, 0, 0}, Look::Capsule);
}

// Returns the blocks and sets both reference arguments. An index outside 1 to 3 gives the marble
// man.
std::vector<Block> blocksOf(int index, Color& color, Surface& surface) {
    std::vector<Block> b;
    switch (index) {
        default:
        case 0:  // marble man, hand on his heart
            color = Color::rgb(235, 232, 225);
            surface = Surface::Stone;
            plinth(b, 0.8f);
            figure(b, 35, 1.0f);
            break;
        case 1: {  // bronze swordsman with the sword raised
            color = Color::rgb(175, 120, 60);
            surface = Surface::Metal;
            plinth(b, 0.8f);
            figure(b, 150, 1.0f);
            Quat q = Quat::euler(-150, 0, 0);
            // Repeats figure's shoulder point, which fits because this figure has scale 1. The
            // hand is 0.58 along the arm, just past its 0.56 length.
            Vec3 hand = Vec3{0.26f, kPlinth + 1.48f, 0} + q * Vec3{0, -0.58f, 0};
            // Centred half its 0.8 length beyond the hand, so the blade starts there and carries
            // on in line with the arm.
            b.push_back({hand + q * Vec3{0, -0.4f, 0}, {0.06f, 0.8f, 0.03f}, {-150, 0, 0}, Look::Box});
            b.push_back({{-0.36f, kPlinth + 1.15f, 0.05f}, {0.06f, 0.5f, 0.4f}, {}, Look::Box});  // shield
            break;
        }
        case 2:  // golden angel with spread wings
            color = Color::rgb(225, 185, 70);
            surface = Surface::Metal;
            plinth(b, 0.9f);
            figure(b, 170, 0.95f);
            for (float sx : {-1.f, 1.f}) {
                // The sign turns the tilt as well as the position, so the outer end rises on both
                // sides.
                b.push_back({{sx * 0.32f, kPlinth + 1.45f, -0.18f}, {0.5f, 0.36f, 0.05f}, {0, 0, sx * 25}, Look::Box});
                b.push_back({{sx * 0.5f, kPlinth + 1.15f, -0.2f}, {0.34f, 0.4f, 0.04f}, {0, 0, sx * 40}, Look::Box});
            }
            break;
        case 3:  // a great stone head on a short body
            color = Color::rgb(130, 125, 118);
            surface = Surface::Stone;
            plinth(b, 1.0f);
            b.push_back({{-0.2f, kPlinth + 0.35f, 0}, {0.4f, 0.7f, 0.5f}, {}, Look::Box});
            b.push_back({{0.2f, kPlinth + 0.35f, 0}, {0.4f, 0.7f, 0.5f}, {}, Look::Box});
            // Head, brow and nose must stay the last three blocks, in this order: buildStatue
            // finds the head by counting back from the end.
            b.push_back({{0, kPlinth + 1.0f, 0}, {0.6f, 0.6f, 0.6f}, {}, Look::Box});          // head
            b.push_back({{0, kPlinth + 1.42f, 0}, {0.62f, 0.24f, 0.62f}, {}, Look::Box});      // brow
            b.push_back({{0, kPlinth + 0.95f, 0.36f}, {0.16f, 0.36f, 0.14f}, {}, Look::Box});  // nose
            break;
    }
    return b;
}

// Adds one block to the builder in its own pose, so many blocks can merge into one mesh.
void draw(eng::MeshBuilder& mb, const Block& b, Color c, Vec3 offset) {
    Quat q = Quat::euler(b.euler);
    switch (b.look) {
        case Look::Box: mb.add(*meshes::box(b.size), b.center - offset, q, Vec3::one(), c); break;
        case Look::Sphere: {
            // The ball takes the smallest side and is then stretched to the others. A 0.22 x 0.24
            // x 0.23 head has r = 0.11 and is scaled by 1, 1.09 and 1.05.
            float r = std::min({b.size.x, b.size.y, b.size.z}) / 2;
            mb.add(*meshes::sphere(r, 18), b.center - offset, q,
                   Vec3{b.size.x / (2 * r), b.size.y / (2 * r), b.size.z / (2 * r)}, c);
            break;
        }
        case Look::Capsule: {
            float r = std::min(b.size.x, b.size.z) / 2;
            // A capsule can't be shorter than its two round ends, hence the lower limit of 2 * r
            // on its height.
            mb.add(*meshes::capsule(r, std::max(b.size.y, 2 * r), 1, 14), b.center - offset, q, Vec3::one(), c);
            break;
        }
    }
}

}  // namespace

// Out-of-range indices are clamped, so -1 builds statue 0 and 9 builds statue 3.
StatueParts buildStatue(eng::Scene& scene, int index, eng::GameObject* parent) {
    index = std::clamp(index, 0, kStatueCount - 1);
    Color color;
    Surface surface = Surface::Stone;
    std::vector<Block> blocks = blocksOf(index, color, surface);

    StatueParts p;
    p.root = &scene.createObject("Statue " + std::to_string(index), parent);
    p.intact = &scene.createObject("Intact", p.root);
    p.body = &p.intact->addComponent<eng::Rigidbody>();
    p.intact->setTag("fullobject");
    p.body->mass = kStatueMass;
    p.body->angularDrag = 0.2f;

    eng::MeshBuilder whole("statue");
    // Face details on the big head, drawn on the intact statue only.
    for (const auto& b : blocks) draw(whole, b, color, {});
    if (index == 3) {
        Color dark(color.r * 0.4f, color.g * 0.4f, color.b * 0.4f);
        // Eyes and mouth are not blocks, so they get no collider or cell and are gone once it
        // breaks. The head's front is at z = 0.3; at 0.305 and 0.02 thick they stand 0.015 proud
        // of it.
        whole.add(*meshes::box({0.14f, 0.06f, 0.02f}), {-0.15f, kPlinth + 1.16f, 0.305f}, dark);
        whole.add(*meshes::box({0.14f, 0.06f, 0.02f}), {0.15f, kPlinth + 1.16f, 0.305f}, dark);
        whole.add(*meshes::box({0.26f, 0.04f, 0.02f}), {0, kPlinth + 0.78f, 0.305f}, dark);
    }
    p.intact->addComponent<eng::MeshRenderer>(whole.build(), surfaceMaterial(surface));

    // The intact body's colliders: the bounds of each piece, axis-aligned (a turned arm
    // is covered by its upright bounds, near enough for a statue that breaks at a touch).
    for (const auto& b : blocks) {
        Quat q = Quat::euler(b.euler);
        // Half the upright bounds: the largest distance from the centre over the eight turned
        // corners. The left arm, 0.1 x 0.56 tilted 6 degrees, gets a collider of about 0.16 x
        // 0.57.
        Vec3 ext{};
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                for (float sz : {-0.5f, 0.5f}) {
                    Vec3 corner = q * Vec3{b.size.x * sx, b.size.y * sy, b.size.z * sz};
                    ext = {std::max(ext.x, std::fabs(corner.x)), std::max(ext.y, std::fabs(corner.y)),
                           std::max(ext.z, std::fabs(corner.z))};
                }
        auto& c = p.intact->addComponent<eng::BoxCollider>();
        c.center = b.center;
        c.size = ext * 2;
        p.intactColliders.push_back(&c);
    }
    // The head: the highest piece.
    const Block* top = &blocks.front();
    for (const auto& b : blocks)
        if (b.center.y > top->center.y && b.look != Look::Box) top = &b;
    // This statue is made of boxes alone, which the loop passes over. Of its nine blocks, the
    // third from the end (index 6) is the head.
    if (index == 3) top = &blocks[blocks.size() - 3];
    auto& trigger = p.intact->addComponent<eng::SphereCollider>();
    trigger.isTrigger = true;
    trigger.center = top->center;
    // A little over half the longest side, so the sphere reaches past the piece: 0.36 for the 0.6
    // stone head, whose half side is 0.3.
    trigger.radius = std::max({top->size.x, top->size.y, top->size.z}) * 0.6f;
    p.headTrigger = &trigger;

    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        auto& cell = scene.createObject("Cell " + std::to_string(i), p.intact);
        // The cell is a child of the intact object, so the block's centre and turn serve unchanged
        // as its local pose.
        cell.transform().setLocalPosition(b.center);
        cell.transform().setLocalRotation(Quat::euler(b.euler));
        eng::MeshBuilder mb;
        // The transform already holds the pose, so the mesh is built unturned at the origin;
        // otherwise the pose would apply twice.
        Block local = b;
        local.center = {};
        local.euler = {};
        draw(mb, local, color, {});
        cell.addComponent<eng::MeshRenderer>(mb.build(), surfaceMaterial(surface));
        // Turned with the cell, so it fits a tilted piece exactly, unlike the upright bounds
        // above.
        cell.addComponent<eng::BoxCollider>().size = b.size;
        auto& rb = cell.addComponent<eng::Rigidbody>();
        // Per piece, and not a share of kStatueMass: the marble man's 18 cells weigh 216 kg
        // together.
        rb.mass = 12;
        rb.collisionDetectionMode = eng::CollisionDetectionMode::ContinuousDynamic;
        // Inactive until the break, as its collider lies inside those of the intact object.
        cell.setActive(false);
        p.cells.push_back(&cell);
    }

    // On the root: the intact object is switched off before the sound plays.
    auto& sound = p.root->addComponent<eng::AudioSource>();
    sound.clip = sounds::get("stone_break");
    sound.playOnAwake = false;
    sound.spatialBlend = 1;
    auto& breaker = p.intact->addComponent<game::physics_destruction>();
    breaker.object_ok = p.intact;
    breaker.object_ok_boxcolliders.assign(p.intactColliders.begin(), p.intactColliders.end());
    breaker.object_cell_fractures.assign(p.cells.begin(), p.cells.end());
    breaker.cubeaudio = &sound;
    breaker.headtrigger_collider = p.headTrigger;
    return p;
}

}  // namespace content
