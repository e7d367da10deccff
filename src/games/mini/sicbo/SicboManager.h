#pragma once
/// The controller of one Sicbo overlay, the dice table that floats above the lobby and every other scene. Each time
/// the overlay opens it joins its table; it then follows the server's states (betting, balancing, result), polls
/// the table's totals every 2 s, keeps the strip of recent results and the jackpot counter, presents each result
/// once its dice are seen and holds the shown balance back until then. Beside it on its node: the bet panel
/// (`SicboBetPanel`), which takes the stakes, the bowl (`SicboBowl`), which throws the dice under it and lifts it,
/// and the countdown (`SicboClock`); the table's names for their controls forward to them.
///
/// One class serves the variants (`TypeSicbo`: NORMAL, MD5, SUPERFAST), one overlay each; `of(variant)` finds the
/// overlay of a variant, so that two overlays never stand for each other. Closed, it hears nothing: the overlay host
/// shows its countdown badge and applies its results to the balance. Main thread.

#include "framework/core/NmEventManager.h"
#include "framework/util/extensions/Pos.h"
#include "games/mini/sicbo/SicboRules.h"
#include "games/mini/sicbo/SicboStrip.h"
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

class AudioSource;
class BoxChiTietScripts;
class BoxDetailSicboBingo;
class BoxSoiCauScirpts;
class Button;
class Collider;
class CountLabel;
class Input;
class Label;
class SicboBetPanel;
class SicboBowl;
class SicboClock;
class SicboStrip;
class Sprite;
class Widget;

class SicboManager : public Component, public NmEventListener<UserInfoEvent>, public ISubmitBehavior {
public:
    static void describe(Type<SicboManager>& type);

    /// The overlay of a variant while one exists, or null.
    [[nodiscard]] static Ref<SicboManager> of(std::int32_t variant);

    // --- Controls of the overlay ---

    void showGuide();
    void turnOpenSlow();
    void OnEnableBow();
    /// The reveal, from the bowl's drag or a control (`SicboBowl`).
    void onResultState();
    void onResultStateOpenSlow() { onResultState(); }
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

    // --- The bet panel's controls, which `SicboBetPanel` runs ---

    void inputBet(std::int32_t gate);
    void betIndex(Pos chip);
    void AllIn();
    void OnClickBtnOther();
    void setBetInput(std::int32_t gate);
    void onValidateInput(std::int32_t gate);
    void betYes();
    void betCancel();
    void unActive();

    [[nodiscard]] std::int32_t TypeSicbo() const { return typeSicbo; }
    [[nodiscard]] std::int64_t CurrentGameID() const;
    /// The match id as the server sent it, empty until known.
    [[nodiscard]] const std::string& gameIdText() const { return currentGameID; }
    [[nodiscard]] STATE_SICBO currentState() const { return state; }
    /// The id of the table's message at that offset from its base.
    [[nodiscard]] std::uint16_t messageId(std::uint16_t offset) const { return id(offset); }
    /// The balance holds this overlay has taken and not yet released.
    [[nodiscard]] std::int32_t cacheDelayUpdate() const { return static_cast<std::int32_t>(holds.size()); }
    /// The amount being composed for the chosen gate, as its input shows it.
    [[nodiscard]] std::int64_t cacheBetting() const;
    [[nodiscard]] const std::vector<ShortResultSicbo>& cacheResults() const;
    [[nodiscard]] std::int64_t ownStake(std::int32_t gate) const;
    /// The table's own toast box shows `text` for a few seconds.
    void toast(std::string_view text);
    /// The dice are seen: the result is presented (the balance, the win, the strip, the total, the sounds).
    void showDice();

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
    /// The strip of recent results, on this node.
    Ref<SicboStrip> strip;
    Ref<BoxChiTietScripts> boxChiTiet;
    Ref<BoxDetailSicboBingo> boxDetailBingo;
    Ref<BoxSoiCauScirpts> trendBox;
    /// The bet panel, on this node.
    Ref<SicboBetPanel> betPanel;
    /// The bowl and the dice, on this node.
    Ref<SicboBowl> bowl;
    /// The countdown and its ring, on this node.
    Ref<SicboClock> clock;
    Ref<Node> boxToast;
    Ref<Label> toastLabel;
    Ref<Label> textResultWin, textResultLose;
    Ref<Label> LbUserMoney;
    Ref<Label> matchLabel;
    Ref<Label> labelTotalResult;
    Ref<Node> soundWin, soundLose;
    Ref<Node> effectTai, effectXiu;
    Ref<Input> LbMd5Result;
    /// The MD5 table shows the round's digest where the others show the jackpot.
    Ref<Node> md5Bar, jackpotBar;
    Ref<Node> boxRules, boxHistory, boxJackpots, boxChat, jackpotButton;
    /// The leaderboards' panel.
    Ref<Node> BoxTopSicbo1;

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
    void onInfo(const KxMessage& msg);
    void onSetResult(const KxMessage& msg);

    void setState(STATE_SICBO next);
    void showWinLabel();
    Routine hideToast();
    void setGameId(std::string id);
    void settleHolds();
    [[nodiscard]] std::uint16_t id(std::uint16_t offset) const { return static_cast<std::uint16_t>(base + offset); }

    std::uint16_t base = SicboDefine::SICBO_NORMAL_START_DEFINE;
    STATE_SICBO state = BETTING;
    float currentUpdateInfoTime = 0;
    std::string currentGameID;
    std::int64_t currentBingo = 0;
    bool isBingo = false;
    std::int64_t cacheWinMoney = 0, cacheChangeMoney = 0;
    /// One hold of the shown balance per result not yet revealed.
    std::vector<Subscription> holds;
    bool isBetted = false;
    std::string valueMD5;
    RoutineHandle toastTimer;
    Subscription messages;
};

} // namespace orvex
