/*
 * Drives the two-factor box through its whole exchange with the gateway, with each HTTP reply
 * given by the test. Opening the box with the state off asks for the setup, and a granted setup
 * fills the account and key inputs and starts the download of the picture. OnActiveGG2FA then
 * sends the typed code to the verify or the disable address, depending on the state kept in
 * UserInfo. That state is shared by all tests, so each one sets it before opening the box.
 * Requests are numbered in the order they were sent, and the indexes in the checks depend on that
 * order.
 */
#include "shell/overlay/OverlayFixture.h"
#include "support/FakeHttp.h"

#include "engine/assets/FolderSource.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Label.h"
#include "net/connection/ConnectManager.h"
#include "net/session/UserInfo.h"
#include "wallet/BoxGoogle2FA.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::FakeHttp;

/// The two-factor box alone over the overlay, its gateway answered by hand.
class TwoFactorBox : public testing::OverlayFixture {
public:
    // The FakeHttp is installed before the box exists, since the box may send its first request
    // while it opens.
    TwoFactorBox() : http(services().http.install<FakeHttp>()) {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        EXPECT_EQ(loadTextTables(assets()), "");
        ConnectManager& connect = ConnectManager::Instance();
        connect.url_3rd_master_connect = "https://127.0.0.1:9/gateway";
        connect.api_active_google_authen = "/api/ActiveGoogleAuthen";
        connect.api_verify_google_authen = "/api/VerifyGoogleAuthen";
        connect.api_disable_google_authen = "/api/DisableGoogleAuthen";
        UserInfo::Instance().setToken3rd("token-7");
    }

    // The active state has to be set before this call: the title, the visible parts and the setup
    // request all follow from it while the frames run here.
    BoxGoogle2FA& open() {
        auto root = makeScene("wallet/google2fa");
        box = &world().addRoot(std::move(root));
        frames();
        return *box->get<BoxGoogle2FA>();
    }
    // Gives the whole address of request i. The checked access throws when fewer requests were
    // sent, which fails the test with no read past the end.
    [[nodiscard]] std::string path(std::size_t i) const { return http.sent.at(i).url; }
    [[nodiscard]] bool boxShows(std::string_view at) const { return box->find(at)->activeInScene(); }

    FakeHttp& http;
    Node* box = nullptr;
};

