#include "wallet/transfer/LayerHistoryTransfer.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/types/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/settings/ClientSettings.h"
#include "framework/util/StringUtils.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"
#include "lists/paging/PagedBox.h"
#include "net/history/HistoryService.h"
#include "net/ids/MainMessages.h"
#include "net/session/MD5.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/EventOnDataItem.h"

#include <fmt/format.h>

#include <charconv>

namespace orvex {
namespace {

std::string localTime(std::int64_t seconds) {
    const LocalDateTime at = TimeExtension::UnixTimeStampToDateTime(double(seconds));
    return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", at.day, at.month, at.year, at.hour, at.minute, at.second);
}

std::optional<std::int64_t> whole(const nlohmann::ordered_json& value) {
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size())
            return parsed;
    }
    return std::nullopt;
}

std::string textOf(const nlohmann::ordered_json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return {};
}

} // namespace

void ItemHistoryTransfer::describe(Type<ItemHistoryTransfer>& type) {
    type.field("_time", &ItemHistoryTransfer::_time)
        .required()
        .field("_user", &ItemHistoryTransfer::_user)
        .required()
        .field("_moneyTransfer", &ItemHistoryTransfer::_moneyTransfer)
        .required()
        .field("_moneyFee", &ItemHistoryTransfer::_moneyFee)
        .field("_stt", &ItemHistoryTransfer::_stt)
        .action("delete_", &ItemHistoryTransfer::delete_);
}
ORVEX_TYPE(ItemHistoryTransfer, RowItem);

void ItemHistoryTransfer::setInfo(ItemHistoryTransferInfo info) {
    BaseItem::setInfo(std::move(info));
    if (_stt)
        _stt->setText(_info.stt > 0 ? std::to_string(_info.stt) : "");
    _time->setText(_info.time);
    _user->setText(_info.user);
    _moneyTransfer->setText(_info.id.empty() ? "" : StringUtils::addDotMoney(_info.moneyTransfer));
    if (_moneyFee) {
        _moneyFee->setText(StringUtils::addDotMoney(_info.moneyfee));
        _moneyFee->node().setActive(_info.index == 0 && !_info.id.empty());
    }
}

void LayerHistoryTransfer::describe(Type<LayerHistoryTransfer>& type) {
    type.field("pages", &LayerHistoryTransfer::pages)
        .field("feeCaption", &LayerHistoryTransfer::feeCaption)
        .field("Index", &LayerHistoryTransfer::Index)
        .action("OnLoadInfoTransferOut", &LayerHistoryTransfer::OnLoadInfoTransferOut)
        .action("deleteFieldID", &LayerHistoryTransfer::deleteFieldID)
        .action("deleteRow", &LayerHistoryTransfer::deleteRow)
        .action("deleteAll", &LayerHistoryTransfer::deleteAll)
        .action("nextPage", &LayerHistoryTransfer::nextPage)
        .action("previousPage", &LayerHistoryTransfer::previousPage);
}
ORVEX_TYPE(LayerHistoryTransfer, ListBox);

void LayerHistoryTransfer::onEnable() {
    BaseBox::onEnable();
    if (feeCaption)
        feeCaption->setActive(Index == 0);
    OnLoadInfoTransferOut(Index);
}

void LayerHistoryTransfer::OnLoadInfoTransferOut(std::int32_t type) {
    cacheInfos.clear();
    setLoading(true);
    nlohmann::ordered_json body;
    body["username"] = UserInfo::Instance().Username();
    body["type_transaction"] = type;
    body["limit"] = 50;
    body["page"] = 1;
    body["request_msg_type"] = ComonMsg::MSG_LOAD_TRANSACTION;
    HistoryService::post(*this, body, [this](const HistoryReply& reply) { executeList(reply); });
    if (_scrollView)
        _scrollView->resetPosition();
}

void LayerHistoryTransfer::executeList(const HistoryReply& reply) {
    setLoading(false);
    // What came is said by its outcome and size; the rows stay out of the log.
    logInfo("transfer history: {} ({} rows)", reply.ok ? "answered" : "failed", reply.rows.size());
    if (!reply.ok)
        return;
    cacheInfos.clear();
    for (const nlohmann::ordered_json& row : reply.rows) {
        ItemHistoryTransferInfo info;
        info.time = localTime(row.contains("created") ? whole(row["created"]).value_or(0) : 0);
        try {
            info.user = SupportScripts::Base64Decode(row.contains("name") ? textOf(row["name"]) : "");
        } catch (const std::invalid_argument&) {
            info.user.clear();
        }
        info.moneyTransfer = row.contains("amount") ? whole(row["amount"]).value_or(0) : 0;
        info.moneyfee = row.contains("tax") ? whole(row["tax"]).value_or(0) : 0;
        info.id = row.contains("id") ? textOf(row["id"]) : "";
        info.stt = std::int64_t(cacheInfos.size()) + 1;
        info.index = Index;
        cacheInfos.push_back(std::move(info));
    }
    currentPageInt = 0;
    updatePage();
}

void LayerHistoryTransfer::updatePage() {
    executeInfos(turnToPage(pages.get(), cacheInfos, currentPageInt, perPage));
    if (_scrollView)
        _scrollView->resetPosition();
}

void LayerHistoryTransfer::nextPage() {
    ++currentPageInt;
    updatePage();
}

void LayerHistoryTransfer::previousPage() {
    --currentPageInt;
    updatePage();
}

void LayerHistoryTransfer::deleteRow(Ref<DataItem> row) {
    if (const ItemHistoryTransferInfo* info = row ? row->as<ItemHistoryTransferInfo>() : nullptr)
        deleteFieldID(info->id);
}

void LayerHistoryTransfer::deleteFieldID(std::string id) {
    // A deletion without an id clears the whole type on the service: a row's control never sends one.
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), parsed);
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        logInfo("transfer history: a row without a usable id is not deleted");
        return;
    }
    sendDelete(parsed);
}

void LayerHistoryTransfer::deleteAll() {
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->ShowDialogFromClient(ERR_LOCAL_DEFAULT2, uiText("history/delete_all"),
                                  TopLayer::whileAlive(this, [](LayerHistoryTransfer& self) {
                                      TopLayer::closeDialog();
                                      self.sendDelete(std::nullopt);
                                  }));
}

void LayerHistoryTransfer::sendDelete(std::optional<std::int64_t> id) {
    nlohmann::ordered_json body;
    body["username"] = UserInfo::Instance().Username();
    body["password"] = MD5::ComputeHash(UserInfo::Instance().PasswordNew() + clientSettings().historyDeleteSalt);
    body["type_transaction"] = Index;
    if (id)
        body["id"] = *id;
    body["request_msg_type"] = ComonMsg::MSG_DELETE_TRANSACTION;
    HistoryService::post(*this, body, [this](const HistoryReply& reply) {
        const bool done = reply.ok && reply.body.is_object() && reply.body.contains("error") &&
                          reply.body["error"].is_number_integer() && reply.body["error"].get<std::int64_t>() == 0;
        if (!done) {
            logInfo("WWW Error: the transfer history was not changed");
            TopLayer::toast(uiText("history/delete_failed"), 4);
            return;
        }
        OnLoadInfoTransferOut(Index);
    });
}

} // namespace orvex
