/*
 * Checks that a dialog's title, message, inputs, captions and button actions follow from its code.
 * A table opens each client layout with none, one or both of the caller's actions, reads what is
 * shown, then presses each button on a freshly opened dialog. Further tests cover server codes,
 * the overloads without a text, and the validation of the layout data. Since there is one dialog
 * that each opening lays out again, leftovers from the previous layout would show up as
 * mismatches.
 */
#include "shell/overlay/OverlayFixture.h"

#include "engine/types/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"
#include "shell/overlay/DialogLayouts.h"
#include "shell/overlay/OverlayDialogs.h"
#include "shell/overlay/ShellHooks.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using testing::server;

class Dialogs : public testing::OverlayFixture {
protected:
    /// The shown inputs' hints, a password's marked with "*".
    static std::vector<std::string> inputs() {
        // Hidden inputs are skipped, so the list shows both which fields the layout uses and their
        // order. A password field with the hint "Nhập mã pin" is listed as "Nhập mã pin*".
        std::vector<std::string> hints;
        for (const char* name : {"text1", "text2", "text3"})
            if (const Node* node = top().node().find(std::string("dialog/box/body/info/") + name);
                node && node->activeInScene())
                hints.push_back(node->get<Input>()->hint() + (node->get<Input>()->password ? "*" : ""));
        return hints;
    }
    // Reads the first input even when it is hidden, which is why rows without inputs still expect
    // a limit.
    static int limit() { return top().node().find("dialog/box/body/info/text1")->get<Input>()->characterLimit; }
};

/// Which of the caller's two actions a client dialog is given.
enum class Given { None, First, Both };

