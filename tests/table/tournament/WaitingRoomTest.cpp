/*
 * Runs the tournament ranking box and the waiting room against a fake server, with no real network
 * or scene files. Two fixtures build small node trees by hand, wire the labels and buttons into
 * the scripts while the root is inactive, then activate it. Tests hand replies to the server
 * object, let frames pass so the scripts take them up, and check labels, node flags and the
 * requests sent. Tournament 7 is set on the shared screen and user instances or on the screen
 * itself before activation, since the check-in carries that id.
 */
#include "support/FakeServer.h"
#include "support/Fresh.h"

#include "engine/assets/FolderSource.h"
#include "engine/core/Node.h"
#include "engine/input/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Texts.h"
#include "net/ids/MainMessages.h"
#include "net/ids/TournamentMessages.h"
#include "net/message/Cells.h"
#include "net/session/UserInfo.h"
#include "table/tournament/TournamentsSceneScripts.h"
#include "table/tournament/rooms/BoxWaitPlayer.h"
#include "table/tournament/rooms/LayerWaitScripts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace TournamentsMessage;

/// A tournament-info reply of info index `index`, with `fill` adding its fields.
KxMessagePtr infoReply(std::int64_t index, const std::function<void(KxMessage&)>& fill = {}) {
    // The reply starts as a success, error code 0. `fill` runs last, so it may overwrite either
    // preset field; a test can also change the returned message before handing it to the server.
    auto made = std::make_shared<KxMessage>(TournamentMsg::MSG_GET_TOURNAMENT_INFO_ACK);
    KxMessage& reply = *made;
    reply.setAt(mACKBaseParam::ERRCODE, KxObject::fromNumber(0));
    reply.setAt(mGetTournamentInfo_Summary_ACK::TAG_INFO_IDX, KxObject::fromNumber(index));
    // Calling an empty std::function throws, so a reply without extra fields has to skip this.
    if (fill)
        fill(reply);
    return made;
}

// Writes cell by cell, so rows may differ in length: a shorter row just leaves its later cells
// unset, which the waiting room test uses with its one-cell line.
std::shared_ptr<KxTable> rowsOf(const std::vector<std::vector<KxValue>>& rows) {
    auto table = std::make_shared<KxTable>();
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint32_t c = 0; c < rows[r].size(); ++c)
            table->setAt(r, c, rows[r][c]);
    return table;
}

KxValue num(std::int64_t value) {
    return KxObject::fromNumber(value);
}
KxValue str(std::string_view text) {
    return KxObject::fromString(text);
}

// A ranking box with one template row, three status markers and both paging buttons. Activation in
// the constructor already sends the request for page 1, so every test starts with that one in the
// sent list.
class Ranking : public testing::Fresh {
protected:
    Ranking() {
        // Connected before the box goes active, because the first page request is expected among
        // the sent messages.
        server.connect();
        TournamentsSceneScripts::Instance().setTournID(7);
        // The same name as the rank 2 row in the colour test, which makes that row the user's own.
        UserInfo::Instance().setFullname("Minh Anh");
        Node& root = world().createRoot("ranking");
        // Kept inactive until every field is wired, so the scripts first run with their labels,
        // template and buttons in place.
        root.setActive(false);
        Node& rows = root.addChild("rows");
        Node& row = root.addChild("row");
        row.setActive(false);
        auto& view = row.add<ItemPlayerTourn>();
        view.LbName = &row.addChild("name").add<Label>();
        view.LbPoint = &row.addChild("point").add<Label>();
        // One colour each for ranks 1 to 3, then a last one for every later rank: rank 9 is
        // expected to show the fourth entry, whose green is 1.
        view.topColor = {{1, 0.8f, 0, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.5f, 0.2f, 1}, {1, 1, 1, 1}};
        view.targetTopColors = {&row.addChild("rank").add<Widget>()};
        // The position is the status number, so status 2 shows "gone" and status 7 has no marker.
        for (const char* marker : {"in", "out", "gone"})
            view.statusObjects.emplace_back(&row.addChild(marker));
        box = &root.add<BoxWaitPlayer>();
        box->attachMent = &rows;
        box->templateItem = &view;
        box->lblPage = &root.addChild("page").add<Label>();
        box->btnNext = &next(root, "next");
        box->btnPrevious = &next(root, "previous");
        root.setActive(true);
        frames();
    }
    // Builds the button for either direction; the widget and collider go on the node before the
    // button does.
    static Button& next(Node& root, const char* name) {
        Node& made = root.addChild(name);
        made.add<Widget>();
        made.add<Collider>();
        return made.add<Button>();
    }
    // Answers the ranking request, info index 1, with `total` pages. A player's cells are rank,
    // name, points and status, in that order.
    void page(std::int64_t total, const std::vector<std::vector<KxValue>>& players) {
        server.receive(*infoReply(1, [&](KxMessage& reply) {
            reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_TOTAL_PAGE, num(total));
            reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS, rowsOf(players));
        }));
        frames();
    }
    /// The page (from 1) of every ranking request sent so far.
    std::vector<std::int64_t> pagesAsked() const {
        // Kept in sending order with repeats, so a refresh of the same page shows up as a second
        // entry.
        std::vector<std::int64_t> pages;
        for (const KxMessagePtr& sent : server.sent())
            if (sent->msgType() == TournamentMsg::MSG_GET_TOURNAMENT_INFO_REQ &&
                cells::number(sent->getAt(mGetTournamentInfoREQ::TAG_INFO_IDX)) == 1)
                pages.push_back(cells::number(sent->getAt(mGetTournamentInfoREQ::TAG_PAGE)));
        return pages;
    }

    testing::FakeServer server;
    BoxWaitPlayer* box = nullptr;
};

