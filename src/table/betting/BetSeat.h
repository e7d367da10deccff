#pragma once
/// One seat of a betting table (Liêng, Poker): the card seat with the player's last betting action as a short text
/// and a large caption, the stake put into the match, the folded look, the dealt cards at their scale and depth,
/// the result of the match, and the reveal of the hand at its end. A game's seat adds its level and, for Poker, the
/// role marker; the texts of the actions come from the game's text table under `texts` ("lieng/fold" …).
///
/// It hears the table's `BetChangeStateEvent` and `BetUIBehaviorEvent` while active. A new match clears all the
/// last match showed: the action texts, the caption, the stake, the result, the fold. Main thread.

#include "framework/core/NmEventManager.h"
#include "table/betting/BetRecords.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <string>
#include <vector>

namespace orvex {

class CardItem;
class CountLabel;
class Label;
class NimoFrameCache;
class Widget;

class BetSeat : public BoxAvatarGameCard<BettingPlayer, CardItem, CardInfo>,
                public NmEventListener<BetChangeStateEvent>,
                public NmEventListener<BetUIBehaviorEvent> {
public:
    static void describe(Type<BetSeat>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void refreshNewMatch() override;

    /// Shows a betting action; `isInit` for a redisplay from a snapshot (no sound of a call or raise, no caption
    /// replayed); `amount` is what the action put in. The seat's balance has already lost it.
    virtual void setTypeAction(std::int32_t type, bool isInit, std::int64_t amount);
    /// The folded look, animated unless `immediately`; the hand turns face down.
    void fold(bool immediately);
    [[nodiscard]] bool IsFold() const;
    /// The player's cards, turned face up.
    void setCardInfo(std::vector<CardInfo> cards);
    /// A turn begins or cards are dealt: the last action's short text goes, unless it was a fold.
    virtual void newTurn();
    /// Adds to the stake of the match.
    void betAction(std::int64_t amount, bool immediately);
    [[nodiscard]] std::int64_t betted() const;
    /// The turn ring; the own player hears that it is his turn.
    void startBetTimer(float seconds);
    /// The result of the match: the chips after it and their change.
    void showResult(std::int64_t change, std::int64_t chipsAfter);
    /// The hand's level at the end of a match; the game's caption or picture.
    virtual void setLevelCard(std::int32_t /*level*/) {}
    /// The cards of the best hand, lit when the match ends.
    void setHighlight(std::vector<CardInfo> cards) { _cardHightLight = std::move(cards); }
    /// Asks the table to seat the player here.
    void joinGameThisTable();
    /// Try-outs of the seat's looks: a ring of 10 s, the animated fold, a chat bubble.
    void startTimerTest() { startTimer(10); }
    void foldTest() { fold(false); }
    void chatTest() { showChatContent("say something funny funny funny funn yfunny"); }

    void OnNmEvent(const BetChangeStateEvent& event) override;
    void OnNmEvent(const BetUIBehaviorEvent& event) override;

    [[nodiscard]] std::shared_ptr<BettingPlayer> player() const { return info(); }
    [[nodiscard]] bool ownPlayer() const;

    Ref<Widget> clipAva;
    Ref<Node> _boxBehaviorPoker;
    /// The large caption over the seat; a label inside it.
    Ref<Node> lableTo;
    /// The folded mark; its place at start is where it rests.
    Ref<Node> foldText;
    Ref<Label> labelAction;
    /// The action's icon (Poker): 0 raise, 1 call, 2 check, 3 fold.
    Ref<NimoFrameCache> _betIcon;
    Ref<CountLabel> labelBetted;
    Ref<Node> boxBetted;
    /// 0 lost, 1 won, 2 neither.
    Ref<NimoFrameCache> _resultIcon;
    /// The seat is on the right of the table: its cards overlap the other way.
    bool righSide = true;
    /// Where the stake box sits from the seat's middle, away from the table's edge.
    float posBoxBetX = 0;
    /// The prefix of the action texts in the game's text table.
    std::string texts;
    /// A call gets the large caption too (Liêng), not only an all-in (Poker).
    bool captionOnCall = false;
    std::vector<std::string> audioCheck;
    std::vector<std::string> audioAllBet;
    std::string audioFold;
    std::string audioMyTurn;
    /// Card scales: in the own hand, and at another seat.
    float ownCardScale = 0.8f;
    float otherCardScale = 0.5f;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onReceiveCardBegin(CardView& card, bool immediately) override;
    void onReceiveCardEnd(CardView& card, bool immediately) override;

    [[nodiscard]] std::string text(std::string_view key) const;
    void playRandom(const std::vector<std::string>& clips) const;
    void play(const std::string& clip) const;
    /// Hides and shows the caption with that text and style, which replays its animation unless `still`.
    void caption(std::string_view key, std::string_view style, bool still);

    std::vector<CardInfo> _cardHightLight;
    std::int32_t effectCard = 0;
    Vec3 cacheFoldPos{};
};

} // namespace orvex
