/*
 * Shows the player's mails page by page, opens one in the reader, and keeps the count of unread
 * mails in step. Enabling the list, turning a page or deleting a mail sends a page request; the
 * reply replaces `pinfos`, from which the rows, the tabs and the reader are filled. Opening a mail
 * marks it read locally and tells the server, without waiting for a reply. The lowered count goes
 * into UserInfo, and the badge redraws itself when it hears of a change to the mail count.
 */
#include "shell/mail/BoxLoadMail.h"

#include "engine/core/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "framework/util/TimeExtension.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "ui/widgets/NimoFrameCache.h"
#include "ui/widgets/NimoGroupTabWidget.h"
#include "ui/widgets/NimoTabWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace orvex {
namespace {

/// The cells of a mail row in reply 33.
enum MailColumn : std::uint32_t { ID = 0, TITLE = 1, CONTENT = 2, STATUS = 4, TIME = 5, EXPIRE = 6 };

} // namespace

// Day first, with every part padded by zeros: 5 March 2024, 07:08:09 gives "05/03/2024 07:08:09".
std::string mailTime(std::int64_t seconds) {
    const LocalDateTime at = TimeExtension::UnixTimeStampToDateTime(double(seconds));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.day, at.month, at.year, at.hour, at.minute, at.second);
}

// --- Rows ---

void MailItem::describe(Type<MailItem>& type) {
    type.field("title", &MailItem::title)
        .required()
        .field("dateTime", &MailItem::dateTime)
        .required()
        .field("IconMail", &MailItem::IconMail)
        .field("isNew", &MailItem::isNew)
        .action("EffReadMail", &MailItem::EffReadMail);
}
ORVEX_TYPE(MailItem, RowItem);

void MailItem::setInfo(MailInfo info) {
    // `info` has been moved from after this call, so the lines below read the stored `_info`.
    BaseItem::setInfo(std::move(info));
    title->setText(_info.title);
    dateTime->setText(mailTime(_info.time));
    // Status 0 is unread and shows frame 0; any other status counts as read and shows frame 1.
    if (IconMail)
        IconMail->setFrameIndexUnPixelPerfect(_info.status != 0 ? 1 : 0);
    if (isNew)
        isNew->setActive(_info.status == 0);
}

// Changes the widgets only. The row's own `_info.status` keeps its old value, so `pinfos` is the
// place to ask whether a mail has been read.
void MailItem::EffReadMail() {
    if (IconMail)
        IconMail->setFrameIndexUnPixelPerfect(1);
    if (isNew)
        isNew->setActive(false);
}

// --- The reader ---

void BoxReadMail::describe(Type<BoxReadMail>& type) {
    type.field("LbUser", &BoxReadMail::LbUser)
        .required()
        .field("LbTitleMail", &BoxReadMail::LbTitleMail)
        .required()
        .field("LbDateTime", &BoxReadMail::LbDateTime)
        .required()
        .field("LbInfo", &BoxReadMail::LbInfo)
        .required();
}
ORVEX_TYPE(BoxReadMail, Component);

void BoxReadMail::OnShowMail(const MailInfo& info) {
    _nIndexMail = info.id;
    LbUser->setText(uiText("mail/from_system"));
    LbTitleMail->setText(info.title);
    LbDateTime->setText(uiText("mail/time", {mailTime(info.time)}));
    LbInfo->setText(info.content);
}

void BoxReadMail::OnResetMail() {
    // No mail is shown; -1 stands apart from the ids that OnShowMail stores.
    _nIndexMail = -1;
    LbTitleMail->setText(uiText("mail/none"));
    LbUser->setText({});
    LbDateTime->setText({});
    LbInfo->setText({});
}

// --- The list ---

void BoxLoadMail::describe(Type<BoxLoadMail>& type) {
    type.field("lbPage", &BoxLoadMail::lbPage)
        .field("boxReadMail", &BoxLoadMail::boxReadMail)
        .required()
        .field("tabListMail", &BoxLoadMail::tabListMail)
        .action("progressLoadMail", &BoxLoadMail::progressLoadMail)
        .action("nextPage", &BoxLoadMail::nextPage)
        .action("prevPage", &BoxLoadMail::prevPage)
        .action("ChooseIndex", &BoxLoadMail::ChooseIndex)
        .action("progressDeleteMail", &BoxLoadMail::progressDeleteMail);
}
ORVEX_TYPE(BoxLoadMail, ListBox);