// Runs each row twice over: once to compare the look, then once per shown button to compare what a
// press does.
TEST_F(Dialogs, EachClientCodeTakesItsLayoutFromTheData) {
    struct Case {
        // The number behind this code also labels the row in failure output, and errorCode() must
        // still return it at the end.
        ErrorCodeClient code;
        Given given;
        std::string title, message;
        // Hints as inputs() returns them, with the "*" for passwords; empty when the layout shows
        // no field.
        std::vector<std::string> inputs;
        int limit;
        // Captions from left to right. The entries of presses match them by position, so both
        // lists need the same length in each row.
        std::vector<std::string> buttons;
        /// What a press of each shown button does: an action's name, or "close".
        std::vector<std::string> presses;
    };
    const std::string text = "Lời nhắn";
    const std::string notice = "THÔNG BÁO";
    // A row that expects text shows the message passed in; one with a sentence of its own shows
    // that the layout's message wins over it. Codes listed more than once show how the given
    // actions change the buttons: ERR_LOCAL_FORGET_PASS has "Email", "Điện thoại" and "Bỏ Qua"
    // with both actions, but only "Đồng ý" and "Bỏ Qua" with none, and then both just close.
    const std::vector<Case> cases = {
        {ERR_LOCAL_DEFAULT, Given::None, notice, text, {}, 100, {"Đồng ý"}, {"close"}},
        {ERR_LOCAL_DEFAULT, Given::Both, notice, text, {}, 100, {"Đồng ý", "Hủy"}, {"first", "second"}},
        {ErrorCodeClient(-4), Given::Both, notice, text, {}, 100, {"Đồng ý", "Hủy"}, {"first", "second"}},
        {ERR_LOCAL_USERNAMENULL, Given::First, notice, text, {"Nhập nickname"}, 20, {"Cập nhật"}, {"first"}},
        {ERR_LOCAL_USERNAMENULL, Given::None, notice, text, {"Nhập nickname"}, 20, {"Đồng ý"}, {"close"}},
        {ERR_LOCAL_INSERT_PHONENUMBER,
         Given::First,
         notice,
         "Đã đến lúc bảo vệ tài khoản! Trong trường hợp quên thông tin, mật khẩu & mã PIN sẽ được gửi về e-mail. Hãy "
         "nhập e-mail của bạn tại đây (chúng tôi không sử dụng e-mail của bạn cho bất kỳ mục đích nào khác ngoài lấy "
         "lại thông tin tài khoản)",
         {"Nhập email"},
         100,
         {"Cập nhật", "Bỏ Qua"},
         {"first", "close"}},
        {ERR_LOCAL_VERIFY_PHONE,
         Given::First,
         "KÍCH HOẠT TÀI KHOẢN",
         text,
         {"Nhập số điện thoại"},
         13,
         {"Kích hoạt", "Đóng"},
         {"first", "close"}},
        {ERR_LOCAL_OPEN_CHANGEPASS,
         Given::First,
         "ĐỔI MẬT KHẨU",
         "Nhập mật khẩu của bạn và mật khẩu mới.",
         {"Nhập mật khẩu cũ*", "Nhập mật khẩu mới*", "Nhập lại mật khẩu mới*"},
         25,
         {"Đồng ý", "Đóng"},
         {"first", "close"}},
        {ERR_LOCAL_VERIFY_FAIL,
         Given::First,
         notice,
         text,
         {"Nhập mã xác nhận"},
         20,
         {"Xác nhận", "Hủy bỏ"},
         {"first", "close"}},
        {ERR_LOCAL_VERIFY_FAIL,
         Given::None,
         notice,
         text,
         {"Nhập mã xác nhận"},
         20,
         {"Đồng ý", "Đóng"},
         {"close", "close"}},
        {ERR_LOCAL_LOGOUT, Given::First, notice, text, {}, 100, {"Đồng Ý", "Đóng"}, {"first", "close"}},
        {ERR_LOCAL_BACK_LQP, Given::First, notice, text, {}, 100, {"Đồng ý", "Hủy"}, {"first", "close"}},
        {ERR_LOCAL_INSERT_GIFTCODE,
         Given::None,
         "GIFTCODE",
         "Nhập mã nhận thưởng để nhận được những phần quà thú vị từ Orvex",
         {"Nhập mã nhận thưởng"},
         30,
         {"Xác nhận", "Đóng"},
         {"gift code", "close"}},
        {ERR_INVITE_JOIN_TABLE_TOURN_NTF, Given::Both, notice, text, {}, 100, {"Vào Bàn", "Đóng"}, {"first", "second"}},
        {ERR_INVITE_CHECK_IN, Given::First, notice, text, {}, 100, {"Check In", "Đóng"}, {"first", "close"}},
        {ERR_LOCAL_SHOW_CREATE_PIN,
         Given::First,
         "TẠO MÃ PIN",
         text,
         {"Nhập mã PIN mới*", "Nhập lại mã PIN mới*"},
         25,
         {"Tạo mã PIN", "Đóng"},
         {"first", "close"}},
        {ERR_LOCAL_UPDATE_PHONENUMBER,
         Given::First,
         notice,
         "Nhập email mới mà bạn muốn thay đổi",
         {"Nhập email", "Nhập mật khẩu*", "Nhập mã pin*"},
         100,
         {"Cập nhật", "Bỏ Qua"},
         {"first", "close"}},
        {ERR_LOCAL_FORGET_PASS,
         Given::Both,
         "QUÊN MẬT KHẨU",
         "Chọn phương thức nhận OTP để đặt lại mật khẩu",
         {"Nhập số điện thoại hoặc email"},
         100,
         {"Email", "Điện thoại", "Bỏ Qua"},
         {"first", "second", "close"}},
        {ERR_LOCAL_FORGET_PASS,
         Given::None,
         "QUÊN MẬT KHẨU",
         "Chọn phương thức nhận OTP để đặt lại mật khẩu",
         {"Nhập số điện thoại hoặc email"},
         100,
         {"Đồng ý", "Bỏ Qua"},
         {"close", "close"}},
        {ERR_LOCAL_INSERT_777,
         Given::None,
         notice,
         "Nhập thông tin tài khoản",
         {"Nhập tài khoản", "Nhập mật khẩu*", "Nhập mã pin*"},
         100,
         {"Đồng Ý", "Bỏ Qua"},
         {"money back", "close"}},
        {ERR_LOCAL_REQUEST_OTP,
         Given::Both,
         notice,
         "Lựa chọn phương thức nhận OTP của bạn",
         {},
         100,
         {"QUA SDT", "QUA EMAIL", "Đóng"},
         {"first", "second", "close"}},
        {ERR_LOCAL_SET_PASSNEW,
         Given::First,
         notice,
         "Đổi mật khẩu của bạn để vào game",
         {"Nhập mật khẩu mới*"},
         25,
         {"Đồng Ý", "Đóng"},
         {"first", "close"}},
        {ERR_LOCAL_CONFIRM_OTP_CHANGEPASS,
         Given::First,
         notice,
         text,
         {"Nhập mã OTP"},
         100,
         {"Đồng ý", "Bỏ Qua"},
         {"first", "close"}},
        {ERR_LOCAL_NOT_HAVE_GG2FA, Given::Both, notice, text, {}, 30, {"Đồng Ý", "Đóng"}, {"first", "second"}},
        {ERR_LOCAL_DEFAULT2,
         Given::Both,
         notice,
         text,
         {},
         100,
         {"Đồng ý", "Hủy", "Đóng"},
         {"first", "second", "close"}},
        {ERR_LOCAL_DEFAULT2, Given::None, notice, text, {}, 100, {"Đồng ý", "Đóng"}, {"close", "close"}},
    };
    // Collects the names of the actions that ran. The caller's actions and the two hooks write to
    // the same list, so a press that reaches the wrong one is noticed.
    std::vector<std::string> ran;
    // The gift code and money back rows pass no action of the caller's, yet their first button
    // does something: it goes to these shell hooks.
    shellHooks().giftCodeSubmit = [&] { ran.push_back("gift code"); };
    shellHooks().moneyBackSubmit = [&] { ran.push_back("money back"); };
    for (const Case& test : cases) {
        // Adds the numeric code to any failure below, since all rows share the same assertions.
        SCOPED_TRACE(std::to_string(test.code));
        // Opens the row's dialog afresh. It is called once for the look and again before each
        // press.
        const auto open = [&] {
            // An action that is left unset here stands for one the caller did not give, and the
            // layout picks its buttons by that.
            TopLayer::Action first, second;
            if (test.given != Given::None)
                first = [&] { ran.push_back("first"); };
            if (test.given == Given::Both)
                second = [&] { ran.push_back("second"); };
            top().ShowDialogFromClient(test.code, text, first, second);
            frames();
        };
        open();
        EXPECT_EQ(title(), test.title);
        EXPECT_EQ(message(), test.message);
        EXPECT_EQ(inputs(), test.inputs);
        EXPECT_EQ(limit(), test.limit);
        // Fatal on purpose: with a different number of buttons, the index into presses below could
        // run past its end.
        ASSERT_EQ(buttons(), test.buttons);
        // Each shown button, left to right, pressed on a dialog of its own.
        std::vector<std::string> shownNames;
        // The shown buttons need not be the first ones in the row, so their node names are
        // collected first. Index 1 then means the second visible button, whichever slot it sits
        // in.
        for (const char* name : {"one", "two", "three"})
            if (shown(std::string("dialog/box/buttons/") + name))
                shownNames.emplace_back(name);
        for (std::size_t index = 0; index < shownNames.size(); ++index) {
            // The previous press may have closed the dialog, so each button gets a newly opened
            // one.
            open();
            ran.clear();
            top().node().find("dialog/box/buttons/" + shownNames[index])->get<Button>()->activate();
            // Gives a closing dialog half a second to disappear before its visibility is read.
            wait(0.5f);
            const std::string& press = test.presses[index];
            if (press == "close") {
                EXPECT_TRUE(ran.empty()) << shownNames[index];
                EXPECT_FALSE(dialogUp()) << shownNames[index];
            } else {
                // Comparing the whole list also rules out a second call or another action running
                // along with the expected one.
                EXPECT_EQ(ran, std::vector<std::string>{press}) << shownNames[index];
                EXPECT_TRUE(dialogUp()) << shownNames[index] << ": an action leaves the dialog open";
            }
        }
        // The code outlives the dialog: when the last press closed it, errorCode() still returns
        // it.
        EXPECT_EQ(top().errorCode(), test.code);
    }
}

