/*
 * Turns short text descriptions of sounds into 16-bit mono WAV files while a bundle is packed. The
 * step looks each description up in the StepCache first; on a miss the text is parsed, its voices
 * are mixed as floats, and the samples are wrapped in a WAV header and kept for the next run.
 * Parsing is where limits are enforced, so synthesis relies on voices with a positive length,
 * tones with a positive pitch and a bounded total duration. Faults are gathered with their line
 * numbers and become problems of the bundle.
 */
#include "pack/SoundSynth.h"

#include "pack/StepCache.h"
#include "pack/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace orvex::pack {

namespace {

/// The longest clip a description may make, in seconds.
constexpr float longest = 10;

// The whole word has to be consumed, so "12x" is refused instead of read as 12. from_chars also
// accepts "inf" and "nan", which the finite test drops.
std::optional<float> number(std::string_view word) {
    float value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Wave> waveNamed(std::string_view name) {
    static const std::map<std::string_view, Wave> waves = {{"sine", Wave::Sine},
                                                           {"square", Wave::Square},
                                                           {"triangle", Wave::Triangle},
                                                           {"saw", Wave::Saw},
                                                           {"noise", Wave::Noise}};
    const auto found = waves.find(name);
    return found == waves.end() ? std::nullopt : std::optional(found->second);
}

/// Parses the words after "voice"; returns the fault, or empty.
std::string parseVoice(std::span<const std::string_view> words, SoundVoice& voice) {
    if (words.empty())
        return "a voice starts with its wave: sine, square, triangle, saw or noise";
    const auto wave = waveNamed(words[0]);
    if (!wave)
        return fmt::format("{} is not a wave: sine, square, triangle, saw or noise", words[0]);
    voice.wave = *wave;
    // Without a pitch, noise gets 0 and so skips the low-pass; the struct's own default of 440
    // would muffle it.
    voice.from = voice.to = voice.wave == Wave::Noise ? 0 : 440;
    bool lengthGiven = false;
    // Words go in pairs of key and value. In "square pitch 1400 to 700 length 0.06", pitch is at 1
    // and its "to" at 3; the extra i += 2 makes the next key the one at 5, length.
    for (std::size_t i = 1; i < words.size(); i += 2) {
        const std::string_view key = words[i];
        if (i + 1 >= words.size())
            return fmt::format("{} wants a number", key);
        const auto value = number(words[i + 1]);
        if (!value || *value < 0)
            return fmt::format("{} {} is not a number of zero or more", key, words[i + 1]);
        if (key == "pitch") {
            voice.from = voice.to = *value;
            // A "to" with nothing after it fails this test, becomes the next key and is reported
            // as wanting a number.
            if (i + 3 < words.size() && words[i + 2] == "to") {
                const auto to = number(words[i + 3]);
                if (!to || *to < 0)
                    return fmt::format("to {} is not a number of zero or more", words[i + 3]);
                voice.to = *to;
                i += 2;
            }
            // A tone glides by the ratio of its two pitches, which needs both above zero. Noise
            // may use 0, meaning no filter.
            if (voice.wave != Wave::Noise && (voice.from <= 0 || voice.to <= 0))
                return "a tone's pitch is above zero";
        } else if (key == "start") {
            voice.start = *value;
        } else if (key == "length") {
            voice.length = *value;
            lengthGiven = true;
        } else if (key == "attack") {
            voice.attack = *value;
        } else if (key == "decay") {
            voice.decay = *value;
        } else if (key == "sustain") {
            voice.sustain = *value;
        } else if (key == "release") {
            voice.release = *value;
        } else if (key == "volume") {
            voice.volume = *value;
        } else {
            return fmt::format("a voice has no {}", key);
        }
    }
    if (!lengthGiven || voice.length <= 0)
        return "a voice needs a length above zero";
    // The limit applies to the end of the voice, not its length alone: start 9.5 with length 1 is
    // refused. It also bounds the mix buffer, to about 960000 samples at the highest rate.
    if (voice.start + voice.length > longest)
        return fmt::format("a sound lasts {} seconds at the most", longest);
    return {};
}

/// Noise that is the same at every run.
struct Noise {
    // The xorshift steps below would give zero for ever from a zero state, so the seed must not be
    // zero.
    std::uint32_t state = 0x9e3779b9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / float(0xffffffffu) * 2 - 1;
    }
};

// The level rises linearly from 0 to 1, falls linearly to sustain and stays there. The release
// multiplies this over the last `release` seconds, even if the attack or decay is still going.
// With length 0.06 and release 0.05, at t = 0.035 the fade is 0.5 and the level is cut to a
// quarter. A zero attack or decay never reaches its division, because its branch cannot be taken.
float envelope(const SoundVoice& voice, float t) {
    float level = voice.sustain;
    if (t < voice.attack)
        level = t / voice.attack;
    else if (t < voice.attack + voice.decay)
        level = 1 + (voice.sustain - 1) * (t - voice.attack) / voice.decay;
    const float left = voice.length - t;
    if (voice.release > 0 && left < voice.release) {
        const float fade = std::max(0.0f, left / voice.release);
        level *= fade * fade;
    }
    return level;
}

} // namespace

