/*
 * Records speech and sends it as encoded chat chunks, and joins the chunks of other senders into
 * clips to play. On the way out, fixedUpdate drains the microphone into recordedData, handOver
 * encodes it on another thread, and onEndCode sends the result. On the way in, executeChat starts
 * a decode, onDecoded adds the samples to the sender's entry, and finish plays them. One encode
 * and one decode run at a time, guarded by endcodeRunning and decoding, and their results return
 * through Dispatcher before they touch this component.
 */
#include "table/voice/RecordAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/connection/Dispatcher.h"
#include "net/ids/TableMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "table/voice/CompressAudioData.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace orvex {
namespace {

/// The read sizes, largest first: at most 63 samples wait for the next step.
constexpr int blockSizes[] = {1024, 512, 256, 128, 64};

} // namespace

void RecordAudio::describe(Type<RecordAudio>& type) {
    type.field("labelTime", &RecordAudio::labelTime)
        .field("coolDownTime", &RecordAudio::coolDownTime)
        .field("blockTouch", &RecordAudio::blockTouch)
        .field("StartDefineMsg", &RecordAudio::StartDefineMsg)
        .action("recordAudio", &RecordAudio::recordAudio)
        .action("stopRecord", &RecordAudio::stopRecord);
}
ORVEX_TYPE(RecordAudio, Component);

void RecordAudio::onEnable() {
    listening = ConnectManager::onServerMessage(*this, [this](const KxMessagePtr& message) {
        // Message ids are offsets from StartDefineMsg; sendChunk uses the same base for its
        // requests.
        if (message->msgType() == StartDefineMsg + GameBaseMsgNTF::CHAT_BASE_NTF)
            executeChat(message);
    });
    if (labelTime)
        labelTime->node().setActive(isRecording);
}

void RecordAudio::onDisable() {
    listening.reset();
    // A recording cut off here is discarded and sends no LAST chunk. Receivers drop such a
    // remainder when the sender's next FIRST arrives.
    if (isRecording) {
        microphone().end();
        isRecording = false;
        clip.reset();
    }
}

// --- Recording ---

void RecordAudio::recordAudio() {
    // A new recording clears recordedData and handed, so it has to wait until the tail of the
    // previous one has been handed over and its encode has come back.
    if (isRecording || endEndcode || endcodeRunning)
        return;
    const std::vector<std::string> devices = microphone().devices();
    firstDevice = devices.empty() ? "" : devices.front();
    clip = microphone().start(firstDevice, true, 1, frequency);
    if (!clip) {
        if (TopLayer* top = TopLayer::InstanceRaw().get())
            top->showToast(uiText("voice/no_microphone"), 3);
        return;
    }
    isRecording = true;
    currentTime = 0;
    handed = 0;
    // Reading starts at frame 0 of the new clip.
    readHead = 0;
    recordedData.clear();
    // Sized for the largest block; the smaller blocks and the final rest of at most 63 samples fit
    // as well.
    readBuffer.assign(std::size_t(blockSizes[0]), 0);
    if (labelTime)
        labelTime->node().setActive(true);
    showTime();
}

void RecordAudio::stopRecord() {
    if (!isRecording)
        return;
    // What the microphone took since the last step belongs to the recording.
    FlushToListeners(true);
    // Only marks the end: fixedUpdate hands the tail over, once any running encode is done. The
    // flush has to come before the microphone ends and the clip is released, as it reads from
    // both.
    isRecording = false;
    endEndcode = true;
    currentTime = 0;
    microphone().end();
    clip.reset();
    if (labelTime)
        labelTime->node().setActive(false);
    if (blockTouch)
        startRoutine(coverCooldown());
}

// Shows the cover and empties it from full to nothing over coolDownTime: with 2 s set and 0.5 s
// left the fill is 0.25.
Routine RecordAudio::coverCooldown() {
    blockTouch->node().setActive(true);
    for (float left = coolDownTime; left > 0; left -= frameClock().deltaTime) {
        blockTouch->setFillAmount(coolDownTime > 0 ? left / coolDownTime : 0);
        co_await nextFrame();
    }
    blockTouch->node().setActive(false);
}

