#pragma once
/// Cao thấp (game 513): a one-player card ladder above the lobby and the tables, played against the high-low game
/// service over HTTP (`ConnectManager::url_longshort`, unsigned). The player picks a level and starts a match; the
/// service deals a card; each right guess of higher or lower raises the running prize, until a wrong guess, the
/// jackpot, the match clock or the player's stop. The service decides every card and result; the overlay checks
/// the money rule, shows the cards and prizes, runs the clock and polls the chosen level's jackpot every 2 s. It
/// never changes the balance itself.
///
/// The overlay is the node "ContainerLongShort" of the template "LongShort" (bundle "longshort"). A request that
/// fails to arrive is said in a notice and never sent again by itself; a stop promised by closing during a guess
/// is sent once the guess is answered, if the match still goes on. Main thread.

#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "framework/core/Singleton.h"
#include "games/mini/caothap/LongShortModel.h"
#include "games/mini/caothap/LongShortRules.h"
#include "shell/lobby/BtnGame.h"
#include "table/model/CardInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

class BoxTopLongShort;
class Button;
class HttpCall;
class Label;
class LongShortCardItem;
class ScrollView;
class UIElement;

/// The card in sight and the prizes of the next guess.
struct ChooseGateInfo {
    std::int32_t state = 0;
    std::int32_t faceCard = 0;
    std::int32_t suitCard = 0;
    std::int32_t betType = 0;
    std::int64_t moneyNow = 0;
    std::int64_t moneyLong = 0;
    std::int64_t moneyShort = 0;
    std::int64_t bingoMoney = 0;
};

class LongShortManager : public Singleton<LongShortManager> {
public:
    static void describe(Type<LongShortManager>& type);

    void setCurrentBet(std::int32_t index);
    void startGame();
    void OnLong();
    void OnShort();
    void endGame();
    void OnClose();
    void OnShowGuild();
    void OnHideBingo();
    /// Opens box `index` of `boxes` (the history, the leaderboard).
    void openBox(std::int32_t index);

    [[nodiscard]] STATE_LONGSHORT stateNow() const { return nStateNow; }
    [[nodiscard]] std::int32_t countA() const { return nCountA; }
    [[nodiscard]] const ChooseGateInfo& InfoNow() const { return infoNow; }
    [[nodiscard]] const std::vector<CacheBetInfo>& Bets() const { return lstBet; }
    [[nodiscard]] std::int64_t MoneyBetNow() const { return moneyBetNow; }
    [[nodiscard]] const std::string& History() const { return lstHistory; }
    [[nodiscard]] std::int64_t OldBingoMoney() const { return oldBingoMoney; }

    // --- Views (scene data) ---
    std::vector<Ref<LongShortCardItem>> lstCard;
    std::vector<Ref<Node>> lstA;
    std::vector<Ref<Label>> lableBets;
    /// The highlight of each level, shown on the chosen one.
    std::vector<Ref<Node>> betMarks;
    Ref<Label> labelSever;
    Ref<Label> labelMatchID;
    Ref<Label> lbTime;
    Ref<Label> lbHistory;
    Ref<ScrollView> ScrollHistory;
    Ref<Label> lbMoneyNow;
    Ref<Label> lbMoneyLong;
    Ref<Label> lbMoneyShort;
    Ref<Label> lbMoneyRefund;
    Ref<Node> lbToast;
    Ref<Button> btnPlay;
    Ref<Button> btnStop;
    Ref<Button> btnLong;
    Ref<Button> btnShort;
    Ref<Node> blockTouch;
    /// The character of the end of a match: its children "win" and "lose" are the two looks.
    Ref<Node> iconEffect;
    Ref<UIElement> iconBingo;
    Ref<Label> lbBingo;
    Ref<Node> layerBingo;
    Ref<Node> soundPlay;
    Ref<Node> soundWin;
    Ref<Node> soundLose;
    Ref<BoxTopLongShort> boxTop;
    std::vector<Ref<UIElement>> boxes;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void setState(STATE_LONGSHORT state);
    void loadLevels();
    void onLevels(const HttpCall& call);
    Routine chooseWhenLoaded(std::int32_t index);
    Routine pollJackpot();
    void onPlay(const HttpCall& call);
    void guess(TYPE_CHOOSEGATE action);
    Routine awaitGuess(std::shared_ptr<HttpCall> call);
    void onGuess(const HttpCall& call);
    void sendStop();
    Routine awaitStop(std::shared_ptr<HttpCall> call);
    void reveal();
    Routine revealMotion();
    void settle();
    void refreshGuessButtons();
    void appendHistory(const CardInfo& card);
    void showEffect(bool win);
    void notice(std::string_view key);
    [[nodiscard]] std::int64_t levelValue() const;

    ChooseGateInfo infoNow;
    std::vector<CacheBetInfo> lstBet;
    std::int32_t currentBet = 0;
    std::int64_t moneyBetNow = 0;
    std::string uuID;
    /// The match deadline, Unix seconds.
    std::int64_t timeEnd = 0;
    std::int32_t faceCardHighest = 0;
    std::int32_t faceCardLowest = 0;
    std::int32_t nCountA = 0;
    std::string lstHistory;
    std::int64_t oldBingoMoney = 0;
    STATE_LONGSHORT nStateNow = STATE_LONGSHORT::IDLE;
    /// The guess still in flight, handed over when the overlay closes with a stop promised.
    std::shared_ptr<HttpCall> guessInFlight;
    /// The player confirmed closing during a guess: the stop goes out once the guess is answered.
    bool stopPromised = false;
    /// A stop is in flight.
    bool stopping = false;
    /// The one jackpot polling chain.
    RoutineHandle polling;
    RoutineHandle choosing;
    RoutineHandle revealing;
};

} // namespace orvex
