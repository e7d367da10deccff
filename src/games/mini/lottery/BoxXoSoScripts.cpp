/*
 * Runs the lottery's betting form from the choice of tabs to the server's answer. Tab taps end in
 * applyType, which takes the type and the style from lotteryBetType; edits of the numbers or the
 * stake end in refreshTotal. OnBetMoney checks the stake first, then the numbers, and sends one
 * request. The answer comes through onMessage to onPicked, which clears the form on success or,
 * for the next-day offer, bets again with _nForce at 1. Sending clears nothing, because that
 * second bet reads the same fields again.
 */
#include "games/mini/lottery/BoxXoSoScripts.h"

#include "engine/core/Node.h"

#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "games/mini/lottery/BoxChooseBetXoso.h"
#include "games/mini/lottery/LotteryRules.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/LotteryMessages.h"
#include "net/ids/MainMessages.h"
#include "net/message/Cells.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"
#include <algorithm>

namespace orvex {
namespace {

namespace L = LotteryMsg;

std::string currencyName() {
    return std::string(SupportScripts::MoneyName);
}

/// The stake typed, without its dots; nothing for a text that is no whole number.
std::optional<std::int64_t> typedStake(std::string_view text) {
    // At most 18 digits pass, so the largest value, 999,999,999,999,999,999, fits 64 bits and
    // stoll cannot throw. A minus sign is no digit, so a negative stake is refused here too.
    const std::string digits = StringUtils::clearDot(text);
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

} // namespace

void BoxXoSoScripts::describe(Type<BoxXoSoScripts>& type) {
    // Both inputs are required because the methods below use them without a null check. LbTotalBet
    // and BoxChooseBet are tested before use and may be absent.
    type.field("InputNumber", &BoxXoSoScripts::InputNumber)
        .required()
        .field("InputMoney", &BoxXoSoScripts::InputMoney)
        .required()
        .field("LabelContent", &BoxXoSoScripts::LabelContent)
        .field("LbUserMoney", &BoxXoSoScripts::LbUserMoney)
        .field("LbTotalBet", &BoxXoSoScripts::LbTotalBet)
        .field("lstTabChoose", &BoxXoSoScripts::lstTabChoose)
        .field("BoxChooseBet", &BoxXoSoScripts::BoxChooseBet)
        .action("OnChangeTypeBet1", &BoxXoSoScripts::OnChangeTypeBet1)
        .action("OnChangeTypeBet2", &BoxXoSoScripts::OnChangeTypeBet2)
        .action("OnChangeNumber", &BoxXoSoScripts::OnChangeNumber)
        .action("OnChangeMoney", &BoxXoSoScripts::OnChangeMoney)
        .action("OnShowBoxChoose", &BoxXoSoScripts::OnShowBoxChoose)
        .action("OnSetChooseBet", &BoxXoSoScripts::OnSetChooseBet)
        .action("OnBetMoney", &BoxXoSoScripts::OnBetMoney)
        .action("OnChangeStyleDefault", &BoxXoSoScripts::OnChangeStyleDefault)
        .action("OnShowGuide", &BoxXoSoScripts::OnShowGuide);
}
ORVEX_TYPE(BoxXoSoScripts, Component);

void BoxXoSoScripts::onEnable() {
    setTextOf(LbUserMoney, StringUtils::addDotMoney(UserInfo::Instance().Money()));
    NmEventManager::AddListener<UserInfoEvent>(*this);
    messages = ConnectManager::onServerMessage(*this, &BoxXoSoScripts::onMessage);
    // An empty total means no type has been applied yet. Later openings skip this, since applyType
    // would clear the numbers already typed.
    if (LbTotalBet && LbTotalBet->text().empty())
        applyType();
    refreshTotal();
}

void BoxXoSoScripts::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
    messages = {};
}

void BoxXoSoScripts::OnNmEvent(const UserInfoEvent& event) {
    if (event.propertyChanged != UserProperties::Money)
        return;
    if (const auto* money = std::get_if<std::int64_t>(&event.value))
        setTextOf(LbUserMoney, StringUtils::addDotMoney(*money));
}

void BoxXoSoScripts::OnReset() {
    _nMoney = 0;
    _nForce = 0;
    InputNumber->setValueSilently("");
    InputMoney->setValueSilently("");
    setTextOf(LabelContent, uiText("lottery/estimate", {currencyName()}));
}

void BoxXoSoScripts::OnChangeTypeBet1(std::int32_t index) {
    _nTypeBet1 = index;
    for (std::size_t i = 0; i < lstTabChoose.size(); ++i)
        setShown(lstTabChoose[i], std::int32_t(i) == index);
    // The second row starts over with each first tab. With 2 left over from another tab, first tab
    // 1 would give code 12 (type 62) instead of code 10 (type 4).
    _nTypeBet2 = 0;
    OnReset();
    applyType();
}

void BoxXoSoScripts::OnChangeTypeBet2(std::int32_t index) {
    _nTypeBet2 = index;
    OnReset();
    applyType();
}

// Derives type and style from both tab indexes, so these must be set before the call. The numbers
// are dropped because the valid digits differ between types.
void BoxXoSoScripts::applyType() {
    InputNumber->setValueSilently("");
    InputNumber->characterLimit = 0;
    const LotteryBetType chosen = lotteryBetType(_nTypeBet1, _nTypeBet2);
    _nTypeBet = chosen.type;
    _nStyleInput = chosen.style;
    refreshTotal();
}

void BoxXoSoScripts::OnChangeNumber() {
    // Pieces that are no number are taken out of the text as they are typed.
    std::string text = InputNumber->value();
    // The pieces come from the field while the erasing works on a copy, so the list stays fixed
    // during the loop. Skipping empty pieces matters: an empty string is found everywhere and
    // erasing it shortens nothing, so the inner loop would never end. Commas stay: "12,ab" becomes
    // "12,".
    for (const std::string& piece : splitNumbers(InputNumber->value()))
        if (!piece.empty() && !SupportScripts::IsNumber(piece))
            for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece))
                text.erase(at, piece.size());
    if (text != InputNumber->value())
        InputNumber->setValueSilently(text);
    // The total counts the numbers, so it follows them as well as the stake.
    refreshTotal();
}

