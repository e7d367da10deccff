#pragma once
/// One seat of a Sâm lốc table. Besides what every card seat shows, it shows the seated player's part of the
/// match: the turn ring (also the ring of the sâm question), the sâm answer, the skip and one-card marks, the
/// count of cards the others hold, payments during play, and at the end the result (amount, result icon, the
/// reasons, and the cards the others still held, face up). Local seat 0 is the own player's; only its hand can be
/// touched. Driven by `SamlocManager` through direct calls, by `SamlocChangeState` on the event bus, and by the
/// table's shared events and values (the sâm answers, the one-card notices, the payments; the turn, its time and
/// the state), which it hears while active. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards1/samloc/SamlocCard.h"
#include "games/cards1/samloc/SamlocEvents.h"
#include "games/cards1/samloc/SamlocRecords.h"
#include "net/session/UserInfo.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <functional>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;

/// Objects to show and to hide in one table state.
struct LayerStateMatrix {
    static void describe(Type<LayerStateMatrix>& type);

    std::int32_t state = 0;
    std::vector<Ref<Node>> layerEnable;
    std::vector<Ref<Node>> layerDisable;
};

/// An object that a result with one of the listed reasons shows (or hides).
struct LayerMatricSamLocAva {
    static void describe(Type<LayerMatricSamLocAva>& type);

    Ref<Node> _layerShow;
    std::vector<std::int32_t> equal;
};

class SamlocAvatar : public BoxAvatarGameCard<SamlocUserInfo, SamlocCard, CardInfo>,
                     public NmEventListener<SamlocChangeState>,
                     public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<SamlocAvatar>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void setIsInGame(bool value) override;
    void refreshNewMatch() override;
    [[nodiscard]] bool isFullCard() const override;
    [[nodiscard]] std::vector<Vec3> getSortPoint() const override;
    void resortCard(bool immediately) override;

    /// The own player's display name: the debug one while the `isDebug` switch is on, else the session's.
    [[nodiscard]] const std::string& MainFullName() const;
    /// Whether this is the own player's seat (by display name).
    [[nodiscard]] bool isMainPlayer() const;
    [[nodiscard]] SamlocState CurrentState() const;
    [[nodiscard]] bool SkipTurn() const;
    void setSkipTurn(bool value);

    /// The table moved to `state`, at once or animated.
    void setState(SamlocState state, bool immediately);
    void updateUI();
    void updateState();
    void updateUIbaoSam();
    void updateTurn();
    void baoSam(const std::string& name);
    void skipSam(const std::string& name);
    void someOnleft1La(const std::string& name);
    /// A payment during play: the row of this seat's player, if there is one.
    void purchaseIngame(const std::vector<ResultInfo>& results);
    /// The result of this seat's player.
    void updateStateResult(const ResultInfo& result);
    /// Lays the hand out from the sort anchor, face up and opaque.
    void showCardResult(bool immediately);
    /// Takes every view of that number and suit out of the hand, and the card out of the record's hand; gives the
    /// first such view.
    SamlocCard* detachCard(const CardInfo& card);
    /// Takes `count` views off the end of another player's hand (they played cards we never saw) and hides them.
    void dropHidden(std::size_t count);
    /// Chooses and lifts the views of the listed cards.
    void quickChoose(const std::vector<CardInfo>& cards);
    /// Marks the views of the listed cards as chosen, without lifting them; a card not in the hand is skipped.
    void tryPickThisCard(const std::vector<CardInfo>& cards);
    /// Un-chooses and lowers every card view.
    void unchooseAll();
    /// The join button of an empty seat: raises `joinGameSam` and takes a seat.
    void joinGameThisTable();
    /// Whether the seat takes its place for a filled seat (see the manager's places per state).
    [[nodiscard]] bool isFilled() const;
    void moveAvaToObject(const Node& place, bool immediately);

    /// Gives a free card view of the table's pool (for the cards shown at the end).
    std::function<SamlocCard*()> _getCardMethod;

    // --- Scene data ---

    bool sortReserve = false;
    Ref<Node> layerPlayingGame;
    Ref<Node> layer1la;
    Ref<Node> _skipturn;
    /// Marks of the sâm answer, by `StateSam`.
    std::vector<Ref<Node>> baoSamsate;
    Ref<Label> labelAddIngame;
    Ref<Label> labelDownIngame;
    /// Frames: lost, even, won.
    Ref<NimoFrameCache> _resultIcon;
    /// The number of cards another player holds, on its pile of backs, and the badge it is written on.
    Ref<Label> labelCount;
    Ref<Node> countBadge;
    std::vector<LayerStateMatrix> matrixLayer;
    std::vector<LayerMatricSamLocAva> matrixLayerStatus;
    std::vector<LayerMatricSamLocAva> matrixLayerStatusDisable;
    /// The fan of another player's cards shown at the end, and its centre; while the match runs they lie in a pile
    /// at the sort anchor.
    Vec2 resultDistance{26, 0};
    Ref<Node> resultAnchor;
    /// The scale of another player's cards, in the pile and at the end.
    float otherCardScale = 0.46f;

    // The table's shared events and values (its data file).
    /// Raised by the seat's join button; nothing needs to hear it.
    Ref<GameEvent> joinGameSam;
    Ref<StringGameEvent> someOneBaoSam;
    Ref<StringGameEvent> someOneSkipSam;
    Ref<StringGameEvent> someOne1La;
    Ref<ResultInfoArrayGameEvent> purchaseInGameEvent;
    Ref<StringVariable> currentTurn;
    Ref<FloatVariable> currentTimeTurn;
    Ref<IntVariable> currentState;
    Ref<BoolVariable> isDebug;
    Ref<StringVariable> mainFullName;

    void OnNmEvent(const SamlocChangeState& event) override;
    void OnNmEvent(const UserInfoEvent& event) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onReceiveCardBegin(CardView& card, bool immediately) override;
    void onReceiveCardEnd(CardView& card, bool immediately) override;
    void resortCardArray(bool immediately) override;

private:
    void showCount();
    /// Shows the reason layers of `folds` and hides the others, then hides what those reasons replace.
    void showReasons(const std::vector<std::int32_t>& folds);
    void answerSam(const std::string& name, StateSam answer);
    void flashLabel(const Ref<Label>& label, std::int64_t amount);
    Routine revealLater();
    Routine hideLater(Ref<Label> label);

    std::int32_t effectCard = 0;
    [[nodiscard]] float turnSeconds() const { return currentTimeTurn ? currentTimeTurn->value() : 0; }
    [[nodiscard]] std::string turnOf() const { return currentTurn ? currentTurn->value() : std::string(); }

    /// Counts the turns announced (each write of the turn variable); a ring restarts only for a new turn.
    std::uint64_t turnSerial = 0;
    std::uint64_t ringTurn = 0;
    std::vector<Subscription> listening;
    RoutineHandle reveal;
    RoutineHandle flashing;
};

} // namespace orvex