TEST_F(Ranking, PagesFromOneOnTheWireAndStopsAtTheEnds) {
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre(1));
    EXPECT_TRUE(box->btnNext->isEnabled()) << "the total is not known yet";
    EXPECT_FALSE(box->btnPrevious->isEnabled());

    // With 2 pages in total and page 1 shown, one step forward is allowed and reaches the end.
    page(2, {{num(1), str("Lan"), num(1200), num(0)}});
    box->OnNextPage();
    EXPECT_EQ(box->lblPage->text(), "2");
    EXPECT_FALSE(box->btnNext->isEnabled()) << "the last page";
    EXPECT_TRUE(box->btnPrevious->isEnabled());
    box->OnNextPage();
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre(1, 2)) << "no page past the last";

    // A single frame of 5.1 s, just past the refresh interval.
    frames(1, 5.1f);
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre(1, 2, 2)) << "the shown page again after 5 s";
    box->OnPreviousPage();
    // The first press went from page 2 to 1; this one is already at the start and must add no
    // request.
    box->OnPreviousPage();
    EXPECT_THAT(pagesAsked(), ::testing::ElementsAre(1, 2, 2, 1));
}

TEST_F(Ranking, RowsTakeTheirRankColourStatusMarkerAndOwnColour) {
    page(1, {{num(1), str("Lan"), num(1200), num(0)},
             {num(2), str("Minh Anh"), num(900), num(2)},
             {num(9), str("Huy"), num(10), num(7)}});
    const ItemPlayerTourn* first = box->item(0);
    const ItemPlayerTourn* own = box->item(1);
    const ItemPlayerTourn* last = box->item(2);
    // Stops the test here if a row is missing, as the lines below dereference all three.
    ASSERT_TRUE(first && own && last);
    // Thousands are grouped with a dot, so 1200 reads 1.200.
    EXPECT_EQ(first->LbPoint->text(), "1.200");
    EXPECT_EQ(first->targetTopColors[0]->color().g, 0.8f);
    EXPECT_EQ(last->targetTopColors[0]->color().g, 1.0f) << "a rank past the colours takes the last";
    EXPECT_FALSE(own->LbPoint->node().activeSelf()) << "status 2 hides the points";
    EXPECT_TRUE(own->statusObjects[2]->activeSelf());
    for (const Ref<Node>& marker : last->statusObjects)
        EXPECT_FALSE(marker->activeSelf()) << "a status with no marker shows none, and breaks nothing";
}

