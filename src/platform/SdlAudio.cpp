/*
 * Plays clips through one SDL output and records through one SDL input. The main thread adds,
 * changes and removes voices in a list; SDL's audio thread walks that list for each buffer, adds
 * the voices up and drops those that have ended. Recording goes the other way: a callback appends
 * samples and the main thread takes them away. One mutex guards both lists, and devices are closed
 * without holding it, since closing waits for a callback that may want it.
 */
#include "platform/SdlAudio.h"

#include "engine/base/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace orvex {

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error, bool running) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<SdlAudio> made(new SdlAudio());
    made->running = running;
    if (!made->openOutput(error)) {
        made.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return made;
}

bool SdlAudio::openOutput(std::string& error) {
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::playback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The last 0 allows no change to the wanted format: SDL converts for the hardware, and mix can
    // count on 16-bit stereo at 44100 Hz. The device starts out paused, so no callback runs until
    // it is unpaused.
    output = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (output == 0) {
        error = SDL_GetError();
        return false;
    }
    if (running)
        SDL_PauseAudioDevice(output, 0);
    return true;
}

void SdlAudio::rest() {
    if (!running || !output)
        return;
    {
        const std::scoped_lock held(lock);
        // A paused voice is still in the list, so it keeps the output open.
        if (!playing.empty()) {
            silentSince = 0;
            return;
        }
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (silentSince == 0) {
        // 0 stands for "not silent", so a tick count of 0 is stored as 1. Silence noted at tick
        // 5000 closes the output on the first call at 7000 or later.
        silentSince = std::max<std::uint64_t>(1, now);
        return;
    }
    if (now - silentSince < 2000)
        return;
    // The lock is released by now: closing waits for the audio thread, which may itself be waiting
    // for the lock in mix.
    SDL_CloseAudioDevice(std::exchange(output, 0));
    silentSince = 0;
}

SdlAudio::~SdlAudio() {
    closeCapture();
    if (output)
        SDL_CloseAudioDevice(output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// --- Playback ---

SdlAudio::Playing* SdlAudio::find(Voice voice) {
    // The caller must hold the lock, and the pointer is good only until the list changes.
    const auto found = std::ranges::find(playing, voice, &Playing::id);
    return found == playing.end() ? nullptr : &*found;
}

AudioMixer::Voice SdlAudio::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double offset) {
    if (!clip || clip->frames() == 0)
        return 0;
    silentSince = 0;
    // There is no output after rest closed it or an earlier opening failed. If it fails again, the
    // voice is queued all the same and the next play tries once more.
    if (running && !output) {
        std::string error;
        if (!openOutput(error))
            logError("The sound device did not open again: {}", error);
    }
    const std::scoped_lock held(lock);
    // 0 is the answer for "nothing played", so the counter skips it.
    const Voice id = ++lastVoice == 0 ? ++lastVoice : lastVoice;
    // The offset is in seconds: 1.5 in a 22050 Hz clip starts at frame 33075. One past the end is
    // held to the end, where a looping clip starts over.
    const double start = std::clamp(offset * clip->frequency(), 0.0, double(clip->frames()));
    playing.push_back({id, std::move(clip), start, std::clamp(volume, 0.0f, 1.0f), loop, false});
    return id;
}

void SdlAudio::setVolume(Voice voice, float volume) {
    const std::scoped_lock held(lock);
    if (Playing* found = find(voice))
        found->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudio::setPaused(Voice voice, bool paused) {
    const std::scoped_lock held(lock);
    if (Playing* found = find(voice))
        found->paused = paused;
}

void SdlAudio::stop(Voice voice) {
    const std::scoped_lock held(lock);
    std::erase_if(playing, [&](const Playing& p) { return p.id == voice; });
}

int SdlAudio::voices() const {
    const std::scoped_lock held(lock);
    return int(playing.size());
}

void SdlAudio::mix(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / 2;
    {
        // Silence, the usual case, costs no mixing.
        const std::scoped_lock held(lock);
        // This holds for an empty list too.
        if (std::ranges::all_of(playing, &Playing::paused)) {
            std::fill(out.begin(), out.end(), std::int16_t(0));
            return;
        }
    }
    // Sums are kept in 32 bits so that loud voices can add up past the 16-bit range; they are
    // clamped once, at the end.
    std::vector<std::int32_t> sum(frames * 2, 0);
    {
        const std::scoped_lock held(lock);
        for (Playing& voice : playing) {
            if (voice.paused)
                continue;
            // The volume in 1/32768ths, so that a sample is scaled with whole numbers.
            const auto gain = std::int32_t(std::lround(voice.volume * 32768));
            const AudioClip& clip = *voice.clip;
            const auto samples = clip.samples();
            const int channels = clip.channels();
            const double length = clip.frames();
            // A 22050 Hz clip steps by 0.5, so each of its frames is used twice. The position is
            // cut to a whole frame, with no interpolation.
            const double step = double(clip.frequency()) / frequency;
            for (std::size_t i = 0; i < frames; ++i) {
                if (voice.position >= length) {
                    if (!voice.loop)
                        break;
                    // The fraction is kept so that a loop stays in time: position 100.5 in a clip
                    // of 100 frames becomes 0.5.
                    voice.position = std::fmod(voice.position, length);
                }
                const auto at = std::size_t(voice.position) * std::size_t(channels);
                const std::int16_t left = samples[at];
                const std::int16_t right = channels == 2 ? samples[at + 1] : left;
                // Adding 16384, half of 32768, rounds to the nearest: 1001 at volume 0.5 gives
                // 501, not 500.
                sum[2 * i] += (left * gain + 16384) >> 15;
                sum[2 * i + 1] += (right * gain + 16384) >> 15;
                voice.position += step;
            }
        }
        std::erase_if(playing, [](const Playing& p) { return !p.loop && p.position >= p.clip->frames(); });
    }
    for (std::size_t i = 0; i < sum.size(); ++i)
        out[i] = std::int16_t(std::clamp(sum[i], -32768, 32767));
    // With an odd length the last sample belongs to no whole frame and is silenced.
    std::fill(out.begin() + std::ptrdiff_t(sum.size()), out.end(), std::int16_t(0));
}

void SdlAudio::playback(void* self, std::uint8_t* stream, int bytes) {
    // The size comes in bytes: 4096 of them are 2048 samples, or 1024 stereo frames.
    std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / 2);
    static_cast<SdlAudio*>(self)->mix(out);
}

// --- Capture ---

std::vector<std::string> SdlAudio::captureDevices() {
    std::vector<std::string> names;
    // SDL gives -1 when it cannot list the devices; the loop then adds no names.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1))
            names.emplace_back(name);
    return names;
}

bool SdlAudio::openCapture(std::string_view device, int rate, std::string& error) {
    closeCapture();
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::captured;
    want.userdata = this;
    SDL_AudioSpec got{};
    const std::string name(device);
    // The rate and format asked for are kept: SDL converts what the device gives.
    input = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &want, &got, 0);
    if (input == 0) {
        error = SDL_GetError();
        if (error.empty())
            error = "no capture device";
        return false;
    }
    {
        // The device is still paused, so no sample can arrive before the old ones are cleared and
        // the limit is set.
        const std::scoped_lock held(lock);
        recorded.clear();
        // What is not taken within ten seconds is dropped, oldest first.
        recordLimit = std::size_t(rate) * 10;
    }
    SDL_PauseAudioDevice(input, 0);
    return true;
}

void SdlAudio::captured(void* self, std::uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    const std::scoped_lock held(audio.lock);
    audio.recorded.insert(audio.recorded.end(), samples, samples + bytes / 2);
    // At 16000 Hz the limit is 160000 samples; with 160500 held, the first 500 go.
    if (audio.recorded.size() > audio.recordLimit)
        audio.recorded.erase(audio.recorded.begin(),
                             audio.recorded.begin() + std::ptrdiff_t(audio.recorded.size() - audio.recordLimit));
}

void SdlAudio::takeCaptured(std::vector<std::int16_t>& out) {
    const std::scoped_lock held(lock);
    out.insert(out.end(), recorded.begin(), recorded.end());
    recorded.clear();
}

// Samples already recorded stay and can still be taken after closing.
void SdlAudio::closeCapture() {
    if (input)
        SDL_CloseAudioDevice(input);
    input = 0;
}

} // namespace orvex
