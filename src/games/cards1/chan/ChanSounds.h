#pragma once
/// The sounds of single Chắn cards, as scene data: the clips of a card put down and of a card drawn from the pile,
/// each a list per card code, and the eat sounds chosen by a condition word ("EatSame", "FirstRed", or empty).
/// One of a code's clips is picked at random and played through the sound service, which keeps quiet while sound
/// is off. Main thread.

#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The clips of one card code.
struct CardPutAudioInfo {
    std::int32_t cardNumber = 0;
    std::vector<SoundClip> sounds;
    static void describe(Type<CardPutAudioInfo>& type);
};
struct CardTakaAudioInfo {
    std::int32_t cardNumber = 0;
    std::vector<SoundClip> sounds;
    static void describe(Type<CardTakaAudioInfo>& type);
};

/// For every configuration of the code, in order, one of its clips at random; none for a code without one.
[[nodiscard]] std::vector<std::string> pickCardClips(std::int32_t code, const std::vector<CardPutAudioInfo>& configs);
/// Plays each named clip once.
void playClips(const std::vector<std::string>& names);
/// One clip of the list at random; empty for an empty list.
[[nodiscard]] std::string pickOne(const std::vector<SoundClip>& clips);

class AudioPutCard : public Singleton<AudioPutCard> {
public:
    static void describe(Type<AudioPutCard>& type);
    void playSound(std::int32_t pNumber) const;
    std::vector<CardPutAudioInfo> configs;
};

class AudioTakeCard : public Singleton<AudioTakeCard> {
public:
    static void describe(Type<AudioTakeCard>& type);
    void playSound(std::int32_t pNumber) const;
    std::vector<CardTakaAudioInfo> configs;
};

struct AudioClipConditionElement {
    std::vector<SoundClip> clips;
    std::string conditionMessage;
    static void describe(Type<AudioClipConditionElement>& type);
};

/// Clips chosen by an exact condition word.
struct AudioClipCondition {
    std::vector<AudioClipConditionElement> audios;
    /// The clips of the first element whose word is exactly `pMess` (the empty word included); none otherwise.
    [[nodiscard]] const std::vector<SoundClip>* getAudio(std::string_view pMess) const;
    static void describe(Type<AudioClipCondition>& type);
};

} // namespace orvex
