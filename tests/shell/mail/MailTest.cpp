/*
 * Drives the mailbox with fabricated server replies and watches three effects: the unread count in
 * UserInfo, the page requests recorded by the socket, and the text in the reader. Replies go in
 * through page(), and lastPageAsked() reads back which page the box requested most recently.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Label.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "shell/mail/BoxLoadMail.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvex {
namespace {

class Mailbox : public testing::OverlayFixture {
protected:
    Mailbox() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby")), "");
        auto made = makeScene("lobby/mailbox");
        // The scene tree owns the box once main-root has adopted it; this pointer only observes it
        // and must not outlive the node.
        box = world().find("main-root")->adopt(std::move(made)).get<BoxLoadMail>();
    }

    /// A page of mails: id, status; `pages` in all.
    void page(std::vector<std::pair<std::int32_t, std::int32_t>> rows, std::int64_t pages) {
        auto reply = std::make_shared<KxMessage>(MSG_GET_MAIL_ACK);
        reply->setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(0));
        auto table = std::make_shared<KxTable>();
        // Each pair becomes one table row: {7, 0} gives id 7, the title "Thư 7" and status 0,
        // which the box treats as unread. Column 3 is left unset.
        for (std::uint32_t i = 0; i < rows.size(); ++i) {
            table->setAt(i, 0, KxObject::fromNumber(rows[i].first));
            table->setAt(i, 1, KxObject::fromString("Thư " + std::to_string(rows[i].first)));
            table->setAt(i, 2, KxObject::fromString("Nội dung"));
            table->setAt(i, 4, KxObject::fromNumber(rows[i].second));
            table->setAt(i, 5, KxObject::fromNumber(1'717'200'000));
        }
        reply->setAt(mGetMailACK::LIST_MAIL, table);
        reply->setAt(mGetMailACK::TAG_TOTAL_PAGE, KxObject::fromNumber(pages));
        arrives(reply);
    }

    [[nodiscard]] std::int32_t lastPageAsked() {
        // The list is copied once so that both reverse iterators belong to the same container.
        const auto sent = socket().sent;
        // Searching from the back finds the newest page request even when other messages were sent
        // after it; -1 means there was none.
        const auto found = std::find_if(sent.rbegin(), sent.rend(),
                                        [](const KxMessagePtr& m) { return m->msgType() == MSG_GET_MAIL_REQ; });
        return found == sent.rend() ? -1 : ConnectSupoort::getInt((*found)->getAt(mGetMailREQ::TAG_PAGE));
    }

    BoxLoadMail* box = nullptr;
};

TEST_F(Mailbox, AnUnreadMailLowersTheCountOnceHoweverOftenItIsShownOrDeleted) {
    UserInfo::Instance().setUnreadMail(1);
    // Mail 7 is unread and comes first, so showing it takes the count from 1 to 0. Mail 6 has
    // status 1 and must not change the count when chosen.
    page({{7, 0}, {6, 1}}, 1);
    EXPECT_EQ(UserInfo::Instance().UnreadMail(), 0) << "the first mail is shown at once";
    box->ChooseIndex(1);
    box->ChooseIndex(0);
    // The reply still lists mail 7 as unread, so neither showing it again nor deleting it may
    // count a second time.
    page({{7, 0}, {6, 1}}, 1);       // the server has not caught up yet
    box->items[0]->onExecuteFirst(); // the row's delete button
    EXPECT_EQ(socket().sent.back()->msgType(), MSG_GET_MAIL_REQ) << "the page again, after the delete";
    EXPECT_EQ(UserInfo::Instance().UnreadMail(), 0);

    // A count that was already off (a notice came late) never goes below zero.
    page({{9, 0}}, 1);
    EXPECT_EQ(UserInfo::Instance().UnreadMail(), 0);
}

TEST_F(Mailbox, PagesStayWithinTheLastReplyAndAnEmptyPageClearsTheReader) {
    box->nextPage();
    EXPECT_EQ(lastPageAsked(), 0) << "no page count before the first reply";
    // Three pages have the indexes 0 to 2, so the third call to nextPage has nowhere to go.
    page({{5, 1}, {4, 1}, {3, 1}}, 3);
    box->nextPage();
    box->nextPage();
    box->nextPage();
    EXPECT_EQ(lastPageAsked(), 2);
    page({{1, 1}}, 2); // the count shrank below the page asked for
    // Page 2 no longer exists when there are two pages, so reloading falls back to index 1, the
    // new last page.
    box->progressLoadMail();
    EXPECT_EQ(lastPageAsked(), 1);
    page({}, 0);
    EXPECT_EQ(box->node().find("reader/title")->get<Label>()->text(), "Không có thư nào.");
}

} // namespace
} // namespace orvex
