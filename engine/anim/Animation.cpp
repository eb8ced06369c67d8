/*
 * Plays named clips on the bones of one object and blends those that overlap. Calls such as play,
 * crossFade and stop only change the clip states and the queue; no bone moves until sample runs. A
 * sample binds curve paths to transforms if needed, advances times and weights, poses the bones
 * relative to their stored rest poses, then retires finished clips and starts the next queued one.
 * That order lets an ending clip show its last frame before its state is cleared.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// The bone pointers lead into the source's hierarchy, so bones_, boneKeys_ and bound_ keep their
// defaults and the copy binds to its own bones on its first sample. Playback is copied: a clip in
// progress goes on in the copy from the same time and weight.
Animation::Animation(const Animation& o)
    : ComponentOf<Animation>(o),
      clip(o.clip),
      playAutomatically(o.playAutomatically),
      speed(o.speed),
      states_(o.states_),
      queue_(o.queue_),
      rest_(o.rest_),
      autoPlayed_(o.autoPlayed_) {}

void Animation::reflect(Reflector& r) {
    r.field("clip", clip);
    r.field("playAutomatically", playAutomatically);
    r.field("speed", speed);
    r.operation("stop", this, static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::addClip(ClipPtr c) {
    if (!c) return;
    if (State* s = find(c->name)) {
        s->clip = std::move(c);
    } else {
        states_.push_back(State{std::move(c)});
    }
    // The clip may name bones that are not bound yet, so the next sample binds again. A clip
    // replaced while playing keeps its time and weight.
    bound_ = false;
}

Animation::State* Animation::find(std::string_view name) {
    for (auto& s : states_)
        if (s.clip->name == name) return &s;
    return nullptr;
}
const Animation::State* Animation::find(std::string_view name) const {
    for (const auto& s : states_)
        if (s.clip->name == name) return &s;
    return nullptr;
}

const AnimationClip* Animation::getClip(std::string_view name) const {
    const State* s = find(name);
    return s ? s->clip.get() : nullptr;
}

std::vector<std::string> Animation::clipNames() const {
    std::vector<std::string> out;
    for (const auto& s : states_) out.push_back(s.clip->name);
    return out;
}

void Animation::startState(State& s) {
    if (!s.playing) {
        s.playing = true;
        s.time = 0;
        s.weight = 0;
    }
}

bool Animation::play(std::string_view name) {
    State* s = find(name);
    if (!s) return false;
    // A fresh State clears time, weight, fade and playing flag together, keeping only the clip.
    for (auto& o : states_)
        if (&o != s) o = State{o.clip};
    // A clip caught in mid-fade keeps its time and just jumps to full weight.
    if (!s->playing) s->time = 0;
    s->playing = true;
    s->weight = s->target = 1;
    s->fadeRate = 0;
    queue_.clear();
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    State* s = find(name);
    if (!s) return false;
    if (fadeLength <= 0) return play(name);
    startState(*s);
    for (auto& o : states_) {
        o.target = (&o == s) ? 1.f : 0.f;
        // The rate is for a full swing between 0 and 1: 0.3 seconds gives about 3.33 per second,
        // so a clip already at weight 0.5 arrives in half the time.
        o.fadeRate = 1.f / fadeLength;
    }
    queue_.clear();
    return true;
}

bool Animation::playQueued(std::string_view name) {
    if (!find(name)) return false;
    if (!isPlaying()) return play(name);
    queue_.emplace_back(name);
    return true;
}

void Animation::stop() {
    for (auto& s : states_) s = State{s.clip};
    queue_.clear();
}

// The queue is left alone, so if this was the last clip playing, the next sample starts the queued
// one.
void Animation::stop(std::string_view name) {
    if (State* s = find(name)) *s = State{s->clip};
}

bool Animation::isPlaying(std::string_view name) const {
    const State* s = find(name);
    return s && s->playing;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

float Animation::time(std::string_view name) const {
    const State* s = find(name);
    return s && s->playing ? s->time : 0.f;
}

float Animation::weight(std::string_view name) const {
    const State* s = find(name);
    return s && s->playing ? s->weight : 0.f;
}

Animation::Bone* Animation::boneFor(const std::string& path) {
    for (size_t i = 0; i < boneKeys_.size(); ++i)
        if (boneKeys_[i] == path) return bones_[i].transform ? &bones_[i] : nullptr;
    return nullptr;
}

// Makes one entry per distinct curve path, with bones_ and boneKeys_ kept parallel. A path that
// finds no object still gets an entry with a null transform, which sample skips.
void Animation::bind() {
    bones_.clear();
    boneKeys_.clear();
    for (const auto& s : states_) {
        for (const auto& c : s.clip->curves) {
            if (std::find(boneKeys_.begin(), boneKeys_.end(), c.path) != boneKeys_.end()) continue;
            GameObject* o = c.path.empty() ? &gameObject() : transform().find(c.path);
            Transform* t = o ? &o->transform() : nullptr;
            size_t rest = rest_.size();
            for (size_t i = 0; i < rest_.size(); ++i)
                if (rest_[i].path == c.path) rest = i;
            // A rest pose is recorded only the first time its path is found. Binding again later,
            // when the bone may already be posed, must not overwrite it, or the offsets would pile
            // up on an animated pose.
            if (rest == rest_.size() && t) rest_.push_back(Rest{c.path, t->localRotation(), t->localPosition()});
            boneKeys_.push_back(c.path);
            bones_.push_back(Bone{t, rest});
        }
    }
    bound_ = true;
}

void Animation::sample(float dt) {
    if (!bound_) bind();
    if (playAutomatically && !autoPlayed_) {
        // The one automatic start is spent here even if the name is empty or unknown, or another
        // clip is already playing.
        autoPlayed_ = true;
        if (!clip.empty() && !isPlaying()) play(clip);
    }

    // Advance times and fades; clips that end stop or hold.
    for (auto& s : states_) {
        if (!s.playing) continue;
        s.time += dt * speed;
        const float len = s.clip->length;
        if (s.time >= len) {
            switch (s.clip->wrap) {
                // The overshoot is kept so the cycle stays even: at length 1, a time of 1.25
                // becomes 0.25.
                case WrapMode::Loop: s.time = std::fmod(s.time, len); break;
                case WrapMode::ClampForever:
                case WrapMode::Once: s.time = len; break;
            }
        }
        if (s.fadeRate > 0) {
            // Fades run on plain dt, so speed changes how fast clips play but not how long a
            // cross-fade takes.
            float step = s.fadeRate * dt;
            s.weight = s.target > s.weight ? std::min(s.target, s.weight + step) : std::max(s.target, s.weight - step);
        } else {
            s.weight = s.target;
        }
    }

    // Pose: per bone, a weighted blend of the offsets of every clip that names it. Where
    // the weights sum below 1 the rest pose fills the remainder.
    for (size_t b = 0; b < bones_.size(); ++b) {
        Bone& bone = bones_[b];
        if (!bone.transform || bone.rest >= rest_.size()) continue;
        float total = 0;
        Quat rot = Quat::identity();
        Vec3 pos{};
        bool any = false, anyPos = false;
        for (const auto& s : states_) {
            if (!s.playing || s.weight <= 0) continue;
            const BoneCurve* c = s.clip->curve(boneKeys_[b]);
            if (!c) continue;
            Quat q = c->rotationAt(s.time);
            // With weights 0.25 and 0.75, the first clip sets the rotation and the second pulls it
            // 0.75 / 1.0 of the way toward its own.
            total += s.weight;
            // Running blend: slerp from the blend so far toward this clip by its share.
            rot = any ? slerp(rot, q, s.weight / total) : q;
            if (!c->positions.empty()) {
                pos += c->positionAt(s.time) * s.weight;
                anyPos = true;
            }
            any = true;
        }
        if (!any) continue;
        // The position sum is already scaled by the weights, so below 1 only the rotation needs
        // shrinking toward no offset. At 1 or more the sum is divided back to an average: weights
        // 1 and 0.5 divide it by 1.5.
        if (total < 1)
            rot = slerp(Quat::identity(), rot, total);
        else if (anyPos)
            pos = pos / total;
        const Rest& rest = rest_[bone.rest];
        bone.transform->setLocalRotation(rest.rotation * rot);
        if (anyPos) bone.transform->setLocalPosition(rest.position + pos);
    }

    // Clips that have faded out or run out stop; then the queue moves on.
    for (auto& s : states_) {
        if (!s.playing) continue;
        // The target is tested too because a clip that is just fading in may also have weight 0. A
        // ClampForever clip meets neither condition once it is at its end, so it keeps the queue
        // waiting until it is stopped or faded out.
        bool fadedOut = s.target <= 0 && s.weight <= 0;
        bool ranOut = s.clip->wrap == WrapMode::Once && s.time >= s.clip->length;
        if (fadedOut || ranOut) s = State{s.clip};
    }
    if (!queue_.empty() && !isPlaying()) {
        std::string next = queue_.front();
        queue_.erase(queue_.begin());
        // The remaining names are set aside because play clears the queue; without this only the
        // first queued clip would ever run.
        auto rest = std::move(queue_);
        play(next);
        queue_ = std::move(rest);
    }
}

void Animation::awake() { bound_ = false; }

// Clip states are not reset on disabling, so a player that is enabled again resumes where it
// stopped.
void Animation::onEnable() {
    if (auto* sys = engine().system<AnimationSystem>()) sys->add(*this);
}

void Animation::onDisable() {
    if (auto* sys = engine().system<AnimationSystem>()) sys->remove(*this);
}

}  // namespace eng
