/*
 * Feeds server messages, key presses and connection losses into the shell's top layer and reads
 * back what the player would see: dialog text and buttons, toast, balance and scene. Actions that
 * leave the top layer, such as joining a table or opening a tournament, are caught by ShellHooks
 * callbacks that a test fills in before the message arrives. The state under test sits in
 * singletons such as UserInfo, ConnectManager and SceneManageState, so one step of a test sees
 * what the step before it left there. Messages and keys take effect over frames, which is why
 * wait() or frames() stands between a cause and most of its checks.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "framework/core/BaseDontDestroy.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "shell/games/GameRegistry.h"
#include "shell/overlay/ShellHooks.h"

#include <gmock/gmock.h>

#include <limits>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::number;
using testing::server;
using testing::words;

/// A back listener at a level, counting what it hears.
struct BackListener : IBackBehavior {
    // The second argument is the answer given to the key: true takes it and ends the search, false
    // lets it go on to the next lower level.
    BackListener(int level, bool handles) : level(level), handles(handles) {}
    bool onBack() override {
        // Counted before answering, so a listener that passes the key on still shows that it was
        // asked.
        ++heard;
        return handles;
    }
    int getLevel() const override { return level; }
    int level;
    bool handles;
    int heard = 0;
};

// Holds the two halves of the logout check: busySession() dirties the state and expectLoggedOut()
// looks at the same pieces again, so a new piece of session state needs a line in both.
class Overlay : public testing::OverlayFixture {
protected:
    /// A session that is busy in every way the return to login must forget.
    void busySession() {
        // Leaves an entry in the dialog's waiting list, which expectLoggedOut() wants empty.
        dialog().showDialog(MSG_GET_MAIL_REQ);
        top().joiningGame = true;
        // The holding flag and the list of held messages are separate state, so both are filled
        // here and both are checked afterwards. The held type 12297 is 12288 + 9, a table game's
        // join reply.
        ConnectManager::Instance().registerHoldMess(true);
        ConnectManager::Instance().addHoldMess(server(12297));
        Node& root = world().createRoot("GameTop");
        // getInstance("GameTop") looks the object up by this selfID; after the logout that lookup
        // has to come back empty.
        root.add<BaseDontDestroy>().selfID = "GameTop";
    }
    /// The session is over and nothing of it is left to spin the next login.
    void expectLoggedOut() {
        // Half a second lets the change of scene finish, as after the direct loadScene calls in
        // these tests.
        wait(0.5f);
        EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "login");
        EXPECT_EQ(world().sceneName(), "login");
        EXPECT_EQ(UserInfo::Instance().SessionID(), "");
        EXPECT_TRUE(dialog().waiting().empty());
        EXPECT_FALSE(top().joiningGame);
        EXPECT_FALSE(ConnectManager::Instance().isHoldingMess());
        EXPECT_TRUE(ConnectManager::Instance().getHoldMess().empty());
        EXPECT_FALSE(BaseDontDestroy::getInstance("GameTop"));
        EXPECT_TRUE(top().isGetPing());
        EXPECT_TRUE(dialogUp()) << "the reason stays in sight over the login scene";
    }
};

// Runs three ways of losing a session through the same checks. They run in one fixture, one after
// the other, and differ just in the text the dialog shows. The lambdas capture nothing, so members
// that need the fixture object are reached through the parameter.
TEST_F(Overlay, AKickALostPingAndAClosedSocketShareOneReturnToLogin) {
    const struct {
        const char* name;
        std::function<void(Overlay&)> end;
        const char* says;
    } roads[] = {
        {"kick",
         [](Overlay& test) {
             // Field 0 carries the kind of notice; 3 is the one that tells the player of a login
             // on another device.
             test.arrives(server(MSG_COMMON_NOTICE_NTF, {{0, number(3)}}));
         },
         "Tài khoản của bạn vừa đăng nhập trên một thiết bị khác."},
        {"lost ping",
         [](Overlay&) {
             // No reply to the ping is fed in, and 15.2 seconds on the frame clock are enough for
             // it to count as lost.
             top().ProgressPing();
             wait(15.2f);
         },
         "Kết nối tới máy chủ đã gián đoạn. Mời bạn đăng nhập lại!"},
        {"closed socket",
         [](Overlay& test) {
             // A closed socket needs no timer, so a few frames do where the lost ping needs
             // seconds.
             test.socket().drop();
             frames();
         },
         "Không thể kết nối tới máy chủ. Mời bạn đăng nhập lại"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // The pass before ended in the login scene with its session gone, so the scene,
        // connection, session id and busy state are built anew for each road.
        SceneManageState::Instance().loadScene("main");
        wait(0.5f);
        ConnectManager::Instance().initConnect({});
        socket().open();
        frames();
        UserInfo::Instance().setSessionID("phiên-1");
        busySession();
        road.end(*this);
        // Read before expectLoggedOut() lets more time pass; that method then checks that the
        // dialog is still up.
        EXPECT_EQ(message(), road.says);
        expectLoggedOut();
    }
}

TEST_F(Overlay, BackAndSubmitGoThroughTheDialogBeforeLowerListeners) {
    // Level 1 lies below the dialog's 10, and the box would take the key if it were asked, so its
    // count tells whether the dialog let the key through.
    BackListener box(1, true);
    top().addListenerBack(box);
    int confirmed = 0;
    // The error code settles the buttons: ERR_LOCAL_LOGOUT gives a confirm and a close button,
    // while ERR_LOCAL_DEFAULT further down gives a dialog without a close button.
    top().ShowDialogFromClient(ERR_LOCAL_LOGOUT, "Bạn có chắc muốn đăng xuất?", [&] { ++confirmed; });
    frames();
    EXPECT_THAT(buttons(), ElementsAre("Đồng Ý", "Đóng"));

    inputSystem().key(Key::Submit);
    frames();
    EXPECT_EQ(confirmed, 1) << "submit presses button one";
    EXPECT_TRUE(dialogUp()) << "whose action leaves the dialog open";

    inputSystem().key(Key::Back);
    wait(0.5f);
    EXPECT_FALSE(dialogUp()) << "back presses the close button";
    EXPECT_EQ(box.heard, 0) << "and the dialog, at level 10, took it";

    // A dialog with no close button still takes the back key.
    top().ShowDialogFromClient(ERR_LOCAL_DEFAULT, "Đã lưu");
    frames();
    inputSystem().key(Key::Back);
    wait(0.5f);
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(box.heard, 0);

    // No action was passed for this dialog, and submit closes it, unlike the first one.
    inputSystem().key(Key::Submit);
    wait(0.5f);
    EXPECT_FALSE(dialogUp());
    inputSystem().key(Key::Back);
    frames();
    EXPECT_EQ(box.heard, 1) << "with the dialog gone the box hears it";
    // The box is a local that the top layer calls on a key press, so it is taken off the list
    // before it goes out of scope.
    top().removeLisnterBack(box);
}

// The listeners are added as 1, 7, 5, an order that is neither rising nor falling, so asking them
// in order of registration would not pass. On the first press 7 and 5 decline and 1 takes the key,
// which gives each a count of one.
TEST_F(Overlay, BackListenersAreAskedFromTheHighestLevelDown) {
    BackListener low(1, true), high(5, false), higher(7, false);
    top().addListenerBack(low);
    top().addListenerBack(higher);
    top().addListenerBack(high);
    inputSystem().key(Key::Back);
    frames();
    EXPECT_EQ(higher.heard, 1);
    EXPECT_EQ(high.heard, 1);
    EXPECT_EQ(low.heard, 1);
    // Now level 5 takes the key, so the second press stops there and the count of level 1 stays at
    // one.
    high.handles = true;
    inputSystem().key(Key::Back);
    frames();
    EXPECT_EQ(low.heard, 1);
    for (BackListener* listener : {&low, &high, &higher})
        top().removeLisnterBack(*listener);
}

TEST_F(Overlay, OnlyAnAcceptedTopUpIsAnnouncedAndARefusedPlayKeepsTheBalance) {
    // Field 0 is the result code, and 0 means accepted.
    arrives(server(MSG_CHARGE_CARD_ACK, {{0, number(0)}}));
    EXPECT_TRUE(shown("toast"));
    EXPECT_EQ(text("toast/label"), "Bạn đã nạp thẻ thành công!");
    // The toast goes away by itself within this time, so the refusal below starts with none on
    // screen.
    wait(4.2f);
    EXPECT_FALSE(shown("toast"));

    // Any toast here would be wrong: code 12 is a refusal, and the text in field 1 goes to the
    // dialog instead.
    arrives(server(MSG_CHARGE_CARD_ACK, {{0, number(12)}, {1, words("Thẻ đã được sử dụng")}}));
    EXPECT_FALSE(shown("toast"));
    EXPECT_EQ(message(), "Thẻ đã được sử dụng");

    // The 3x3 slot and Poker mini, hidden: only an accepted play moves the balance.
    Node& slot = world().createRoot("slot");
    slot.setActive(false);
    // Each tuple is a game id, the type of its play reply and the number of the field with the new
    // balance: game 768 reads field 5 of message 4357, game 512 field 6 of message 4869. The
    // hidden node is what both overlays return.
    for (const auto& [game, reply, balance] : {std::tuple(768, 4357, 5), std::tuple(512, 4869, 6)})
        gameRegistry().add({.id = game,
                            .overlay = [&] { return &slot; },
                            .hears = {playReplyNotice(std::uint16_t(reply), FieldTag::at(std::uint8_t(balance)))}});
    UserInfo::Instance().setMoney(50000);
    // Code 3 refuses the play and no balance comes with it. Reading the absent field as 0 would
    // wipe out the 50000.
    arrives(server(4357, {{0, number(3)}}));
    arrives(server(4869, {{0, number(3)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), 50000);
    arrives(server(4357, {{0, number(0)}, {5, number(42000)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), 42000);
    arrives(server(4869, {{0, number(0)}, {6, number(40000)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), 40000);
}

TEST_F(Overlay, OnlyTheJoinReplyOfARegisteredTableGameGoesToTheJoin) {
    std::vector<std::uint16_t> replies;
    // Records the type of each reply handed to the join, so a reply that is held back leaves no
    // trace in the list.
    shellHooks().joinReply = [&](const KxMessagePtr& reply) { replies.push_back(reply->msgType()); };
    gameRegistry().add({.id = 8, .opens = GameOpening::Table, .scene = "samloc"});
    gameRegistry().add({.id = 768, .opens = GameOpening::Overlay});
    // Sâm lốc's join reply, Mậu binh's (not registered), and the reply at the same offset of no table game.
    for (const int type : {13568 + 9, 12288 + 9, 4352 + 9})
        arrives(server(std::uint16_t(type), {{0, number(0)}}));
    EXPECT_THAT(replies, ElementsAre(13568 + 9));
}

TEST_F(Overlay, AJackpotPopUpComesFromWhereItsGameKeepsIt) {
    // Game 256 names a separate place for its jackpot and 768 does not. So showBingo asks "common"
    // for 256 but falls back to "3x3" for 768, and showBigwin asks 256's own "sicbo" even though a
    // jackpot place is set.
    gameRegistry().add({.id = 256, .resource = "sicbo", .jackpotResource = "common"});
    gameRegistry().add({.id = 768, .resource = "3x3"});
    Node shape("bingo");
    std::vector<std::string> asked;
    // The result of find() is used directly, so this hook serves just the ids registered above.
    shellHooks().gameResource = [](std::int64_t id) { return gameRegistry().find(id)->resource; };
    shellHooks().gameTemplate = [&](std::string_view resource, std::string_view name) -> const Node* {
        asked.push_back(std::string(resource) + "/" + std::string(name));
        return &shape;
    };
    EXPECT_NE(top().showBingo(256), nullptr);
    top().hideBingo(256);
    EXPECT_NE(top().showBingo(768), nullptr);
    EXPECT_NE(top().showBigwin(256), nullptr);
    EXPECT_THAT(asked, ElementsAre("common/bingo", "3x3/bingo", "sicbo/bigwin"));
}

TEST_F(Overlay, BalanceNoticesMoveTheBalanceAndTellTheTransfer) {
    UserInfo::Instance().setMoney(10000);
    // Field 5 is the change and field 6 the balance after it: 10000 - 500 = 9500.
    arrives(server(MSG_MONEY_CHANGE_NTF, {{5, number(-500)}, {6, number(9500)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), 9500);

    // Field 2 set to 1 marks money coming in. Field 3 names the other player, 4 is the amount and
    // 5 the balance after it: 9500 + 1200000 = 1209500.
    arrives(server(MSG_TRANSFER_MONEY_NTF,
                   {{0, number(0)}, {2, number(1)}, {3, words("Lan")}, {4, number(1200000)}, {5, number(1209500)}}));
    EXPECT_EQ(text("toast/label"), "Bạn đã nhận được [FFFF00FF]1.200.000 Xu[FFFFFFFF] từ người chơi Lan");
    EXPECT_EQ(UserInfo::Instance().Money(), 1209500);

    // Without field 2 the transfer is one the player sent, and the toast changes its wording:
    // 1209500 - 9500 = 1200000.
    arrives(
        server(MSG_TRANSFER_MONEY_NTF, {{0, number(0)}, {3, words("Bình")}, {4, number(9500)}, {5, number(1200000)}}));
    EXPECT_EQ(text("toast/label"), "Bạn đã chuyển [FFFF00FF]9.500 Xu[FFFFFFFF] đến người chơi Bình");
    EXPECT_EQ(UserInfo::Instance().Money(), 1200000);

    arrives(server(MSG_NEW_MAIL_NTF, {{2, number(4)}}));
    EXPECT_EQ(UserInfo::Instance().UnreadMail(), 4);

    // Amounts near the limits of 64 bits hold there rather than wrapping round to the other sign; the shown
    // balance moves by them while a game holds it.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const Subscription held = UserInfo::Instance().holdShownMoney();
    // The two messages that follow carry no resulting balance, so the amount itself is added. 1000
    // on top of most - 10 would pass the limit by 990, and the balance stops at most; a further
    // transfer of most leaves it there.
    UserInfo::Instance().setMoney(most - 10);
    arrives(server(MSG_MONEY_CHANGE_NTF, {{5, number(1000)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), most);
    arrives(server(MSG_TRANSFER_MONEY_NTF, {{0, number(0)}, {2, number(1)}, {3, words("Lan")}, {4, number(most)}}));
    EXPECT_EQ(UserInfo::Instance().Money(), most);
}

TEST_F(Overlay, ATournamentCallDeclinedByItsCloseButtonLetsTheLobbyGoOn) {
    int checks = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> joins;
    shellHooks().lobbyCheckLogin = [&] { ++checks; };
    shellHooks().joinGame = [&](std::int64_t table, std::int64_t game) { joins.emplace_back(table, game); };
    // One message is sent three times, and what becomes of it depends on the key pressed and on
    // the scene. The lobby dialog shows the name of field 1 in capitals, and field 3 is the table
    // to join.
    const auto call = server(1409, {{1, words("Cúp mùa xuân")}, {2, number(1)}, {3, number(880)}, {4, number(18)}});

    arrives(call);
    EXPECT_EQ(message(), "Đã đến thời gian tham gia vòng Vòng Chung Kết giải đấu CÚP MÙA XUÂN. Đừng bỏ lỡ.");
    EXPECT_THAT(buttons(), ElementsAre("Vào Bàn", "Đóng"));
    EXPECT_TRUE(top().isGetInviteTour);
    // Back presses the close button here, and declining has two effects: the invitation flag is
    // cleared and the lobby's login check runs once. Without the first, the flag would still claim
    // an open invitation.
    inputSystem().key(Key::Back);
    wait(0.5f);
    EXPECT_FALSE(top().isGetInviteTour);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(dialogUp());

    arrives(call);
    inputSystem().key(Key::Submit);
    wait(0.5f);
    EXPECT_THAT(joins, ElementsAre(std::pair<std::int64_t, std::int64_t>(880, 1)));
    EXPECT_FALSE(top().isGetInviteTour);
    EXPECT_FALSE(dialogUp());

    // Outside the lobby: a plain notice without a join.
    SceneManageState::Instance().loadScene("chan");
    wait(0.5f);
    arrives(call);
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý"));
    EXPECT_FALSE(top().isGetInviteTour);
}

TEST_F(Overlay, ACheckInCallOpensTheWaitingRoomOfItsTournamentFromTheLobby) {
    // All three hooks write to one list, so the order of the calls is checked along with their
    // arguments.
    std::vector<std::string> steps;
    shellHooks().primeTournamentBox = [&] { steps.push_back("prime"); };
    shellHooks().showTournament = [&](std::int32_t kind, std::int32_t id) {
        steps.push_back("show " + std::to_string(kind) + " " + std::to_string(id));
    };
    shellHooks().openCheckIn = [&] { steps.push_back("check-in"); };
    const auto call = server(1425, {{1, words("Cúp mùa xuân")}, {2, number(12)}});

    arrives(call);
    EXPECT_EQ(message(), "Đã đến thời gian tham gia giải đấu CÚP MÙA XUÂN. Đừng bỏ lỡ.");
    inputSystem().key(Key::Submit);
    wait(0.5f);
    // The 12 comes from field 2 of the call. The box is primed before the tournament is shown, and
    // check-in opens last.
    EXPECT_THAT(steps, ElementsAre("prime", "show 1 12", "check-in"));
    EXPECT_FALSE(dialogUp());

    // A player already in the tournament's box goes straight to it.
    steps.clear();
    UserInfo::Instance().setIsJoinTourn(1);
    arrives(call);
    inputSystem().key(Key::Submit);
    wait(0.5f);
    EXPECT_THAT(steps, ElementsAre("show 1 12", "check-in"));

    // At a table: the name as it came, and nothing opens.
    steps.clear();
    SceneManageState::Instance().loadScene("chan");
    wait(0.5f);
    arrives(call);
    EXPECT_EQ(message(), "Đã đến thời gian tham gia giải đấu Cúp mùa xuân. Đừng bỏ lỡ.");
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý"));
    // The single button just closes the notice at a table: none of the three hooks runs.
    inputSystem().key(Key::Submit);
    wait(0.5f);
    EXPECT_TRUE(steps.empty());
}

TEST_F(Overlay, ATableCallJoinsATableIdBeyondThirtyTwoBits) {
    std::vector<std::int64_t> tables;
    shellHooks().joinGame = [&](std::int64_t table, std::int64_t) { tables.push_back(table); };
    // The table id is 2^33 + 5. Passed through 32 bits anywhere on the way to joinGame, it would
    // arrive as 5.
    arrives(server(1409, {{1, words("Cúp")}, {2, number(8)}, {3, number(8'589'934'597)}, {4, number(7)}}));
    inputSystem().key(Key::Submit);
    wait(0.5f);
    EXPECT_THAT(tables, ElementsAre(8'589'934'597));
}

} // namespace
} // namespace orvex
