#include "table/voice/CompressAudioData.h"

#include "engine/core/Jobs.h"

#include <speex/speex.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace orvex {
namespace {

/// The encoder and the decoder, made on first use and kept for the process: worker threads may still hold them
/// when a run ends. Each is used by one job at a time, and from a fresh state for each chunk.
struct Codec {
    Codec() {
        encoder = speex_encoder_init(&speex_nb_mode);
        decoder = speex_decoder_init(&speex_nb_mode);
        int enhance = 1;
        speex_decoder_ctl(decoder, SPEEX_SET_ENH, &enhance);
        speex_encoder_ctl(encoder, SPEEX_GET_FRAME_SIZE, &encoderFrame);
        speex_decoder_ctl(decoder, SPEEX_GET_FRAME_SIZE, &decoderFrame);
    }
    ~Codec() {
        speex_encoder_destroy(encoder);
        speex_decoder_destroy(decoder);
    }
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    void* encoder = nullptr;
    void* decoder = nullptr;
    int encoderFrame = 160;
    int decoderFrame = 160;
    std::mutex encoding;
    std::mutex decoding;
};

std::shared_ptr<Codec> codec() {
    static std::mutex making;
    static std::shared_ptr<Codec> made;
    const std::lock_guard lock(making);
    if (!made)
        made = std::make_shared<Codec>();
    return made;
}

/// Bits of a stream in a buffer of ours, large enough for a whole chunk (the codec's own holds 2,000 bytes).
struct Bits {
    explicit Bits(std::size_t bytes) : buffer(std::max<std::size_t>(bytes, 64)) {
        speex_bits_init_buffer(&bits, buffer.data(), int(buffer.size()));
    }
    /// Reads the stream of a copy of `data`.
    explicit Bits(std::span<const std::uint8_t> data) : buffer(data.begin(), data.end()) {
        speex_bits_set_bit_buffer(&bits, buffer.data(), int(buffer.size()));
    }
    ~Bits() { speex_bits_destroy(&bits); }
    Bits(const Bits&) = delete;
    Bits& operator=(const Bits&) = delete;
    std::vector<char> buffer;
    SpeexBits bits;
};

} // namespace

int CompressAudioData::frameSize() {
    return codec()->encoderFrame;
}

void CompressAudioData::ToShortArray(std::span<const float> input, std::span<std::int16_t> output) {
    const std::size_t count = std::min(input.size(), output.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float scaled = std::trunc(input[i] * 32767.0f);
        output[i] = std::int16_t(std::clamp(scaled, -32768.0f, 32767.0f));
    }
}

void CompressAudioData::ToFloatArray(std::span<const std::int16_t> input, std::span<float> output) {
    const std::size_t count = std::min(input.size(), output.size());
    for (std::size_t i = 0; i < count; ++i)
        output[i] = float(input[i]) / 32767.0f;
}

std::vector<std::uint8_t> CompressAudioData::encodeNow(std::span<const float> samples) {
    const std::shared_ptr<Codec> shared = codec();
    const std::size_t frame = std::size_t(shared->encoderFrame);
    const std::size_t frames = samples.size() / frame;
    std::vector<std::int16_t> pcm(frames * frame);
    ToShortArray(samples.first(pcm.size()), pcm);
    // Two bytes a sample is more than the codec ever writes.
    Bits stream(pcm.size() * 2);
    const std::lock_guard lock(shared->encoding);
    // Each chunk starts from a fresh state, so that chunks decode alike in whatever order the jobs run them.
    speex_encoder_ctl(shared->encoder, SPEEX_RESET_STATE, nullptr);
    for (std::size_t k = 0; k < frames; ++k)
        speex_encode_int(shared->encoder, pcm.data() + k * frame, &stream.bits);
    std::vector<std::uint8_t> bytes(stream.buffer.size());
    const int written = speex_bits_write(&stream.bits, reinterpret_cast<char*>(bytes.data()), int(bytes.size()));
    bytes.resize(std::size_t(std::max(written, 0)));
    return bytes;
}

std::optional<std::vector<float>> CompressAudioData::decodeNow(std::span<const std::uint8_t> data) {
    if (data.empty())
        return std::nullopt;
    const std::shared_ptr<Codec> shared = codec();
    const std::size_t frame = std::size_t(shared->decoderFrame);
    std::vector<std::int16_t> pcm;
    Bits stream(data);
    const std::lock_guard lock(shared->decoding);
    // One decoder serves every sender and chunk: what an earlier chunk left in it must not colour this one.
    speex_decoder_ctl(shared->decoder, SPEEX_RESET_STATE, nullptr);
    std::vector<std::int16_t> one(frame);
    // A frame needs more than a few bits; what trails the last one is padding.
    while (speex_bits_remaining(&stream.bits) > 8) {
        if (pcm.size() + frame > maxDecodedSamples)
            break;
        const int result = speex_decode_int(shared->decoder, &stream.bits, one.data());
        if (result == -1)
            break;
        if (result != 0)
            return std::nullopt;
        pcm.insert(pcm.end(), one.begin(), one.end());
    }
    if (pcm.empty())
        return std::nullopt;
    std::vector<float> samples(pcm.size());
    ToFloatArray(pcm, samples);
    return samples;
}

void CompressAudioData::Encode(std::vector<float> samples, EncodeCallback callback) {
    runInBackground([samples = std::move(samples), callback = std::move(callback)] { callback(encodeNow(samples)); });
}

void CompressAudioData::Decode(std::vector<std::uint8_t> data, DecodeCallback callback) {
    runInBackground([data = std::move(data), callback = std::move(callback)] { callback(decodeNow(data)); });
}

} // namespace orvex
