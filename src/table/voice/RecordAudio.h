#pragma once
/// Voice messages at a Chắn table. The player records up to 10 s; while recording, the samples are cut into chunks
/// of about 30,000 (0.68 s), each encoded on a thread of its own and sent in turn as a chat message of type 1 that
/// carries the chunk as Base64 text and its state: 0 the first chunk, 1 a later one, 2 the end of the recording.
/// A chunk's state is fixed when it is handed to the encoder, and only one encode runs at a time, so chunks leave
/// in recording order with the right labels however the recording stops. A recording of a single chunk goes as
/// that chunk (state 0) and an empty end, which every peer plays.
///
/// Receiving, the chunks are collected per sender (by display name), decoded one at a time in arrival order, and
/// the whole recording plays once its end arrives. What a peer sends is bounded: a chunk's text, the samples kept
/// for one sender, the number of senders collected at once and the messages waiting for a decode; a text that is
/// not Base64 or a chunk that the codec refuses is dropped. Main thread, apart from the codec's jobs.

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class AudioClip;
class Label;
class Sprite;

class RecordAudio : public Component {
public:
    static void describe(Type<RecordAudio>& type);

    static constexpr int frequency = 44100;
    static constexpr float maxSeconds = 10;
    /// A chunk is handed to the encoder once more samples than this have gathered.
    static constexpr std::size_t chunkSamples = 30000;
    // Bounds on what peers send.
    static constexpr std::size_t maxChunkText = 64 * 1024;
    static constexpr std::size_t maxSenderSamples = std::size_t(12 * frequency);
    static constexpr std::size_t maxSenders = 8;
    static constexpr std::size_t maxWaiting = 64;

    /// Chunk states on the wire.
    enum ChunkState : std::int32_t { FIRST = 0, MORE = 1, LAST = 2 };

    /// The record control: starts a recording (a notice, and nothing else, without a microphone).
    void recordAudio();
    /// The stop control; also at 10 s.
    void stopRecord();
    /// One received voice message.
    void executeChat(const KxMessagePtr& message);

    [[nodiscard]] bool recording() const { return isRecording; }
    [[nodiscard]] float recordedSeconds() const { return currentTime; }
    /// Senders whose recording is being collected.
    [[nodiscard]] std::size_t collecting() const { return queuePlayers.size(); }
    [[nodiscard]] std::size_t waiting() const { return cacheMess.size(); }
    [[nodiscard]] bool busyDecoding() const { return decoding; }

    /// Shows the seconds recorded, "00:07".
    Ref<Label> labelTime;
    float coolDownTime = 3;
    /// The cover over the record control after a recording; it empties over `coolDownTime`.
    Ref<Sprite> blockTouch;
    /// Chắn's message base: voice rides on its chat messages.
    std::int32_t StartDefineMsg = 12800;

protected:
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    struct AudioPlayer {
        std::string _fullName;
        std::int32_t _state = FIRST;
        std::vector<float> _datas;
        /// The frame-clock time of its last message, so that the longest-silent sender gives way to a new one.
        double heard = 0;
    };

    void FlushToListeners(bool all);
    void handOver(std::int32_t state, bool endAfter);
    void onEndCode(const std::vector<std::uint8_t>& bytes, std::int32_t state, bool endAfter);
    void sendChunk(const std::string& text, std::int32_t state);
    void onDecoded(const std::string& sender, std::int32_t state, std::optional<std::vector<float>> samples);
    void drainWaiting();
    AudioPlayer* playerOf(const std::string& name);
    AudioPlayer& newPlayer(const std::string& name);
    void finish(const std::string& name);
    void showTime();
    Routine coverCooldown();

    float currentTime = 0;
    bool isRecording = false;
    std::shared_ptr<AudioClip> clip;
    std::vector<AudioPlayer> queuePlayers;
    bool decoding = false;
    std::deque<KxMessagePtr> cacheMess;
    std::string firstDevice;
    std::vector<float> recordedData;
    std::vector<float> readBuffer;
    /// The end of the recording has still to be sent by the final step.
    bool endEndcode = false;
    bool endcodeRunning = false;
    /// Chunks of this recording handed to the encoder.
    std::int32_t handed = 0;
    int readHead = 0;
    Subscription listening;
};

} // namespace orvex
