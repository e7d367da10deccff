/*
 * Shows the transfer history one page at a time, with buttons for the pages before and after. Each
 * way to a page runs through showPage, which settles the page number, updates the buttons and
 * sends the request. The answer then sets nCountPage, and with it the last page that later calls
 * may reach. The counter requests ties an answer to the page asked last.
 */
#include "wallet/providers/LayerHistoryProvider.h"

#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "net/session/SupportScripts.h"
#include "shell/overlay/TopLayer.h"

namespace orvex {

void ItemHistoryProvider::describe(Type<ItemHistoryProvider>& type) {
    type.field("_stt", &ItemHistoryProvider::_stt)
        .field("_fromWallet", &ItemHistoryProvider::_fromWallet)
        .required()
        .field("_toWallet", &ItemHistoryProvider::_toWallet)
        .required()
        .field("_ammount", &ItemHistoryProvider::_ammount)
        .required()
        .field("_time", &ItemHistoryProvider::_time)
        .required();
}
ORVEX_TYPE(ItemHistoryProvider, RowItem);

void ItemHistoryProvider::setInfo(ItemHistoryProviderInfo info) {
    // The record is moved into the base class here, so the lines below read _info and no longer
    // the parameter.
    BaseItem::setInfo(std::move(info));
    if (_stt)
        _stt->setText(std::to_string(_info.stt));
    _fromWallet->setText(_info.fromWallet);
    _toWallet->setText(_info.toWallet);
    _ammount->setText(StringUtils::addDotMoneyFloat(_info.ammount));
    _time->setText(_info.time);
}

void LayerHistoryProvider::describe(Type<LayerHistoryProvider>& type) {
    type.field("currentPage", &LayerHistoryProvider::currentPage)
        .required()
        .field("btnPrevious", &LayerHistoryProvider::btnPrevious)
        .required()
        .field("btnNext", &LayerHistoryProvider::btnNext)
        .required()
        .field("Index", &LayerHistoryProvider::Index)
        .action("OnLoadInfoTransferOut", &LayerHistoryProvider::OnLoadInfoTransferOut)
        .action("nextPage", &LayerHistoryProvider::nextPage)
        .action("previousPage", &LayerHistoryProvider::previousPage)
        .action("showPage", &LayerHistoryProvider::showPage);
}
ORVEX_TYPE(LayerHistoryProvider, ListBox);

void LayerHistoryProvider::onEnable() {
    BaseBox::onEnable();
    // A negative Index opens the first page.
    showPage(std::max(Index, 0));
}

void LayerHistoryProvider::OnLoadInfoTransferOut(std::int32_t nIndex) {
    showPage(nIndex);
}

void LayerHistoryProvider::nextPage() {
    showPage(currentPageInt + 1);
}

void LayerHistoryProvider::previousPage() {
    showPage(currentPageInt - 1);
}

void LayerHistoryProvider::updatePage() {
    showPage(currentPageInt);
}

void LayerHistoryProvider::showPage(std::int32_t index) {
    // Page numbers count from 0. With 23 transfers there are 3 pages, so an index of 5 becomes 2
    // and one of -1 becomes 0.
    currentPageInt = std::clamp(index, 0, providers::historyPages(nCountPage) - 1);
    if (index > currentPageInt && nCountPage == 0)
        currentPageInt = std::max(index, 0); // before the first answer the count is not known
    // The buttons follow the page asked before its rows arrive, so quick taps move on from the new
    // page.
    showButtons();
    GetHistoryAPI(currentPageInt);
}

void LayerHistoryProvider::showButtons() {
    const std::int32_t last = providers::historyPages(nCountPage) - 1;
    // The label counts from 1: the first of 3 pages reads "1 / 3".
    currentPage->setText(std::to_string(currentPageInt + 1) + " / " + std::to_string(last + 1));
    btnPrevious->setIsEnabled(currentPageInt > 0);
    btnNext->setIsEnabled(currentPageInt < last);
}

void LayerHistoryProvider::GetHistoryAPI(std::int32_t page) {
    HttpRequest request;
    try {
        request = providers::history(page);
    } catch (const std::invalid_argument&) {
        // Leaving before requests is raised keeps an earlier request valid, so its answer is still
        // shown.
        return;
    }
    setLoading(true);
    const std::uint32_t asked = ++requests;
    SupportScripts::callApi(*this, std::move(request), [this, page, asked](const HttpCall& call) {
        ExecuteLoadHistoryTransferOut(call, page, asked);
    });
}

void LayerHistoryProvider::ExecuteLoadHistoryTransferOut(const HttpCall& call, std::int32_t page, std::uint32_t asked) {
    // Only the page asked last is shown: an earlier answer that comes late is dropped.
    if (asked != requests)
        return;
    setLoading(false);
    const providers::Reply reply = providers::readReply(call);
    if (!reply.readable) {
        // The rows of the last answer stay, and so does the way to ask again.
        showButtons();
        return;
    }
    if (reply.errorCode != 0) {
        TopLayer::dialog(reply.message);
        showButtons();
        return;
    }
    if (!reply.hasData) {
        // Back to the first page, asked once: a first page without data does not ask again.
        nCountPage = 0;
        cacheInfos.clear();
        executeInfos({});
        // Page 0 takes the other branch, which limits this to one further request.
        if (page != 0)
            showPage(0);
        else
            showButtons();
        return;
    }
    providers::HistoryPage rows = providers::readHistory(reply.data);
    nCountPage = rows.totalCount;
    cacheInfos = std::move(rows.rows);
    executeInfos(cacheInfos);
    if (_scrollView)
        _scrollView->resetPosition();
    // Set from the answered request, so the label names the page whose rows are shown. The new
    // count is already stored, which lets showButtons work out the last page from it.
    currentPageInt = page;
    showButtons();
}

} // namespace orvex
