#pragma once
/// The cards a Chắn table shows beyond the seats once a match is decided: the winning hand fanned out over the draw
/// pile while its Ù is called, and what was left of the draw pile, which a tap on the pile shows in a row above it
/// or hides again. It sits on the table's node beside its `ChanManager`, whose states call it; the card views are
/// the table's, and a match reset hands them back. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/chan/ChanCard.h"

#include <vector>

namespace orvex {

class ChanGameInfo;
class ChanManager;
template <class>
class Type;

class ChanShowdown : public Component {
public:
    static void describe(Type<ChanShowdown>& type);

    /// The Ù stands: the record's winning hand fans out over the draw pile, each card turning into place; the
    /// cards left in the pile wait, hidden, under the result.
    void showWinningHand(const ChanGameInfo& record);
    /// The match is over: the cards left in the pile as the record gives them, and the winning hand in full view.
    void showLeftPile(const ChanGameInfo& record);
    /// Shows or hides what was left of the draw pile.
    void showCardNoc();
    /// Lays what was left of the draw pile in a row above it, over its background.
    void resortCardNoc();
    /// Fans the winning hand over the draw pile; the cards of `effect` turn and move there, the others are put.
    void resortRotation(const std::vector<ChanCard*>& effect);
    /// A new match: nothing shown.
    void reset();

    [[nodiscard]] bool pileShown() const { return isshowNoc; }
    [[nodiscard]] std::size_t winningCards() const { return listCardWin.size(); }

    /// The parent of the cards shown at a match's end or during an Ù.
    Ref<Node> attachMentCardResult;
    /// The background behind the revealed draw pile.
    Ref<Node> bgNoc;

private:
    [[nodiscard]] ChanManager& table() const;
    /// The cards left in the pile, hidden and small under the result, over the winning hand.
    void layOutPile(const ChanGameInfo& record);

    std::vector<Ref<ChanCard>> listCardWin;
    std::vector<Ref<ChanCard>> cardNocs;
    bool isshowNoc = false;
};

} // namespace orvex
