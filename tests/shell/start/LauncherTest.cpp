/*
 * Tests how the launcher finds a bootstrap endpoint that answers well and what it takes from the
 * answer. HTTP is replaced by a fake that keeps each request until the test answers or fails it,
 * so retries and time-outs advance frame by frame. Accepted values land in ConnectManager, and the
 * endpoint to try first is remembered in the preferences under "UrlCn".
 */
#include "support/Fresh.h"

#include "engine/core/Node.h"
#include "engine/services/Services.h"
#include "framework/settings/ClientSettings.h"
#include "net/connection/ConnectManager.h"
#include "shell/start/Launcher.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;

// A call that stays open until the test ends it through answer() or failWith().
class FakeCall : public HttpCall {
public:
    // Cancelling ends the call as a failure, and the text lets a test see that the launcher gave
    // up on it.
    void cancel() override { failWith("cancelled"); }
    void answer(int status, std::string body) {
        code = status;
        content = std::move(body);
        finished = true;
    }
    void failWith(std::string why) {
        failure = std::move(why);
        finished = true;
    }
};

// Requests and calls are added in pairs, so calls[i] is the answer to requests[i].
class FakeHttp : public HttpClient {
public:
    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        requests.push_back(request);
        calls.push_back(std::make_shared<FakeCall>());
        return calls.back();
    }
    void pump() override {}
    bool busy() const override { return false; }

    std::vector<HttpRequest> requests;
    std::vector<std::shared_ptr<FakeCall>> calls;
};

constexpr const char* endpointA = "https://127.0.0.1:9/a";
constexpr const char* endpointB = "https://127.0.0.1:9/b";

class LauncherTest : public testing::Fresh {
protected:
    // Settings and the fake client are in place before any launcher exists. The launcher itself is
    // made on the first call of launcher(), which leaves a test room to change preferences or
    // settings first.
    LauncherTest() {
        ClientSettings settings;
        settings.bootstrapEndpoints = {endpointA, endpointB};
        settings.assetVersion = "v9";
        settings.versionCode = 107;
        setClientSettings(settings);
        http = &services().http.install<FakeHttp>();
        services().device.applicationId = "org.orvex.test";
    }

    Launcher& launcher() {
        if (!made)
            made = world().createRoot("launcher").add<Launcher>();
        return *made;
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> asked;
        for (const HttpRequest& request : http->requests)
            asked.push_back(request.url);
        return asked;
    }
    static ConnectManager& manager() { return ConnectManager::Instance(); }

    FakeHttp* http = nullptr;
    Ref<Launcher> made;
};

TEST_F(LauncherTest, CyclesTheEndpointsFromTheOneThatLastAnsweredUntilOneAnswersWell) {
    services().preferences->setString("UrlCn", endpointB);
    (void)launcher();
    frames();
    // The remembered endpoint goes in front of the configured two, so B stands in the list twice.
    EXPECT_EQ(manager()._lstUrlGetCnMB, (std::vector<std::string>{endpointB, endpointA, endpointB}));
    ASSERT_EQ(http->calls.size(), 1u);
    EXPECT_EQ(http->requests[0].body, R"({"language":0,"os":"Android","bundleId":"org.orvex.test","version":"107"})");

    http->calls[0]->failWith("connection refused");
    frames();
    // An answer with an error code is refused, yet its endpoint is the one remembered.
    http->calls[1]->answer(200, R"({"errorCode": 1, "data": {}})");
    frames();
    EXPECT_EQ(services().preferences->getString("UrlCn"), endpointA);
    http->calls[2]->answer(200, "<html>not JSON</html>");
    frames();
    // Round again, from the first.
    http->calls[3]->answer(503, "");
    frames();
    // The list B, A, B is walked to its end and begun again: refused connection, error code, bad
    // JSON, then B again with status 503, then A. Remembering A halfway does not reorder the round
    // in progress.
    EXPECT_THAT(urls(), ElementsAre(endpointB, endpointA, endpointB, endpointB, endpointA));
}

TEST_F(LauncherTest, LeavesAnEndpointThatNeverAnswersAfterThirtySecondsOfTheFrameClock) {
    (void)launcher();
    // After 29 seconds the first call is still waiting; two more frames of one second pass the
    // limit of 30, so it is cancelled and the next endpoint is asked.
    frames(29, 1.0f);
    EXPECT_EQ(http->calls.size(), 1u);
    frames(2, 1.0f);
    ASSERT_EQ(http->calls.size(), 2u);
    EXPECT_EQ(http->calls[0]->error(), "cancelled");
    EXPECT_EQ(http->requests[1].url, endpointB);
}

