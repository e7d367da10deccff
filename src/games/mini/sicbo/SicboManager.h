#pragma once
/// The controller of one Sicbo overlay, the dice table that floats above the lobby and every other scene. Each time
/// the overlay opens it joins its table; it then follows the server's states (betting, balancing, result), polls
/// the table's totals every 2 s, throws and reveals the dice under the bowl, keeps the strip of recent results and
/// the jackpot counter, and holds the shown balance back until the dice are on screen. It also runs the bet panel:
/// the two gates, the amount chips, the typed amount and the all-in question.
///
/// One class serves the variants (`TypeSicbo`: NORMAL, MD5, SUPERFAST), one overlay each; `of(variant)` finds the
/// overlay of a variant, so that two overlays never stand for each other. Closed, it hears nothing: the overlay host
/// shows its countdown badge and applies its results to the balance. Main thread.

#include "framework/core/NmEventManager.h"
#include "framework/util/extensions/Pos.h"
#include "games/mini/sicbo/SicboRules.h"
#include "lists/BaseItem.h"
#include "net/ids/SicboMessages.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/KeyBehaviours.h"
#include "ui/widgets/EventOnDataItem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class AmountInput;
class AudioSource;
class BoxChiTietScripts;
class BoxDetailSicboBingo;
class BoxSoiCauScirpts;
class Button;
class Collider;
class CountLabel;
class Input;
class Label;
class SicboBtnNumber;
class SpringBowl;
class Sprite;
class Widget;

/// One recent match: `result` 1 for Xỉu, 0 for Tài; `isbingo` 1 when it paid the jackpot; the match id as text.
struct ShortResultSicbo {
    ShortResultSicbo() = default;
    ShortResultSicbo(std::int32_t result, std::string id) : result(result), id(std::move(id)) {}
    std::int32_t result = 0;
    std::int32_t isbingo = 0;
    std::string id;
};

/// A dot of the recent-results strip: the side's picture and the jackpot mark; a tap opens the match's details.
class ResultSicboItem : public BaseItem<ShortResultSicbo> {
public:
    static void describe(Type<ResultSicboItem>& type);
    void setInfo(ShortResultSicbo pInfo) override;

    Ref<Sprite> result;
    Ref<Node> bingoIcon;
    /// The pictures of Tài and of Xỉu.
    std::string taiPicture, xiuPicture;
};

class SicboManager : public Component, public NmEventListener<UserInfoEvent>, public ISubmitBehavior {
public:
    static void describe(Type<SicboManager>& type);

    /// The overlay of a variant while one exists, or null.
    [[nodiscard]] static Ref<SicboManager> of(std::int32_t variant);

    // --- Controls of the overlay ---

    void showGuide();
    void turnOpenSlow();
    void OnEnableBow();
    void onResultState() { reveal(false); }
    void onResultStateOpenSlow() { reveal(false); }
    void OnNeverChange();
    void OnCopyMd5();
    void showBoxHistoryMatch(Ref<DataItem> record);
    void showBoxDetailBingo(Ref<DataItem> record);
    /// A personal-history row's details button.
    void showBoxHistoryBet(Ref<DataItem> record);
    void showBoxDetailBingoFromDetailBox();
    void resetBegin();
    /// Asks the server to fix the result of the match; nothing in the game is wired to it.
    void progressSetResult(std::int32_t gate);
    void closeGame();
    /// The table's boxes, each from its button.
    void openRules() { openBox(boxRules); }
    void openHistory() { openBox(boxHistory); }
    void openJackpots() { openBox(boxJackpots); }
    void openTrends();
    void openChat() { openBox(boxChat); }
    void OnOpenBoxTopSicbo1() { openBox(BoxTopSicbo1); }

    // --- The bet panel ---

    void inputBet(std::int32_t gate);
    void betIndex(Pos chip);
    void OnClickBtnOther();
    void betYes();
    void betCancel();
    void unActive();

    [[nodiscard]] std::int32_t TypeSicbo() const { return typeSicbo; }
    [[nodiscard]] std::int64_t CurrentGameID() const;
    [[nodiscard]] STATE_SICBO currentState() const { return state; }
    /// The balance holds this overlay has taken and not yet released.
    [[nodiscard]] std::int32_t cacheDelayUpdate() const { return static_cast<std::int32_t>(holds.size()); }
    /// The amount being composed for the chosen gate, as its input shows it.
    [[nodiscard]] std::int64_t cacheBetting() const;
    [[nodiscard]] const std::vector<ShortResultSicbo>& cacheResults() const { return results; }
    [[nodiscard]] std::int64_t ownStake(std::int32_t gate) const { return ownStakes[std::size_t(gate & 1)]; }

    bool onSubmit() override;
    [[nodiscard]] int getLevel() const override { return levelSubmit; }
    void OnNmEvent(const UserInfoEvent& event) override;

    // --- Configuration ---

    std::int32_t typeSicbo = NORMAL;
    /// Seconds allowed to lift the bowl by hand; also how long the win label rises.
    float timeOpenSlow = 5;
    std::int32_t levelSubmit = 10;

    // --- Views ---

