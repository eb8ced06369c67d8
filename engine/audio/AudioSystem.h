#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBackendKind.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayRecord.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class AudioBackend;
class AudioSource;
class Camera;
class Engine;
class Scene;

struct AudioOptions {
    AudioBackendKind backend = AudioBackendKind::Silent;
    // Most voices sounding at once; a new sound past it takes the place of the oldest
    // one-shot (a box landing on many contact points must not starve the mixer).
    int maxVoices = 64;
    // Keep a PlayRecord of every start (tests, the console). The record holds the most
    // recent starts only (kRecordLimit), so a long windowed session does not grow it
    // without end.
    bool keepRecord = true;
};

// The mixer behind every AudioSource: owns the backend, the voices and the master
// volume (the listener gain, kept across scene changes). Frame hooks:
//   beginFrame  the silent backend's clocks advance by the frame's real time; finished
//               voices are dropped.
//   render      the sources' current volume, mute, position (and the main voice's pitch
//               and loop) and the listener pose (the main camera) go to the backend; then
//               the sounds asked for this frame start. Starting them here, after every
//               component's update, means that whatever a component set in the same
//               frame (a fade-in's volume 0, a pitch) is in place before the first sample
//               is heard. Sounds asked for after it (the GUI pass) start at endFrame.
// A one-shot keeps the pitch its source had when it was asked for (four contact points
// at four random pitches sound at four pitches); its volume follows the source's volume
// and mute. Every sound stops when its scene unloads.
class AudioSystem : public EngineSystem {
public:
    // Past this many entries the older half of the record is dropped: enough for a
    // scripted test run, about a megabyte at most (at 100,000 a long session kept 10-13 MB).
    static constexpr size_t kRecordLimit = 10000;

    AudioSystem(Engine& engine, AudioOptions options);
    ~AudioSystem() override;

    // Adds the system to the engine (once; a second call returns the first).
    static AudioSystem& install(Engine& engine, AudioOptions options = {});

    float masterVolume() const { return masterVolume_; }
    // Clamped to [0, 1]; non-finite values are ignored.
    void setMasterVolume(float volume);

    // The backend in use: OpenAL only when a device really opened.
    AudioBackendKind backend() const { return kind_; }
    // The OpenAL device's name, empty for the silent backend.
    const std::string& deviceName() const { return deviceName_; }

    const std::vector<PlayRecord>& record() const { return record_; }
    void clearRecord() { record_.clear(); }
    // Voices sounding now: main voices and one-shots, paused ones and those about to
    // start at this frame's render included.
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // ---- AudioSource side ----
    void play(AudioSource& source);
    void playOneShot(AudioSource& source, const AudioClipPtr& clip, float volumeScale);
    void stop(AudioSource& source);
    void pause(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    float time(const AudioSource& source) const;

    // ---- engine hooks ----
    void beginFrame() override;
    void render() override;
    void endFrame() override;
    void sceneUnloading(Scene&) override;

private:
    struct Voice {
        uint32_t id = 0;
        Handle<AudioSource> source;
        AudioClipPtr clip;
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        bool started = false;  // handed to the backend (at the next render or endFrame)
        float pitch = 1;       // a one-shot's own pitch
    };
    Voice* find(uint32_t id);
    const Voice* find(uint32_t id) const;
    uint32_t start(AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot);
    void drop(size_t index);
    void stopMain(AudioSource& source);
    void stopAll();
    void makeRoom();
    void startPending();
    void pushListener();
    Camera* listenerCamera();
    static VoiceParams paramsOf(const Voice& v, const AudioSource& s);

    Engine& engine_;
    AudioOptions options_;
    AudioBackendKind kind_ = AudioBackendKind::Silent;
    std::string deviceName_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<PlayRecord> record_;
    uint32_t nextId_ = 1;
    float masterVolume_ = 1;
    // The main camera, looked up again only when the scene or its structure changes.
    Handle<Camera> listener_;
    const Scene* listenerScene_ = nullptr;
    uint64_t listenerVersion_ = 0;
};

}  // namespace eng
