#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A named sound in memory: 16-bit samples, one or two channels (interleaved), at a sample rate. Clips are shared
/// (`std::shared_ptr`); a clip's samples must not change while a device plays it. Main thread only.
class AudioClip {
public:
    /// `samples` holds `channels` values a frame; a trailing part frame is dropped.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);
    /// A silent clip `frames` long, as a recording starts.
    [[nodiscard]] static std::shared_ptr<AudioClip> create(std::string name, int frames, int channels, int frequency);

    [[nodiscard]] const std::string& name() const { return label; }
    [[nodiscard]] int channels() const { return channelCount; }
    [[nodiscard]] int frequency() const { return rate; }
    /// Samples a channel.
    [[nodiscard]] int frames() const { return int(data.size()) / channelCount; }
    /// Seconds.
    [[nodiscard]] double length() const { return double(frames()) / rate; }
    [[nodiscard]] std::span<const std::int16_t> samples() const { return data; }
    [[nodiscard]] std::span<std::int16_t> samples() { return data; }

    /// Copies samples out as floats from -1 to 1, starting at frame `offset` and going round past the end, as a
    /// looping recording is read. False for an empty clip or an offset outside it.
    bool getData(std::span<float> out, int offset) const;
    /// Writes floats from -1 to 1 (others are clamped) from frame `offset`, going round past the end.
    bool setData(std::span<const float> in, int offset);

private:
    std::string label;
    int channelCount;
    int rate;
    std::vector<std::int16_t> data;
};

/// Reads a WAV file of 16-bit PCM, mono or stereo. Null, with `error` saying why, for anything else or a damaged
/// file.
[[nodiscard]] std::shared_ptr<AudioClip> decodeWav(std::string name, std::string_view bytes, std::string& error);

} // namespace orvex