void BoxLoadMail::onEnable() {
    BaseBox::onEnable();
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
    // The loading state stays on until onExecuteLoadMail turns it off, even when the reply holds
    // no mails.
    setLoading(true);
    progressLoadMail();
}

void BoxLoadMail::progressLoadMail() {
    // Brings the page back when the list has become shorter: with 3 pages known, page 3 becomes 2,
    // the last one. A total of 0, as for an empty mailbox, skips this.
    if (_nTotalPage > 0 && _nPageNow >= _nTotalPage)
        _nPageNow = _nTotalPage - 1;
    // Pages count from 0 in the request and from 1 on screen.
    if (lbPage)
        lbPage->setText(std::to_string(_nPageNow + 1));
    ConnectManager::Instance().sendMess(request(MSG_GET_MAIL_REQ, {{mGetMailREQ::TAG_PAGE, _nPageNow}}));
}

void BoxLoadMail::nextPage() {
    // With 3 pages, page 2 is the last and the call does nothing. With a total of 0 the test is 0
    // < -1, so nothing is sent either.
    if (_nPageNow < _nTotalPage - 1) {
        ++_nPageNow;
        progressLoadMail();
    }
}

void BoxLoadMail::prevPage() {
    if (_nPageNow > 0) {
        --_nPageNow;
        progressLoadMail();
    }
}

void BoxLoadMail::onExecuteMessage(const KxMessage& msg) {
    if (msg.msgType() == MSG_GET_MAIL_ACK)
        onExecuteLoadMail(msg);
}

void BoxLoadMail::onExecuteLoadMail(const KxMessage& msg) {
    pinfos.clear();
    setLoading(false);
    if (const KxValue list = msg.getAt(mGetMailACK::LIST_MAIL); list && list->getType() == KX_TABLE) {
        for (const auto& [row, cells] : static_cast<const KxTable&>(*list).table()) {
            const auto cell = [&cells](MailColumn column) {
                const auto found = cells.find(column);
                return found == cells.end() ? KxValue() : found->second;
            };
            // A row without a number for its id is no mail.
            const auto id = ConnectSupoort::numberOf(cell(ID));
            if (!id)
                continue;
            // A missing or non-numeric cell gives 0, which for the status means unread. Larger
            // numbers are clamped before the cast so that they cannot wrap: 3000000000 becomes
            // 2147483647. The time is read without this helper, to keep its 64 bits.
            const auto number = [&cell](MailColumn column) {
                return std::int32_t(
                    std::clamp<std::int64_t>(ConnectSupoort::numberOf(cell(column)).value_or(0), INT32_MIN, INT32_MAX));
            };
            pinfos.push_back({.title = ConnectSupoort::textOf(cell(TITLE)),
                              .content = ConnectSupoort::textOf(cell(CONTENT)),
                              .status = number(STATUS),
                              .id = number(ID),
                              .expire = number(EXPIRE),
                              .time = ConnectSupoort::numberOf(cell(TIME)).value_or(0)});
        }
    }
    // A missing or negative total becomes 0, which keeps nextPage from moving.
    _nTotalPage = std::int32_t(std::clamp<std::int64_t>(
        ConnectSupoort::numberOf(msg.getAt(mGetMailACK::TAG_TOTAL_PAGE)).value_or(0), 0, INT32_MAX));
    // An empty page has nothing to select. Returning here also protects the clamp further down,
    // whose upper bound would be -1.
    if (pinfos.empty()) {
        executeInfos({});
        if (tabListMail)
            tabListMail->GroupTab().clear();
        boxReadMail->OnResetMail();
        return;
    }
    if (ScrollView* view = _scrollView.get())
        view->resetPosition();
    executeInfos(pinfos);
    if (tabListMail) {
        auto& tabs = tabListMail->GroupTab();
        tabs.clear();
        // Runs after executeInfos, so that the tabs come from the rows of the new page, and stops
        // at the shorter of the two lists.
        for (std::size_t i = 0; i < pinfos.size() && i < items.size(); ++i)
            if (items[i])
                if (NimoTabWidget* tab = items[i]->node().get<NimoTabWidget>())
                    tabs.push_back(tab);
        tabListMail->reloadTabs();
    }
    // Keeps the chosen position across a reload where it can: position 9 on a page of 4 mails
    // becomes 3.
    _nIndexMail = std::clamp(_nIndexMail, 0, std::int32_t(pinfos.size()) - 1);
    if (tabListMail && std::size_t(_nIndexMail) < tabListMail->GroupTab().size())
        tabListMail->changeTab(_nIndexMail);
    // A loaded page opens a mail without a tap, so that mail is counted and reported as read
    // straight away.
    show(std::size_t(_nIndexMail));
}

