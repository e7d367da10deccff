#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

template <class>
class Type;

/// A word to listen for and the clips that may speak it.
struct SymbolAudio {
    std::string _symbol;
    std::vector<SoundClip> audiosRandom;

    static void describe(Type<SymbolAudio>& type);
};

/// A word found in a text: where it first occurs in the lower-cased text (a byte offset, -1 when only the removal
/// of longer words made it), and its clips.
struct IndexFindAudoSymbol {
    std::int32_t indexArray = 0;
    std::vector<SoundClip> clips;
};

/// Announces a text by playing one clip for each configured word in it, in the order of the text, as a table
/// speaks the combinations a player called. Each word plays at most once; longer words are matched first and
/// taken out of the text, so that a shorter one inside them is not heard again. One per scene.
///
///     <PlayAudioByString>
///       <configs><item _symbol="u" audiosRandom="u1;u2"/><item _symbol="chiu" audiosRandom="chiu"/></configs>
///     </PlayAudioByString>
class PlayAudioByString : public Singleton<PlayAudioByString> {
public:
    static void describe(Type<PlayAudioByString>& type);

    /// Plays the words of `pTextt` through a new `PlayAudioAction` node, which removes itself when done.
    void playAudio(std::string pTextt);
    void test();

    std::vector<SymbolAudio> configs;
    std::string testString;

    /// The words of `text` in playing order.
    [[nodiscard]] std::vector<IndexFindAudoSymbol> findWords(std::string_view text) const;

protected:
    /// After the singleton rule, orders the words shortest first.
    void awake() override;
};

} // namespace orvex
