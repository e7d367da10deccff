#pragma once
/// The moves of a Chắn match: the own player's requests (put, eat, chíu, draw, pass, Ù, skip a chíu or an Ù), and
/// the server's notices of every player's moves and chances, which move the card views between hands, gates and
/// eaten groups, play the card sounds and pass the turn on. It keeps what the moves leave behind: the last card put
/// or drawn, the card the own player chose, a chíu chance still open, an Ù chance held through the deal and the
/// players who declared Ù. It sits on the table's node beside its `ChanManager`, whose names for the requests
/// forward here. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/chan/ChanCard.h"
#include "games/cards1/chan/ChanModel.h"
#include "games/cards1/chan/ChanSounds.h"
#include "net/message/KxMessage.h"

#include <string>
#include <vector>

namespace orvex {

class ChanManager;
template <class>
class Type;

class ChanMoves : public Component {
public:
    static void describe(Type<ChanMoves>& type);

    // --- The own player's moves ---

    void progressPutCard();
    void progressEatCard(bool chiu);
    /// Draws during play; at other times shows or hides what was left of the draw pile.
    void progressTakeCard();
    void progressNextTurn();
    void progressBuzzing();
    void progressSkipChiu();
    void progressSkipU();

    // --- The server's notices ---

    void executePutCard(const KxMessage& message);
    void executeEatCard(const KxMessage& message);
    void executeTakeCard(const KxMessage& message);
    void executeNext(const KxMessage& message);
    void executeNoticeBuzz(const KxMessage& message);
    void executeChanceChiu(const KxMessage& message);
    void executeChanceBuzz(const KxMessage& message);
    void executeCallBuzz(const KxMessage& message);

    // --- What the table tells the moves ---

    /// What a behaviour changes of the moves' record: the chosen card, the last card's mark, a chíu done.
    void hear(const CHANUIBehaviorEvent& event);
    /// The hands are in: an Ù chance held through the deal is heard now.
    void dealt();
    /// A chíu chance that a join found open.
    void reopenChiu();
    /// The turn passed to another player: the card just drawn is no longer the holder's.
    void turnChanged() { lastCardEatTempory = nullptr; }
    /// A new match: nothing of the last one's moves is left.
    void reset();

    [[nodiscard]] bool chiuOpen() const { return ChiuState; }
    [[nodiscard]] ChanCard* LastCard() const { return lastCard.get(); }
    [[nodiscard]] ChanCard* lastChosen() const { return lastCardChoosed.get(); }
    [[nodiscard]] bool holdsUChance() const { return thienUPlan; }
    /// The full names of the players who declared Ù in this match.
    [[nodiscard]] const std::vector<std::string>& bingoCalls() const { return cacheBingoCall; }

    // --- Sounds ---

    /// Ù declared (one of them), a chíu (one of them), an eat (by condition), a put and a draw.
    std::vector<std::string> soundUroi;
    std::vector<std::string> chiuAudio;
    AudioClipCondition eatCardAudio;
    std::string putCardAudio;
    std::string takeCardAudio;

private:
    [[nodiscard]] ChanManager& table() const;

    Ref<ChanCard> lastCard;
    Ref<ChanCard> lastCardChoosed;
    Ref<ChanCard> lastCardEatTempory;
    bool ChiuState = false;
    bool thienUPlan = false;
    KxMessagePtr cacheMessBingo;
    std::vector<std::string> cacheBingoCall;
};

} // namespace orvex
