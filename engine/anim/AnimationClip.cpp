/*
 * Evaluates bone curves at a given time and assembles clips from keys. Both evaluators use the
 * same search for the surrounding keys, then interpolate, holding the first or last value outside
 * the keyed range. The builder grows one curve per path and keeps its arrays the same length,
 * which the evaluators rely on to pair times with values.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

namespace {
// Index of the key at or before t and the fraction toward the next one.
std::pair<size_t, float> locate(const std::vector<float>& times, float t) {
    if (times.size() < 2 || t <= times.front()) return {0, 0.f};
    if (t >= times.back()) return {times.size() - 1, 0.f};
    // Here t lies strictly inside the range, so hi is at least 1 and a valid index. For times 0,
    // 0.5, 1 and t = 0.75, hi is 2, lo is 1 and the fraction 0.5.
    size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    return {lo, span > 0 ? (t - times[lo]) / span : 0.f};
}
}  // namespace

Quat BoneCurve::rotationAt(float t) const {
    if (rotations.empty()) return Quat::identity();
    auto [i, f] = locate(times, t);
    if (f <= 0 || i + 1 >= rotations.size()) return rotations[std::min(i, rotations.size() - 1)];
    return slerp(rotations[i], rotations[i + 1], f);
}

Vec3 BoneCurve::positionAt(float t) const {
    if (positions.empty()) return {};
    auto [i, f] = locate(times, t);
    if (f <= 0 || i + 1 >= positions.size()) return positions[std::min(i, positions.size() - 1)];
    return lerp(positions[i], positions[i + 1], f);
}

const BoneCurve* AnimationClip::curve(std::string_view path) const {
    for (const auto& c : curves)
        if (c.path == path) return &c;
    return nullptr;
}

ClipBuilder::ClipBuilder(std::string name, float length, WrapMode wrap) {
    clip_.name = std::move(name);
    // A positive length keeps the loop wrap in Animation::sample and the division in sampled away
    // from zero.
    clip_.length = length > 0 ? length : 1e-3f;
    clip_.wrap = wrap;
}

// The reference points into the curves vector and holds only until another curve is added.
BoneCurve& ClipBuilder::curveFor(const std::string& path) {
    for (auto& c : clip_.curves)
        if (c.path == path) return c;
    clip_.curves.push_back(BoneCurve{path, {}, {}, {}});
    return clip_.curves.back();
}

ClipBuilder& ClipBuilder::key(const std::string& path, float time, Vec3 eulerDeg) {
    BoneCurve& c = curveFor(path);
    c.times.push_back(time);
    c.rotations.push_back(Quat::euler(eulerDeg));
    // A curve with positions keeps one per key; a rotation-only key holds the last one.
    if (!c.positions.empty()) c.positions.push_back(c.positions.back());
    return *this;
}

ClipBuilder& ClipBuilder::key(const std::string& path, float time, Vec3 eulerDeg, Vec3 offset) {
    BoneCurve& c = curveFor(path);
    // Earlier rotation-only keys get default offsets so the arrays stay aligned: after two such
    // keys, this one becomes position 2.
    if (c.positions.size() < c.times.size()) c.positions.resize(c.times.size());
    c.times.push_back(time);
    c.rotations.push_back(Quat::euler(eulerDeg));
    c.positions.push_back(offset);
    return *this;
}

// The clip is copied, so adding keys afterwards does not change clips already built.
ClipPtr ClipBuilder::build() const { return std::make_shared<const AnimationClip>(clip_); }

}  // namespace eng
