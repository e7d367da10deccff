#pragma once
/// The lottery's bet box, a box of the lobby (`MainScene::onShowXoSo`): the bet type on two rows of tabs, the
/// numbers typed or chosen in the picker (`BoxChooseBetXoso`), the stake, and the bet sent on the socket (5636).
/// The total follows the stake and the count of numbers; the balance check counts every number of a bet whose
/// numbers are each their own bet. A success takes the server's balance; the refusal 563701 offers the bet for the
/// next day's draw. It keeps the shown balance while open. Main thread.

#include "engine/core/Component.h"
#include "engine/types/Type.h"
#include "framework/core/NmEventManager.h"
#include "net/message/KxMessage.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

class BoxChooseBetXoso;
class Input;
class Label;

class BoxXoSoScripts : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<BoxXoSoScripts>& type);

    void OnChangeTypeBet1(std::int32_t index);
    void OnChangeTypeBet2(std::int32_t index);
    void OnChangeNumber();
    void OnChangeMoney();
    void OnShowBoxChoose();
    void OnSetChooseBet(std::string text);
    void OnBetMoney();
    void OnChangeStyleDefault();
    void OnShowGuide();

    void OnNmEvent(const UserInfoEvent& event) override;

    [[nodiscard]] std::int32_t TypeBet() const { return _nTypeBet; }
    [[nodiscard]] std::int32_t StyleInput() const { return _nStyleInput; }
    [[nodiscard]] std::int32_t Force() const { return _nForce; }
    [[nodiscard]] std::int64_t Money() const { return _nMoney; }

    Ref<Input> InputNumber;
    Ref<Input> InputMoney;
    Ref<Label> LabelContent;
    Ref<Label> LbUserMoney;
    Ref<Label> LbTotalBet;
    std::vector<Ref<Node>> lstTabChoose;
    Ref<BoxChooseBetXoso> BoxChooseBet;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnReset();
    void applyType();
    void refreshTotal();
    void onMessage(const KxMessagePtr& message);
    void onPicked(const KxMessage& msg);

    std::int64_t _nMoney = 0;
    std::int32_t _nTypeBet1 = 0;
    std::int32_t _nTypeBet2 = 0;
    std::int32_t _nTypeBet = 0;
    std::int32_t _nStyleInput = 1;
    std::int32_t _nForce = 0;
    std::int32_t nLimit = 0;
    std::vector<std::int32_t> _lstBetted;
    Subscription messages;
};

} // namespace orvex
