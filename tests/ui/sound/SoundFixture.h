#pragma once

#include "support/Fresh.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "framework/core/NmEventManager.h"
#include "ui/sound/SoundManager.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvex::testing {

/// A sound device that writes down what it is asked to play and which voices still sound.
class RecordingMixer : public AudioMixer {
public:
    Voice play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, double) override {
        played.push_back(fmt::format("{}{}", clip->name(), loop ? " loop" : ""));
        volumes[++last] = volume;
        return last;
    }
    void setVolume(Voice voice, float volume) override { volumes[voice] = volume; }
    void setPaused(Voice, bool) override {}
    void stop(Voice voice) override { volumes.erase(voice); }

    std::vector<std::string> played;
    /// The voices that have not been stopped, with their volume.
    std::map<Voice, float> volumes;
    Voice last = 0;
};

/// Hears every sound-switch event.
struct SwitchEvents : NmEventListener<SfxNotifi> {
    SwitchEvents() { NmEventManager::AddListener<SfxNotifi>(*this); }
    void OnNmEvent(const SfxNotifi& event) override {
        heard.push_back(fmt::format("{} {}", event.type == TypeNotifySfx::TurnSound ? "sound" : "music",
                                    event.value.as<bool>().value() ? "on" : "off"));
    }
    std::vector<std::string> heard;
};

/// A 16-bit mono WAV file of `seconds` at 100 Hz.
inline std::string wavOf(float seconds) {
    const auto frames = std::uint32_t(seconds * 100);
    std::string out = "RIFF";
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(char(v >> (8 * i) & 0xff));
    };
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(100, 4);
    put(200, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(1000, 2);
    return out;
}

/// A fresh run with a recording mixer and sounds by name from memory.
class SoundTest : public Fresh {
protected:
    SoundTest() {
        setAudioMixer(&mixer);
        audioClips().setSource(&files);
    }
    ~SoundTest() override {
        world().clear();
        setAudioMixer(nullptr);
        audioClips().setSource(nullptr);
    }

    /// A clip of `seconds` in memory, also readable by name as "sounds/NAME.wav".
    std::shared_ptr<const AudioClip> clip(const std::string& name, float seconds = 1) {
        files.files["sounds/" + name + ".wav"] = wavOf(seconds);
        audioClips().forget();
        return audioClips().find(name);
    }

    /// A source playing `sound` on a new root, as a scene's music or effect.
    AudioSource& source(const std::string& name, const std::string& sound, float seconds = 10) {
        auto& made = world().createRoot(name).add<AudioSource>();
        made.setClip(clip(sound, seconds));
        return made;
    }

    RecordingMixer mixer;
    MemorySource files;
};

} // namespace orvex::testing
