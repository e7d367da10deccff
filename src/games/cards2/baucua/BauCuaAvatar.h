#pragma once
/// One seat of the Bầu cua table: the common card seat (player, balance, ready and host marks, chat bubble, turn
/// ring) with the player's bet total of the match, counted up as bets come, and the result of a match: the change
/// in green or red and the won, lost or even icon. It follows the table's state (a new shake clears the ready
/// mark), the turn of another player, and the own balance. Main thread.

#include "framework/core/NmEventManager.h"
#include "games/cards2/baucua/BauCuaRecords.h"
#include "net/session/UserInfo.h"
#include "table/cards/CardItem.h"
#include "table/seats/BoxAvatarGameCard.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvex {

class CountLabel;
class NimoFrameCache;
class Widget;

class BauCuaAvatar : public BoxAvatarGameCard<UserBauCuaInfo, CardItem, CardInfo>,
                     public NmEventListener<BauCuaUIBehaviorEvent>,
                     public NmEventListener<BauCuaChangeStateEvent>,
                     public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<BauCuaAvatar>& type);

    void setRecord(std::shared_ptr<UserGameInfo> record) override;
    void refreshNewMatch() override;

    /// Adds a bet to the seat's total: counted over 0.5 s from the total before it, or at once.
    void betAction(std::int64_t pMoney, bool imeditaly);
    /// The match's change for this player and the balance after it.
    void showResult(std::int64_t pMoneyChange, std::int64_t pCurrentMoney);
    void ShowBetMoney(std::int64_t /*moneyBet*/) {}
    /// The seat's cards, face up; Bầu cua deals none.
    void setCardInfo(const std::vector<CardInfo>& pInfo);

    [[nodiscard]] std::int64_t betted() const;
    void setBetted(std::int64_t value);
    /// The result icon's frame shown last: 0 lost, 1 won, 2 even; -1 for none.
    [[nodiscard]] std::int32_t resultShown() const;

    void OnNmEvent(const BauCuaUIBehaviorEvent& event) override;
    void OnNmEvent(const BauCuaChangeStateEvent& event) override;
    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Widget> clipAva;
    Ref<Node> _boxBehaviorPoker;
    Ref<CountLabel> labelBetted;
    Ref<Node> boxBetted;
    Ref<NimoFrameCache> _resultIcon;
    /// The seat sits on the right of the table: the host mark is mirrored and the bet box goes to the left.
    bool righSide = true;
    std::int32_t posBoxBetX = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace orvex