std::optional<SoundDescription> SoundDescription::parse(std::string_view text, std::vector<SceneError>& errors) {
    SoundDescription sound;
    // The caller's list may already hold errors, so success is judged by whether it grew.
    const std::size_t before = errors.size();
    int line = 0;
    // The `<=` gives empty text one row too; a row after a final newline is merely blank. A faulty
    // row does not stop the loop, so one run reports the faults of all rows.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = withoutComment(text.substr(start, end - start));
        start = end + 1;
        ++line;
        const auto words = wordsOf(row);
        if (words.empty())
            continue;
        const auto fail = [&](std::string cause) { errors.push_back({{}, line, std::move(cause)}); };
        if (words[0] == "voice") {
            SoundVoice voice;
            if (std::string fault = parseVoice(std::span(words).subspan(1), voice); !fault.empty())
                fail(std::move(fault));
            else
                sound.voices.push_back(voice);
        } else if (words[0] == "volume" && words.size() == 2 && number(words[1]) && *number(words[1]) >= 0) {
            // A later volume or rate line replaces an earlier one.
            sound.volume = *number(words[1]);
        } else if (words[0] == "rate" && words.size() == 2 && number(words[1]) && *number(words[1]) >= 8000 &&
                   *number(words[1]) <= 96000) {
            sound.rate = int(*number(words[1]));
        } else {
            fail(fmt::format("\"{}\" is not a voice, a volume or a rate (8000 to 96000)", row));
        }
    }
    if (errors.size() == before && sound.voices.empty())
        errors.push_back({{}, 0, "a sound has at least one voice"});
    if (errors.size() != before)
        return std::nullopt;
    return sound;
}

