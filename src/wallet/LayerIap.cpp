/*
 * Asks the server for the store packs, shows them as rows and keeps the player's choice. Enabling
 * the list starts a short wait and then a request; the reply passes through readPacks, which sorts
 * and numbers the packs, and then into the rows. The choice is kept as an item code and not as a
 * row number, so it can be lit again after a reload changes the order.
 */
#include "wallet/LayerIap.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "ui/widgets/EventOnDataItem.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoTabWidget.h"

#include <algorithm>

namespace orvex {

// The out parameter separates a refusal from an empty offer: both return no packs, but only a
// granted reply lets the caller replace its rows.
std::vector<ItemIAPInfo> readPacks(const KxMessage& msg, bool& granted) {
    granted = ConnectSupoort::getLong(msg.getAt(mACKBaseParam::ERRCODE)) == 0;
    std::vector<ItemIAPInfo> packs;
    const KxValue field = msg.getAt(mGetChargeIAPInfoACK::LIST_CHARGE_IAP_INFO);
    if (!granted || !field || field->getType() != KX_TABLE)
        return packs;
    const auto& table = static_cast<const KxTable&>(*field);
    // Cells are read by position: 0 the item code, 1 the price, 2 the Xu. The turn is a
    // placeholder until the packs are sorted.
    for (const auto& [row, cells] : table.table())
        packs.emplace_back(ConnectSupoort::getString(table.getAt(row, 0)), ConnectSupoort::getLong(table.getAt(row, 1)),
                           ConnectSupoort::getLong(table.getAt(row, 2)), 0);
    // The sort is stable, so packs that give the same Xu keep the order of the table. Seven packs
    // then get the turns 0, 1, 2, 3, 4, 4, 4.
    std::ranges::stable_sort(packs, {}, &ItemIAPInfo::moneyChip);
    for (std::size_t i = 0; i < packs.size(); ++i)
        packs[i].turn = std::int32_t(std::min<std::size_t>(i, 4));
    return packs;
}

void ItemIAP::describe(Type<ItemIAP>& type) {
    type.field("lbMoneyVnd", &ItemIAP::lbMoneyVnd)
        .required()
        .field("lbChip", &ItemIAP::lbChip)
        .required()
        .field("IconMoney", &ItemIAP::IconMoney)
        .required();
}
ORVEX_TYPE(ItemIAP, RowItem);

void ItemIAP::setInfo(ItemIAPInfo info) {
    BaseItem::setInfo(std::move(info));
    lbMoneyVnd->setText(StringUtils::addDotMoney(_info.moneyVnd) + " VND");
    lbChip->setText(StringUtils::addDotMoney(_info.moneyChip));
    IconMoney->setFrameIndexUnPixelPerfect(_info.turn);
}

void LayerIap::describe(Type<LayerIap>& type) {
    type.action("OnLoadInfoIap", &LayerIap::OnLoadInfoIap).action("OnBuyIap", &LayerIap::OnBuyIap);
}
ORVEX_TYPE(LayerIap, ListBox);

void LayerIap::onEnable() {
    BaseBox::onEnable();
    startRoutine(delayLoad());
}

Routine LayerIap::delayLoad() {
    co_await seconds(0.1f);
    OnLoadInfoIap();
}

void LayerIap::OnLoadInfoIap() {
    setLoading(true);
    ConnectManager::Instance().sendMess(request(MSG_GET_CHARGE_IAP_INFO_REQ));
}

void LayerIap::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_GET_CHARGE_IAP_INFO_ACK)
        ExcuteLoadInfoIap(msg);
}

// Loading ends for a refusal too. After new rows come, the highlight is set again, because a row
// may now stand for another pack.
void LayerIap::ExcuteLoadInfoIap(const KxMessage& msg) {
    setLoading(false);
    bool granted = false;
    std::vector<ItemIAPInfo> packs = readPacks(msg, granted);
    // A refusal leaves the rows as they are.
    if (granted) {
        executeInfos(std::move(packs));
        showChosen();
    }
}

// A null item or one of another type keeps the earlier choice.
void LayerIap::OnBuyIap(Ref<DataItem> pInfo) {
    if (const ItemIAPInfo* pack = pInfo ? pInfo->as<ItemIAPInfo>() : nullptr) {
        _nTypeVnd = pack->moneyVnd;
        _strCodeItem = pack->itemCode;
    }
    showChosen();
}

// An empty code lights nothing, and an inactive row is not lit even if its _info still holds the
// chosen code.
void LayerIap::showChosen() {
    for (const auto& item : items)
        if (auto* row = dynamic_cast<ItemIAP*>(item.get()))
            if (NimoTabWidget* look = row->node().get<NimoTabWidget>())
                look->setPressed(!_strCodeItem.empty() && row->node().activeSelf() &&
                                 row->_info.itemCode == _strCodeItem);
}

} // namespace orvex
