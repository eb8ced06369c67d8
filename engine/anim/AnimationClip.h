#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// What a clip does when its time runs past its length.
enum class WrapMode {
    Loop,          // starts over
    Once,          // stops; the bones keep the last pose sampled
    ClampForever,  // stays on the last frame and keeps playing (death poses)
};

// The motion of one bone, as offsets from the bone's rest pose: the sampled local
// rotation is rest * rotation, the local position rest + position. Offsets rather than
// absolute poses let one clip drive rigs of different proportions.
struct BoneCurve {
    std::string path;             // below the animated object, '/' between names; "" = itself
    std::vector<float> times;     // ascending, seconds
    std::vector<Quat> rotations;  // one per time
    std::vector<Vec3> positions;  // one per time, or empty (position left alone)

    Quat rotationAt(float t) const;
    Vec3 positionAt(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Loop;
    std::vector<BoneCurve> curves;

    const BoneCurve* curve(std::string_view path) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Builds a clip key by key. Euler angles in degrees, as Quat::euler takes them.
//     ClipBuilder("walk", 1.0f).key("Pelvis/UpperLeg_L", 0, {30, 0, 0}).key(...).build();
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, WrapMode wrap = WrapMode::Loop);

    // A rotation key; keys of one bone must come in ascending time.
    ClipBuilder& key(const std::string& path, float time, Vec3 eulerDeg);
    // A rotation and position key.
    ClipBuilder& key(const std::string& path, float time, Vec3 eulerDeg, Vec3 offset);
    // A key at every time of `times` from a function of the time (smooth cycles).
    template <class F>
    ClipBuilder& sampled(const std::string& path, int steps, F eulerAt) {
        for (int i = 0; i <= steps; ++i) {
            float t = clip_.length * static_cast<float>(i) / static_cast<float>(steps);
            key(path, t, eulerAt(t / clip_.length));
        }
        return *this;
    }
    ClipPtr build() const;

private:
    BoneCurve& curveFor(const std::string& path);
    AnimationClip clip_;
};

}  // namespace eng
