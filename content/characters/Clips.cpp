/*
 * Makes animation clips in code, from sine curves and hand-set keys addressed by bone path. The
 * gait, punch, hit and fall helpers take their amounts as parameters, so one motion serves several
 * clips. humanoidClips gathers the set once and addHumanoidClips gives it to a player, while each
 * gun clip is built on its first request. Keys hold a time, a rotation in degrees and, where the
 * part also moves, an offset.
 */
#include "content/characters/Clips.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"

namespace content::clips {

using eng::ClipBuilder;
using eng::Vec3;
using eng::WrapMode;

namespace {

// Each path extends its parent's, so UAL reads Pelvis/Spine/Chest/UpperArm_L. These strings are
// initialised from top to bottom: a path must stay below the ones it is made from. Renaming a bone
// in the humanoid means renaming it here too.
const std::string P = "Pelvis";
const std::string S = P + "/Spine";
const std::string C = S + "/Chest";
const std::string H = C + "/Head";
const std::string UAL = C + "/UpperArm_L", LAL = UAL + "/LowerArm_L";
const std::string UAR = C + "/UpperArm_R", LAR = UAR + "/LowerArm_R";
const std::string ULL = P + "/UpperLeg_L", LLL = ULL + "/LowerLeg_L";
const std::string ULR = P + "/UpperLeg_R", LLR = ULR + "/LowerLeg_R";

constexpr float kTau = 6.2831853f;

// Angles in degrees about the bone's own axes. A hanging limb swings forward with a
// negative angle about x, an upright bone leans forward with a positive one; arms
// lift sideways about z, the left arm with a negative angle, the right with a positive.

// A gait cycle: stride (hip swing), knee lift, arm swing, elbow bend, lean, bob.
eng::ClipPtr gait(const char* name, float length, float stride, float knee, float arm, float elbow, float lean,
                  float bob) {
    ClipBuilder b(name, length, WrapMode::Loop);
    const int n = 16;
    // The legs swing in opposite phase. In the walk, with stride 28, a quarter of the way through
    // the left hip is at -28, forward, and the right at 28, behind. Each sine covers a full turn,
    // so the loop closes without a jump.
    b.sampled(ULL, n, [&](float p) { return Vec3{-stride * std::sin(kTau * p), 0, 0}; });
    b.sampled(ULR, n, [&](float p) { return Vec3{stride * std::sin(kTau * p), 0, 0}; });
    // The knee bends while its leg swings through, from behind to in front.
    b.sampled(LLL, n, [&](float p) { return Vec3{5 + knee * std::max(0.f, std::cos(kTau * p)), 0, 0}; });
    // Half a cycle after the left knee. In the walk the right knee is at 5 degrees at p = 0 and at
    // 5 + 35 = 40 at p = 0.5; the max keeps it from ever bending below 5.
    b.sampled(LLR, n, [&](float p) { return Vec3{5 + knee * std::max(0.f, -std::cos(kTau * p)), 0, 0}; });
    // The opposite sign to the leg on the same side, so the left arm goes back as the left leg
    // comes forward.
    b.sampled(UAL, n, [&](float p) { return Vec3{arm * std::sin(kTau * p), 0, -6}; });
    b.sampled(UAR, n, [&](float p) { return Vec3{-arm * std::sin(kTau * p), 0, 6}; });
    // The elbow closes as its arm swings back and opens as it comes forward: in the run, with
    // elbow 80, it goes between -104 and -56.
    b.sampled(LAL, n, [&](float p) { return Vec3{-elbow - elbow * 0.3f * std::sin(kTau * p), 0, 0}; });
    b.sampled(LAR, n, [&](float p) { return Vec3{-elbow + elbow * 0.3f * std::sin(kTau * p), 0, 0}; });
    // The lean is split between spine and chest, which add up because the chest hangs below the
    // spine: the run's 14 degrees are 7 and 7.
    b.sampled(S, n, [&](float p) { return Vec3{lean * 0.5f, 6 * std::sin(kTau * p), 0}; });
    b.sampled(C, n, [&](float p) { return Vec3{lean * 0.5f, -8 * std::sin(kTau * p), 0}; });
    for (int i = 0; i <= n; ++i) {
        float t = length * static_cast<float>(i) / n;
        float p = static_cast<float>(i) / n;
        // The hips are lowest at p = 0, 0.5 and 1 and back at rest height at 0.25 and 0.75, so
        // they dip once per step. The loop includes i = n so that the last key, at the clip's full
        // length, repeats the first pose.
        b.key(P, t, {0, 4 * std::sin(kTau * p), 0}, {0, -bob * std::fabs(std::cos(kTau * p)), 0});
    }
    return b.build();
}

eng::ClipPtr idle01() {
    ClipBuilder b("idle01", 3.0f, WrapMode::Loop);
    const int n = 12;
    b.sampled(C, n, [](float p) { return Vec3{2 * std::sin(kTau * p), 0, 0}; });
    // The head's pitch is the exact opposite of the chest's, so the head stays level while the
    // chest rocks.
    b.sampled(H, n, [](float p) { return Vec3{-2 * std::sin(kTau * p), 6 * std::sin(kTau * p), 0}; });
    b.sampled(UAL, n, [](float p) { return Vec3{-3 + 2 * std::sin(kTau * p), 0, -5}; });
    b.sampled(UAR, n, [](float p) { return Vec3{-3 + 2 * std::sin(kTau * p), 0, 5}; });
    b.sampled(LAL, n, [](float) { return Vec3{-12, 0, 0}; });
    b.sampled(LAR, n, [](float) { return Vec3{-12, 0, 0}; });
    return b.build();
}

eng::ClipPtr idle02() {
    // Looks around: left, right, back to the front.
    ClipBuilder b("idle02", 2.4f, WrapMode::Once);
    // The head turns on top of the chest, so it faces 50 + 15 = 65 degrees to each side.
    b.key(H, 0, {0, 0, 0}).key(H, 0.6f, {-5, -50, 0}).key(H, 1.4f, {-5, 50, 0}).key(H, 2.4f, {0, 0, 0});
    b.key(C, 0, {0, 0, 0}).key(C, 0.6f, {0, -15, 0}).key(C, 1.4f, {0, 15, 0}).key(C, 2.4f, {0, 0, 0});
    b.key(UAL, 0, {0, 0, -5}).key(UAL, 1.2f, {-10, 0, -15}).key(UAL, 2.4f, {0, 0, -5});
    b.key(UAR, 0, {0, 0, 5}).key(UAR, 1.2f, {-10, 0, 15}).key(UAR, 2.4f, {0, 0, 5});
    return b.build();
}

// A punch with one arm; `side` -1 left, +1 right.
eng::ClipPtr punch(const char* name, float side) {
    const std::string& ua = side < 0 ? UAL : UAR;
    const std::string& la = side < 0 ? LAL : LAR;
    ClipBuilder b(name, 0.8f, WrapMode::Once);
    // Wind-up at 0.25 s, strike at 0.4 s, rest at 0.8 s. At the strike the upper arm points
    // straight forward at -90 while the elbow opens from -110 to -5, which shoots the fist out.
    b.key(ua, 0, {0, 0, side * 5})
        .key(ua, 0.25f, {-40, 0, side * 20})
        .key(ua, 0.4f, {-90, 0, side * 5})
        .key(ua, 0.8f, {0, 0, side * 5});
    b.key(la, 0, {-15, 0, 0}).key(la, 0.25f, {-110, 0, 0}).key(la, 0.4f, {-5, 0, 0}).key(la, 0.8f, {-15, 0, 0});
    // The chest first turns towards the punching side and then swings through, 25 + 20 = 45
    // degrees in 0.15 s, to put the body behind the blow.
    b.key(C, 0, {0, 0, 0}).key(C, 0.25f, {0, side * 25, 0}).key(C, 0.4f, {8, -side * 20, 0}).key(C, 0.8f, {0, 0, 0});
    // Only the leg on the punching side steps forward; the factor 0 holds the other one still.
    b.key(ULL, 0, {0, 0, 0}).key(ULL, 0.4f, {-15 * (side < 0 ? 1.f : 0.f), 0, 0}).key(ULL, 0.8f, {0, 0, 0});
    b.key(ULR, 0, {0, 0, 0}).key(ULR, 0.4f, {-15 * (side > 0 ? 1.f : 0.f), 0, 0}).key(ULR, 0.8f, {0, 0, 0});
    return b.build();
}

eng::ClipPtr smash() {
    ClipBuilder b("attack03", 1.2f, WrapMode::Once);
    for (const auto* ua : {&UAL, &UAR}) {
        // The pointer tells which arm this is, and s mirrors the sideways angle for it.
        float s = ua == &UAL ? -1.f : 1.f;
        b.key(*ua, 0, {0, 0, s * 5})
            .key(*ua, 0.5f, {-165, 0, s * 10})
            .key(*ua, 0.75f, {-60, 0, s * 5})
            .key(*ua, 1.2f, {0, 0, s * 5});
    }
    for (const auto* la : {&LAL, &LAR})
        b.key(*la, 0, {-15, 0, 0}).key(*la, 0.5f, {-40, 0, 0}).key(*la, 0.75f, {-10, 0, 0}).key(*la, 1.2f, {-15, 0, 0});
    // The blow lands at 0.75 s, with chest and spine together bent 30 + 15 = 45 degrees forward as
    // the arms come down.
    b.key(C, 0, {0, 0, 0}).key(C, 0.5f, {-15, 0, 0}).key(C, 0.75f, {30, 0, 0}).key(C, 1.2f, {0, 0, 0});
    b.key(S, 0, {0, 0, 0}).key(S, 0.75f, {15, 0, 0}).key(S, 1.2f, {0, 0, 0});
    return b.build();
}

eng::ClipPtr hit(const char* name, float strength, float length) {
    ClipBuilder b(name, length, WrapMode::Once);
    // The jolt takes 30% of the clip and the recovery the rest: 0.15 s of the 0.5 s in "damage".
    const float peak = length * 0.3f;
    b.key(C, 0, {0, 0, 0}).key(C, peak, {-18 * strength, 10 * strength, 0}).key(C, length, {0, 0, 0});
    b.key(S, 0, {0, 0, 0}).key(S, peak, {-8 * strength, 0, 0}).key(S, length, {0, 0, 0});
    b.key(H, 0, {0, 0, 0}).key(H, peak, {-25 * strength, -10 * strength, 0}).key(H, length, {0, 0, 0});
    b.key(UAL, 0, {0, 0, -5}).key(UAL, peak, {-30 * strength, 0, -35 * strength}).key(UAL, length, {0, 0, -5});
    b.key(UAR, 0, {0, 0, 5}).key(UAR, peak, {-30 * strength, 0, 35 * strength}).key(UAR, length, {0, 0, 5});
    b.key(ULL, 0, {0, 0, 0}).key(ULL, peak, {10 * strength, 0, 0}).key(ULL, length, {0, 0, 0});
    // The hips are pushed back with the blow: 0.12 in "damage", 0.12 * 1.8 = 0.216 in "damage
    // away".
    b.key(P, 0, {0, 0, 0}, {0, 0, 0})
        .key(P, peak, {0, 0, 0}, {0, 0, -0.12f * strength})
        .key(P, length, {0, 0, 0}, {0, 0, 0});
    return b.build();
}

// A fall to the ground: backward (dir -1) or forward (dir +1), ending lying flat.
eng::ClipPtr fall(const char* name, float dir, float length) {
    // Clamped, so the body keeps its last pose on the ground after the fall ends.
    ClipBuilder b(name, length, WrapMode::ClampForever);
    // The knees buckle at k and the body is nearly flat at e: for "dead", 1.2 s long, at 0.42 s
    // and 0.9 s. The last quarter only settles it.
    const float k = length * 0.35f, e = length * 0.75f;
    const float lieHeight = 0.82f;  // from the hips' height to a body lying on its back
    b.key(P, 0, {0, 0, 0}, {0, 0, 0})
        .key(P, k, {dir * 20, 0, 0}, {0, -0.25f, -dir * 0.1f})
        .key(P, e, {dir * 88, 0, 0}, {0, -lieHeight, -dir * 0.55f})
        .key(P, length, {dir * 90, 0, 0}, {0, -lieHeight, -dir * 0.6f});
    b.key(ULL, 0, {0, 0, 0}).key(ULL, k, {-40, 0, 0}).key(ULL, length, {-dir * 5, 0, -8});
    b.key(ULR, 0, {0, 0, 0}).key(ULR, k, {-30, 0, 0}).key(ULR, length, {-dir * 5, 0, 8});
    b.key(LLL, 0, {0, 0, 0}).key(LLL, k, {60, 0, 0}).key(LLL, length, {8, 0, 0});
    b.key(LLR, 0, {0, 0, 0}).key(LLR, k, {50, 0, 0}).key(LLR, length, {5, 0, 0});
    b.key(UAL, 0, {0, 0, -5}).key(UAL, k, {-60, 0, -40}).key(UAL, length, {0, 0, -70});
    b.key(UAR, 0, {0, 0, 5}).key(UAR, k, {-60, 0, 40}).key(UAR, length, {0, 0, 70});
    b.key(LAL, 0, {-10, 0, 0}).key(LAL, length, {-20, 0, 0});
    b.key(LAR, 0, {-10, 0, 0}).key(LAR, length, {-20, 0, 0});
    // At k the head tips against the hips' 20 degrees and stays upright, then comes to rest turned
    // to one side.
    b.key(H, 0, {0, 0, 0}).key(H, k, {-dir * 20, 0, 0}).key(H, length, {0, 25, 0});
    return b.build();
}

eng::ClipPtr dropDown() {
    // Collapses to the knees and slumps forward.
    ClipBuilder b("drop down", 1.0f, WrapMode::ClampForever);
    b.key(P, 0, {0, 0, 0}, {0, 0, 0})
        .key(P, 0.5f, {0, 0, 0}, {0, -0.4f, 0})
        .key(P, 1.0f, {10, 0, 0}, {0, -0.5f, 0.05f});
    // Hip and knee angles are chosen together: -60 + 90 at 0.5 s and, with the hips tipped by 10,
    // 10 - 80 + 100 at the end both leave the shins at 30 degrees while the body sinks.
    b.key(ULL, 0, {0, 0, 0}).key(ULL, 0.5f, {-60, 0, 0}).key(ULL, 1.0f, {-80, 0, -5});
    b.key(ULR, 0, {0, 0, 0}).key(ULR, 0.5f, {-60, 0, 0}).key(ULR, 1.0f, {-80, 0, 5});
    b.key(LLL, 0, {0, 0, 0}).key(LLL, 0.5f, {90, 0, 0}).key(LLL, 1.0f, {100, 0, 0});
    b.key(LLR, 0, {0, 0, 0}).key(LLR, 0.5f, {90, 0, 0}).key(LLR, 1.0f, {100, 0, 0});
    b.key(C, 0, {0, 0, 0}).key(C, 1.0f, {35, 0, 0});
    b.key(H, 0, {0, 0, 0}).key(H, 1.0f, {35, 0, 0});
    b.key(UAL, 0, {0, 0, -5}).key(UAL, 1.0f, {-20, 0, -5});
    b.key(UAR, 0, {0, 0, 5}).key(UAR, 1.0f, {-20, 0, 5});
    return b.build();
}

eng::ClipPtr sitUp() {
    // From lying on the back, up to sitting and back to standing.
    ClipBuilder b("sit up", 1.6f, WrapMode::Once);
    // Starts from the hips' last key in "dead" (-90 degrees, 0.82 down, 0.6 forward), and the
    // upper arms start from their last keys there too. Change the end of fall and this start
    // together, or the body jumps between the clips.
    b.key(P, 0, {-90, 0, 0}, {0, -0.82f, 0.6f})
        .key(P, 0.6f, {-20, 0, 0}, {0, -0.7f, 0.3f})
        .key(P, 1.1f, {0, 0, 0}, {0, -0.4f, 0})
        .key(P, 1.6f, {0, 0, 0}, {0, 0, 0});
    b.key(S, 0, {0, 0, 0}).key(S, 0.6f, {30, 0, 0}).key(S, 1.6f, {0, 0, 0});
    b.key(ULL, 0, {0, 0, 0}).key(ULL, 0.6f, {-80, 0, 0}).key(ULL, 1.1f, {-70, 0, 0}).key(ULL, 1.6f, {0, 0, 0});
    b.key(ULR, 0, {0, 0, 0}).key(ULR, 0.6f, {-80, 0, 0}).key(ULR, 1.1f, {-70, 0, 0}).key(ULR, 1.6f, {0, 0, 0});
    b.key(LLL, 0, {0, 0, 0}).key(LLL, 0.6f, {60, 0, 0}).key(LLL, 1.1f, {100, 0, 0}).key(LLL, 1.6f, {0, 0, 0});
    b.key(LLR, 0, {0, 0, 0}).key(LLR, 0.6f, {60, 0, 0}).key(LLR, 1.1f, {100, 0, 0}).key(LLR, 1.6f, {0, 0, 0});
    b.key(UAL, 0, {0, 0, -70}).key(UAL, 0.6f, {-30, 0, -20}).key(UAL, 1.6f, {0, 0, -5});
    b.key(UAR, 0, {0, 0, 70}).key(UAR, 0.6f, {-30, 0, 20}).key(UAR, 1.6f, {0, 0, 5});
    return b.build();
}

}  // namespace

// Other code picks clips by these names, as buildAnimatedCreature does with "idle01", so a renamed
// clip has to be renamed there too.
std::vector<eng::ClipPtr> humanoidClips() {
    // Built once and shared by every character: clips are immutable.
    static const std::vector<eng::ClipPtr> all = {
        gait("walk", 1.1f, 28, 35, 22, 15, 3, 0.03f),
        gait("run", 0.62f, 45, 80, 45, 80, 14, 0.06f),
        idle01(),
        idle02(),
        punch("attack01", 1),
        punch("attack02", -1),
        smash(),
        hit("damage", 1, 0.5f),
        hit("damage away", 1.8f, 0.7f),
        fall("dead", -1, 1.2f),
        fall("dead away", 1, 1.3f),
        dropDown(),
        sitUp(),
    };
    // The caller gets its own copy of the list, so changing it leaves this one as it is.
    return all;
}

void addHumanoidClips(eng::Animation& animation) {
    for (const auto& c : humanoidClips()) animation.addClip(c);
}

eng::ClipPtr gunShot() {
    // The lambda runs once, on the first call; later calls return the same clip.
    static const eng::ClipPtr clip = [] {
        ClipBuilder b("shot", 0.15f, WrapMode::Once);
        // The kick takes 0.04 s and the return the other 0.11 s, which makes it sharp at the start
        // and soft at the end.
        b.key("", 0, {0, 0, 0}, {0, 0, 0})
            .key("", 0.04f, {-8, 0, 0}, {0, 0.005f, -0.05f})
            .key("", 0.15f, {0, 0, 0}, {0, 0, 0});
        return b.build();
    }();
    return clip;
}

eng::ClipPtr gunReload() {
    static const eng::ClipPtr clip = [] {
        ClipBuilder b("reload", 1.2f, WrapMode::Once);
        b.key("", 0, {0, 0, 0}, {0, 0, 0})
            .key("", 0.25f, {25, 0, 30}, {0, -0.05f, 0})
            .key("", 0.95f, {25, 0, 30}, {0, -0.05f, 0})
            .key("", 1.2f, {0, 0, 0}, {0, 0, 0});
        // Two equal keys hold the magazine out from 0.35 s to 0.7 s. It is back in at 0.9 s, just
        // before the gun starts to tip upright at 0.95 s; keep that order when retiming.
        b.key("Magazine", 0, {0, 0, 0}, {0, 0, 0})
            .key("Magazine", 0.35f, {0, 0, 0}, {0, -0.2f, 0})
            .key("Magazine", 0.7f, {0, 0, 0}, {0, -0.2f, 0})
            .key("Magazine", 0.9f, {0, 0, 0}, {0, 0, 0});
        return b.build();
    }();
    return clip;
}

}  // namespace content::clips
