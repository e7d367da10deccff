#include "wallet/transfer/BoxDailyScripts.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/Texts.h"
#include "lists/paging/PagedBox.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/EventOnDataItem.h"
#include "wallet/transfer/BoxTransferDaiLy.h"
#include "wallet/transfer/TransferRules.h"

namespace orvex {

void ItemDailyScripts::describe(Type<ItemDailyScripts>& type) {
    type.field("stt", &ItemDailyScripts::stt)
        .field("Name", &ItemDailyScripts::Name)
        .required()
        .field("LbNickName", &ItemDailyScripts::LbNickName)
        .required()
        .field("sdt", &ItemDailyScripts::sdt)
        .field("place", &ItemDailyScripts::place)
        .field("btnChuyen", &ItemDailyScripts::btnChuyen)
        .field("btnFacebook", &ItemDailyScripts::btnFacebook)
        .action("OnCallDaily", &ItemDailyScripts::OnCallDaily)
        .action("OnShowBoxTransferDaiLy", &ItemDailyScripts::OnShowBoxTransferDaiLy)
        .action("OnShowFb", &ItemDailyScripts::OnShowFb);
}
ORVEX_TYPE(ItemDailyScripts, RowItem);

void ItemDailyScripts::setInfo(DaiLyInfo info) {
    BaseItem::setInfo(std::move(info));
    if (stt)
        stt->setText(std::to_string(_info.nStt));
    Name->setText(uiText("agent/level", {std::to_string(agentLevelShown(_info.nLevel))}));
    LbNickName->setText(_info.strNickName);
    if (sdt)
        sdt->setText(_info.strSdt);
    if (place)
        place->setText(_info.strPlace);
    if (btnFacebook)
        btnFacebook->setActive(!_info.strLinkFb.empty());
}

void ItemDailyScripts::OnCallDaily() {
    const std::optional<std::string> address = dialAddress(_info.strSdt);
    if (!address) {
        TopLayer::toast(uiText("agent/no_number"), 4);
        return;
    }
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->openUrlNewTab(*address);
}

void ItemDailyScripts::OnShowFb() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw(); top && !_info.strLinkFb.empty())
        top->openUrlNewTab(_info.strLinkFb);
}

void BoxDailyScripts::describe(Type<BoxDailyScripts>& type) {
    type.field("pages", &BoxDailyScripts::pages)
        .field("boxTransfer", &BoxDailyScripts::boxTransfer)
        .action("showTransfer", &BoxDailyScripts::showTransfer)
        .action("progressLoadListDaiLy", &BoxDailyScripts::progressLoadListDaiLy)
        .action("nextPage", &BoxDailyScripts::nextPage)
        .action("previousPage", &BoxDailyScripts::previousPage);
}
ORVEX_TYPE(BoxDailyScripts, ListBox);

void BoxDailyScripts::onEnable() {
    BaseBox::onEnable();
    progressLoadListDaiLy();
}

void BoxDailyScripts::progressLoadListDaiLy() {
    cacheInfos.clear();
    setLoading(true);
    ConnectManager::Instance().sendMess(request(MSG_LOAD_DEALER_REQ));
}

void BoxDailyScripts::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_LOAD_DEALER_ACK)
        executeLoadDaiLy(msg);
}

void BoxDailyScripts::executeLoadDaiLy(const KxMessage& msg) {
    setLoading(false);
    if (_scrollView)
        _scrollView->resetPosition();
    std::vector<DaiLyInfo> read;
    const std::int32_t fee = std::int32_t(ConnectSupoort::numberOf(msg.getAt(mLoadDealerACK::FEE)).value_or(0));
    if (const KxValue list = msg.getAt(mLoadDealerACK::LIST_DEALERS); list && list->getType() == KX_TABLE) {
        const auto& table = static_cast<const KxTable&>(*list);
        for (std::uint32_t r = 0; r < table.getRowCount(); ++r) {
            const auto cell = [&](std::uint32_t column) { return table.getAt(r, column); };
            DaiLyInfo agent;
            agent.nLevel = std::int32_t(ConnectSupoort::numberOf(cell(1)).value_or(0));
            agent.strNickName = ConnectSupoort::textOf(cell(0));
            agent.strSdt = ConnectSupoort::textOf(cell(2));
            agent.strPlace = ConnectSupoort::textOf(cell(3));
            agent.strLinkFb = ConnectSupoort::textOf(cell(4));
            agent.nTax = std::int32_t(ConnectSupoort::numberOf(cell(5)).value_or(0));
            agent.nFeeSms = fee;
            read.push_back(std::move(agent));
        }
    }
    // A fresh order for every answer, so that no agent always comes first.
    cacheInfos.clear();
    while (!read.empty()) {
        const std::size_t pick = std::size_t(services().random.intIn(0, int(read.size())));
        cacheInfos.push_back(std::move(read[pick]));
        cacheInfos.back().nStt = std::int32_t(cacheInfos.size());
        read.erase(read.begin() + std::ptrdiff_t(pick));
    }
    currentPageInt = 0;
    updatePage();
}

void BoxDailyScripts::updatePage() {
    executeInfos(turnToPage(pages.get(), cacheInfos, currentPageInt, perPage));
    if (_scrollView)
        _scrollView->resetPosition();
}

void BoxDailyScripts::nextPage() {
    ++currentPageInt;
    updatePage();
}

void BoxDailyScripts::showTransfer(Ref<DataItem> agent) {
    if (boxTransfer)
        boxTransfer->showBox(std::move(agent));
}

void BoxDailyScripts::previousPage() {
    --currentPageInt;
    updatePage();
}

} // namespace orvex
