#pragma once
/// The lobby's mailbox: the system's mails page by page, the one chosen shown in the reader beside the list and
/// marked read on the server, deletion, and the badge of unread mails on the lobby's mail button. The unread count
/// is the session's (`UserInfo::UnreadMail`): the login and the new-mail notice set it, and this box lowers it once
/// for each unread mail that is shown or deleted, never below zero. Main thread.

#include "framework/core/NmEventManager.h"
#include "lists/BaseBox.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvex {

class Label;
class NimoFrameCache;
class NimoGroupTabWidget;

struct MailInfo {
    std::string title;
    std::string content;
    /// 0 unread, any other value read.
    std::int32_t status = 0;
    std::int32_t id = 0;
    std::int32_t expire = 0;
    /// Seconds since 1970 UTC.
    std::int64_t time = 0;
};

/// "dd/MM/yyyy HH:mm:ss" in the device's time zone.
[[nodiscard]] std::string mailTime(std::int64_t seconds);

class MailItem : public BaseItem<MailInfo> {
public:
    static void describe(Type<MailItem>& type);

    void setInfo(MailInfo info) override;
    /// Shows the row as read.
    void EffReadMail();

    Ref<Label> title;
    Ref<Label> dateTime;
    /// Frame 0 unread, frame 1 read.
    Ref<NimoFrameCache> IconMail;
    Ref<Node> isNew;
};

/// The reader beside the list.
class BoxReadMail : public Component {
public:
    static void describe(Type<BoxReadMail>& type);

    void OnShowMail(const MailInfo& info);
    /// The reader of an empty page.
    void OnResetMail();

    Ref<Label> LbUser, LbTitleMail, LbDateTime, LbInfo;
    /// The id of the mail shown.
    std::int32_t _nIndexMail = -1;
};

class BoxLoadMail : public BaseBox<BoxLoadMail, MailItem, MailInfo> {
public:
    static void describe(Type<BoxLoadMail>& type);

    /// Asks for the current page, kept within the pages of the last reply.
    void progressLoadMail();
    void nextPage();
    void prevPage();
    /// The row tab group's choice: the mail of that row goes to the reader.
    void ChooseIndex(std::int32_t index);
    /// A row's delete button.
    void progressDeleteMail(Ref<DataItem> info);

    [[nodiscard]] const std::vector<MailInfo>& page() const { return pinfos; }
    [[nodiscard]] std::int32_t pageNow() const { return _nPageNow; }

    Ref<Label> lbPage;
    Ref<BoxReadMail> boxReadMail;
    Ref<NimoGroupTabWidget> tabListMail;

protected:
    void onEnable() override;
    void onExecuteMessage(const KxMessage& msg) override;

private:
    void onExecuteLoadMail(const KxMessage& msg);
    /// Shows a mail in the reader and tells the server it was read; an unread one lowers the count the first time.
    void show(std::size_t index);
    /// Lowers the unread count for a mail not counted yet.
    void countRead(const MailInfo& info);

    std::int32_t _nIndexMail = 0;
    std::int32_t _nPageNow = 0;
    std::int32_t _nTotalPage = 0;
    std::vector<MailInfo> pinfos;
    /// The unread mails already taken off the count in this box's life.
    std::set<std::int32_t> counted;
};

/// The badge of unread mails: shown while there is one or more.
class UnreadMail : public Component, public NmEventListener<UserInfoEvent> {
public:
    static void describe(Type<UnreadMail>& type);

    void OnNmEvent(const UserInfoEvent& event) override;

    Ref<Node> _unreadMail;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void refresh();
};

} // namespace orvex