std::vector<std::int16_t> SoundDescription::synthesize() const {
    float total = 0;
    for (const SoundVoice& voice : voices)
        total = std::max(total, voice.start + voice.length);
    // The buffer reaches to the end of the voice that finishes last; voices may overlap or leave
    // silence between them.
    std::vector<float> mix(std::size_t(std::ceil(total * float(rate))), 0.0f);
    // One generator serves all voices, so two noise voices get different noise, and reordering
    // them changes the samples. Starting it afresh here keeps repeated calls identical.
    Noise noise;
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    for (const SoundVoice& voice : voices) {
        const auto first = std::size_t(voice.start * float(rate));
        const auto count = std::size_t(voice.length * float(rate));
        // Phase counts cycles and is summed sample by sample, because the pitch may change on the
        // way; multiplying the current pitch by the time would bend a glide wrongly.
        double phase = 0;
        float low = 0;
        // Start and length are rounded separately from the total, so the second test keeps a voice
        // inside the buffer.
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const float t = float(i) / float(rate);
            const float along = t / voice.length;
            // A glide covers equal ratios in equal times: from 1400 to 700 the midpoint is about
            // 990, not 1050. If either end is 0 no ratio exists, and the glide is linear; parsing
            // allows that for noise only.
            const float pitch = voice.from > 0 && voice.to > 0 ? voice.from * std::pow(voice.to / voice.from, along)
                                                               : voice.from + (voice.to - voice.from) * along;
            float sample = 0;
            const float cycle = float(phase - std::floor(phase));
            switch (voice.wave) {
            case Wave::Sine: sample = std::sin(tau * cycle); break;
            // Softened edges keep a square from buzzing.
            case Wave::Square: sample = std::tanh(4 * std::sin(tau * cycle)) * 0.8f; break;
            // Runs from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, and back.
            case Wave::Triangle: sample = 1 - 4 * std::abs(cycle - 0.5f); break;
            case Wave::Saw: sample = (2 * cycle - 1) * 0.8f; break;
            case Wave::Noise: {
                const float white = noise.next();
                if (pitch > 0) {
                    // A one-pole low-pass: each sample moves `low` the fraction k towards the
                    // white noise. A cut-off of 3000 at rate 44100 gives k of about 0.35.
                    // Smoothing lowers the level, which the doubling below partly restores.
                    const float k = 1 - std::exp(-tau * pitch / float(rate));
                    low += k * (white - low);
                    sample = low * 2;
                } else {
                    sample = white;
                }
                break;
            }
            }
            phase += double(pitch) / rate;
            mix[first + i] += sample * envelope(voice, t) * voice.volume;
        }
    }
    float peak = 0;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample * volume));
    // The peak already includes the volume. A peak of 1.96 halves the gain of the whole clip,
    // keeping the balance between voices; a quiet mix is not raised.
    const float gain = volume * (peak > 0.98f ? 0.98f / peak : 1.0f);
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = std::int16_t(std::lround(std::clamp(mix[i] * gain, -1.0f, 1.0f) * 32767));
    return samples;
}

// Numbers are written byte by byte, lowest first, as WAV requires, whatever the byte order of the
// machine.
std::string wavFile(std::span<const std::int16_t> samples, int rate) {
    std::string out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char(v >> (8 * i) & 0xff);
    };
    const auto u16 = [&](std::uint16_t v) {
        out += char(v & 0xff);
        out += char(v >> 8);
    };
    const auto data = std::uint32_t(samples.size() * 2);
    out += "RIFF";
    // This size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples. For 100 samples that is 236, in a file of 244 bytes.
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    for (std::int16_t sample : samples)
        u16(std::uint16_t(sample));
    return out;
}

PackStep soundsStep() {
    return {.name = "sounds", .run = [](BundleBuild& build) {
                const StepCache cache(build.cache);
                // Results wait in `made` until the loop is over, so the map being walked gains no
                // entries meanwhile.
                std::map<std::string, std::string> made;
                for (auto file = build.files.begin(); file != build.files.end();) {
                    if (!file->first.starts_with("sounds/") || !file->first.ends_with(".sound")) {
                        ++file;
                        continue;
                    }
                    // Six is the length of ".sound": "sounds/click.sound" becomes
                    // "sounds/click.wav".
                    const std::string wav = file->first.substr(0, file->first.size() - 6) + ".wav";
                    // The "sound 1" text is part of the key. Change it whenever synthesis or the
                    // WAV layout changes, or unchanged descriptions will keep returning their old
                    // bytes.
                    const std::string key = StepCache::keyOf({"sound 1", file->second});
                    if (auto kept = cache.find("sound " + file->first, key); kept && kept->contains("wav")) {
                        made[wav] = std::move((*kept)["wav"]);
                    } else {
                        // Only good results are kept, so a faulty description is parsed and
                        // reported again on the next run.
                        std::vector<SceneError> errors;
                        if (auto sound = SoundDescription::parse(file->second, errors)) {
                            std::string bytes = wavFile(sound->synthesize(), sound->rate);
                            cache.keep("sound " + file->first, key, {{"wav", bytes}});
                            made[wav] = std::move(bytes);
                        }
                        for (const SceneError& error : errors)
                            build.problem(file->first, error.line, error.cause);
                    }
                    // The description is dropped even when faulty; its problem already keeps the
                    // bundle from being written.
                    file = build.files.erase(file);
                }
                for (auto& [path, bytes] : made) {
                    if (build.files.contains(path))
                        build.problem(path, 0, "both the file and its .sound are in the bundle");
                    build.files[path] = std::move(bytes);
                }
            }};
}

} // namespace orvex::pack
