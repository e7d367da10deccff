/*
 * Runs the phone card form and its chooser of face values. Enabling the form asks the server for
 * the card list; the answer fills `cards`, and choosing a telco hands that telco's list to the
 * chooser. A tapped row travels back through `setFaceValue`, and sending checks that value against
 * `cards` once more. A telco is an index from 0 to 2 throughout, and becomes a code or a name only
 * for the wire or the screen.
 */
#include "wallet/LayerCharge.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

#include <algorithm>

namespace orvex {
namespace {

// Both arrays and `CardConfig` share one order: index 1 is "VNP" here, "Vinaphone" below and
// `cards[1]` in the form. Reordering one alone would send a card under the wrong telco.
constexpr std::array<std::string_view, 3> codes{"VTT", "VNP", "VMS"};
constexpr std::array<std::string_view, 3> names{"Viettel", "Vinaphone", "Mobiphone"};

} // namespace

std::string_view telcoCode(std::int32_t index) {
    return index >= 0 && index < 3 ? codes[std::size_t(index)] : std::string_view();
}

std::string_view telcoName(std::int32_t index) {
    return index >= 0 && index < 3 ? names[std::size_t(index)] : std::string_view();
}

CardConfig readCardConfig(const KxMessage& msg) {
    CardConfig config;
    if (ConnectSupoort::getLong(msg.getAt(mACKBaseParam::ERRCODE)) != 0)
        return config;
    // The field is tested for presence and type before the cast below, which checks nothing
    // itself. An answer without a table gives three empty lists, the same as a refusal.
    const KxValue field = msg.getAt(mGetChargeCardInfoACK::LIST_CHARGE_CARD_INFO);
    if (!field || field->getType() != KX_TABLE)
        return config;
    const auto& table = static_cast<const KxTable&>(*field);
    for (const auto& [row, cells] : table.table()) {
        // Column 0 holds the telco's code, column 1 the face value and column 2 the Xu it gives. A
        // "VMS" row is found at position 2 of `codes` and so joins `config[2]`. Rows of one telco
        // keep the order in which the table yields them, and repeated values are not merged.
        const std::string code = ConnectSupoort::getString(table.getAt(row, 0));
        const auto telco = std::ranges::find(codes, code);
        if (telco == codes.end())
            continue;
        config[std::size_t(telco - codes.begin())].push_back(
            {ConnectSupoort::getLong(table.getAt(row, 1)), ConnectSupoort::getLong(table.getAt(row, 2))});
    }
    return config;
}

void ItemCharge::describe(Type<ItemCharge>& type) {
    type.field("lbMoneyVnd", &ItemCharge::lbMoneyVnd).required().field("lbChip", &ItemCharge::lbChip).required();
}
ORVEX_TYPE(ItemCharge, RowItem);

void ItemCharge::setInfo(ItemChargeInfo info) {
    BaseItem::setInfo(info);
    lbMoneyVnd->setText(StringUtils::addDotMoney(_info.moneyVnd) + " VND");
    lbChip->setText(StringUtils::addDotMoney(_info.moneyChip) + " " + std::string(moneyName));
}

void LayerCharge::describe(Type<LayerCharge>& type) {
    type.field("LbTelco", &LayerCharge::LbTelco)
        .required()
        .field("LbMenhGia", &LayerCharge::LbMenhGia)
        .required()
        .field("InputSeri", &LayerCharge::InputSeri)
        .required()
        .field("InputPassCard", &LayerCharge::InputPassCard)
        .required()
        .field("chooser", &LayerCharge::chooser)
        .required()
        .action("OnChangeTelco", &LayerCharge::OnChangeTelco)
        .action("OnSendCardToCharge", &LayerCharge::OnSendCardToCharge)
        .action("OnReset", &LayerCharge::OnReset)
        .action("ExcuteChargeComplie", &LayerCharge::ExcuteChargeComplie);
}
ORVEX_TYPE(LayerCharge, ListBox);

void LayerCharge::onEnable() {
    BaseBox::onEnable();
    // The form is emptied at once, while the list is asked for 0.1 seconds later, on every
    // enabling. Until the answer comes, `cards` holds what it held before.
    OnReset();
    startRoutine(delayReset());
}

Routine LayerCharge::delayReset() {
    co_await seconds(0.1f);
    ConnectManager::Instance().sendMess(request(MSG_GET_CHARGE_CARD_INFO_REQ));
}

void LayerCharge::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() != MSG_GET_CHARGE_CARD_INFO_ACK)
        return;
    // A refusal replaces the old lists with empty ones, so after it no face value passes the check
    // in `OnSendCardToCharge`. The first telco is then selected, whichever was chosen before.
    cards = readCardConfig(msg);
    OnChangeTelco(0);
}

