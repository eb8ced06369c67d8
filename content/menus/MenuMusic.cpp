/*
 * Synthesises the menu tune in code instead of loading it. Four bars are mixed note by note into
 * one buffer, which is then given reverb, made to loop, levelled and turned into a clip. The first
 * request pays for all of this and later ones get the same clip.
 */
#include "content/menus/MenuMusic.h"

#include <array>
#include <cmath>

#include "content/sounds/Dsp.h"

namespace content::menus {

namespace {

namespace dsp = content::sounds::dsp;

float noteHz(int semitonesFromA4) { return 440.f * std::pow(2.f, static_cast<float>(semitonesFromA4) / 12.f); }

eng::AudioClipPtr makeMusic() {
    constexpr float kBeat = 0.375f;  // 160 beats a minute, eighth notes
    constexpr int kBars = 4;
    constexpr int kStepsPerBar = 8;
    // C, A minor, F, G: roots and the arpeggio above them, in semitones from A4.
    const std::array<int, kBars> roots = {-21, -24, -28, -26};
    const std::array<std::array<int, 4>, kBars> chords = {{
        {3, 7, 10, 15},
        {0, 3, 7, 12},
        {-4, 0, 3, 8},
        {-2, 2, 5, 10},
    }};
    // Eight steps of 0.375 s make a 3 s bar, and four bars make 12 s; changing the beat or bar
    // count resizes the buffer with it.
    dsp::Buffer music(static_cast<size_t>(dsp::samplesOf(kBeat * kStepsPerBar * kBars)), 0.f);
    for (int bar = 0; bar < kBars; ++bar) {
        const float barStart = kBeat * kStepsPerBar * static_cast<float>(bar);
        dsp::addMode(music, barStart, noteHz(roots[static_cast<size_t>(bar)]), 0.35f, 1.6f, 0.02f);
        // The root sounds again, softer, halfway through the bar, 1.5 s after the first.
        dsp::addMode(music, barStart + kBeat * 4, noteHz(roots[static_cast<size_t>(bar)]), 0.25f, 1.2f, 0.02f);
        for (int step = 0; step < kStepsPerBar; ++step) {
            // Indexes into the chord, climbing, dipping and climbing again: the first bar plays 3,
            // 7, 10, 15, 10, 7, 10, 15.
            const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
            const int note = chords[static_cast<size_t>(bar)][static_cast<size_t>(pattern[step])];
            const float at = barStart + kBeat * static_cast<float>(step);
            dsp::addMode(music, at, noteHz(note), 0.22f, 0.35f, 0.004f);
            // A quiet copy one octave up brightens the pluck.
            dsp::addMode(music, at, noteHz(note + 12), 0.06f, 0.2f, 0.004f);
        }
    }
    dsp::reverb(music, 0.6f, 0.4f, 0.25f, 1.0f);
    dsp::makeLoop(music, 1.0f);
    // Levelling comes last because the reverb and the loop step both change the samples, and with
    // them the peak.
    dsp::normalise(music, 0.8f);
    return dsp::toClip("menu_music", std::move(music));
}

}  // namespace

eng::AudioClipPtr menuMusic() {
    static const eng::AudioClipPtr clip = makeMusic();
    return clip;
}

}  // namespace content::menus
