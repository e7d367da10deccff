#pragma once
/// The seat of a card table: a seat with the player's hand of pooled card views, the points to which dealt cards
/// fly, the fan in which the hand is laid out, the host mark, and the "receive_enough" report once the hand is
/// full. The bulk of `BoxAvatarGameCard<T1, TCardItem, TCardInfo>`. The hand holds views of the table's pool; the
/// seat never makes or destroys one. Main thread.

#include "engine/base/Math.h"
#include "table/seats/SeatView.h"

#include <cstdint>
#include <vector>

namespace orvex {

class CardView;

class CardSeat : public SeatView {
public:
    static void describe(Type<CardSeat>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    /// Also empties the hand and the record's cards.
    void refreshNewMatch() override;

    /// Whether the hand holds `fullQuantityCard` views; a game may count otherwise.
    [[nodiscard]] virtual bool isFullCard() const { return std::int32_t(_cardItems.size()) >= fullQuantityCard; }
    /// The fan: `fullQuantityCard` points centred on 0, `DistanceCard` apart.
    [[nodiscard]] virtual std::vector<Vec3> getSortPoint() const;
    /// Where the card at that place of the hand is dealt to, in world space.
    [[nodiscard]] virtual Vec3 getPointDealCardIndex(std::int32_t index) const;
    /// The deal point of the last card of the hand.
    [[nodiscard]] virtual Vec3 getPointDealCard() const;

    /// Adds the card to the hand (it counts while still in flight), then `onReceiveCardBegin`.
    void receiveCardBegin(CardView& card, bool immediately);
    /// The card has arrived: `onReceiveCardEnd`.
    void receiveCardEnd(CardView& card, bool immediately);
    /// Raises "receive_enough" with this seat.
    virtual void trigerEnoughCard(bool immediately);
    /// Lays the hand out in the fan, at once or with a 0.5 s move named "Sort" that replaces one still running.
    virtual void resortCard(bool immediately);
    virtual void moveEffect(CardView& card, Vec3 target);

    /// The host mark and flag; false and nothing on an empty seat.
    [[nodiscard]] bool isKey() const;
    void setIsKey(bool value);

    /// The hand, in the order the cards were handed over; views destroyed meanwhile are dropped.
    [[nodiscard]] std::vector<CardView*> cards() const;
    void clearHand() { _cardItems.clear(); }

    Ref<Node> _anchorSortObject;
    Ref<Node> _anchorDeal;
    Vec2 DistanceCard{30, 0};
    std::int32_t fullQuantityCard = 13;
    /// Each dealt card flies to its own place of the fan; otherwise every card flies to the deal anchor.
    bool dealToSortPos = true;

protected:
    virtual void onReceiveCardBegin(CardView& /*card*/, bool /*immediately*/) {}
    /// Reports "receive_enough" once the hand is full.
    virtual void onReceiveCardEnd(CardView& card, bool immediately);
    /// Reorders the hand before a layout; the game's rule.
    virtual void resortCardArray(bool /*immediately*/) {}
    /// Empties the record's cards (the card record is the game's).
    virtual void clearRecordCards() {}

    std::vector<Ref<CardView>> _cardItems;
};

} // namespace orvex
