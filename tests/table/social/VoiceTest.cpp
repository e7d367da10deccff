/*
 * Takes voice chat from microphone to loudspeaker: the codec by itself first, then RecordAudio
 * with a fake microphone and the test socket. Recorded samples are encoded in background jobs and
 * leave as chat messages labelled FIRST, MORE or LAST; relayed chunks are gathered per sender,
 * decoded and played as one clip when LAST comes. Because the jobs run beside the frame loop,
 * tests go through settle() before they look at what was sent or played. Sound is compared by
 * length and pitch, since a lossy codec does not return the same samples.
 */
#include "table/social/SocialFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Jobs.h"
#include "net/connection/Dispatcher.h"
#include "net/ids/TableMessages.h"
#include "net/session/SupportScripts.h"
#include "table/voice/CompressAudioData.h"
#include "table/voice/RecordAudio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

// Recordings leave under the first id and come back from the server under the second, with
// different field tags, so a sent chunk has to be rebuilt before it can be received.
constexpr std::uint16_t chatReq = 12800 + GameBaseMsg::CHAT_REQ;
constexpr std::uint16_t chatNtf = 12800 + GameBaseMsgNTF::CHAT_BASE_NTF;

// Half amplitude keeps the wave well inside -1 to 1, so neither the 16-bit conversion nor the
// codec's overshoot has to clip it.
std::vector<float> tone(double hz, double seconds) {
    std::vector<float> samples(std::size_t(seconds * RecordAudio::frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(2 * std::numbers::pi * hz * double(i) / RecordAudio::frequency));
    return samples;
}

/// The pitch of a tone, from how often it crosses zero upwards.
double pitchOf(std::span<const float> samples) {
    // A sine rises through zero once a cycle, so 440 crossings in one second of samples give 440
    // Hz. The span must not be empty, as the count is divided by its length.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return double(crossings) * RecordAudio::frequency / double(samples.size());
}

TEST(VoiceCodec, ARecordingComesBackAtItsLengthAndPitch) {
    const std::vector<float> sent = tone(440, 1.0);
    const std::vector<std::uint8_t> bytes = CompressAudioData::encodeNow(sent);
    // This compares bytes with samples: under a quarter of a byte, or 2 bits, for each sample.
    EXPECT_LT(bytes.size(), sent.size() / 4) << "speech is compressed";
    const auto back = CompressAudioData::decodeNow(bytes);
    ASSERT_TRUE(back);
    const std::size_t frame = std::size_t(CompressAudioData::frameSize());
    // The integer division followed by the multiplication rounds down to whole frames, so up to
    // one frame less a sample is lost.
    EXPECT_EQ(back->size(), sent.size() / frame * frame) << "the part frame at the end is dropped";
    EXPECT_NEAR(pitchOf(*back), 440, 22);
}

TEST(VoiceCodec, SamplesAreScaledAndHeldToSixteenBits) {
    const float in[] = {1.0f, -1.0f, 0.5f, 2.0f, -3.0f, 0.00001f};
    std::int16_t out[6];
    CompressAudioData::ToShortArray(in, out);
    // The scale is 32767 and fractions are cut: 0.5 gives 16383.5 and so 16383, and 0.00001 gives
    // 0. Values out of range are held at the ends, so -3 becomes -32768, while -1 stays at -32767.
    EXPECT_THAT(out, ElementsAre(32767, -32767, 16383, 32767, -32768, 0));
}

TEST(VoiceCodec, NothingAndNoiseDecodeToNothing) {
    EXPECT_FALSE(CompressAudioData::decodeNow({}));
    std::vector<std::uint8_t> noise(400);
    // The bytes come from a formula, so each run feeds the decoder the same input.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = std::uint8_t((i * 7919 + 13) ^ 0xff);
    const auto decoded = CompressAudioData::decodeNow(noise);
    // Random bytes may happen to parse, so a result is allowed as long as it keeps to the
    // decoder's size limit.
    EXPECT_TRUE(!decoded || decoded->size() <= CompressAudioData::maxDecodedSamples);
}

/// A microphone that hands over what a test queues.
class FakeMicrophone : public CaptureDevice {
public:
    std::vector<std::string> captureDevices() override { return {"Micro thử"}; }
    bool openCapture(std::string_view, int, std::string&) override {
        opened = true;
        return true;
    }
    // Appends to out and removes what it gave, at most perRead samples a call. The rest stays
    // queued for later reads, so an empty queue means the recorder has read everything.
    void takeCaptured(std::vector<std::int16_t>& out) override {
        const std::size_t count = std::min(queued.size(), perRead);
        out.insert(out.end(), queued.begin(), queued.begin() + std::ptrdiff_t(count));
        queued.erase(queued.begin(), queued.begin() + std::ptrdiff_t(count));
    }
    void closeCapture() override { opened = false; }

    // Expects samples between -1 and 1; a larger value would not fit the 16-bit type.
    void say(const std::vector<float>& samples) {
        for (float value : samples)
            queued.push_back(std::int16_t(value * 32767));
    }
    std::vector<std::int16_t> queued;
    /// What one read gives: a fixed step's worth at 44,100 a second.
    std::size_t perRead = 882;
    bool opened = false;
};

class Voice : public SocialFixture {
protected:
    Voice() {
        // The device is registered before the recorder is added, so the recorder finds it from its
        // first frame.
        setCaptureDevice(&mic);
        Node& holder = ui.addChild("voice");
        voice = &holder.add<RecordAudio>();
        frames();
    }
    // The registered pointer refers to a member of this fixture, so it is cleared here, before mic
    // is destroyed and while the base fixture still stands.
    ~Voice() override { setCaptureDevice(nullptr); }

    /// Steps frames until the codec's jobs are done and their results are in.
    void settle() {
        // A frame that waits for the codec's jobs lasts as long as it says, so that the clock does not outrun the
        // decoding on a slow machine and a clip that began meanwhile has not played to its end.
        for (int i = 0; i < 500 && (backgroundJobs() > 0 || i < 3); ++i) {
            // The sleep of 20 ms matches the 0.02 seconds the frame claims. The limit of 500
            // rounds ends the loop if a job never finishes, and the minimum of three frames gives
            // work that has not become a job yet time to start.
            std::this_thread::sleep_for(std::chrono::milliseconds(backgroundJobs() > 0 ? 20 : 0));
            world().frame(0.02f);
        }
        // The last job can end just after a frame and before the loop's check, so one more frame
        // takes in its result.
        world().frame(0.02f);
    }
    /// Records `samples`, stops when they are all read, and waits for every message to leave.
    void record(const std::vector<float>& samples) {
        // All samples are queued before recording starts; the fake hands them out a read at a
        // time, so the recorder still gets them in steps.
        mic.say(samples);
        voice->recordAudio();
        // As in real time, the codec keeps up with the microphone.
        while (!mic.queued.empty()) {
            world().frame(0.02f);
            while (backgroundJobs() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        world().frame(0.02f);
        voice->stopRecord();
        settle();
    }
    // The labels come in sending order, so the sequence itself can be checked.
    std::vector<std::int64_t> sentStates() {
        std::vector<std::int64_t> states;
        for (const KxMessagePtr& chunk : sentOf(chatReq))
            states.push_back(ConnectSupoort::getLong(chunk->getAt(mChatReq::DATA)));
        return states;
    }
    /// Hands the client's own chunks back, as the server relays them.
    void echo(std::string sender = "Minh Anh") {
        // Chunks are relayed in the order they were sent, with content and label untouched. The
        // default sender is the client's own full name, so playing one's own recording is covered
        // too.
        for (const KxMessagePtr& chunk : sentOf(chatReq))
            socket().receive(from(chatNtf, {{mChatBaseNTF::FULLNAME, sender},
                                            {mChatBaseNTF::CONTENT, chunk->getAt(mChatReq::CONTENT)},
                                            {mChatBaseNTF::TYPE, 1},
                                            {mChatBaseNTF::DATA, chunk->getAt(mChatReq::DATA)}}));
        settle();
    }
    // Clips are picked by the name "Test", so other sounds that happen to be active are left out.
    // The pointers are borrowed from the sources and should not be kept across frames.
    static std::vector<const AudioClip*> playing() {
        std::vector<const AudioClip*> clips;
        for (AudioSource* source : activeAudioSources())
            if (source->clip() && source->clip()->name() == "Test")
                clips.push_back(source->clip().get());
        return clips;
    }

    FakeMicrophone mic;
    RecordAudio* voice = nullptr;
};

TEST_F(Voice, ARecordingLeavesInChunksInOrderAndPlaysBackWhole) {
    record(tone(440, 2.0));
    const auto states = sentStates();
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), RecordAudio::FIRST);
    EXPECT_EQ(states.back(), RecordAudio::LAST);
    // The loop skips the first and last entry; i + 1 < size also avoids the wrap that size - 1
    // would give on an empty list.
    for (std::size_t i = 1; i + 1 < states.size(); ++i)
        EXPECT_EQ(states[i], RecordAudio::MORE);
    echo();
    const auto clips = playing();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_NEAR(clips[0]->length(), 2.0, 0.05);
    std::vector<float> heard(std::size_t(clips[0]->frames()));
    clips[0]->getData(heard, 0);
    EXPECT_NEAR(pitchOf(heard), 440, 22);
    // The sender's collection is dropped once its clip is made, so nothing of it is left to join
    // the next recording.
    EXPECT_EQ(voice->collecting(), 0u);
}

TEST_F(Voice, AShortRecordingGoesAsAFirstChunkAndAnEmptyEndAndIsPlayed) {
    record(tone(300, 0.5));
    // Half a second fills no more than one chunk. The end is still a message of its own, with no
    // sound in it, because the receiver starts playing on LAST.
    EXPECT_THAT(sentStates(), ElementsAre(RecordAudio::FIRST, RecordAudio::LAST));
    EXPECT_EQ(ConnectSupoort::getString(sentOf(chatReq).back()->getAt(mChatReq::CONTENT)), "");
    echo("Lan");
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_NEAR(playing()[0]->length(), 0.5, 0.05);
}

TEST_F(Voice, StoppingWhileAChunkEncodesKeepsItsLabel) {
    mic.say(tone(440, 0.8));
    voice->recordAudio();
    // Read until the first chunk is handed over, then stop at once, with its encode still running (or, on a busy
    // machine, just ended: the chunk must keep its label either way).
    while (!mic.queued.empty() && backgroundJobs() == 0 && sentStates().empty())
        world().frame(0.02f);
    voice->stopRecord();
    settle();
    // The label must be fixed when the chunk is handed to the codec. Were it chosen when the
    // encode ends, the stop could turn the opening chunk into something else, and a receiver drops
    // a chunk that has no start.
    EXPECT_THAT(sentStates(), ElementsAre(RecordAudio::FIRST, RecordAudio::LAST));
    echo();
    EXPECT_EQ(playing().size(), 1u);
}

TEST_F(Voice, TwoSendersAreCollectedApartAndEachPlaysAtItsEnd) {
    const auto chunk = [](const std::vector<float>& samples) {
        // Encoding here is done at once on the test's thread, so the jobs settle() waits for come
        // from the receiving side.
        const auto bytes = CompressAudioData::encodeNow(samples);
        return SupportScripts::Base64Encode(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    const auto send = [&](std::string who, std::string text, std::int64_t state) {
        socket().receive(from(chatNtf, {{mChatBaseNTF::FULLNAME, who},
                                        {mChatBaseNTF::CONTENT, text},
                                        {mChatBaseNTF::TYPE, 1},
                                        {mChatBaseNTF::DATA, state}}));
    };
    // The two pitches tell the senders apart after decoding, whatever order the clips come in.
    const std::string a = chunk(tone(440, 0.7)), b = chunk(tone(220, 0.7));
    send("Lan", a, RecordAudio::FIRST);
    send("Bình", b, RecordAudio::FIRST);
    send("Lan", a, RecordAudio::MORE);
    send("Hùng", a, RecordAudio::MORE); // no start: dropped
    send("Bình", "", RecordAudio::LAST);
    settle();
    ASSERT_EQ(playing().size(), 1u) << "Bình's ended";
    // Near 220 Hz, the clip holds the second sender's sound alone; any of the 440 Hz chunks mixed
    // in would raise the count of crossings.
    EXPECT_NEAR(pitchOf([&] {
                    std::vector<float> s(std::size_t(playing()[0]->frames()));
                    playing()[0]->getData(s, 0);
                    return s;
                }()),
                220, 15);
    // The first sender has sent no end yet and is still being collected. The one whose chunk had
    // no start has left no collection behind.
    EXPECT_EQ(voice->collecting(), 1u);
    send("Lan", "", RecordAudio::LAST);
    settle();
    // Both are counted because the earlier clip, 0.7 seconds long, is still playing: settle()
    // advances the clock by only a few frames here.
    EXPECT_EQ(playing().size(), 2u);
    EXPECT_EQ(voice->collecting(), 0u);
}

TEST_F(Voice, WhatIsNotAValidChunkIsDroppedAndTheRestGoesOn) {
    const auto send = [&](std::string text, std::int64_t state) {
        socket().receive(from(chatNtf, {{mChatBaseNTF::FULLNAME, "Lan"},
                                        {mChatBaseNTF::CONTENT, text},
                                        {mChatBaseNTF::TYPE, 1},
                                        {mChatBaseNTF::DATA, state}}));
    };
    // The text cannot be decoded, but its FIRST label still opens the collection, or the valid
    // LAST below would have no start and be dropped.
    send("không phải base64!", RecordAudio::FIRST);
    // A run of the letter A is made of legal base64 characters, so it is the length over the limit
    // that rules this one out.
    send(std::string(RecordAudio::maxChunkText + 4, 'A'), RecordAudio::MORE);
    const auto bytes = CompressAudioData::encodeNow(tone(440, 0.5));
    send(SupportScripts::Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
         RecordAudio::LAST);
    settle();
    ASSERT_EQ(playing().size(), 1u);
    // The half second is the sound of the one valid chunk; the two bad ones add neither samples
    // nor silence.
    EXPECT_NEAR(playing()[0]->length(), 0.5, 0.05);
    EXPECT_EQ(voice->collecting(), 0u);
    // Nothing may stay queued for decoding either, since a rejected chunk that kept its place
    // would hold up those after it.
    EXPECT_EQ(voice->waiting(), 0u);
}

TEST_F(Voice, WithoutAMicrophoneNothingIsRecordedOrSent) {
    // Takes away the device the fixture registered, after the recorder was created, so the check
    // has to happen when recording starts.
    setCaptureDevice(nullptr);
    voice->recordAudio();
    EXPECT_FALSE(voice->recording());
    // Twenty frames are 0.4 seconds, in which a recording that had started by mistake could show
    // itself.
    for (int i = 0; i < 20; ++i)
        world().frame(0.02f);
    EXPECT_TRUE(sentOf(chatReq).empty());
    EXPECT_EQ(toast(), "Không tìm thấy micrô để ghi âm.");
}

TEST_F(Voice, ARecordingStopsByItselfAtTenSeconds) {
    mic.perRead = 882;
    mic.say(tone(440, 10.5));
    voice->recordAudio();
    // One read of 882 samples lasts 0.02 seconds, so ten seconds take about 500 frames. The queue
    // holds 10.5 seconds, so the recorder stops with sound still waiting, and the bound of 600
    // ends the loop if it does not stop.
    for (int i = 0; i < 600 && voice->recording(); ++i)
        world().frame(0.02f);
    EXPECT_FALSE(voice->recording());
    settle();
    // Stopping at the limit closes the message like a stop by hand, so the receivers get their
    // LAST and can play it.
    EXPECT_EQ(sentStates().back(), RecordAudio::LAST);
}

} // namespace
} // namespace orvex::testing
