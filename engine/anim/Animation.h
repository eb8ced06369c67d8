#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

class Transform;

// The clip player: holds clips by name and plays them on the bones below its object,
// found by the paths of the clips' curves. Several clips may sound at once while a
// cross-fade runs; their offsets are blended by weight. The AnimationSystem samples
// every enabled player once per frame, after the update pass and the routines and
// before the look-at pass, so what update() asks for shows in the same frame.
//
// Bones a clip does not name are left alone. Disabling the player freezes the bones
// where they are (a dying enemy's body is then handed to the physics).
class Animation : public ComponentOf<Animation> {
public:
    // Name of the clip started when the player first runs ("" = none).
    std::string clip;
    bool playAutomatically = true;
    // Multiplies the time of every clip.
    float speed = 1;

    Animation() = default;
    Animation(const Animation& o);

    void reflect(Reflector& r) override;

    // Adds a clip, replacing one of the same name.
    void addClip(ClipPtr clip);
    const AnimationClip* getClip(std::string_view name) const;
    bool hasClip(std::string_view name) const { return getClip(name) != nullptr; }
    std::vector<std::string> clipNames() const;
    size_t clipCount() const { return states_.size(); }

    // Plays `name` at full weight at once and stops every other clip. A clip already
    // playing at full weight goes on from where it is. False for an unknown name.
    bool play(std::string_view name);
    // Fades `name` in and every other clip out over `fadeLength` seconds.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    // Plays `name` once every clip now playing has finished (a looping clip never
    // finishes, so a queue behind one waits until it is stopped or faded out).
    bool playQueued(std::string_view name);
    void stop();
    void stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Seconds into the clip, 0 when not playing.
    float time(std::string_view name) const;
    float weight(std::string_view name) const;

    // Advances every playing clip by dt seconds and poses the bones. Driven by the
    // AnimationSystem; tests may call it directly.
    void sample(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct State {
        ClipPtr clip;
        float time = 0;
        float weight = 0;
        float target = 0;
        float fadeRate = 0;  // weight per second toward target; 0 = jump
        bool playing = false;
    };
    struct Rest {
        std::string path;
        Quat rotation;
        Vec3 position;
    };
    struct Bone {
        Transform* transform;
        size_t rest;
    };

    State* find(std::string_view name);
    const State* find(std::string_view name) const;
    void startState(State& s);
    void bind();
    Bone* boneFor(const std::string& path);

    std::vector<State> states_;
    std::vector<std::string> queue_;
    // Rest poses are copied with the component so that a copy of a posed character
    // still blends from its true rest pose; transforms are re-found in each copy.
    std::vector<Rest> rest_;
    std::vector<Bone> bones_;
    std::vector<std::string> boneKeys_;
    bool bound_ = false;
    bool autoPlayed_ = false;
};

}  // namespace eng