void LayerCharge::OnChangeTelco(std::int32_t index) {
    if (index < 0 || index > 2)
        return;
    // A face value belongs to its telco: another telco starts without one.
    if (index != _nTypeCard)
        setFaceValue(0);
    _nTypeCard = index;
    LbTelco->setText(std::string(telcoName(index)));
    chooser->OnLoadInfoCard(cards[std::size_t(index)]);
}

void LayerCharge::setFaceValue(std::int64_t moneyVnd) {
    // Zero stands for "none chosen" and brings back the prompt in place of an amount.
    _nTypeMenhGia = moneyVnd;
    LbMenhGia->setText(moneyVnd > 0 ? StringUtils::addDotMoney(moneyVnd) + " VND" : uiText("charge/choose_value"));
}

void LayerCharge::OnSendCardToCharge() {
    if (InputPassCard->value().empty() || InputSeri->value().empty()) {
        TopLayer::toast(uiText("charge/card_invalid"), 4);
        return;
    }
    // `_nTypeCard` is a public field, so the index is clamped before it reaches the array of
    // three.
    const auto& offered = cards[std::size_t(std::clamp(_nTypeCard, 0, 2))];
    // The chosen value may come from an earlier list, so it must still be among the telco's
    // present ones. With 20000 and 50000 on offer, a kept 100000 is refused; 0 is refused before
    // the list is searched.
    if (_nTypeMenhGia <= 0 ||
        std::ranges::none_of(offered, [this](const ItemChargeInfo& card) { return card.moneyVnd == _nTypeMenhGia; })) {
        TopLayer::toast(uiText("charge/choose_card_value"), 4);
        return;
    }
    ConnectManager::Instance().sendMess(request(MSG_CHARGE_CARD_REQ, {{mChargeCardREQ::TELCO, telcoCode(_nTypeCard)},
                                                                      {mChargeCardREQ::NUMBER, InputPassCard->value()},
                                                                      {mChargeCardREQ::SERIAL, InputSeri->value()},
                                                                      {mChargeCardREQ::VALUE, _nTypeMenhGia}}));
    // Emptied as soon as the card goes, without waiting for the answer: a second tap then stops at
    // the first check and does not send the same card twice. The telco and face value stay for the
    // next card.
    InputSeri->setValue("");
    InputPassCard->setValue("");
}

void LayerCharge::OnReset() {
    InputSeri->setValue("");
    InputPassCard->setValue("");
    LbTelco->setText(uiText("charge/choose_telco"));
    // A face value still held in `_nTypeMenhGia` keeps its label, so that the screen shows what
    // would be sent.
    if (_nTypeMenhGia <= 0)
        LbMenhGia->setText(uiText("charge/choose_value"));
}

void LayerChooseCard::describe(Type<LayerChooseCard>& type) {
    type.field("LbTelco", &LayerChooseCard::LbTelco)
        .field("_nMenhGia", &LayerChooseCard::_nMenhGia)
        .action("chooseIndex", &LayerChooseCard::chooseIndex);
}
ORVEX_TYPE(LayerChooseCard, ListBox);

void LayerChooseCard::OnLoadInfoCard(const std::vector<ItemChargeInfo>& list) {
    if (_scrollView)
        _scrollView->resetPosition();
    // The rows must be built before their tabs are gathered from `items` below.
    executeInfos(list);
    NimoGroupTabWidget* group = attachMent ? attachMent->get<NimoGroupTabWidget>() : nullptr;
    if (!group)
        return;
    group->groupTab.clear();
    // Bounded by both sizes: a row beyond the list gets no tab, and a missing row is not touched.
    for (std::size_t i = 0; i < list.size() && i < items.size(); ++i)
        if (NimoTabWidget* tab = items[i]->node().get<NimoTabWidget>())
            group->groupTab.emplace_back(tab);
    group->reloadTabs();
    // Nothing is chosen for the player: every tab starts released.
    for (const Ref<NimoTabWidget>& tab : group->groupTab)
        if (tab)
            tab->setPressed(false);
}

void LayerChooseCard::chooseIndex(std::int32_t index) {
    // `datas` holds the values behind the rows; an index outside it changes nothing.
    if (index >= 0 && std::size_t(index) < datas.size())
        OnChangeMenhGia(datas[std::size_t(index)]);
}

void LayerChooseCard::OnChangeMenhGia(const ItemChargeInfo& card) {
    _nMenhGia = card.moneyVnd;
    if (LbTelco)
        LbTelco->setText(StringUtils::addDotMoney(card.moneyVnd) + " VND");
    // This box derives from `BaseBox<LayerCharge, ...>`, so `InstanceRaw()` gives the top-up form,
    // not the chooser. Without a form the pick stays in `_nMenhGia` alone.
    if (LayerCharge* charge = InstanceRaw())
        charge->setFaceValue(card.moneyVnd);
}

} // namespace orvex
