/*
 * Drives the join-request box, its badge and the two invitation boxes with made-up server
 * messages, then checks the lists, labels and toasts they show and the requests they send. A test
 * opens or activates a box, lets frames run so that its request goes out, hands it a reply through
 * arrives(), and calls the handler that a tap would reach. Replies are built by players() and
 * invitation(). UserInfo and SceneManageState are shared singletons, so a test sets what it needs
 * there before it triggers a box.
 */
#include "table/social/SocialFixture.h"

#include "net/ids/MainMessages.h"
#include "net/ids/TableMessages.h"
#include "shell/invite/BoxInviteScripts.h"
#include "shell/invite/BoxSendInviteScripts.h"
#include "table/social/join/BoxAskJoin.h"
#include "ui/widgets/UIElement.h"

#include <gmock/gmock.h>

namespace orvex::testing {
namespace {

using ::testing::ElementsAre;

// The box under test is given this same base, so an id such as base + ACCEPT_JOIN_GAME_REQ is the
// one it really sends.
constexpr std::uint16_t base = 13568;

/// A list of players as the server sends it.
KxValue players(std::vector<std::string> names) {
    // Each row holds user name, full name and three more values under the column keys 0 to 4. The
    // user name is the full name with "u_" in front, so an assertion can tell which of the two
    // went into a request.
    auto table = std::make_shared<KxTable>();
    for (std::uint32_t row = 0; row < names.size(); ++row) {
        table->setAt(row, 0, KxObject::fromString("u_" + names[row]));
        table->setAt(row, 1, KxObject::fromString(names[row]));
        table->setAt(row, 2, KxObject::fromNumber(3));
        table->setAt(row, 3, KxObject::fromString(""));
        table->setAt(row, 4, KxObject::fromNumber(1234567));
    }
    return table;
}

// Works for both list boxes here, since each keeps its rows as PlayerRowInfo in cacheInfos. The
// order is that of the box's own cache.
template <class Box>
std::vector<std::string> listed(const Box& box) {
    std::vector<std::string> names;
    for (const PlayerRowInfo& row : box.cacheInfos)
        names.push_back(row.fullname);
    return names;
}

class JoinRequests : public SocialFixture {
protected:
    // The message base is set in the configure callback, before the node joins the scene, so the
    // box has it by the time it first runs. root has to stay declared above box, because members
    // are initialised in declaration order and box is looked up through root.
    JoinRequests()
        : root(open("social/askJoin", [](Node& made) { made.get<BoxAskJoin>()->StartDefineMsg = base; })),
          box(*root.get<BoxAskJoin>()) {}

    // Activating the box and running frames is what sends the list request, so the reply arrives
    // after it as it would from a server.
    void showList(std::vector<std::string> names) {
        root.setActive(true);
        frames();
        arrives(from(base + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_ACK,
                     {{mLoadListRequestJoinGameACK::TAG_LIST_USER_REQUEST, players(std::move(names))}}));
    }
    // Hands the handler a copy of the row, because accepting or rejecting takes the row out of
    // cacheInfos while the item is still in use. An index past the end throws from at() instead of
    // reading a stray row.
    void tapRow(bool accept, std::size_t row) {
        PlayerRowInfo record = box.cacheInfos.at(row);
        DataItem item{std::any(record)};
        accept ? box.OnAcceptJoin(&item) : box.OnRejectJoin(&item);
    }
    // A hidden status reads as an empty string, so stale text left in an inactive label does not
    // count as shown.
    std::string status() const { return active(root, "box/status") ? label(root, "box/status") : ""; }

