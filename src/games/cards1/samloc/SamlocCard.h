#pragma once
/// A card of a Sâm lốc hand or of the desk. On the own hand a tap chooses it or lets it go: a chosen card is lifted
/// and listed, once, in the table's chosen cards, from which the put takes them in the order they were chosen.
/// Main thread.

#include "games/cards1/samloc/SamlocRecords.h"
#include "table/cards/CardItem.h"

namespace orvex {

class Button;

class SamlocCard : public CardItem {
public:
    static void describe(Type<SamlocCard>& type);

    [[nodiscard]] bool IsChoosed() const { return isChoosed; }
    /// Adds the card to the chosen cards (unless an equal record is there) or removes every card of its number and
    /// suit; the card does not move (`updateInfo` moves it).
    void setIsChoosed(bool value);
    /// The lifted part sits at 20 when chosen, 0 otherwise.
    void updateInfo();
    /// The tap: toggles the choice and moves the card.
    void chooseCard();
    void unChoose();
    [[nodiscard]] Button* button();

    void downCard() override;
    void upCard() override;
    /// Face down and hidden, not chosen, lowered, fully opaque, its button off.
    void refreshNewMatch() override;

    /// The lifted part: the card's face and back.
    Ref<Node> container;
    /// The chosen cards of the own player: the table's shared value (the manager's `SelfPutCard`).
    Ref<PutCardEventVariable> putCardMain;

private:
    Ref<Button> _btn;
    bool isChoosed = false;
};

} // namespace orvex
