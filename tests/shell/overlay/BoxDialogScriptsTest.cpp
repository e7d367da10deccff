/*
 * Exercises the shared dialog in its two roles, as a progress view that waits for server replies
 * and as a message box with up to three buttons. Each wait is recorded under a message id and
 * removed by the matching reply, while a watchdog ends a wait that stays silent for 15 s. Tests
 * advance time with wait() and frames(), then read labels, buttons, the current scene and the
 * session. The order and length of those waits matter, because many checks sit just before or
 * after a limit.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/ids/MainMessages.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

class Dialog : public testing::OverlayFixture {};

TEST_F(Dialog, ClosesWhenTheLastAwaitedReplyIsGoneAndCountsEachWait) {
    dialog().showDialog(32);
    dialog().showDialog(32);
    dialog().showDialog(104);
    frames();
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(message(), "Mời bạn nhập thông tin") << "content unchanged, as each activation leaves it";

    dialog().onHideDialog(32);
    // Id 77 was never awaited, so it removes nothing and does not close the dialog while other
    // waits remain.
    dialog().onHideDialog(77);
    dialog().onHideDialog(104);
    wait(0.5f);
    EXPECT_THAT(dialog().waiting(), ElementsAre(32));
    EXPECT_TRUE(dialogUp()) << "two waits for one id take two replies";

    dialog().onHideDialog(32);
    wait(0.5f);
    EXPECT_FALSE(dialogUp());

    // With nothing awaited, any reply closes whatever the dialog shows.
    top().ShowDialogFromClient(ERR_LOCAL_DEFAULT, "Có thư mới");
    frames();
    dialog().onHideDialog(999);
    wait(0.5f);
    EXPECT_FALSE(dialogUp());
}

TEST_F(Dialog, TheWatchdogCountsFromTheLatestWaitAndOnlyOutsideTheLoginSceneEndsTheSession) {
    dialog().OnShowProcess(MSG_GET_MAIL_REQ);
    EXPECT_EQ(title(), "ĐANG TẢI");
    wait(10);
    // The second wait begins at 10 s and moves the limit from 15 s to 25 s.
    dialog().OnShowProcess(MSG_GET_INFO_REQ);
    wait(2);
    dialog().onHideDialog(MSG_GET_MAIL_REQ);
    wait(4);
    // 16 s after the first request: its answered wait must not end the session while the second one waits.
    EXPECT_TRUE(dialog().inProgress());
    EXPECT_EQ(UserInfo::Instance().SessionID(), "phiên-1");

    // This reaches 25.5 s in all, just past the moved limit, so the watchdog fires: it clears the
    // session and the waits and goes to the login scene.
    wait(9.5f); // 15 s after the second request
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "login");
    EXPECT_EQ(UserInfo::Instance().SessionID(), "");
    EXPECT_TRUE(dialog().waiting().empty());
    EXPECT_EQ(title(), "THÔNG BÁO");
    EXPECT_EQ(message(), "Không thể kết nối đến máy chủ.");
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý"));
    wait(1);
    EXPECT_TRUE(dialogUp()) << "the notice stays up over the login scene";

    // In the login scene a silent server only says so.
    UserInfo::Instance().setSessionID("phiên-2");
    dialog().OnShowProcess(MSG_GET_MAIL_REQ);
    wait(15.5f);
    EXPECT_EQ(message(), "Không thể kết nối đến máy chủ.");
    // The login scene shows the same message, but the session id survives.
    EXPECT_EQ(UserInfo::Instance().SessionID(), "phiên-2");
}

TEST_F(Dialog, ADownloadThatMovesKeepsTheWatchdogAwayAndOneThatStallsIsGivenUp) {
    dialog().OnShowProcess(MSG_GET_LIST_GAME_REQ);
    // Each step comes after 5 s with a higher figure, so the 15 s limit starts over every time and
    // 40 s pass without a timeout.
    for (int step = 1; step <= 8; ++step) {
        wait(5);
        dialog().SetInfoLoad("Đang tải trò chơi", step * 0.1f);
    }
    EXPECT_TRUE(dialog().inProgress()) << "40 s of progress";
    EXPECT_EQ(text("dialog/box/body/info/progress/percent"), "80%");
    EXPECT_EQ(text("dialog/box/body/info/progress/reason"), "Đang tải trò chơi");

    wait(10);
    // Eight times 0.1f is exactly 0.8f, so this figure equals the last one. If it counted as
    // progress, only 5.5 s would have passed at the next check; as it does not, 15.5 s have.
    dialog().SetInfoLoad("Đang tải trò chơi", 0.8f); // the same figure again: no progress
    wait(5.5f);
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "login");
}

TEST_F(Dialog, AContentChangeLeavesTheProgressViewAndDisarmsTheWatchdog) {
    dialog().OnShowProcess(MSG_GET_MAIL_REQ);
    wait(3);
    top().ShowDialogFromSever(7, "Hộp thư đầy");
    // 23 s after the request, well past the limit, the player is still in the main scene because
    // the message replaced the progress view.
    wait(20);
    EXPECT_EQ(SceneManageState::Instance().CurrentScene(), "main");
    EXPECT_EQ(message(), "Hộp thư đầy");
}

TEST_F(Dialog, AWaitStepsItsDotsUntilTheFirstPercentageWhichTheyNeverOverwrite) {
    const char* percent = "dialog/box/body/info/progress/percent";
    dialog().OnShowProcess(MSG_GET_MAIL_REQ);
    frames();
    // What the label shows in turn over two seconds, a step every 0.35 s.
    std::vector<std::string> seen{text(percent)};
    // Single frames are run so that no text is skipped. 120 frames at 1/60 s make 2 s, with steps
    // at about 0.35, 0.7, 1.05, 1.4 and 1.75 s: five changes after the first text.
    for (int frame = 0; frame < 120; ++frame) {
        world().frame(1 / 60.0f);
        if (text(percent) != seen.back())
            seen.push_back(text(percent));
    }
    EXPECT_THAT(seen, ElementsAre("Loading...", "Loading", "Loading.", "Loading..", "Loading...", "Loading"));

    dialog().SetInfoLoad("Đang tải trò chơi", 0.42f);
    // Two seconds would be enough for five dot steps, so the percentage would be overwritten if
    // the dots still ran.
    wait(2);
    EXPECT_EQ(text(percent), "42%");

    // The next wait starts them again.
    dialog().onHideDialog(MSG_GET_MAIL_REQ);
    wait(0.5f);
    dialog().OnShowProcess(MSG_GET_MAIL_REQ);
    frames();
    EXPECT_EQ(text(percent), "Loading...");
    wait(1.5f);
    EXPECT_THAT(text(percent), ::testing::StartsWith("Loading"));
    // The old percentage must not linger from the wait before.
    EXPECT_NE(text(percent), "42%");
}

TEST_F(Dialog, PercentagesAndTheResendCountdown) {
    top().OnShowProgress();
    // Figures are padded to two digits and cut, not rounded: 0.05 gives 05% and 0.999 gives 99%,
    // so 100% appears only at the end.
    for (const auto& [percent, shownAs] : {std::pair(0.0f, "00%"), std::pair(0.05f, "05%"), std::pair(0.5f, "50%"),
                                           std::pair(0.999f, "99%"), std::pair(1.0f, "100%")}) {
        dialog().SetInfoLoad("", percent);
        EXPECT_EQ(text("dialog/box/body/info/progress/percent"), shownAs);
    }

    top().ShowDialogFromClient(ERR_LOCAL_DEFAULT, "Đã gửi mã");
    // The button starts disabled with a three-second countdown, and its label already reads 02
    // after the first frames.
    dialog().OnSetBtnThree(
        "Gửi lại", [] {}, 3);
    Button& resend = *top().node().find("dialog/box/buttons/three")->get<Button>();
    EXPECT_FALSE(resend.isEnabled());
    frames();
    EXPECT_EQ(text("dialog/box/buttons/three/label"), "Gửi lại (02)");
    // The number leaves the label first; that the button can be pressed is checked only after one
    // more second.
    wait(2.1f);
    EXPECT_EQ(text("dialog/box/buttons/three/label"), "Gửi lại");
    wait(1);
    EXPECT_TRUE(resend.isEnabled());
}

TEST_F(Dialog, AButtonWithoutActionClosesAndOneWithAnActionRunsIt) {
    int runs = 0;
    // One action is given, and it goes to the first button. The closing button has none, so
    // pressing it simply shuts the dialog.
    top().ShowDialogFromClient(ERR_LOCAL_DEFAULT2, "Xác nhận?", [&] { ++runs; });
    frames();
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý", "Đóng"));
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    wait(0.5f);
    EXPECT_EQ(runs, 1);
    // Running an action does not close the dialog by itself; the action would have to do that.
    EXPECT_TRUE(dialogUp());
    top().node().find("dialog/box/buttons/three")->get<Button>()->activate();
    wait(0.5f);
    EXPECT_FALSE(dialogUp());
}

TEST_F(Dialog, AButtonOfAScreenThatIsGoneStillClosesTheDialog) {
    // The transfer screen's two-factor question: both of its buttons run the screen's own actions.
    int ran = 0;
    const auto ask = [&] {
        // Any component can serve as the owner; the Label merely stands in for the screen whose
        // lifetime guards both actions.
        Label& owner = world().createRoot("lobby").add<Label>();
        top().ShowDialogFromClient(ERR_LOCAL_NOT_HAVE_GG2FA, "Chưa xác thực GG2FA.",
                                   TopLayer::whileAlive(&owner, [&](Label&) { ++ran; }),
                                   TopLayer::whileAlive(&owner, [&](Label&) { ++ran; }));
        frames();
        // The node is returned so that the test can destroy the owner while the dialog is still
        // up.
        return &owner.node();
    };
    Node* screen = ask();
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    wait(0.5f);
    EXPECT_EQ(ran, 1) << "the screen's action runs while it is there";
    EXPECT_TRUE(dialogUp());

    // A cut takes the player to the login form; the dialog stays over it.
    screen->destroyImmediate();
    // With its owner gone, the wrapped action no longer runs and the button behaves like one
    // without an action, closing the dialog. Otherwise the player would be stuck, as both buttons
    // belong to the lost screen.
    top().node().find("dialog/box/buttons/one")->get<Button>()->activate();
    wait(0.5f);
    EXPECT_FALSE(dialogUp());
    // The dialog was closed by the last press, so it is opened again with a new owner, which is
    // destroyed at once to try the back key in the same state.
    ask()->destroyImmediate();
    EXPECT_TRUE(dialog().onBack());
    wait(0.5f);
    EXPECT_FALSE(dialogUp()) << "the back key, which presses the close button, gets out too";
    // Still 1 from the press made while the first screen existed; neither later way out ran an
    // action.
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace orvex