void BoxLoadMail::ChooseIndex(std::int32_t index) {
    // Stored even when out of range; such an index shows nothing, and the next reply with mails
    // clamps it.
    _nIndexMail = index;
    if (index >= 0 && std::size_t(index) < pinfos.size())
        show(std::size_t(index));
}

void BoxLoadMail::show(std::size_t index) {
    MailInfo& info = pinfos[index];
    // Must come before the status is set to 1, since countRead skips a mail that is already read.
    // `index` has to be inside `pinfos`; both callers make sure of it.
    countRead(info);
    info.status = 1;
    boxReadMail->OnShowMail(info);
    if (index < items.size() && items[index])
        if (auto* row = dynamic_cast<MailItem*>(items[index].get()))
            row->EffReadMail();
    ConnectManager::Instance().sendMess(request(MSG_READ_MAIL_REQ, {{mReadMailREQ::ID, info.id}}));
}

void BoxLoadMail::countRead(const MailInfo& info) {
    // `counted` remembers ids across reloads, so a mail lowers the count once even if a later
    // reply still gives it status 0. With 3 unread, opening mail 7 gives 2; opening it again after
    // such a reload leaves 2. Mails that arrive as read never enter the set.
    if (info.status != 0 || !counted.insert(info.id).second)
        return;
    UserInfo& user = UserInfo::Instance();
    user.setUnreadMail(std::max(0, user.UnreadMail() - 1));
}

void BoxLoadMail::progressDeleteMail(Ref<DataItem> data) {
    const MailInfo* info = data ? data->as<MailInfo>() : nullptr;
    if (!info)
        return;
    // A copy, so that the id for the request does not depend on the row's data while the list
    // changes.
    const MailInfo gone = *info;
    // A mail shown earlier was marked read here, whatever the row's copy says.
    if (const auto kept = std::ranges::find(pinfos, gone.id, &MailInfo::id); kept != pinfos.end()) {
        // Deleting an unread mail lowers the count too. This must happen before the erase, which
        // ends the life of the element `kept` points to.
        countRead(*kept);
        pinfos.erase(kept);
    } else {
        countRead(gone);
    }
    ConnectManager::Instance().sendMess(request(MSG_DELETE_MAIL_REQ, {{mDeleteMailREQ::ID, gone.id}}));
    // Deleting from 5 mails with position 4 selected moves it to 3. Deleting the only mail gives
    // -1, which the next reply with mails clamps to 0.
    if (_nIndexMail > std::int32_t(pinfos.size()) - 1)
        _nIndexMail = std::int32_t(pinfos.size()) - 1;
    // Asks for the page again after the delete request, so the rows change only when that reply
    // arrives.
    progressLoadMail();
}

// --- The badge ---

void UnreadMail::describe(Type<UnreadMail>& type) {
    type.field("_unreadMail", &UnreadMail::_unreadMail).required();
}
ORVEX_TYPE(UnreadMail, Component);

void UnreadMail::onEnable() {
    NmEventManager::AddListener<UserInfoEvent>(*this);
    // Changes made while the badge was disabled were not heard, so it reads the current count on
    // enabling.
    refresh();
}

void UnreadMail::onDisable() {
    NmEventManager::RemoveListener<UserInfoEvent>(*this);
}

void UnreadMail::OnNmEvent(const UserInfoEvent& event) {
    // UserInfo reports other properties through the same event; only the mail count concerns the
    // badge.
    if (event.propertyChanged == UserProperties::Mails)
        refresh();
}

void UnreadMail::refresh() {
    const std::int32_t unread = UserInfo::Instance().UnreadMail();
    // The badge is hidden at 0, though its label is still given the number.
    _unreadMail->setActive(unread >= 1);
    if (Label* label = _unreadMail->getInChildren<Label>(true))
        label->setText(std::to_string(unread));
}

} // namespace orvex