    Node& root;
    BoxAskJoin& box;
};

TEST_F(JoinRequests, TheHostAcceptsAndRejectsAndTheRowsGoAtOnce) {
    // Makes the player the host as far as the box is concerned. Without it both taps would send
    // nothing, as the next test shows.
    box._isKey = true;
    showList({"Thu Hà", "Quang"});
    EXPECT_EQ(sentOf(base + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_REQ).size(), 1u);
    EXPECT_THAT(listed(box), ElementsAre("Thu Hà", "Quang"));
    // Column 4 of the row, 1234567, comes out grouped with dots.
    EXPECT_EQ(label(*box.item(0)->node().find("money")->parent(), "money"), "1.234.567");
    tapRow(true, 0);
    const auto accepted = sentOf(base + GameBaseMsg::ACCEPT_JOIN_GAME_REQ);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(ConnectSupoort::getString(accepted[0]->getAt(mAcceptJoinGameREQ::TAG_USERNAME)), "u_Thu Hà");
    EXPECT_THAT(listed(box), ElementsAre("Quang")) << "before the server answers";
    // An error code other than 0 is a refusal. The row went when the request was sent, and the
    // list is not rolled back.
    arrives(from(base + GameBaseMsg::ACCEPT_JOIN_GAME_ACK, {{mACKBaseParam::ERRCODE, 1}}));
    EXPECT_THAT(listed(box), ElementsAre("Quang")) << "a refusal does not bring the row back";
    tapRow(false, 0);
    EXPECT_EQ(sentOf(base + GameBaseMsg::REJECT_JOIN_GAME_REQ).size(), 1u);
    // Rejecting the last row empties the list, which gives a "nobody left" text; a list that
    // arrives empty gives a different one, checked in the empty-list test.
    EXPECT_EQ(status(), "Không còn người chơi nào phù hợp!");
}

TEST_F(JoinRequests, SomeoneWhoIsNotTheHostSendsNothingAndKeepsTheRow) {
    showList({"Thu Hà"});
    tapRow(true, 0);
    tapRow(false, 0);
    EXPECT_TRUE(sentOf(base + GameBaseMsg::ACCEPT_JOIN_GAME_REQ).empty());
    EXPECT_TRUE(sentOf(base + GameBaseMsg::REJECT_JOIN_GAME_REQ).empty());
    EXPECT_THAT(listed(box), ElementsAre("Thu Hà"));
    // The toast is the one for rejecting, since that was the later of the two taps.
    EXPECT_EQ(toast(), "Chỉ chủ phòng mới có quyền từ chối xin chơi.");
}

TEST_F(JoinRequests, AnEmptyOrFailedListSaysSoOrStaysEmpty) {
    showList({});
    EXPECT_EQ(status(), "Không có người chơi nào phù hợp!");
    EXPECT_FALSE(active(root, "box/loading"));
    // Closing and opening again starts a new load: the loading sign returns and the earlier status
    // text must be gone by the time the reply is in.
    root.setActive(false);
    root.setActive(true);
    frames();
    EXPECT_TRUE(active(root, "box/loading"));
    // The reply carries both an error and a player, to prove that the error code wins and the list
    // beside it is not read.
    arrives(from(base + GameBaseMsg::LOAD_LIST_REQUEST_JOIN_GAME_ACK,
                 {{mACKBaseParam::ERRCODE, 2}, {mLoadListRequestJoinGameACK::TAG_LIST_USER_REQUEST, players({"An"})}}));
    EXPECT_TRUE(listed(box).empty());
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(active(root, "box/loading"));
}

TEST_F(JoinRequests, TheBadgeShowsTheCountOfAnyTableGame) {
    Node& badge = open("badge");
    auto& count = badge.add<AskJoinCountScr>();
    frames();
    // Sâm lốc and Chắn are registered; Bầu cua's request is no table here and changes nothing.
    for (const auto& [type, waiting, shownCount, alpha] : {std::tuple{13602, 2, 2, 1.0f},
                                                           {12834, 0, 0, 0.0f},
                                                           {12834, 5, 5, 1.0f},
                                                           {13858, 9, 5, 1.0f},
                                                           {13602, -3, 0, 0.0f}}) {
        // The count is kept between messages: 2, then 0, then 5, still 5 after the id that is no
        // table's, and a count of -3 is held at 0. The badge is hidden through its alpha, not by
        // deactivating it, so it goes on receiving counts.
        arrives(from(std::uint16_t(type), {{mRequestJoinGameNTF::TAG_REQUEST_COUNT, waiting}}));
        EXPECT_EQ(count.Count(), shownCount) << type;
        EXPECT_FLOAT_EQ(badge.get<Widget>()->alpha(), alpha) << type;
    }
}

class Invitations : public SocialFixture {
protected:
    // An error code of 0 makes a good invitation. The parameter hides the fixture's from(), which
    // is why the call names SocialFixture.
    static KxMessagePtr invitation(std::string from, std::int64_t code = 0) {
        using F = mInviteJoinGameNTF;
        return SocialFixture::from(MSG_INVITE_JOIN_GAME_NTF, {{mACKBaseParam::ERRCODE, code},
                                                              {F::TAG_FULLNAME, from},
                                                              {F::TAG_BALANCE, 250000},
                                                              {F::TAG_GAME_ID, 8},
                                                              {F::TAG_TABLE_ID, 203},
                                                              {F::TAG_BET_MONEY, 5000},
                                                              {F::TAG_AVATAR_ID, 2}});
    }
    BoxInviteScripts& box() { return *top().boxInvite->get<BoxInviteScripts>(); }
    // The box stays active while its closing animation runs, so a box on its way out is not taken
    // as shown. For the same reason tests wait a second before they expect it to be gone.
    bool boxShown() { return shown("invite") && !box().node().get<UIElement>()->closeTweening(); }
};

TEST_F(Invitations, InvitationsQueueAndEachDeclineShowsTheNext) {
    arrives(invitation("Bình"));
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(text("invite/box/name"), "User: Bình");
    EXPECT_EQ(text("invite/box/game"), "Mời bạn chơi: [FFFF04]SÂM");
    EXPECT_EQ(text("invite/box/table"), "Bàn: [FFFF04]203");
    EXPECT_EQ(text("invite/box/bet"), "Cược: [FFFF04]5.000");
    EXPECT_FALSE(shown("invite/box/count")) << "the one shown is not counted";
    arrives(invitation("Lan"));
    arrives(invitation("Hùng"));
    // Three invitations have come and one is on show, so two wait. Each decline moves the next one
    // up: the count goes to 1, and the third decline finds the queue empty and closes the box.
    EXPECT_EQ(text("invite/box/count/label"), "2");
    box().onDeclineJoin("");
    EXPECT_EQ(text("invite/box/name"), "User: Lan");
    EXPECT_EQ(text("invite/box/count/label"), "1");
    box().onDeclineJoin("");
    box().onDeclineJoin("");
    wait(1);
    EXPECT_FALSE(shown("invite"));
}

TEST_F(Invitations, IgnoreAllDropsTheRestUntilTheBoxShowsAgain) {
    arrives(invitation("Bình"));
    // Ticking the box changes nothing by itself here; the decline that follows closes it, and
    // isGetInvite is then false, which is what turns the next invitation away.
    box().OnChangeCheckMark();
    box().onDeclineJoin("");
    wait(1);
    EXPECT_FALSE(top().isGetInvite);
    arrives(invitation("Lan"));
    EXPECT_FALSE(shown("invite"));
}

TEST_F(Invitations, AnInvitationWithAnErrorClosesTheBoxAndOutsideTheLobbyNoneOpensIt) {
    arrives(invitation("Bình", 3));
    wait(1);
    EXPECT_FALSE(shown("invite"));
    // The scene name decides whether an invitation may open the box. This one is valid, so the
    // scene alone keeps it shut.
    SceneManageState::Instance().setCurrentScene("samloc");
    arrives(invitation("Lan"));
    EXPECT_FALSE(shown("invite"));
}

TEST_F(Invitations, InvitingTheLastListedPlayerSendsOnceAndSaysNobodyIsLeft) {
    // The invitation takes table and bet from UserInfo, and the game id 8 set by the fixture, so
    // these must be in place before it is sent.
    UserInfo::Instance().setTableId(203);
    UserInfo::Instance().setTableBet(5000);
    Node& sendBox = *top().boxSendInvite;
    sendBox.setActive(true);
    frames();
    ASSERT_EQ(sentOf(MSG_LOAD_PLAYERS_IN_AREA_REQ).size(), 1u);
    arrives(from(MSG_LOAD_PLAYERS_IN_AREA_ACK, {{mLoadPlayersInAreaACK::TAG_LIST_PLAYERS, players({"Thu Hà"})}}));
    auto& box = *sendBox.get<BoxSendInviteScripts>();
    ASSERT_THAT(listed(box), ElementsAre("Thu Hà"));
    // The row is copied out of cacheInfos first, because sending the invitation removes it from
    // the list.
    DataItem row{std::any(box.cacheInfos[0])};
    box.OnSendInvite(&row);
    const auto sent = sentOf(MSG_INVITE_JOIN_GAME_REQ);
    ASSERT_EQ(sent.size(), 1u);
    using F = mInvitePlayerJoinGameREQ;
    EXPECT_EQ(ConnectSupoort::getString(sent[0]->getAt(F::TAG_USERNAME)), "u_Thu Hà");
    EXPECT_EQ(ConnectSupoort::getLong(sent[0]->getAt(F::TAG_TABLE_ID)), 203);
    EXPECT_EQ(ConnectSupoort::getLong(sent[0]->getAt(F::TAG_GAME_ID)), 8);
    EXPECT_EQ(ConnectSupoort::getLong(sent[0]->getAt(F::TAG_BET_MONEY)), 5000);
    EXPECT_EQ(text("sendInvite/box/status"), "Không còn người chơi nào phù hợp!");
}

} // namespace
} // namespace orvex::testing