void RecordAudio::showTime() {
    if (!labelTime)
        return;
    // The step that reaches the limit can overshoot it, so the label is held at maxSeconds. Below
    // that, 8.9 s shows as 00:08.
    const int whole = std::min(int(currentTime), int(maxSeconds));
    labelTime->setText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

void RecordAudio::fixedUpdate() {
    if (isRecording) {
        currentTime += frameClock().fixedDeltaTime;
        showTime();
        if (currentTime >= maxSeconds) {
            // Clears isRecording, so the block below can hand over the tail in this same step.
            stopRecord();
        } else {
            FlushToListeners(false);
            // While an encode is running the samples keep piling up, so a chunk can be larger than
            // chunkSamples. The first chunk goes as FIRST, later ones as MORE.
            if (recordedData.size() > chunkSamples && !endcodeRunning)
                handOver(handed == 0 ? FIRST : MORE, false);
        }
    }
    if (!isRecording && endEndcode && !endcodeRunning) {
        endEndcode = false;
        // Nothing is left when the previous chunk took it all; receivers still need an end mark to
        // start playing. With no chunk sent at all, the lone empty end is ignored by executeChat.
        if (recordedData.empty())
            sendChunk("", LAST);
        else
            // The last chunk of a recording that sent none before goes as a first chunk and an empty end.
            handOver(handed == 0 ? FIRST : LAST, handed == 0);
    }
}

void RecordAudio::FlushToListeners(bool all) {
    if (!clip)
        return;
    const int length = clip->frames();
    const int position = microphone().position();
    // Equal positions are read as nothing new, so the clip must be drained before the microphone
    // has gone a full round.
    if (position == readHead || length <= 0)
        return;
    // Adding length keeps the distance positive after the microphone wraps. With 44100 frames,
    // readHead 44000 and position 1550, 1650 samples are available: blocks of 1024, 512 and 64 are
    // read and 50 wait.
    int available = (position + length - readHead) % length;
    for (const int size : blockSizes)
        while (available >= size) {
            const std::span<float> block(readBuffer.data(), std::size_t(size));
            clip->getData(block, readHead);
            recordedData.insert(recordedData.end(), block.begin(), block.end());
            readHead = (readHead + size) % length;
            available -= size;
        }
    // Only the end of a recording takes the rest smaller than the smallest block; otherwise it
    // waits for the next step.
    if (all && available > 0) {
        const std::span<float> rest(readBuffer.data(), std::size_t(available));
        clip->getData(rest, readHead);
        recordedData.insert(recordedData.end(), rest.begin(), rest.end());
        readHead = (readHead + available) % length;
    }
}

void RecordAudio::handOver(std::int32_t state, bool endAfter) {
    // Stays set until onEndCode, which keeps chunks in order and holds off a new recording.
    endcodeRunning = true;
    ++handed;
    Ref<RecordAudio> self = this;
    CompressAudioData::Encode(std::move(recordedData), [self, state, endAfter](std::vector<std::uint8_t> bytes) {
        // The encoder calls back on its own thread, while onEndCode changes members and sends, so
        // the work is passed on through Dispatcher.
        Dispatcher::InvokeAsync([self, state, endAfter, bytes = std::move(bytes)] {
            if (self)
                self->onEndCode(bytes, state, endAfter);
        });
    });
    // A moved-from vector has no guaranteed content; clearing it makes sure the next chunk starts
    // empty.
    recordedData.clear();
}

void RecordAudio::onEndCode(const std::vector<std::uint8_t>& bytes, std::int32_t state, bool endAfter) {
    endcodeRunning = false;
    // The chat content is text, so the encoded bytes travel as Base64.
    sendChunk(SupportScripts::Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
              state);
    // Sent after the data, so the receiver has the FIRST chunk before the end arrives.
    if (endAfter)
        sendChunk("", LAST);
}

void RecordAudio::sendChunk(const std::string& text, std::int32_t state) {
    // TYPE 1 marks the message as voice, the value executeChat tests for, and DATA carries the
    // chunk's place in the recording.
    ConnectManager::Instance().sendMess(
        request(std::uint16_t(StartDefineMsg + GameBaseMsg::CHAT_REQ),
                {{mChatReq::CONTENT, text}, {mChatReq::TYPE, 1}, {mChatReq::DATA, state}}));
}

// --- Receiving ---

RecordAudio::AudioPlayer* RecordAudio::playerOf(const std::string& name) {
    // The pointer leads into queuePlayers, and finish erases that entry, so it must not be used
    // after finish.
    const auto found = std::ranges::find(queuePlayers, name, &AudioPlayer::_fullName);
    return found == queuePlayers.end() ? nullptr : &*found;
}

RecordAudio::AudioPlayer& RecordAudio::newPlayer(const std::string& name) {
    if (queuePlayers.size() >= maxSenders) {
        // When the list is full, the sender not heard from for the longest time gives way, and its
        // samples are lost unplayed.
        const auto quietest = std::ranges::min_element(queuePlayers, {}, &AudioPlayer::heard);
        logInfo("Voice of {} dropped unfinished for a new sender", quietest->_fullName);
        queuePlayers.erase(quietest);
    }
    return queuePlayers.emplace_back(AudioPlayer{name, FIRST, {}, frameClock().time});
}

void RecordAudio::executeChat(const KxMessagePtr& message) {
    if (!message)
        return;
    // Messages wait in arrival order while a decode runs, because a sender's chunks are simply
    // appended one after another. When the queue is full the newest message is dropped.
    if (decoding) {
        if (cacheMess.size() < maxWaiting)
            cacheMess.push_back(message);
        else
            logInfo("A voice message dropped: {} wait for the decoder already", cacheMess.size());
        return;
    }
    if (cells::number(message->getAt(mChatBaseNTF::TYPE)) != 1)
        return;
    const std::string name = cells::text(message->getAt(mChatBaseNTF::FULLNAME));
    const std::string text = cells::text(message->getAt(mChatBaseNTF::CONTENT));
    const auto state = std::int32_t(cells::number(message->getAt(mChatBaseNTF::DATA)));
    AudioPlayer* player = playerOf(name);
    if (!player) {
        // A recording starts with its first chunk; a lone end with data is a whole recording of one chunk.
        if (state != FIRST && !(state == LAST && !text.empty()))
            return;
        player = &newPlayer(name);
    } else if (state == FIRST) {
        // A new recording from a sender whose last one never ended.
        player->_datas.clear();
    }
    // Even an empty chunk counts as a sign of life and keeps the sender from being the next one
    // displaced.
    player->heard = frameClock().time;
    if (text.empty()) {
        if (state == LAST)
            finish(name);
        return;
    }
    std::vector<std::uint8_t> bytes;
    try {
        // Checked before decoding, so overlong text costs no work. The throw shares the handling
        // of invalid Base64 below.
        if (text.size() > maxChunkText)
            throw std::invalid_argument("too long");
        const std::string decoded = SupportScripts::Base64Decode(text);
        bytes.assign(decoded.begin(), decoded.end());
    } catch (const std::invalid_argument&) {
        logInfo("A voice chunk of {} that is no valid text was dropped", name);
        // A broken last chunk still ends the recording, so what arrived before it is played.
        if (state == LAST)
            finish(name);
        return;
    }
    // Set before the job starts and cleared in onDecoded; until then further messages go to
    // cacheMess.
    decoding = true;
    Ref<RecordAudio> self = this;
    CompressAudioData::Decode(std::move(bytes), [self, name, state](std::optional<std::vector<float>> samples) {
        Dispatcher::InvokeAsync([self, name, state, samples = std::move(samples)]() mutable {
            if (self)
                self->onDecoded(name, state, std::move(samples));
        });
    });
}

void RecordAudio::onDecoded(const std::string& sender, std::int32_t state, std::optional<std::vector<float>> samples) {
    // Must be cleared before drainWaiting, which does nothing while it is set.
    decoding = false;
    // The sender is looked up by name again instead of keeping a pointer while the decode runs.
    if (AudioPlayer* player = playerOf(sender)) {
        player->_state = state;
        if (!samples) {
            logInfo("A voice chunk of {} that the codec refused was dropped", sender);
        } else {
            // The inner minimum keeps the unsigned subtraction from going below zero. With a limit
            // of 100 and 90 samples held, only 10 of 20 new ones are added.
            const std::size_t room = maxSenderSamples - std::min(maxSenderSamples, player->_datas.size());
            player->_datas.insert(player->_datas.end(), samples->begin(),
                                  samples->begin() + std::ptrdiff_t(std::min(room, samples->size())));
        }
        if (state == LAST)
            finish(sender);
    }
    drainWaiting();
}

void RecordAudio::drainWaiting() {
    // Messages that need no decode are dealt with in one go; the first that starts one ends the
    // loop, and its onDecoded carries on.
    while (!decoding && !cacheMess.empty()) {
        KxMessagePtr next = std::move(cacheMess.front());
        cacheMess.pop_front();
        executeChat(next);
    }
}

void RecordAudio::finish(const std::string& name) {
    const auto found = std::ranges::find(queuePlayers, name, &AudioPlayer::_fullName);
    if (found == queuePlayers.end())
        return;
    // The samples are moved out first, since erasing the entry would destroy them.
    std::vector<float> samples = std::move(found->_datas);
    queuePlayers.erase(found);
    // Nothing was decoded, so there is no clip to make.
    if (samples.empty())
        return;
    // One channel at the rate used for recording, so the voice keeps its length and pitch.
    auto played = AudioClip::create("Test", int(samples.size()), 1, frequency);
    played->setData(samples, 0);
    SoundManager::Instance().PlaySound(played, Vec3(0), false);
}

} // namespace orvex
