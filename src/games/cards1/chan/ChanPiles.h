#pragma once
/// The five piles of a Chắn table before the hands are dealt: the pile deal, in which two half-decks go round two
/// rows of places leaving a card at each stop until five piles stand; the pick of the draw pile (nọc), after which
/// the other four gather round it; and the pick of the first player's pile, after which the four go round the draw
/// pile and on to their seats. It sits on the table's node beside its `ChanManager`, whose states start each step
/// and whose names for the picks forward here; the card views are the table's. Main thread.
///
/// A match reset stops whatever a pile step left running and puts every pile and place back, so nothing of a
/// finished match moves on. The deal can be cut short at any step (a pick notice that comes early): what it still
/// had to do is done at once by the same code.

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "games/cards1/chan/ChanCard.h"
#include "net/message/KxMessage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvex {

class ChanManager;
template <class>
class Type;

class ChanPiles : public Component {
public:
    static void describe(Type<ChanPiles>& type);

    /// Takes the places' and piles' positions as the scene laid them, then resets.
    void initGame();
    /// Back to the start of a match: every pile at home, whole, dim and disabled; every place at home; nothing of
    /// an earlier deal or pick left to run.
    void reset();
    /// Every pile's glow off.
    void dim();
    /// The pile deal, card by card, or at once when `immediately`.
    void dealCardMidAnimation(bool immediately);
    /// The table joined after the draw pile was picked: the piles are laid at once, `drawPile` taken away and the
    /// other four round the draw pile.
    void layForFirstPick(std::int32_t drawPile);
    /// The four piles left take the first player's pick, lit when the own player makes it.
    void offerFirstPick(bool mine);
    /// The hands are dealt: the piles go.
    void putAway();

    /// A pile's tap: the draw pile while the five are laid, the first player's pile after.
    void progressPickDesk(std::int32_t pile);
    void progressPickFirst(std::int32_t pile);
    void executePickDesk(const KxMessage& message);
    void executePickFirst(const KxMessage& message);

    [[nodiscard]] const std::vector<Ref<Node>>& pilesInPlay() const { return circleDock; }

    /// The five piles of the picking phases, in the five-pile numbering; each has a child "glow".
    std::vector<Ref<Node>> docks5;
    /// The pile deal's two rows of five places: the first gets four cards a place, the second three. The piles
    /// stand on places 0 to 2 of the first row and 0 to 1 of the second; the other places then join them.
    std::vector<Ref<Node>> posDealMid1;
    std::vector<Ref<Node>> posDealMid2;
    /// The two half-decks that carry the cards round the rows during the pile deal.
    Ref<Node> dock1;
    Ref<Node> dock2;

private:
    [[nodiscard]] ChanManager& table() const;
    /// Hands the next cards of half-deck `half` (0 or 1) to their places, up to its step `upTo`.
    void dealStep(std::size_t half, std::int32_t upTo);
    /// What a half-deck still carries goes back onto the draw pile.
    void gatherHalf(std::size_t half);
    void layPiles(bool mine);
    void doneDealFirst(bool immediately);
    /// The cards on pile `pile`'s joining place move onto it.
    void joinPile(std::size_t pile);
    /// Lays whatever of the piles is still to come at once, so that a pick finds them in place.
    void finishPileLay();
    [[nodiscard]] Node* ownPlace(std::size_t pile) const;
    [[nodiscard]] Node* joiningPlace(std::size_t pile) const;
    void handlePickFirst(const KxMessage& message);
    /// Runs `action` after `seconds`, unless the match is reset first.
    void later(float seconds, std::function<void()> action);
    Routine runLater(float seconds, std::function<void()> action);

    std::vector<RoutineHandle> delayed;
    /// Bumped by each reset, so that what an earlier match left running does nothing.
    std::uint64_t matchNumber = 0;
    /// How far the five piles are laid: not at all, cards going round the rows, places joining, or done.
    enum class PileLay : std::uint8_t { None, Dealing, Joining, Laid };
    PileLay pileLay = PileLay::None;
    /// Bumped when a pile deal starts, is cut short or reset, so that its later steps do nothing.
    std::uint64_t dealRun = 0;
    /// The cards each half-deck has dealt so far.
    std::int32_t dealtCards[2] = {0, 0};
    /// The half-decks back on the draw pile after their rounds.
    std::int32_t halvesBack = 0;
    std::vector<Vec3> cachePos1;
    std::vector<Vec3> cachePos2;
    std::vector<Vec3> pileHome;
    bool isPickDeskDone = false;
    KxMessagePtr cachePickFirst;
    std::vector<Ref<Node>> circleDock;
    std::int32_t pickedDesk = -1;
    /// The views that form the draw pile after the pile deal.
    std::vector<Ref<ChanCard>> cardLefts;
};

} // namespace orvex
