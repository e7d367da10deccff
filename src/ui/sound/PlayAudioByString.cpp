/*
 * Finds configured words in a text and plays a clip for each. awake sorts the words by length,
 * findWords relies on that order to match the longest first, and playAudio hands the clips to a
 * PlayAudioAction on a new root node.
 */
#include "ui/sound/PlayAudioByString.h"

#include "engine/core/World.h"
#include "engine/types/Type.h"
#include "engine/values/Utf8.h"
#include "ui/sound/PlayAudioAction.h"

#include <algorithm>

namespace orvex {

void SymbolAudio::describe(Type<SymbolAudio>& type) {
    type.field("_symbol", &SymbolAudio::_symbol).field("audiosRandom", &SymbolAudio::audiosRandom);
}
ORVEX_TYPE(SymbolAudio, SymbolAudio);

void PlayAudioByString::describe(Type<PlayAudioByString>& type) {
    type.field("configs", &PlayAudioByString::configs)
        .field("testString", &PlayAudioByString::testString)
        .action("playAudio", &PlayAudioByString::playAudio)
        .action("test", &PlayAudioByString::test);
}
ORVEX_TYPE(PlayAudioByString, Component);

void PlayAudioByString::awake() {
    Singleton::awake();
    // By the length that a player sees, so that "ù" is as short as "u".
    std::ranges::stable_sort(configs, {}, [](const SymbolAudio& config) { return utf16Length(config._symbol); });
}

std::vector<IndexFindAudoSymbol> PlayAudioByString::findWords(std::string_view text) const {
    const std::string lower = toLower(text);
    std::string working = lower;
    std::vector<IndexFindAudoSymbol> found;
    // Walked backwards, since awake sorted shortest first; configs changed later must keep that
    // order.
    for (auto config = configs.rbegin(); config != configs.rend(); ++config) {
        const std::string word = toLower(config->_symbol);
        // The rightmost match in what is left; lower-cased text matches only at whole characters.
        const auto at = working.rfind(word);
        if (at == std::string::npos)
            continue;
        // Looked up in the whole text, as offsets in `working` shift with each removal. In "chiu
        // u", "chiu" is found at 0 and removed; "u" then matches in " u" but gets 3, its first
        // place in the full text. In "abcxd", removing "bcx" leaves "ad", which the full text
        // lacks, so it gets -1 and sorts first.
        const auto first = lower.find(word);
        found.push_back({first == std::string::npos ? -1 : std::int32_t(first), config->audiosRandom});
        working.erase(at, word.size());
    }
    // Stable, so that words with the same offset stay longest first.
    std::ranges::stable_sort(found, {}, &IndexFindAudoSymbol::indexArray);
    return found;
}

void PlayAudioByString::playAudio(std::string pTextt) {
    std::vector<std::vector<SoundClip>> sequence;
    for (IndexFindAudoSymbol& word : findWords(pTextt))
        sequence.push_back(std::move(word.clips));
    auto& player = world().createRoot("PlayAudioAction").add<PlayAudioAction>();
    // Filled before playStart, which draws from the list immediately.
    player.audios = std::move(sequence);
    player.playStart();
}

void PlayAudioByString::test() {
    playAudio(testString);
}

} // namespace orvex
