#pragma once
/// The states of a Chắn table (`ChanState`) and what entering each does: the piles laid for the picks, the hands
/// dealt, the turn's buttons in play, the Ù called with its winning hand, the result counted down; and the start
/// and end notices of a match that lead into them. A state entered with `IsInit` is set up at once, as after a
/// join. It sits on the table's node beside its `ChanManager`, which hears the state events and the two notices and
/// hands them here. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/chan/ChanModel.h"
#include "net/message/KxMessage.h"

namespace orvex {

class ChanManager;
template <class>
class Type;

class ChanStates : public Component {
public:
    static void describe(Type<ChanStates>& type);

    /// Enters the state of `event`.
    void enter(const ChanChangeStateEvent& event);
    /// A match starts: the table resets if a result was still up, the picker takes the turn, the piles are laid.
    void executeStartGame(const KxMessage& message);
    /// A match ends: the result (or the drawn banner), the seats' money, and the result's countdown.
    void executeEndGame(const KxMessage& message);

private:
    [[nodiscard]] ChanManager& table() const;
};

} // namespace orvex