void BoxXoSoScripts::OnChangeMoney() {
    const auto stake = typedStake(InputMoney->value());
    // A bad or empty stake sets _nMoney to 0, so the total shows none and OnBetMoney refuses,
    // rather than keeping the last good amount.
    if (!stake) {
        _nMoney = 0;
        setTextOf(LabelContent,
                  InputMoney->value().empty() ? std::string() : uiText("lottery/stake_invalid", {currencyName()}));
        refreshTotal();
        return;
    }
    _nMoney = *stake;
    InputMoney->setValueSilently(StringUtils::addDotMoney(_nMoney));
    setTextOf(LabelContent, "");
    refreshTotal();
}

void BoxXoSoScripts::refreshTotal() {
    if (!LbTotalBet)
        return;
    if (_nMoney <= 0) {
        LbTotalBet->setText(uiText("lottery/total_none"));
        return;
    }
    // The count is of pieces between commas: "12,34" at a stake of 5,000 gives 10,000 in style 1
    // and 5,000 in any other style.
    const std::size_t count = splitNumbers(InputNumber->value()).size();
    LbTotalBet->setText(
        uiText("lottery/total", {StringUtils::convertMoneyAndAddDot(lotteryTotal(_nMoney, count, _nStyleInput))}));
}

void BoxXoSoScripts::OnShowBoxChoose() {
    if (!BoxChooseBet)
        return;
    // The picker gets its data before it is shown, because each opening starts from the numbers
    // handed over.
    BoxChooseBet->setBoxInfo(_nTypeBet, InputNumber->value(), nLimit, _lstBetted);
    if (UIElement* element = BoxChooseBet->node().get<UIElement>())
        element->show();
    else
        BoxChooseBet->node().setActive(true);
}

