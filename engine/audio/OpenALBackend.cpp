/*
 * Plays voices through OpenAL by mapping each voice id to an AL source and each clip's address to
 * an AL buffer. start() finds or fills the buffer, takes a source, applies the parameters and
 * plays; stop() detaches the buffer and returns the source to a pool for the next voice. All AL
 * state sits in Impl, whose destructor also cleans up after an open() that fails halfway. Buffers
 * outlive single voices and are swept from advance() once their clip has died.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

// Loud hits may ask for more than full gain; OpenAL clamps to AL_MAX_GAIN (1 by
// default), so raise it and let the mixer's limiter handle the peaks.
constexpr float kMaxSourceGain = 4.f;
constexpr float kMinPitch = 0.01f;

// The weak pointer lets the cache notice a clip's death without keeping the clip alive.
struct ClipBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

}  // namespace

// A source is either in `voices` while in use or in `freeSources`, never in both, so the
// destructor deletes it once.
struct OpenALBackend::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::unordered_map<const AudioClip*, ClipBuffer> buffers;
    std::unordered_map<uint32_t, ALuint> voices;
    std::vector<ALuint> freeSources;
    float sweepClock = 0;

    // The order matters: a buffer can't be deleted while a source still uses it, so sources go
    // first. The context is released before it is destroyed, and the device closes last.
    ~Impl() {
        if (context) {
            for (auto& [id, src] : voices) {
                alSourceStop(src);
                alDeleteSources(1, &src);
            }
            for (ALuint src : freeSources) alDeleteSources(1, &src);
            for (auto& [key, b] : buffers) alDeleteBuffers(1, &b.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Returns the clip's cached buffer or makes one, and 0 when OpenAL reports an error.
    ALuint bufferFor(const AudioClipPtr& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) {
            // The same address may belong to a new clip once the old one died.
            if (it->second.clip.lock() == clip) return it->second.buffer;
            alDeleteBuffers(1, &it->second.buffer);
            buffers.erase(it);
        }
        std::vector<int16_t> pcm(clip->samples.size());
        for (size_t i = 0; i < pcm.size(); ++i) {
            float s = std::clamp(clip->samples[i], -1.f, 1.f);
            // Scaling by 32767 keeps both ends within 16 bits: 1 becomes 32767 and -1 becomes
            // -32767.
            pcm[i] = static_cast<int16_t>(std::lrint(s * 32767.f));
        }
        // Clears any earlier error, so that the check below speaks only for alGenBuffers.
        alGetError();
        ALuint b = 0;
        alGenBuffers(1, &b);
        if (alGetError() != AL_NO_ERROR) return 0;
        // OpenAL copies the samples, so `pcm` may go out of scope afterwards.
        alBufferData(b, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                     clip->sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b);
            return 0;
        }
        buffers[clip.get()] = ClipBuffer{clip, b};
        return b;
    }

    // Reuses a pooled source before generating one; returns 0 when OpenAL can't supply another. A
    // pooled source keeps its former settings until apply() overwrites them.
    ALuint takeSource() {
        if (!freeSources.empty()) {
            ALuint s = freeSources.back();
            freeSources.pop_back();
            return s;
        }
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        return alGetError() == AL_NO_ERROR ? s : 0;
    }

    // Buffers of clips nobody holds any more; a buffer still attached to a playing
    // source cannot be deleted, and no source plays a dead clip (voices hold theirs).
    void sweepBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

static void apply(ALuint src, const VoiceParams& p) {
    alSourcef(src, AL_GAIN, std::clamp(p.gain, 0.f, kMaxSourceGain));
    // OpenAL wants a positive pitch, so 0 or a negative value plays at 0.01.
    alSourcef(src, AL_PITCH, std::max(p.pitch, kMinPitch));
    alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    if (p.positional) {
        alSourcei(src, AL_SOURCE_RELATIVE, AL_FALSE);
        // The z flip turns (1, 2, 3) into (1, 2, -3); setListener() must flip the same way or
        // sounds would move relative to the camera.
        alSource3f(src, AL_POSITION, p.position.x, p.position.y, -p.position.z);
        alSourcef(src, AL_REFERENCE_DISTANCE, std::max(p.minDistance, 0.01f));
        // Keeps the far limit from falling below the near one: a minimum of 10 with a maximum of 5
        // uses 10 here.
        alSourcef(src, AL_MAX_DISTANCE, std::max(p.maxDistance, p.minDistance));
    } else {
        // Offset zero relative to the listener means no panning and no distance loss, so distances
        // left from an earlier positional voice have no effect.
        alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(src, AL_POSITION, 0, 0, 0);
    }
}

std::unique_ptr<OpenALBackend> OpenALBackend::open(std::string& deviceName, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->device = alcOpenDevice(nullptr);
    if (!impl->device) {
        error = "no sound device could be opened";
        // Returning early destroys `impl`, which closes whatever was opened so far.
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context || !alcMakeContextCurrent(impl->context)) {
        error = "the sound device refused a context";
        return nullptr;
    }
    const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
    deviceName = name ? name : "";
    // With the default rolloff, gain falls as minimum over distance: a minimum of 1 gives 0.25 at
    // distance 4. It stops falling at the maximum distance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(impl)));
}

OpenALBackend::OpenALBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenALBackend::~OpenALBackend() = default;

bool OpenALBackend::start(uint32_t voice, const AudioClipPtr& clip, const VoiceParams& params) {
    // An empty clip is refused like a missing voice, and the audio system then drops the request.
    if (!clip || clip->samples.empty()) return false;
    ALuint buffer = impl_->bufferFor(clip);
    if (!buffer) return false;
    // The source is taken last, so a failed buffer can't leave one outside both the map and the
    // pool.
    ALuint src = impl_->takeSource();
    if (!src) return false;
    alSourceStop(src);
    alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(src, AL_MAX_GAIN, kMaxSourceGain);
    // Settings go in before playback begins, so the first sample already has the right gain and
    // position.
    apply(src, params);
    alSourcePlay(src);
    impl_->voices[voice] = src;
    return true;
}

void OpenALBackend::update(uint32_t voice, const VoiceParams& params) {
    auto it = impl_->voices.find(voice);
    if (it != impl_->voices.end()) apply(it->second, params);
}

void OpenALBackend::stop(uint32_t voice) {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return;
    ALuint src = it->second;
    alSourceStop(src);
    // Detaching lets sweepBuffers() delete the buffer later; a pooled source still holding it
    // would block that.
    alSourcei(src, AL_BUFFER, 0);
    impl_->voices.erase(it);
    impl_->freeSources.push_back(src);
}

// alSourcePlay continues a paused source where it stopped but restarts one that is playing, so
// unpause only a voice that is paused.
void OpenALBackend::setPaused(uint32_t voice, bool paused) {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return;
    if (paused)
        alSourcePause(it->second);
    else
        alSourcePlay(it->second);
}

bool OpenALBackend::finished(uint32_t voice) const {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    // A paused source is in neither state, so a held voice doesn't count as finished.
    return state == AL_STOPPED || state == AL_INITIAL;
}

float OpenALBackend::offset(uint32_t voice) const {
    auto it = impl_->voices.find(voice);
    if (it == impl_->voices.end()) return 0.f;
    ALfloat seconds = 0;
    alGetSourcef(it->second, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALBackend::setListener(float gain, const Vec3& position, const Vec3& forward, const Vec3& up) {
    alListenerf(AL_GAIN, gain);
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // OpenAL expects the forward vector first, then up, in one array.
    const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALBackend::advance(float realSeconds) {
    // Dead clips are rare; walking the map every two seconds is plenty.
    impl_->sweepClock += realSeconds;
    if (impl_->sweepClock < 2.f) return;
    impl_->sweepClock = 0;
    impl_->sweepBuffers();
}

}  // namespace eng
