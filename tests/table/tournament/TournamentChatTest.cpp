/*
 * Checks the tournament chat box against a fake server: it asks for the history when it opens,
 * adds the lines that arrive from the room, and sends what is typed. The fixture wires the box on
 * an inactive node and then switches it on, history() answers the request, and senders() reads
 * back the visible rows. A sent line is not added locally; it appears once the server returns it
 * as a notification.
 */
#include "support/FakeServer.h"
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/Cells.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "table/tournament/rooms/LayerChatInTourn.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace TournamentsMessage;
using ::testing::ElementsAre;

class TournamentChat : public testing::Fresh {
protected:
    TournamentChat() {
        server.connect();
        TournamentsSceneScripts::Instance().setTournID(7);
        root.setActive(false);
        box = &root.add<LayerChatInTourn>();
        box->attachMent = &root.addChild("rows");
        Node& row = root.addChild("row");
        row.setActive(false);
        row.add<ChatItem>().username = &row.addChild("line").add<Label>();
        box->templateItem = row.get<ChatItem>();
        box->input = &root.addChild("input").add<Input>();
        // Activation sends the history request, so the box must be fully wired and the tournament
        // id set by now. The first test finds that request as the last one sent.
        root.setActive(true);
        frames();
    }
    // Each pair is a sender and a line, written to columns 0 and 1.
    void history(const std::vector<std::pair<std::string, std::string>>& lines) {
        KxMessage reply(TournamentMsg::MSG_GET_CHAT_HISTORY_ACK);
        auto table = std::make_shared<KxTable>();
        for (std::uint32_t r = 0; r < lines.size(); ++r) {
            table->setAt(r, 0, KxObject::fromString(lines[r].first));
            table->setAt(r, 1, KxObject::fromString(lines[r].second));
        }
        reply.setAt(mGetChatHistoryACK::LIST_CHAT_HISTORY, table);
        server.receive(reply);
        frames();
    }
    // Rows that are switched off are left out, so the result is what a player would see, even if
    // the box holds on to more row objects.
    std::vector<std::string> senders() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < box->items.size(); ++i)
            if (const ChatItem* row = box->item(i); row && row->node().activeSelf())
                names.push_back(row->_info.username);
        return names;
    }

    testing::FakeServer server;
    Node& root = world().createRoot("chat");
    LayerChatInTourn* box = nullptr;
};

TEST_F(TournamentChat, HistoryOnOpeningThenEveryLineOfTheRoom) {
    ASSERT_EQ(server.sentTypes().back(), TournamentMsg::MSG_GET_CHAT_HISTORY_REQ);
    EXPECT_EQ(cells::number(server.sent().back()->getAt(mGetChatHistoryREQ::TAG_ID)), 7);
    history({{"Lan", "chào"}, {"Huy", "vào thôi"}});
    KxMessage line(TournamentMsgNtf::MSG_CHAT_NTF);
    line.setAt(mChatNTF::TAG_FULLNAME, KxObject::fromString("Minh Anh"));
    line.setAt(mChatNTF::TAG_CONTENT, KxObject::fromString("#05"));
    server.receive(line);
    frames();
    EXPECT_THAT(senders(), ElementsAre("Lan", "Huy", "Minh Anh"));

    // Closing and opening again must not add to the three rows already there; the new history has
    // one line and one row remains.
    root.setActive(false);
    root.setActive(true);
    history({{"Tú", "mới"}});
    EXPECT_THAT(senders(), ElementsAre("Tú")) << "reopening replaces the rows";
}

TEST_F(TournamentChat, SendsTheTypedLineOnceAndNothingWhenEmpty) {
    // Opening has already sent a request, so the test compares with this count and not with zero.
    const std::size_t before = server.sent().size();
    box->progressSendChat();
    EXPECT_EQ(server.sent().size(), before);

    // An emote is appended to the input as "#" and its number with at least two digits: 5 gives
    // "#05", while 123 stays "#123". Nothing is sent until progressSendChat().
    box->chatEmo(5);
    box->chatEmo(123);
    EXPECT_EQ(box->input->value(), "#05#123");
    box->progressSendChat();
    frames();
    ASSERT_EQ(server.sent().size(), before + 1);
    const KxMessagePtr& sent = server.sent().back();
    EXPECT_EQ(sent->msgType(), TournamentMsg::MSG_CHAT_REQ);
    EXPECT_EQ(cells::text(sent->getAt(mChatREQ::TAG_CONTENT)), "#05#123");
    EXPECT_EQ(cells::number(sent->getAt(mChatREQ::TAG_TOURNAMENT_ID)), 7);
    EXPECT_EQ(box->input->value(), "");
    EXPECT_TRUE(senders().empty()) << "the own line comes back from the room";
}

} // namespace
} // namespace orvex
