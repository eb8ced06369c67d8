/*
 * Forwards a component's sound requests to the engine's AudioSystem, which is looked up afresh on
 * each call, so an engine without one turns them into no-ops. Requests that start a sound pass
 * canPlay() first; stop() and pause() skip it, so they still work while the source is being
 * disabled. The enable and disable hooks go through the same play() and stop() that callers use.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// The voice id is left at 0 on purpose: a copy sharing the original's id would end or pause the
// original's sound. A new setting must be added to this list by hand.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentOf<AudioSource>(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance) {}

AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::system() const { return engine().system<AudioSystem>(); }

bool AudioSource::canPlay() {
    // A source in a template store is a description, not a speaker.
    if (isActiveAndEnabled() && scene().live()) return true;
    if (!warnedDisabled_) {
        warnedDisabled_ = true;
        engine().log().warning("AudioSource on '" + gameObject().name() +
                               "' can't play: it is disabled or its object is inactive");
    }
    return false;
}

void AudioSource::play() {
    if (!canPlay()) return;
    if (AudioSystem* s = system()) s->play(*this);
}

void AudioSource::stop() {
    if (AudioSystem* s = system()) s->stop(*this);
}

void AudioSource::pause() {
    if (AudioSystem* s = system()) s->pause(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* s = system();
    return s && s->isPlaying(*this);
}

float AudioSource::time() const {
    const AudioSystem* s = system();
    return s ? s->time(*this) : 0.f;
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!canPlay()) return;
    if (AudioSystem* s = system()) s->playOneShot(*this, oneShot, volumeScale);
}

void AudioSource::reflect(Reflector& r) {
    r.field("volume", volume);
    r.field("pitch", pitch);
    r.field("loop", loop);
    r.field("playOnAwake", playOnAwake);
    r.field("mute", mute);
    r.field("spatialBlend", spatialBlend);
    r.field("minDistance", minDistance);
    r.field("maxDistance", maxDistance);
    r.operation("play", this, &AudioSource::play);
    r.operation("stop", this, &AudioSource::stop);
    r.operation("pause", this, &AudioSource::pause);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

// This drops a paused main voice too, so a later play() starts from the beginning instead of
// resuming.
void AudioSource::onDisable() { stop(); }

}  // namespace eng
