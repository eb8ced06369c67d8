#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

// Plays clips from its object. The fields are read by the audio system every frame, so
// a change of volume, pitch, mute, loop or position takes effect on what is already
// playing; a one-shot keeps the pitch the source had when it was asked for and follows
// the rest. Sounds asked for in a frame start at that frame's render, with the fields
// as they are then. Without an AudioSystem on the engine every operation is a silent
// no-op.
//
// - play() restarts `clip` from its start (the source's one main voice); stop() ends the
//   main voice and every one-shot of this source; pause() holds the main voice, play()
//   after it resumes from where it stopped.
// - playOneShot() layers a clip over whatever plays, at volume × volumeScale and the
//   current pitch; one-shots play to their end and never loop. Several may sound at once.
// - With `playOnAwake` the clip starts each time the source becomes enabled in an active
//   object ("play when enabled"). Disabling the source or deactivating its object stops
//   all its sounds; so does destroying it and unloading its scene.
// - play() and playOneShot() on a source that is not active and enabled play nothing
//   (and say so in the log), as a disabled speaker makes no sound.
// - Audio runs on real time: a time scale of 0 does not pause it.
// - spatialBlend 0 is a flat 2D sound; above 0.5 it is placed at the object's position
//   relative to the main camera, fading from `minDistance` to `maxDistance`.
//
// Copies (object templates) copy the settings only; a copy starts silent.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    AudioSource() = default;
    AudioSource(const AudioSource& o);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    void play();
    void stop();
    void pause();
    // True while the main voice sounds (not while paused, not after it ended).
    bool isPlaying() const;
    // Seconds into `clip` of the main voice (0 when nothing plays).
    float time() const;
    void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

    void reflect(Reflector& r) override;

    void onEnable() override;
    void onDisable() override;

    // ---- audio-system side ----
    // Voice id of the main voice in the system, 0 for none.
    uint32_t mainVoice() const { return mainVoice_; }
    void setMainVoice(uint32_t v) { mainVoice_ = v; }

private:
    AudioSystem* system() const;
    bool canPlay();

    uint32_t mainVoice_ = 0;
    bool warnedDisabled_ = false;  // the log says it once per source
};

}  // namespace eng