TEST_F(Ranking, OtherInfoIndexesAndFailuresLeaveTheRows) {
    // The row that must survive. Each reply after it carries one valid-looking row under another
    // name, so a wrongly accepted one would replace "Lan".
    page(1, {{num(1), str("Lan"), num(1200), num(0)}});
    // A summary carries its name in field 4, where the list kinds have their table.
    server.receive(*infoReply(0, [](KxMessage& reply) {
        reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS, rowsOf({{num(1), str("X"), num(1), num(0)}}));
    }));
    server.receive(*infoReply(3, [](KxMessage& reply) {
        reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS, rowsOf({{num(1), str("Y"), num(1), num(0)}}));
    }));
    KxMessagePtr failed = infoReply(1, [](KxMessage& reply) {
        reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS, rowsOf({{num(1), str("Z"), num(1), num(0)}}));
    });
    // Replaces the 0 that infoReply set, making this a failed reply with otherwise good data.
    failed->setAt(mACKBaseParam::ERRCODE, num(1));
    server.receive(*failed);
    KxMessagePtr textIndex = infoReply(1, [](KxMessage& reply) {
        reply.setAt(mGetTournamentInfo_ListPlayers_ACK::TAG_LIST_PLAYERS, rowsOf({{num(1), str("W"), num(1), num(0)}}));
    });
    // The right index but as text, which must not count as the number 1.
    textIndex->setAt(mGetTournamentInfo_Summary_ACK::TAG_INFO_IDX, str("1"));
    server.receive(*textIndex);
    frames();
    // The rejected replies hold one row too, so the size alone would not reveal a replacement; the
    // name below does. The assert also guards the access to the first entry.
    ASSERT_EQ(box->datas.size(), 1u);
    EXPECT_EQ(box->datas[0]._strName, "Lan");
}

// The waiting room inside its tournament screen, with three info labels and a grid of two rows by
// two cells, which bound what a summary can show here.
class WaitingRoom : public testing::Fresh {
protected:
    WaitingRoom() {
        EXPECT_EQ(loadTextTables(*FolderSource::open(ORVEX_SOURCE_DIR "/assets/common")), "");
        server.connect();
        // The room in its slot of the tournament screen, opened from the list.
        Node& screenNode = world().createRoot("screen");
        screenNode.setActive(false);
        screen = &screenNode.add<TournamentsSceneScripts>();
        screen->setTournID(7);
        // Chosen from the list, as the list does; the check-in then shows no toast.
        UserInfo::Instance().setTournId(7);
        screen->LayerSignIn = &screenNode.addChild("signin");
        Node& root = screenNode.addChild("wait");
        screen->LayerWait = &root;
        layer = &root.add<LayerWaitScripts>();
        for (int i = 0; i < 3; ++i)
            layer->lblInfos.emplace_back(&root.addChild("info" + std::to_string(i)).add<Label>());
        for (int k = 0; k < 2; ++k) {
            RowLabel line;
            for (int j = 0; j < 2; ++j)
                line.labels.emplace_back(&root.addChild(fmt::format("cell{}{}", k, j)).add<Label>());
            layer->rowInfos.push_back(std::move(line));
        }
        layer->LbTitleTime = &root.addChild("time").add<Label>();
        layer->lblreward = &root.addChild("reward").add<Label>();
        Node& tables = root.addChild("tables");
        tables.add<Widget>();
        layer->BtnListTable = &tables.add<Button>();
        screenNode.setActive(true);
        // Opens the room and sends the check-in, so it comes after the tournament id is set and
        // the screen is active.
        screen->OnJoinCheckInLayer();
        frames();
    }
    // Sends a summary, info index 0: `lines` feed the info labels and `grid` the cell rows. The
    // reward is fixed, as no test looks at it.
    void summary(std::int64_t state, std::int64_t seconds, std::vector<std::string> lines,
                 std::vector<std::vector<KxValue>> grid) {
        using F = mGetTournamentInfo_Summary_ACK;
        server.receive(*infoReply(0, [&](KxMessage& reply) {
            reply.setAt(F::TAG_STATE, num(state));
            reply.setAt(F::TAG_TIME_LEFT, num(seconds));
            reply.setAt(F::TAG_REWARD, num(5'000'000));
            auto texts = std::make_shared<KxVector>();
            for (const std::string& line : lines)
                texts->push(str(line));
            reply.setAt(F::TAG_INFO, texts);
            reply.setAt(F::TAG_TABLE_INFO, rowsOf(grid));
        }));
        frames();
    }
    // Reads the label node's own flag, so a label counts as shown even when a parent is hidden.
    bool shown(const Ref<Label>& label) const { return label->node().activeSelf(); }

    testing::FakeServer server;
    TournamentsSceneScripts* screen = nullptr;
    LayerWaitScripts* layer = nullptr;
};

