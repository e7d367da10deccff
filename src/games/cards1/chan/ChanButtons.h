#pragma once
/// The action buttons of a Chắn table and the layers that hold them: the ready and stand-up buttons between
/// matches, the waiting notice, and during a match the normal moves (eat, put, pass), the chíu chance and the Ù
/// chance, each shown, hidden, enabled or disabled by what the table's behaviour events (`CHANUIBehaviorEvent`)
/// say the own player may do. It sits on the table's node beside its `ChanManager`, which hears those events and
/// hands them here. Main thread.

#include "engine/core/Component.h"
#include "games/cards1/chan/ChanModel.h"
#include "net/message/KxMessage.h"

namespace orvex {

class ChanManager;
template <class>
class Type;

class ChanButtons : public Component {
public:
    static void describe(Type<ChanButtons>& type);

    /// Shows, hides, enables and disables what `event` says, then has the between-matches buttons laid out again.
    void behave(const CHANUIBehaviorEvent& event);
    /// The answer to a move: a refusal is the server's text; an eat taken leaves the put button; an Ù taken ends
    /// the Ù chance.
    void executeAck(const KxMessage& message);
    /// A new match: the match's layers go, the between-matches buttons show for a seated player.
    void reset(bool seated);
    /// The match is over: its buttons and the draw hint go.
    void endMatch();

    Ref<Node> layerButtonOutGame;
    Ref<Node> layerButtonInGame;
    Ref<Node> layerWaiting;
    Ref<Node> layerInGameNormal;
    Ref<Node> layerInGameCHIU;
    Ref<Node> layerU;
    Ref<Node> btnEatCard;
    Ref<Node> btnPutCard;
    Ref<Node> btnNext;
    Ref<Node> btnBoChiu;
    /// The hint on the draw pile while the own player may draw.
    Ref<Node> drawHint;

private:
    [[nodiscard]] ChanManager& table() const;
    void show(const CHANUIBehaviorEvent& event);
};

} // namespace orvex
