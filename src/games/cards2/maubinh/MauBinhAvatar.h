#pragma once
/// One seat of a Mậu binh table. Besides what every card seat shows, it shows the seated player's 13 cards in three
/// rows (the chi: cards 0-4, 5-9 and 10-12), lets the own player arrange them by swapping two cards (a tap on each,
/// or a drag of one onto the other) in an enlarged layout, captions each chi with its hand and marks whether the
/// rows are in order, marks a finished arrangement, and plays the seat's part of a match's result step by step:
/// the special hands, the three chi, the sweep, the sweep of the table, the aces and the total. Local seat 0 is the
/// own player's place. Driven by `MauBinhGameManager` through direct calls and through `MauBinhChangeState` and
/// `MauBinhUIBehavior` on the event bus. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards2/maubinh/MauBinhCard.h"
#include "games/cards2/maubinh/MauBinhModel.h"
#include "net/session/UserInfo.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class BoxResult;
class Label;
class NimoFrameCache;

class MauBinhAvatar : public BoxAvatarGameCard<UserMauBinhInfo, MauBinhCard, CardInfo>,
                      public NmEventListener<MauBinhUIBehavior>,
                      public NmEventListener<MauBinhChangeState>,
                      public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<MauBinhAvatar>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void setIsInGame(bool value) override;
    void refreshNewMatch() override;
    [[nodiscard]] std::vector<Vec3> getSortPoint() const override;
    void trigerEnoughCard(bool immediately) override;

    [[nodiscard]] bool IsSwapDone() const;
    void setIsSwapDone(bool value);
    [[nodiscard]] bool ISortComplete() const { return iSortComplete; }
    [[nodiscard]] STATE_GAME_MB CurrentState() const { return _currentState; }
    [[nodiscard]] bool PaymentBingo() const { return paymentBingo; }
    [[nodiscard]] bool isSortBig() const { return sortBigOn; }
    /// The card view pressed first in a swap under way; null for none.
    [[nodiscard]] MauBinhCard* currentChoosedCard() const { return currentChoosed.get(); }
    /// Whether this is the logged-in player's seat, by user name.
    [[nodiscard]] bool isOwnByUserName() const;
    /// Whether this is the logged-in player's seat, by display name.
    [[nodiscard]] bool isOwnByFullName() const;
    /// The caption shown for each chi now ("" while hidden).
    [[nodiscard]] std::string chiCaption(std::size_t chi) const;

    /// The special hand (12..18) of a hand in order, else 0; captions each chi, marks the order and tints the cards
    /// of each chi's combination.
    std::int32_t checkLevelCard();
    /// The enlarged, touchable layout of the own hand while arranging, on or off.
    void sortBig(bool pBool, bool pFroce);
    /// A card view raised its choose event: the first press holds it, a second card swaps with it.
    void chooseCard(CardItem& pCard, bool iChoosed);
    /// Puts the views in the order of the record's hand, then lays them out.
    void resortCardItem(bool imediately);
    /// Every view face up: a result shown at once.
    void resultImediately();
    /// The seat's part of result step `pStep` with its amount for the step.
    void resultNext(std::int32_t pStep, std::int64_t pChangeMoney, bool isBingo);
    void upAllCardTable();
    void upAllcardLeaveGame();
    /// Shows a fouled hand's cards and its "Binh lủng" caption; whether it did.
    bool upCardBinhLung();

    void joinGameThisTable();

    void OnNmEvent(const MauBinhUIBehavior& event) override;
    void OnNmEvent(const MauBinhChangeState& event) override;
    void OnNmEvent(const UserInfoEvent& event) override;

    /// Set by the manager on the own seat: sends the swap (first position, second position, special level).
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> OnSwap;
    /// Set by the manager: whether its table is a tournament table.
    std::function<bool()> isTournament;

    // --- Scene data ---

    Ref<Node> _swapDoneIcon;
    Vec2 DistanceBig{96, -150};
    Ref<Node> _anchorOverride;
    /// The caption of each chi, and the mark of its order beside it (frame 1 in order, 0 out of order).
    std::vector<Ref<Label>> levelCardTexts;
    /// What shows and moves with each caption (its pill and mark too); the caption's own node where none is given.
    std::vector<Ref<Node>> captionGroups;
    std::vector<Ref<NimoFrameCache>> orderMarks;
    /// Where the captions stand in the normal and in the enlarged layout.
    std::vector<Ref<Node>> posNormal;
    std::vector<Ref<Node>> posBig;
    Ref<BoxResult> boxResultOtherPlayer;
    /// The large caption of a chi result or a special hand.
    Ref<Label> framCuocMauBinhExtra;
    /// The final result: frames lost, even, won; `finalResultText` its word.
    Ref<NimoFrameCache> finalResultFrame;
    Ref<Label> finalResultText;
    /// The special-hand caption shown while arranging.
    Ref<Label> specialSelf;
    std::string soundSwap;
    std::vector<std::string> audioWin;
    std::vector<std::string> audioLose;
    std::vector<std::string> audioBingo;
    /// The scale of another player's cards, and of the compared chi during the result.
    float otherScale = 0.55f;
    float comparedScale = 0.7f;

protected:
    void onEnable() override;
    void onDisable() override;
    void onReceiveCardBegin(CardView& card, bool immediately) override;
    void onReceiveCardEnd(CardView& card, bool immediately) override;

private:
    [[nodiscard]] std::int32_t depthOf(std::int32_t index) const;
    void showCaptions(bool shown);
    [[nodiscard]] Node* captionGroup(std::size_t chi) const;
    void showAmount(const Ref<Label>& label, std::int64_t amount);
    void fadeAmount(const Ref<Label>& label);
    void playRandom(const std::vector<std::string>& sounds) const;
    /// Every view shows its card of the hand and is turned face up.
    void revealHand();
    void dropOnCard(MauBinhCard& card, Vec3 at);
    void showSpecialSelf(std::int32_t level);
    std::vector<Subscription> choosing;

    STATE_GAME_MB _currentState = STATE_GAME_MB::WAIT_START;
    std::optional<std::vector<Vec3>> _overridePos;
    Ref<MauBinhCard> currentChoosed;
    bool iSortComplete = false;
    std::int32_t effectCard = 0;
    bool sortBigOn = false;
    bool paymentBingo = false;
    bool upAllCard = false;
    std::vector<std::string> captionNow{"", "", ""};
    std::vector<RoutineHandle> motions;
    RoutineHandle amountFade;
    RoutineHandle extraHide;
};

} // namespace orvex
