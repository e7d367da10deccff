/*
 * Registers the sound types' fields and turns a card code into clip names to play. Both card
 * players go through `pickCardClips`, which draws one clip per matching configuration with
 * `pickOne`, and then `playClips`. Condition words are looked up separately and yield a whole clip
 * list, from which nothing is drawn here.
 */
#include "games/cards1/chan/ChanSounds.h"

#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "ui/sound/SoundEffects.h"

namespace orvex {

void CardPutAudioInfo::describe(Type<CardPutAudioInfo>& type) {
    type.field("cardNumber", &CardPutAudioInfo::cardNumber).field("sounds", &CardPutAudioInfo::sounds);
}
ORVEX_TYPE(CardPutAudioInfo, CardPutAudioInfo);

void CardTakaAudioInfo::describe(Type<CardTakaAudioInfo>& type) {
    type.field("cardNumber", &CardTakaAudioInfo::cardNumber).field("sounds", &CardTakaAudioInfo::sounds);
}
ORVEX_TYPE(CardTakaAudioInfo, CardTakaAudioInfo);

void AudioClipConditionElement::describe(Type<AudioClipConditionElement>& type) {
    type.field("clips", &AudioClipConditionElement::clips)
        .field("conditionMessage", &AudioClipConditionElement::conditionMessage);
}
ORVEX_TYPE(AudioClipConditionElement, AudioClipConditionElement);

void AudioClipCondition::describe(Type<AudioClipCondition>& type) {
    type.field("audios", &AudioClipCondition::audios);
}
ORVEX_TYPE(AudioClipCondition, AudioClipCondition);

std::string pickOne(const std::vector<SoundClip>& clips) {
    if (clips.empty())
        return {};
    // This relies on `intIn` leaving out its upper bound: three clips must give 0, 1 or 2, as the
    // index isn't checked.
    return clips[std::size_t(services().random.intIn(0, int(clips.size())))].name;
}

std::vector<std::string> pickCardClips(std::int32_t code, const std::vector<CardPutAudioInfo>& configs) {
    std::vector<std::string> names;
    // The search goes on after a match, so a code listed in two configurations with clips yields
    // two names.
    for (const CardPutAudioInfo& config : configs)
        if (config.cardNumber == code && !config.sounds.empty())
            names.push_back(pickOne(config.sounds));
    return names;
}

void playClips(const std::vector<std::string>& names) {
    // Without a sound service nothing plays; empty names, which `pickOne` gives for an empty list,
    // are skipped.
    SoundEffects* sounds = soundEffects();
    for (const std::string& name : names)
        if (sounds && !name.empty())
            sounds->playOnce(name);
}

void AudioPutCard::describe(Type<AudioPutCard>& type) {
    type.field("configs", &AudioPutCard::configs);
}
ORVEX_TYPE(AudioPutCard, Component);

void AudioPutCard::playSound(std::int32_t pNumber) const {
    playClips(pickCardClips(pNumber, configs));
}

void AudioTakeCard::describe(Type<AudioTakeCard>& type) {
    type.field("configs", &AudioTakeCard::configs);
}
ORVEX_TYPE(AudioTakeCard, Component);

void AudioTakeCard::playSound(std::int32_t pNumber) const {
    // The drawn-card entries are copied into the put-down type to share one picker; the braces
    // fill by position, so both structs need the same field order.
    std::vector<CardPutAudioInfo> same;
    for (const CardTakaAudioInfo& config : configs)
        same.push_back({config.cardNumber, config.sounds});
    playClips(pickCardClips(pNumber, same));
}

// The pointer leads into `audios` and holds only while that list is unchanged. A matching element
// without clips gives an empty list, not null.
const std::vector<SoundClip>* AudioClipCondition::getAudio(std::string_view pMess) const {
    for (const AudioClipConditionElement& element : audios)
        if (element.conditionMessage == pMess)
            return &element.clips;
    return nullptr;
}

} // namespace orvex
