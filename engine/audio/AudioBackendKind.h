#pragma once

namespace eng {

enum class AudioBackendKind {
    // Plays nothing and opens no device; keeps voice clocks in real time so that
    // isPlaying() and time() behave as with sound. Headless runs and game tests use it.
    Silent,
    // OpenAL Soft on the default device (or whatever ALSOFT_DRIVERS / ALSOFT_CONF
    // select: "null" for a machine without sound, "wave" to mix into a WAV file). When
    // no device opens, the system logs it and goes on as the silent backend.
    OpenAL,
};

}  // namespace eng