TEST_F(WaitingRoom, ChecksInAsItOpensAndAsksTheSummaryOnTheAnswer) {
    ASSERT_FALSE(server.sent().empty());
    EXPECT_EQ(server.sent().back()->msgType(), TournamentMsg::MSG_JOIN_CHATROOM_REQ);
    EXPECT_EQ(cells::number(server.sent().back()->getAt(mJoinChatREQ::TAG_ID)), 7);
    KxMessage answer(TournamentMsg::MSG_JOIN_CHATROOM_ACK);
    answer.setAt(mACKBaseParam::ERRCODE, num(0));
    // The flag expected to end up in `_nIsQualified`; the same answer must also trigger the
    // summary request checked last.
    answer.setAt(mJoinChatACK::TAG_IS_QUALITIFIED, num(1));
    server.receive(answer);
    frames();
    EXPECT_EQ(layer->_nIsQualified, 1);
    EXPECT_EQ(server.sent().back()->msgType(), TournamentMsg::MSG_GET_TOURNAMENT_INFO_REQ);
}

TEST_F(WaitingRoom, ASummaryShowsAgainTheLabelsAShorterOneHid) {
    // Fills every label first. The shorter summary then hides the second info label and the second
    // row, and the third has to switch them back on as well as set their text.
    summary(2, 600, {"a", "b", "c"}, {{str("x"), str("y")}, {str("z"), str("w")}});
    summary(2, 600, {"a"}, {{str("x"), str("y")}});
    EXPECT_FALSE(shown(layer->lblInfos[1]));
    EXPECT_FALSE(shown(layer->rowInfos[1].labels[0]));

    summary(2, 600, {"a", "b2", "c2"}, {{str("x"), str("y")}, {str("z2")}});
    EXPECT_TRUE(shown(layer->lblInfos[1]));
    EXPECT_EQ(layer->lblInfos[2]->text(), "c2");
    EXPECT_TRUE(shown(layer->rowInfos[1].labels[0]));
    EXPECT_EQ(layer->rowInfos[1].labels[0]->text(), "z2");
    // This cell held "w" from the first summary, so old text must be cleared when a line comes
    // back shorter.
    EXPECT_EQ(layer->rowInfos[1].labels[1]->text(), "") << "a line of fewer cells leaves the rest empty";
}

TEST_F(WaitingRoom, TheRoundTablesOpenPastCheckInAndAnEndedTournamentGoesBack) {
    // State 2 keeps the table button hidden and disabled, state 3 opens it, and state 20 closes
    // the room.
    summary(2, 60, {}, {});
    EXPECT_FALSE(layer->BtnListTable->node().activeSelf());
    EXPECT_FALSE(layer->BtnListTable->isEnabled());
    summary(3, 60, {}, {});
    EXPECT_TRUE(layer->BtnListTable->node().activeSelf());
    EXPECT_TRUE(layer->BtnListTable->isEnabled());
    EXPECT_TRUE(screen->LayerWait->activeSelf());
    // The line "late" is a probe: it would appear in the first label if the room drew the summary
    // before leaving.
    summary(20, 60, {"late"}, {});
    EXPECT_FALSE(screen->LayerWait->activeSelf());
    EXPECT_TRUE(screen->LayerSignIn->activeSelf()) << "back to the list";
    EXPECT_NE(layer->lblInfos[0]->text(), "late") << "an ended tournament is not drawn";
}

TEST_F(WaitingRoom, TheCountdownColoursByTimeLeftAndShowsHoursPastOne) {
    // 125 s is 2 minutes 5 seconds in green, 119 s is yellow and 9 s red. At 3600 s the text
    // switches to hours and minutes and drops the seconds.
    const struct {
        std::int32_t seconds;
        const char* shown;
    } cases[] = {{125, "[00FF00]02 PHÚT - 05 GIÂY[-]"},
                 {119, "[FFEB04]01 PHÚT - 59 GIÂY[-]"},
                 {9, "[FF0000]00 PHÚT - 09 GIÂY[-]"},
                 {3600, "[00FF00]01 GIỜ - 00 PHÚT[-]"}};
    for (const auto& c : cases)
        EXPECT_EQ(LayerWaitScripts::countdownText(c.seconds), c.shown) << c.seconds;

    // A time left of 0 is counted from 2. Two frames of 0.4 s take off about 0.8 s, leaving
    // roughly 1.2, which reads 01. Only the end of the text is compared, so the colour and minutes
    // are left open.
    summary(7, 0, {}, {});
    frames(2, 0.4f);
    EXPECT_THAT(layer->LbTitleTime->text(), ::testing::EndsWith("01 GIÂY[-]")) << "0 s still counts down from 2";
}

} // namespace
} // namespace orvex