void BoxXoSoScripts::OnSetChooseBet(std::string text) {
    // The spaces must go because a piece such as " 17" does not parse as a whole number. Each
    // search restarts at the front, so several spaces after one comma go as well, and each
    // replacement shortens the text, so the loop ends.
    for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", "))
        text.replace(at, 2, ",");
    InputNumber->setValue(text);
}

void BoxXoSoScripts::OnChangeStyleDefault() {
    OnReset();
    // Style 0 counts the stake once however many numbers there are. The type stays; the next tab
    // change derives the style again through applyType.
    _nStyleInput = 0;
    refreshTotal();
}

void BoxXoSoScripts::OnShowGuide() {
    TopLayer::Instance().openUrlNewTab(ConnectManager::Instance().uri_guide + "Gamebai_Luatchoi_Game_XoSo.html");
}

void BoxXoSoScripts::OnBetMoney() {
    const std::string& typed = InputNumber->value();
    const std::size_t count = splitNumbers(typed).size();
    // The check uses the queued balance, not the one shown, and comes before the numbers are
    // parsed, so a bad stake is reported first.
    if (const auto refused = stakeRefusal(_nMoney, count, _nStyleInput, UserInfo::Instance().MoneyQueue())) {
        setTextOf(LabelContent, uiText(*refused, {currencyName()}));
        return;
    }
    const NumbersRead read = readBetNumbers(_nTypeBet, typed);
    if (read.refusal) {
        setTextOf(LabelContent, uiText(read.refusal->key, {std::to_string(read.refusal->position)}));
        return;
    }
    // The numbers go out in the order typed, as parsed integers: "05" is sent as 5.
    auto numbers = std::make_shared<KxVector>();
    for (const std::int32_t number : read.numbers)
        numbers->push(KxObject::fromNumber(number));
    ConnectManager::Instance().sendMess(
        request(L::MSG_PICK_NUMBER_REQ, {{L::mPickNumberREQ::TAG_TYPE, _nTypeBet},
                                         {L::mPickNumberREQ::TAG_NUMBER, numbers},
                                         {L::mPickNumberREQ::TAG_MONEY, _nMoney},
                                         {L::mPickNumberREQ::TAG_FORCE_BET, _nForce},
                                         {L::mPickNumberREQ::TAG_STYLE_INPUT, _nStyleInput}}),
        false);
}

void BoxXoSoScripts::onMessage(const KxMessagePtr& message) {
    if (message->msgType() == L::MSG_PICK_NUMBER_ACK)
        onPicked(*message);
}

void BoxXoSoScripts::onPicked(const KxMessage& msg) {
    const std::int64_t code = cells::number(msg.getAt(mACKBaseParam::ERRCODE));
    const std::string text = cells::text(msg.getAt(mACKBaseParam::ERRDES));
    TopLayer& top = TopLayer::Instance();
    if (code == 0) {
        // The server's balance after the bet is the balance, shown and queued alike.
        const std::int64_t balance = cells::number(msg.getAt(L::mPickNumberACK::CURRENT_BALANCE));
        UserInfo& user = UserInfo::Instance();
        user.setMoney(balance);
        user.setMoneyQueue(balance);
        top.ShowDialogFromClient(ERR_LOCAL_SUCCESS, uiText("lottery/bet_done"));
        // OnReset leaves the total alone, so refreshTotal has to follow it.
        OnReset();
        refreshTotal();
        return;
    }
    // The force flag holds for one request. Clearing it on each refusal means the next bet is an
    // ordinary one unless the player accepts the offer again.
    _nForce = 0;
    if (code == L::NEXT_DAY_OFFER) {
        top.ShowDialogFromSever(code, text, TopLayer::whileAlive(this, [](BoxXoSoScripts& self) {
                                    self._nForce = 1;
                                    self.OnBetMoney();
                                }));
        return;
    }
    top.ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
}

} // namespace orvex