// Covers what the table leaves out: dialogs for server codes, messages looked up by code when no
// text is passed, and the change from one layout to the next.
TEST_F(Dialogs, ServerAndClientDialogsTakeTheLayoutOfTheirCode) {
    // Does nothing when run, because only its presence matters to the layout here.
    const auto act = [] {};
    top().ShowDialogFromSever(409, "Xác nhận", act);
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý"));
    // Same text and action as for 409, so the additional "Đóng" comes from the code alone.
    top().ShowDialogFromSever(410, "Xác nhận", act);
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý", "Đóng"));
    // Without a text, the message is the one known for the code. For a code that has none, as
    // 777001 below, the number itself is put into a general message.
    top().ShowDialogFromSever(2);
    EXPECT_EQ(message(), "Máy chủ trò chơi đang gặp sự cố. Vui lòng thử lại sau.");
    top().ShowDialogFromSever(777001);
    EXPECT_EQ(message(), "Lỗi không xác định: 777001");
    EXPECT_EQ(title(), "THÔNG BÁO");

    // This overload takes an action but no text.
    top().ShowDialogFromClient(ERR_LOCAL_OPEN_CHANGEPASS, act);
    EXPECT_EQ(title(), "ĐỔI MẬT KHẨU");
    EXPECT_TRUE(shown("dialog/box/body/info/text3"));
    EXPECT_TRUE(top().node().find("dialog/box/body/info/text2")->get<Input>()->password);
    EXPECT_EQ(top().node().find("dialog/box/body/info/text1")->get<Input>()->characterLimit, 25);
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý", "Đóng"));

    // The change-password dialog just before showed three inputs and this layout has one, so any
    // field that was not hidden again would be seen.
    top().ShowDialogFromClient(ERR_LOCAL_VERIFY_FAIL, act);
    EXPECT_THAT(buttons(), ElementsAre("Xác nhận", "Hủy bỏ"));
    EXPECT_FALSE(shown("dialog/box/body/info/text2")) << "one dialog at a time: the last one's inputs went";
    // Without an action the first button loses its own caption "Xác nhận" and becomes a plain
    // "Đồng ý", while the second changes from "Hủy bỏ" to "Đóng".
    top().ShowDialogFromClient(ERR_LOCAL_VERIFY_FAIL);
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý", "Đóng"));
    EXPECT_EQ(message(), "Mã xác nhận không đúng. Vui lòng nhập lại.");

    // The text passed here must not appear, since this layout brings its own message.
    top().ShowDialogFromClient(ERR_LOCAL_REQUEST_OTP, "không hiện", act, act);
    EXPECT_EQ(message(), "Lựa chọn phương thức nhận OTP của bạn");
    EXPECT_THAT(buttons(), ElementsAre("QUA SDT", "QUA EMAIL", "Đóng"));
    EXPECT_EQ(top().errorCode(), ERR_LOCAL_REQUEST_OTP);

    top().ShowDialogFromClient(ErrorCodeClient(-4));
    EXPECT_THAT(buttons(), ElementsAre("Đồng ý")) << "an unknown code gets the plain notice";
}

// Validates layout data that has two wrong values and expects both to be reported, so checking
// goes on after the first fault.
TEST_F(Dialogs, TheCheckTellsAFaultyLayoutByFileAndLine) {
    SceneFiles files(assets());
    const auto faults = files.validate("data/dialogLayouts.xml", R"(<data>
  <DialogLayouts name="dialogLayouts">
    <layouts>
      <item code="9">
        <buttons><item slot="four" action="first"/></buttons>
        <buttons><item slot="one" action="third"/></buttons>
      </item>
    </layouts>
  </DialogLayouts>
</data>)");
    // Fatal, because the two checks below index into the list.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].text(), "data/dialogLayouts.xml:5: slot=\"four\" does not fit the field");
    EXPECT_EQ(faults[1].text(), "data/dialogLayouts.xml:6: action=\"third\" does not fit the field");
}

} // namespace
} // namespace orvex
