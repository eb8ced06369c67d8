/*
 * Keeps a list of voices in start order and passes them to a sound backend in two steps. A request
 * only queues a voice; render() or endFrame() hands it to the backend through startPending(), and
 * beginFrame() removes it once it has ended. Until then the voice is marked as not started, and
 * backend calls about its state must be held back. A source knows its main voice by id, while a
 * voice points back through a handle, so either side can notice that the other is gone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, AudioOptions options) : engine_(engine), options_(options) {
    // At least one voice is required: with a limit of 0, makeRoom() would try to drop an entry
    // from an empty list.
    options_.maxVoices = std::max(options_.maxVoices, 1);
    if (options_.backend == AudioBackendKind::OpenAL) {
        std::string error;
        backend_ = OpenALBackend::open(deviceName_, error);
        if (backend_) {
            kind_ = AudioBackendKind::OpenAL;
            engine_.log().info("Audio: playing on '" + deviceName_ + "'");
        } else {
            engine_.log().warning("Audio: " + error + "; the game runs silently");
        }
    }
    // Covers both a request for silence and a device that failed to open; kind_ is still Silent in
    // either case. The other methods use backend_ without a null check.
    if (!backend_) backend_ = std::make_unique<SilentBackend>();
    pushListener();
}

AudioSystem::~AudioSystem() { stopAll(); }

// When a system already exists, `options` is ignored and the first settings stay in force.
AudioSystem& AudioSystem::install(Engine& engine, AudioOptions options) {
    if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
    return engine.addSystem<AudioSystem>(engine, options);
}

void AudioSystem::setMasterVolume(float volume) {
    // NaN would pass through std::clamp unchanged, since its comparisons are all false, and reach
    // the listener gain.
    if (!std::isfinite(volume)) return;
    masterVolume_ = std::clamp(volume, 0.f, 1.f);
    pushListener();
}

AudioSystem::Voice* AudioSystem::find(uint32_t id) {
    if (id == 0) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::find(uint32_t id) const { return const_cast<AudioSystem*>(this)->find(id); }

VoiceParams AudioSystem::paramsOf(const Voice& v, const AudioSource& s) {
    VoiceParams p;
    // Mute sends a gain of 0 instead of stopping, so the clip keeps its place. Volume 0.5 with
    // scale 0.8 gives 0.4; there is no upper limit at this stage.
    p.gain = s.mute ? 0.f : std::max(s.volume, 0.f) * std::max(v.volumeScale, 0.f);
    p.pitch = v.oneShot ? v.pitch : s.pitch;
    p.loop = s.loop && !v.oneShot;
    p.positional = s.spatialBlend > 0.5f;
    p.position = s.transform().position();
    p.minDistance = s.minDistance;
    p.maxDistance = s.maxDistance;
    return p;
}

// Erasing shifts later voices down and invalidates references to them, so loops that go on after a
// drop walk from the back. The source's id is cleared only if it names this voice, so ending a
// one-shot leaves the main voice alone.
void AudioSystem::drop(size_t index) {
    Voice& v = voices_[index];
    backend_->stop(v.id);
    if (AudioSource* s = v.source.get(); s && s->mainVoice() == v.id) s->setMainVoice(0);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioSystem::makeRoom() {
    while (static_cast<int>(voices_.size()) >= options_.maxVoices) {
        // Voices are kept in start order. The oldest one-shot goes first: a looping or
        // main sound is what the player follows, a one-shot is one of many.
        auto oneShot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
        // With no one-shot left, index 0 is the oldest main voice.
        drop(oneShot == voices_.end() ? 0 : static_cast<size_t>(oneShot - voices_.begin()));
    }
}

// Queues a voice and returns its id without touching the backend. `clip` must not be null; both
// callers check it.
uint32_t AudioSystem::start(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot) {
    if (options_.keepRecord) {
        PlayRecord r;
        r.clip = clip->name;
        r.object = source.gameObject().name();
        r.volume = std::max(source.volume, 0.f) * volumeScale;
        r.pitch = source.pitch;
        r.masterVolume = masterVolume_;
        r.oneShot = oneShot;
        r.loop = source.loop && !oneShot;
        r.mute = source.mute;
        r.frame = engine_.time().frameCount();
        r.time = engine_.time().frameTime();
        // At 10000 entries the oldest 5000 go in one move, so the cost of shifting the rest is not
        // paid on every start.
        if (record_.size() >= kRecordLimit)
            record_.erase(record_.begin(), record_.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
        record_.push_back(std::move(r));
    }
    // Room is made before the push, so the list never grows past maxVoices.
    makeRoom();
    Voice v;
    v.id = nextId_++;
    // Id 0 means "no voice", so the counter skips it when it wraps.
    if (nextId_ == 0) nextId_ = 1;
    v.source = &source;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.pitch = source.pitch;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::startPending() {
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (v.started) continue;
        AudioSource* s = v.source.get();
        // A refused voice is dropped, which also resets the source's main voice id, so isPlaying()
        // turns false.
        if (!s || !backend_->start(v.id, v.clip, paramsOf(v, *s))) {
            drop(i);
            continue;
        }
        v.started = true;
        // A sound played and paused within one frame has to exist in the backend before it can be
        // held there.
        if (v.paused) backend_->setPaused(v.id, true);
    }
}

// A paused main voice resumes with the clip it was started with, even if `clip` was reassigned
// meanwhile. Otherwise the old main voice ends first, also when `clip` is now null and nothing
// follows it.
void AudioSystem::play(AudioSource& source) {
    if (Voice* v = find(source.mainVoice()); v && v->paused) {
        v->paused = false;
        if (v->started) backend_->setPaused(v->id, false);
        return;
    }
    stopMain(source);
    if (!source.clip) return;
    source.setMainVoice(start(source, source.clip, 1.f, false));
}

void AudioSystem::playOneShot(AudioSource& source, const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !std::isfinite(volumeScale)) return;
    start(source, clip, volumeScale, true);
}

void AudioSystem::stopMain(AudioSource& source) {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].id == source.mainVoice()) {
            drop(i);
            break;
        }
    source.setMainVoice(0);
}

void AudioSystem::stop(AudioSource& source) {
    for (size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].source.id() == source.id()) drop(i);
    source.setMainVoice(0);
}

void AudioSystem::pause(AudioSource& source) {
    if (Voice* v = find(source.mainVoice()); v && !v->paused) {
        v->paused = true;
        if (v->started) backend_->setPaused(v->id, true);
    }
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    const Voice* v = find(source.mainVoice());
    // A queued voice counts as playing. The backend can't be asked about it, because it reports
    // unknown voices as finished.
    return v && !v->paused && (!v->started || !backend_->finished(v->id));
}

float AudioSystem::time(const AudioSource& source) const {
    const Voice* v = find(source.mainVoice());
    return v && v->started ? backend_->offset(v->id) : 0.f;
}

void AudioSystem::beginFrame() {
    backend_->advance(engine_.time().unscaledDeltaTime());
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        // Without the `started` test, a voice still waiting would be reported as finished and
        // dropped before it was ever heard.
        if (!v.source || (v.started && !v.paused && backend_->finished(v.id))) drop(i);
    }
}

void AudioSystem::render() {
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        AudioSource* s = v.source.get();
        if (!s) {
            drop(i);
            continue;
        }
        // Queued voices are skipped here; startPending() reads their parameters itself, after the
        // listener has been placed.
        if (v.started) backend_->update(v.id, paramsOf(v, *s));
    }
    pushListener();
    startPending();
}

void AudioSystem::endFrame() { startPending(); }

Camera* AudioSystem::listenerCamera() {
    if (!engine_.hasScene()) return nullptr;
    const Scene& scene = engine_.scene();
    // A lookup that found no camera is remembered too, until the scene or its structure version
    // changes.
    if (listenerScene_ != &scene || listenerVersion_ != scene.structureVersion()) {
        listener_ = Camera::main(scene);
        listenerScene_ = &scene;
        listenerVersion_ = scene.structureVersion();
    }
    return listener_.get();
}

void AudioSystem::pushListener() {
    Vec3 position, forward = Vec3::forward(), up = Vec3::up();
    if (Camera* cam = listenerCamera()) {
        const Transform& t = cam->transform();
        position = t.position();
        forward = t.forward();
        up = t.up();
    }
    backend_->setListener(masterVolume_, position, forward, up);
}

// Clears the list in one go, as calling drop() here would erase from the vector being iterated.
void AudioSystem::stopAll() {
    for (const Voice& v : voices_) {
        backend_->stop(v.id);
        if (AudioSource* s = v.source.get()) s->setMainVoice(0);
    }
    voices_.clear();
}

void AudioSystem::sceneUnloading(Scene&) { stopAll(); }

}  // namespace eng
