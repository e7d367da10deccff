/*
 * Holds interleaved 16-bit samples, converts them to and from floats, and builds clips from WAV
 * bytes. Positions given in frames are multiplied by the channel count to index the sample array,
 * which holds whole frames only. The WAV reader walks the chunks in file order, needs the format
 * before the samples, and returns at the first data chunk.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace orvex {

// The clamps keep both divisors in `frames()` and `length()` at 1 or more. Seven samples in stereo
// are cut to six, so that an index going round the end stays on the right channel.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : label(std::move(name)), channelCount(std::clamp(channels, 1, 2)), rate(std::max(1, frequency)),
      data(std::move(samples)) {
    data.resize(data.size() - data.size() % std::size_t(channelCount));
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frames, int channels, int frequency) {
    // Clamped here as well as in the constructor, so that the buffer is sized for the channel
    // count the clip will really have.
    const int width = std::clamp(channels, 1, 2);
    return std::make_shared<AudioClip>(
        std::move(name), width, frequency,
        std::vector<std::int16_t>(std::size_t(std::max(0, frames)) * std::size_t(width)));
}

bool AudioClip::getData(std::span<float> out, int offset) const {
    // An empty clip must be turned away before the loop, which takes a remainder by `data.size()`.
    if (data.empty() || offset < 0 || offset >= frames())
        return false;
    // In a stereo clip of 4 frames, offset 3 starts at index 6, goes on to 7 and then round to 0.
    std::size_t at = std::size_t(offset) * std::size_t(channelCount);
    for (float& sample : out) {
        sample = float(data[at]) / 32767.0f;
        at = (at + 1) % data.size();
    }
    return true;
}

bool AudioClip::setData(std::span<const float> in, int offset) {
    if (data.empty() || offset < 0 || offset >= frames())
        return false;
    std::size_t at = std::size_t(offset) * std::size_t(channelCount);
    // The clamp comes before the cast because converting a float outside the 16-bit range is
    // undefined. An input of 1 gives 32767, and -2 stops at -32768.
    for (float sample : in) {
        // Truncated toward zero, as the speech codec's conversion does.
        data[at] = std::int16_t(std::clamp(sample * 32767.0f, -32768.0f, 32767.0f));
        at = (at + 1) % data.size();
    }
    return true;
}

namespace {

// Little-endian on any host: 80 bb 00 00 is 0xbb80, or 48000. The caller makes sure that four
// bytes are there.
std::uint32_t word(std::string_view bytes, std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

std::uint16_t half(std::string_view bytes, std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint16_t(b[0] | b[1] << 8);
}

} // namespace

std::shared_ptr<AudioClip> decodeWav(std::string name, std::string_view bytes, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a WAV file";
        return nullptr;
    }
    int channels = 0, frequency = 0, bits = 0;
    bool format = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = word(bytes, at + 4);
        const std::size_t body = at + 8;
        // The stated size may run past the end of the input, so reads are bounded by what is left.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16) {
                error = "the format chunk is short";
                return nullptr;
            }
            const std::uint16_t tag = half(bytes, body);
            channels = half(bytes, body + 2);
            // A rate too large for `int` turns negative and is refused by the test below.
            frequency = int(word(bytes, body + 4));
            bits = half(bytes, body + 14);
            // 0xfffe is the extensible form, which also carries plain PCM.
            if ((tag != 1 && tag != 0xfffe) || bits != 16 || channels < 1 || channels > 2 || frequency <= 0 ||
                frequency > 384000) {
                error = "only 16-bit PCM, mono or stereo, is read";
                return nullptr;
            }
            format = true;
        } else if (id == "data") {
            if (!format) {
                error = "the samples come before their format";
                return nullptr;
            }
            // A writer that could not seek back leaves the size too large; what is there is read.
            std::vector<std::int16_t> samples(available / 2);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = std::int16_t(half(bytes, body + 2 * i));
            return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(samples));
        }
        if (size > bytes.size() - body)
            break;
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at
        // 26.
        at = body + size + (size & 1);
    }
    error = format ? "no samples" : "no format";
    return nullptr;
}

} // namespace orvex
