#pragma once
/// The coin-bowl table, one for every connected player: four two-faced coins shaken under a bowl, six gates to bet
/// on (odd, even, and the counts 0, 4, 1 and 3 of coins showing red), a fixed row of amount chips, rebet and double
/// rebet of the last settled match, and the strip of recent results. Each time its node becomes active it joins the
/// table and follows the server's states (betting, balancing, result, idle); it polls the totals every 2 s, plays
/// the reveal (the plate shaken, then the bowl lifted by itself or dragged off by the player) and holds the shown
/// balance back from the result until the coins are seen. Inactive, it hears nothing. Main thread.

#include "framework/core/NmEventManager.h"
#include "framework/core/Singleton.h"
#include "framework/util/extensions/Pos.h"
#include "games/mini/xocdia/FantanItems.h"
#include "games/mini/xocdia/XocDiaRules.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/KeyBehaviours.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

class AudioSource;
class BoxSoiCauFantan;
class ButtonBetFantan;
class Collider;
class DiceFantan;
class Label;
class ShakeItem;
class Sprite;
class SpringBowl;

class XocDiaGameManager : public Singleton<XocDiaGameManager>,
                          public NmEventListener<UserInfoEvent>,
                          public ISubmitBehavior {
public:
    static void describe(Type<XocDiaGameManager>& type);

    // --- Controls of the table ---

    /// Chooses chip `index` as the amount of the next gate tap.
    void OnChangeBet(std::int32_t index);
    /// One bet of the chosen amount on gate `gateId` (0 to 5).
    void onBet(std::int32_t gateId);
    void onRebetAction() { onRebet(1); }
    void onRebetX2Action() { onRebet(2); }
    /// The open-slowly switch: the bowl waits for the player's hand; only while the table bets.
    void TurnOpenSlow();
    /// The reveal of the match's coins: the plate shaken, then the bowl lifted, or at once with under 8 s left.
    void onResultState();
    /// The result step, at once: the bowl's drag past its range, or the end of the reveal.
    void onResultState(bool immediately);
    /// Opens the trend box and asks it for the recent matches.
    void openTrends();
    /// Back to the lobby.
    void closeGame();

    bool onSubmit() override { return false; }
    [[nodiscard]] int getLevel() const override { return levelSubmit; }
    void OnNmEvent(const UserInfoEvent& event) override;

    // --- What the table shows, for its boxes and tests ---

    [[nodiscard]] FantanDefine::STATE_FANTAN currentState() const { return state; }
    [[nodiscard]] std::int64_t CurrentGameID() const;
    void setCurrentGameID(std::int64_t id);
    [[nodiscard]] std::int64_t chosenAmount() const { return nMoneyNow; }
    [[nodiscard]] bool betted() const { return isBetted; }
    [[nodiscard]] bool openSlow() const { return isOpenSlow; }
    [[nodiscard]] float secondsLeft() const { return _timerCounter; }
    [[nodiscard]] float ringSeconds() const { return _timeCheck; }
    [[nodiscard]] std::int32_t cacheDelayUpdate() const { return static_cast<std::int32_t>(holds.size()); }
    [[nodiscard]] const std::vector<ShortResultFantan>& results() const { return cacheResults; }
    /// The own stakes of the last match that reached its result, which a rebet repeats; none before one.
    [[nodiscard]] const std::optional<xocdia::Gates>& lastStakes() const { return _lstBetIngate; }

    // --- Configuration ---

    /// Seconds the win text takes to rise.
    float timeOpenSlow = 2.5f;
    std::int32_t levelSubmit = 10;

    // --- Views ---

    std::vector<Ref<ButtonBetFantan>> lstBtnBet;
    std::vector<Ref<ChooseBetFantan>> _lstBtnChooseBet;
    std::vector<Ref<DiceFantan>> _dices;
    Ref<SpringBowl> _bowl;
    Ref<Collider> dragBowl;
    Ref<ShakeItem> _itemDisk;
    Ref<Node> boxTime, boxTimeResult;
    Ref<Label> _timerLabel, _timerLabelResult;
    Ref<Sprite> ring;
    Ref<Label> textResultWin, textResultLose;
    Ref<Node> soundWin, soundLose;
    Ref<AudioSource> sourceShake;
    Ref<Node> btnRebet, btnRebetX2;
    Ref<Node> openSlowMark;
    Ref<Label> matchIDLabel, LbUserMoney;
    Ref<Node> attachmentResult;
    Ref<ResultFantanItem> templateNodeResult;
    Ref<Node> boxToast;
    Ref<Label> toastLabel;
    Ref<BoxSoiCauFantan> trendBox;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void onMessage(const KxMessagePtr& message);
    void onJoin(const KxMessage& msg);
    void onBetReply(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void onChangeState(const KxMessage& msg);

    void setState(FantanDefine::STATE_FANTAN next);
    void onRebet(std::int32_t type);
    void sendBet(std::int32_t gate, std::int64_t amount);
    /// A chip flies onto each gate whose total grew, then every gate shows the three vectors; nothing when the own
    /// stakes are not a vector.
    void applyBets(const KxValue& totals, const KxValue& own, const KxValue& counts, bool fly);
    void showCoins();
    void loadResults(std::vector<ShortResultFantan> list);
    void settleHold();
    void showWinText();
    void toast(std::string text, float seconds);
    Routine hideToast(float seconds);
    Routine reveal();
    void setRebetOpen(bool open);
    void stopShake();

    FantanDefine::STATE_FANTAN state = FantanDefine::IDLE;
    float _timerCounter = 0;
    float _timeCheck = 60;
    float currentUpdateInfoTime = 0;
    std::string currentGameID;
    bool isBetted = false;
    bool isFirst = true;
    bool isOpenSlow = false;
    std::optional<xocdia::Coins> coins;
    std::int64_t cacheWinMoney = 0, cacheChangeMoney = 0;
    std::int64_t nMoneyNow = 0;
    std::int32_t _gateChoose = 0;
    std::optional<xocdia::Gates> _lstBetIngate;
    std::vector<ShortResultFantan> cacheResults;
    std::vector<Ref<ResultFantanItem>> results_;
    std::vector<Pos> bets;
    Vec3 bowlHome{};
    /// One hold of the shown balance per result not yet revealed.
    std::vector<Subscription> holds;
    RoutineHandle revealing, toastTimer;
    Subscription messages;
};

} // namespace orvex
