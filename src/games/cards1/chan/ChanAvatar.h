#pragma once
/// One seat at a Chắn table: the card seat with the three places where a player's cards lie — the hand, shown at
/// the own seat only as a fan round the seat's fan centre; the gate (cửa), a row from the gate anchor; and the
/// eaten groups, columns from the group anchor — the Ù and fold marks, and the turn ring. The own player chooses a
/// hand card with a press and may drag it to another slot of the fan. The table's manager hands it pooled card
/// views and moves them between seats. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards1/chan/ChanCard.h"
#include "games/cards1/chan/ChanModel.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <vector>

namespace orvex {

class ChanAvatar : public BoxAvatarGameCard<UserChanInfo, ChanCard, CardInfo>,
                   public NmEventListener<ChanChangeStateEvent> {
public:
    static void describe(Type<ChanAvatar>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void refreshNewMatch() override;
    /// Dimmed (alpha 0.6) while a match runs without this player.
    void setIsInGame(bool value) override;
    /// Full once the hand, the gate and the groups of the record all have their views.
    [[nodiscard]] bool isFullCard() const override;
    void trigerEnoughCard(bool immediately) override;

    /// The hand views, in fan order.
    [[nodiscard]] const std::vector<Ref<ChanCard>>& hand() const { return cardOnHands; }
    [[nodiscard]] const std::vector<Ref<ChanCard>>& gate() const { return gateChi; }
    [[nodiscard]] const std::vector<std::vector<Ref<ChanCard>>>& groups() const { return groupCardItem; }
    [[nodiscard]] ChanCard* chosen() const { return choosedCard.get(); }
    [[nodiscard]] bool isOwn() const;

    void pushCardItemToGate(ChanCard& card, bool immediately);
    void pushCardItemToGroup(ChanCard& card, bool immediately, bool notifySort, const std::vector<ChanCard*>& effect);
    /// Lays the gate out (steps of 36, or 25 from ten cards or when collapsed).
    void sortGate(bool forceCollapse, const std::vector<ChanCard*>& effect);
    void sortGroup(const std::vector<ChanCard*>& effect);
    /// Lays the fan out: the listed cards move there, the others are placed at once.
    void resortRotation(const std::vector<ChanCard*>& effect);
    void resortRotation(bool immediately);
    /// Takes the card away from this seat: from the gate, or from the hand (whose record is arranged again).
    void DetachCard(ChanCard& card, bool notifyEffect);
    /// Up to `count` own hand cards of that code, chosen ones first; none at another seat.
    [[nodiscard]] std::vector<ChanCard*> findCardWithTag(std::int32_t code, std::int32_t count) const;
    /// -1 when only `a` is chosen, 1 when only `b` is, else 0: chosen cards first.
    [[nodiscard]] static std::int32_t sortCardPriority(const ChanCard& a, const ChanCard& b);
    /// The order of two hand views as the record's hand has their cards.
    [[nodiscard]] std::int32_t sortCardOnHand(const ChanCard& a, const ChanCard& b) const;
    /// Where the record's hand holds the card of that id; -1 when it does not, or there is no record or hand.
    [[nodiscard]] std::int32_t indexOfCardID(const CardInfo& card) const;
    /// The record's "may chíu"; false, and writing changes nothing, without a record.
    [[nodiscard]] bool isAbleChiu() const;
    void setIsAbleChiu(bool value);
    /// A locked slot changes nothing at a Chắn seat.
    void OnChangeStateLockSlot() {}
    /// One hidden hand view of another player, to give back to the pool; none at the own seat or when empty.
    [[nodiscard]] ChanCard* takeHiddenHandCard();

    void showResult(std::int64_t change, std::int64_t balance);
    void showU();
    void hideU();
    [[nodiscard]] bool Fold() const;
    void setFold(bool value);
    /// Starts the turn ring from the record's time left (the own seat chimes).
    void startTurn();
    void finishTurn();

    void OnNmEvent(const ChanChangeStateEvent& event) override;
    /// The seat's own control on an empty seat: sit down.
    void joinGameThisTable();

    Ref<Node> iconU;
    Ref<Node> iconFold;
    Ref<Node> posGroupEat;
    Ref<Node> posGate;
    std::string audioMyTurn;
    std::int32_t sideSortGroup = 1;
    std::int32_t sideSortGate = 1;
    float fanRadius = 130;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onReceiveCardBegin(CardView& card, bool immediately) override;
    void onReceiveCardEnd(CardView& card, bool immediately) override;
    void resortCardArray(bool immediately) override;

private:
    void chooseCard(ChanCard& card);
    void dropCard(ChanCard& card);
    [[nodiscard]] Vec3 fanCentre() const;
    [[nodiscard]] Vec3 inParentSpace(const ChanCard& card, Vec3 world) const;
    void turnToCentre(ChanCard& card) const;
    [[nodiscard]] std::int32_t handSize() const;

    Ref<ChanCard> choosedCard;
    std::vector<Ref<ChanCard>> gateChi;
    std::vector<std::vector<Ref<ChanCard>>> groupCardItem;
    std::vector<Ref<ChanCard>> cardOnHands;
    bool isAwake = true;
};

} // namespace orvex
