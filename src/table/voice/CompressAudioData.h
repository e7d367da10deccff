#pragma once
/// The speech codec of voice messages: Speex in narrowband mode, one encoder and one decoder for the whole app,
/// each job on a thread of its own with its result handed to a callback on that thread. The samples are mono
/// floats in [-1, 1] at 44,100 a second, given to the narrowband codec as they are (the peers do the same, so a
/// recording comes back at its own length and pitch). At most one encode and one decode run at a time; the callers
/// see to that.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvex {

class CompressAudioData {
public:
    using EncodeCallback = std::function<void(std::vector<std::uint8_t> bytes)>;
    /// No samples when the data is not a valid stream.
    using DecodeCallback = std::function<void(std::optional<std::vector<float>> samples)>;

    /// The most samples one decoded chunk may give (about 11 s); a chunk is some 31,000.
    static constexpr std::size_t maxDecodedSamples = 500000;

    /// Encodes the whole frames of `samples` (what is left past the last whole frame is dropped), on a new thread.
    static void Encode(std::vector<float> samples, EncodeCallback callback);
    /// Decodes `data`, on a new thread.
    static void Decode(std::vector<std::uint8_t> data, DecodeCallback callback);

    /// The same work, here and now.
    [[nodiscard]] static std::vector<std::uint8_t> encodeNow(std::span<const float> samples);
    [[nodiscard]] static std::optional<std::vector<float>> decodeNow(std::span<const std::uint8_t> data);

    /// Each value × 32767, cut toward zero and held to the 16-bit range.
    static void ToShortArray(std::span<const float> input, std::span<std::int16_t> output);
    /// Each value ÷ 32767.
    static void ToFloatArray(std::span<const std::int16_t> input, std::span<float> output);
    /// Samples a frame of the narrowband codec.
    [[nodiscard]] static int frameSize();
};

} // namespace orvex