    Ref<CountLabel> bingoLabel;
    Ref<Node> resultGrid;
    Ref<ResultSicboItem> resultTemplate;
    Ref<BoxChiTietScripts> boxChiTiet;
    Ref<BoxDetailSicboBingo> boxDetailBingo;
    Ref<BoxSoiCauScirpts> trendBox;
    std::vector<Ref<SicboBtnNumber>> betButtons;
    /// Per gate, Tài first: the amount inputs, the gate buttons, the own and all stakes and the player counts.
    Ref<AmountInput> inputTai, inputXiu;
    Ref<Button> buttonTai, buttonXiu;
    Ref<Widget> boxBetting;
    Ref<Button> btnYes, btnCancel, btnOther;
    Ref<CountLabel> selfTai, selfXiu;
    Ref<Label> worldTai, worldXiu, joinTai, joinXiu;
    Ref<Button> btnNan;
    Ref<Node> nanMark;
    Ref<SpringBowl> _bowl;
    Ref<Collider> dragBowl;
    Ref<Node> timerFrame;
    Ref<Label> _timerLabel, _timerLabel1, _timerEffect1;
    Ref<Node> boxToast;
    Ref<Label> toastLabel;
    Ref<Label> textResultWin, textResultLose;
    Ref<Label> LbUserMoney;
    Ref<Sprite> die1, die2, die3;
    Ref<Label> matchLabel;
    Ref<Label> labelTotalResult;
    Ref<Node> soundWin, soundLose;
    Ref<Node> effectCount;
    Ref<Node> effectTai, effectXiu;
    Ref<Input> LbMd5Result;
    /// The MD5 table shows the round's digest where the others show the jackpot; the hint shows while no gate is
    /// chosen.
    Ref<Node> md5Bar, jackpotBar, betHint;
    Ref<Node> boxRules, boxHistory, boxJackpots, boxChat, jackpotButton;
    /// The leaderboards' panel.
    Ref<Node> BoxTopSicbo1;
    Ref<AudioSource> sourceShake;
    /// The pictures of the faces 1 to 6.
    std::vector<std::string> dicePictures;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static void openBox(const Ref<Node>& box);
    void onMessage(const KxMessagePtr& message);
    void onJoin(const KxMessage& msg);
    void onChangeState(const KxMessage& msg);
    void onBet(const KxMessage& msg);
    void onInfo(const KxMessage& msg);
    void onSetResult(const KxMessage& msg);

    void setState(STATE_SICBO next);
    void closeBowl();
    void throwDice(bool spin);
    void placeDice();
    void reveal(bool immediately);
    Routine revealLater(float delay);
    Routine revealSlowly();
    void showDice();
    void showWinLabel();
    void loadResults(std::vector<ShortResultSicbo> list);
    void loadChips(std::vector<Pos> chips);
    void activeBoxBetting(bool open);
    void resetGates();
    void sendBet(std::int32_t gate, std::int64_t amount);
    void toast(std::string_view text);
    Routine hideToast();
    void setGameId(std::string id);
    void settleHolds();
    [[nodiscard]] std::array<AmountInput*, 2> inputBets() const { return {inputTai.get(), inputXiu.get()}; }
    [[nodiscard]] std::array<Button*, 2> buttonBetTXs() const { return {buttonTai.get(), buttonXiu.get()}; }
    [[nodiscard]] std::array<CountLabel*, 2> _betSelf() const { return {selfTai.get(), selfXiu.get()}; }
    [[nodiscard]] std::array<Label*, 2> _betWorlds() const { return {worldTai.get(), worldXiu.get()}; }
    [[nodiscard]] std::array<Label*, 2> _quantityJoin() const { return {joinTai.get(), joinXiu.get()}; }
    [[nodiscard]] std::array<Sprite*, 3> _dices() const { return {die1.get(), die2.get(), die3.get()}; }
    [[nodiscard]] std::uint16_t id(std::uint16_t offset) const { return static_cast<std::uint16_t>(base + offset); }

    std::uint16_t base = SicboDefine::SICBO_NORMAL_START_DEFINE;
    STATE_SICBO state = BETTING;
    float currentTime = 0;
    int oldTimer = -1;
    float currentUpdateInfoTime = 0;
    std::string currentGameID;
    sicbo::Dice pointDice{};
    bool haveDice = false;
    std::vector<ShortResultSicbo> results;
    std::vector<Ref<ResultSicboItem>> resultViews;
    bool isFirst = true;
    std::int64_t currentBingo = 0;
    bool isBingo = false;
    std::int64_t cacheWinMoney = 0, cacheChangeMoney = 0;
    /// One hold of the shown balance per result not yet revealed.
    std::vector<Subscription> holds;
    bool isBetted = false;
    /// The own stakes the labels show or count towards, Tài first.
    std::array<std::int64_t, 2> ownStakes{};
    std::string valueMD5;
    std::int32_t chosenGate = -1;
    std::vector<Pos> betCaches;
    bool isOpenSlow = false;
    float ringSpeedNow = 1;
    float ringStep = 0;
    RoutineHandle pendingReveal, toastTimer;
    Subscription messages;
    std::vector<Subscription> chipTaps;
    /// The one row event of every dot of the strip: it opens the match's details.
    EventOnDataItem stripTap;
    Subscription stripTaps;
};

} // namespace orvex