TEST_F(TwoFactorBox, TurningOnShowsTheSetupAndOnlyAGrantedCodeFlipsTheState) {
    UserInfo::Instance().setIsActiveGG2FA(0);
    BoxGoogle2FA& gg2fa = open();
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(path(0), "https://127.0.0.1:9/gateway/api/ActiveGoogleAuthen");
    EXPECT_EQ(http.body(0), (nlohmann::json{{"language", "vi-VN"}, {"token", "token-7"}}));
    EXPECT_EQ(gg2fa.lbTitle->text(), "Bật Google 2FA");
    // The reply leaves the manual key null. The key input must then read as empty, while the
    // account beside it is still shown.
    http.calls[0]->finish(200, R"({"errorCode": 0, "data": {"qrCodeSetupImageUrl": "http://127.0.0.1:9/qr/?data=a",
                                                           "account": "Orvex:an", "manualEntryKey": null}})");
    frames();
    EXPECT_EQ(gg2fa.inputUsername->value(), "Orvex:an");
    EXPECT_EQ(gg2fa.inputSecretCode->value(), "");
    ASSERT_EQ(http.sent.size(), 2u);
    // The reply names the picture with http, but it is asked for over https and with a size added
    // to its query.
    EXPECT_EQ(path(1), "https://127.0.0.1:9/qr/?data=a&amp;size=350x350");
    http.calls[1]->finish(404, "");
    frames();
    EXPECT_FALSE(boxShows("setup/qr/picture")) << "a failed download leaves the picture empty";

    gg2fa.OnActiveGG2FA();
    EXPECT_EQ(http.sent.size(), 2u) << "an empty code sends nothing";
    EXPECT_EQ(message(), "Vui lòng nhập mã Google 2FA của bạn.");

    gg2fa.inputCode->setValue("111111");
    // No reply comes between the two calls, so the second one meets a request still on its way.
    gg2fa.OnActiveGG2FA();
    gg2fa.OnActiveGG2FA();
    ASSERT_EQ(http.sent.size(), 3u) << "a second tap while the first is on its way sends nothing";
    // The HTTP status is 200, but the envelope's error code is 21: the verdict comes from the
    // code, and the server's own message is shown.
    http.calls[2]->finish(200, R"({"errorCode": 21, "errorMessage": "Mã Google 2FA không đúng."})");
    frames();
    EXPECT_EQ(message(), "Mã Google 2FA không đúng.");
    EXPECT_EQ(UserInfo::Instance().IsActiveGG2FA(), 0);

    // A reply that is no envelope is a failure too, not a success.
    gg2fa.inputCode->setValue("222222");
    gg2fa.OnActiveGG2FA();
    http.calls[3]->finish(200, "<html>ok</html>");
    frames();
    EXPECT_EQ(message(), "Hệ thống đang bảo trì. Vui lòng thử lại sau");
    EXPECT_EQ(UserInfo::Instance().IsActiveGG2FA(), 0);

    // On, then off in the same visit: the state flipped in between picks the request.
    gg2fa.OnActiveGG2FA();
    // No code was typed again after the failed reply. The request is sent all the same, so a
    // failure leaves the code in the input for another try.
    http.calls[4]->finish(200, R"({"errorCode": 0})");
    frames();
    EXPECT_EQ(UserInfo::Instance().IsActiveGG2FA(), 1);
    EXPECT_THAT(message(), ::testing::StartsWith("Bạn đã bật thành công Google2FA."));
    gg2fa.inputCode->setValue("333333");
    gg2fa.OnActiveGG2FA();
    // The state is now 1, so the same method picks the disable address without the box being
    // opened again.
    EXPECT_EQ(path(5), "https://127.0.0.1:9/gateway/api/DisableGoogleAuthen");
    EXPECT_EQ(http.body(5)["code"], "333333");
    http.calls[5]->finish(200, R"({"errorCode": 0})");
    frames();
    EXPECT_EQ(UserInfo::Instance().IsActiveGG2FA(), 0);
    EXPECT_THAT(message(), ::testing::StartsWith("Bạn đã tắt thành công Google2FA."));
    EXPECT_EQ(path(4), "https://127.0.0.1:9/gateway/api/VerifyGoogleAuthen");
}

TEST_F(TwoFactorBox, WithCodesOnItAsksNoSetupAndHidesThePictureAndTheKey) {
    UserInfo::Instance().setIsActiveGG2FA(1);
    BoxGoogle2FA& gg2fa = open();
    // With the state already on there is nothing to set up, so opening the box sends no request at
    // all.
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(gg2fa.lbTitle->text(), "Tắt Google 2FA");
    EXPECT_FALSE(boxShows("setup"));
    EXPECT_TRUE(boxShows("code/input"));
}

TEST_F(TwoFactorBox, ASetupWithoutDataSaysSoAndShowsNothing) {
    UserInfo::Instance().setIsActiveGG2FA(0);
    BoxGoogle2FA& gg2fa = open();
    // The error code grants the setup but there is no data to show. This counts as a failure with
    // its own message, and as no picture address came, the setup stays the only request.
    http.calls[0]->finish(200, R"({"errorCode": 0, "data": null})");
    frames();
    EXPECT_EQ(message(), "Hệ thống đang bảo trì. Vui lòng liên hệ CSKH để biết thêm chi tiết");
    EXPECT_EQ(gg2fa.inputUsername->value(), "");
    EXPECT_EQ(http.sent.size(), 1u);
}

} // namespace
} // namespace orvex