TEST_F(LauncherTest, TakesTheSessionAddressesFromAGoodAnswer) {
    Launcher& start = launcher();
    // Values set beforehand show what a null does. A null promotionUrl becomes empty and a null
    // themeId becomes 0, but a null liveCasinoConnection leaves the old address alone. The answer
    // also gives its error code as text, and "0" counts as success.
    manager().url_live_casino = "kept";
    manager().nThemeId = 3;
    ASSERT_TRUE(start.executeGetConnect(R"({"errorCode": "0", "data": {
        "websocketUrl": "wss://127.0.0.1:9/ws", "assetsBundleUrl": "https://127.0.0.1:9/bundles",
        "apiUrl": "https://127.0.0.1:9", "promotionUrl": null, "themeId": null, "assetsBundleVersion": 4,
        "liveCasinoConnection": null,
        "paymentVNDConnection": {"url": "https://127.0.0.1:9/pay", "apiGetBanks": 17},
        "_3rdMasterConnect": {"url": "https://127.0.0.1:9/gw"}}})"));
    EXPECT_EQ(manager().uri_real, "wss://127.0.0.1:9/ws");
    // Built from the address in the answer, the configured asset version and the platform, with a
    // slash at the end.
    EXPECT_EQ(manager().uri_asset_bundle, "https://127.0.0.1:9/bundles/v9/Android/");
    EXPECT_EQ(manager().url_connect, "https://127.0.0.1:9");
    EXPECT_EQ(manager().url_promotion, "");
    EXPECT_EQ(manager().nThemeId, 0);
    EXPECT_EQ(start.assetsBundleVersion, 4);
    EXPECT_EQ(manager().url_live_casino, "kept");
    EXPECT_EQ(manager().url_payment, "https://127.0.0.1:9/pay");
    // The answer holds the number 17, which is kept as text.
    EXPECT_EQ(manager().api_get_bank, "17");
    EXPECT_EQ(manager().url_3rd_master_connect, "https://127.0.0.1:9/gw");
}

TEST_F(LauncherTest, RefusesAMalformedAnswerWithoutChangingAnything) {
    Launcher& start = launcher();
    manager().uri_real = "wss://before";
    for (
        const char* answer : {
            "",
            "[1, 2]",
            R"({"errorCode": 0})",
            R"({"data": {}})",
            R"({"errorCode": "zero", "data": {}})",
            R"({"errorCode": 0, "data": "text"})",
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "themeId": "2"}})",
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "assetsBundleVersion": 1.5}})",
            // Past 32 bits a theme or a bundle version would be cut to another number.
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "themeId": 4294967298}})",
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "assetsBundleVersion": -2147483649}})",
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "assetsBundleVersion": 18446744073709551615}})",
            R"({"errorCode": 0, "data": {"websocketUrl": "wss://after", "_3rdMasterConnect": [1]}})",
        }) {
        EXPECT_FALSE(start.executeGetConnect(answer)) << answer;
        EXPECT_EQ(manager().uri_real, "wss://before") << answer;
    }
    EXPECT_EQ(services().preferences->getString("UrlCn"), endpointA);
}

TEST_F(LauncherTest, TheBarStandsAboveSeventyPercentExceptWhileTheCommonBundleLoads) {
    // Other bundles give 0.7 plus their progress, here 0.7 + 0.4 = 1.1, with no cap at 1. "common"
    // fills the first part of the bar instead: 0.4 * 0.7 = 0.28.
    EXPECT_FLOAT_EQ(Launcher::barFill("core", 0.4f), 1.1f);
    EXPECT_FLOAT_EQ(Launcher::barFill("common", 0.4f), 0.28f);
    EXPECT_FLOAT_EQ(Launcher::barFill("comon_card", 0), 0.7f);
    EXPECT_EQ(Launcher::baseBundles.front().name, "core");
    EXPECT_EQ(Launcher::baseBundles.back().name, "common_scene");
}

TEST_F(LauncherTest, SaysSoWhenNoEndpointIsConfigured) {
    ClientSettings settings;
    // Replaces the fixture's settings with an empty endpoint list, which has to happen before
    // launcher() makes the launcher.
    setClientSettings(settings);
    (void)launcher();
    frames(3);
    EXPECT_TRUE(http->requests.empty());
}

} // namespace
} // namespace orvex
