#pragma once

#include "engine/types/SceneFile.h"
#include "pack/Packer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

enum class Wave : std::uint8_t { Sine, Square, Triangle, Saw, Noise };

/// One voice of a synthesized sound: a wave whose pitch glides from `from` to `to` (hertz, evenly in pitch) over
/// its length, shaped by an attack, a decay to the sustain level and a release at its end. Times in seconds.
struct SoundVoice {
    Wave wave = Wave::Sine;
    float from = 440, to = 440; // for noise, the cut-off of a gentle low-pass; 0 leaves it bright
    float start = 0, length = 0;
    float attack = 0.005f, decay = 0, sustain = 1, release = 0.02f;
    float volume = 1;
};

/// A short clip described by a few lines of text, synthesized at pack time ("sounds/NAME.sound"):
///
///     # A soft click: a falling square blip over a tick of noise.
///     volume 0.8
///     voice square pitch 1400 to 700 length 0.06 attack 0.002 release 0.05 volume 0.5
///     voice noise pitch 3000 length 0.02 release 0.02 volume 0.3
///
/// A voice line takes a wave (sine, square, triangle, saw, noise) and then any of pitch F [to G], start, length
/// (required), attack, decay, sustain, release and volume. `#` starts a comment.
struct SoundDescription {
    int rate = 44100;
    float volume = 1;
    std::vector<SoundVoice> voices;

    /// Nothing, with every fault in `errors` (line numbers from 1, the file left empty), when the text is faulty.
    [[nodiscard]] static std::optional<SoundDescription> parse(std::string_view text, std::vector<SceneError>& errors);

    /// The samples, mono; the mix is scaled down when it would clip. The same description gives the same samples.
    [[nodiscard]] std::vector<std::int16_t> synthesize() const;
};

/// A 16-bit mono PCM WAV file of the samples.
[[nodiscard]] std::string wavFile(std::span<const std::int16_t> samples, int rate);

/// Turns each "sounds/NAME.sound" into "sounds/NAME.wav"; the descriptions stay out of the bundle.
[[nodiscard]] PackStep soundsStep();

} // namespace orvex::pack
