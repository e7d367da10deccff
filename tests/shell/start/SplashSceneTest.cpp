/*
 * Tests the fetch of the bundle version table by the splash scene and the lookup of a version in
 * it. The fixture gives the scene an address and a table that already has one entry, runs the
 * initGame() routine against a client with a fixed answer, and collects the errors logged
 * meanwhile. A good answer replaces the table and tells its listeners; a bad one leaves the old
 * entry in place.
 */
#include "support/Fresh.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/services/Http.h"
#include "engine/services/Services.h"
#include "shell/start/SplashScene.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

// Finished from the moment it is made, so the routine never has to wait for it and cancel() has
// nothing to do.
class AnsweredCall : public HttpCall {
public:
    AnsweredCall(int status, std::string body, std::string error) {
        code = status;
        content = std::move(body);
        failure = std::move(error);
        finished = true;
    }
    void cancel() override {}
};

/// Answers every request with the one answer it holds.
class OneAnswer : public HttpClient {
public:
    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        urls.push_back(request.url);
        return std::make_shared<AnsweredCall>(status, body, error);
    }
    void pump() override {}
    bool busy() const override { return false; }

    int status = 200;
    std::string body, error;
    std::vector<std::string> urls;
};

class VersionTable : public testing::Fresh {
protected:
    VersionTable() {
        http = &services().http.install<OneAnswer>();
        address.setValue("https://127.0.0.1:9/versions.json");
        // The entry "tala" at version 2 is the mark by which the failure cases recognise the old
        // table.
        table.setValue({.assets = {{.name = "tala", .version = 2}}});
        splash = world().createRoot("splash").add<SplashScene>();
        // The scene gets pointers to the fixture's own variables, so a test reads the result
        // straight from table. They are set before fetch() starts the routine.
        splash->uri_config_asset = &address;
        splash->currentAssetVersion = &table;
    }
    /// Runs the fetch and gives the errors it logged.
    std::vector<std::string> fetch() {
        std::vector<std::string> errors;
        // Just errors are kept; messages of other levels would upset the exact counts in the
        // tests.
        const Subscription log = captureLog([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error)
                errors.emplace_back(text);
        });
        (void)splash->startRoutine(splash->initGame());
        // The answer is ready at once, so two frames are enough for the routine to send its
        // request and take the result.
        world().frame(0.1f);
        world().frame(0.1f);
        return errors;
    }

    OneAnswer* http = nullptr;
    StringVariable address;
    AssetBundleConfigJsonVariable table;
    Ref<SplashScene> splash;
};

TEST_F(VersionTable, AnAnswerReplacesTheTable) {
    http->body = R"({"assets": [{"name": "tienlen", "version": 7}, {"name": "xocdia", "version": 3}]})";
    // Counts changes of the whole table: two entries arrive, yet the listener is told once.
    int told = 0;
    const Subscription heard = table.listen([&](const AssetBundleConfigJson&) { ++told; });
    EXPECT_THAT(fetch(), ::testing::IsEmpty());
    EXPECT_THAT(http->urls, ::testing::ElementsAre("https://127.0.0.1:9/versions.json"));
    ASSERT_EQ(table.value().assets.size(), 2u);
    EXPECT_EQ(table.value().assets[0].name, "tienlen");
    EXPECT_EQ(table.value().assets[0].version, 7);
    EXPECT_EQ(table.value().assets[1].name, "xocdia");
    EXPECT_EQ(told, 1);
}

TEST_F(VersionTable, AFailedRequestOrAnAnswerThatIsNoTableIsLoggedAndKeepsTheTable) {
    struct Case {
        int status;
        const char* body;
        const char* error;
        const char* logged;
    };
    // The first case has an error text, which is what gets logged; the second has none, so the
    // status is. The other four arrive with status 200 but are no table: not JSON, assets as an
    // object instead of a list, a version as text, and a version of 1.5.
    for (const Case& c : {Case{0, "", "time-out", "time-out"}, Case{404, "missing", "", "status 404"},
                          Case{200, "<html>", "", "no version table"},
                          Case{200, R"({"assets": {"name": "tala"}})", "", "no version table"},
                          Case{200, R"({"assets": [{"name": "tala", "version": "two"}]})", "", "no version table"},
                          Case{200, R"({"assets": [{"name": "tala", "version": 1.5}]})", "", "no version table"}}) {
        http->status = c.status;
        http->body = c.body;
        http->error = c.error;
        // ElementsAre with one matcher also demands that each failure is logged exactly once.
        EXPECT_THAT(fetch(), ::testing::ElementsAre(::testing::HasSubstr(c.logged))) << c.body;
        ASSERT_EQ(table.value().assets.size(), 1u) << c.body;
        EXPECT_EQ(table.value().assets[0].name, "tala");
    }
}

// The table holds "chan_scene" twice, with 3 and 9, and the first wins. Names must match in full:
// a prefix, a trailing space, capitals and the empty name all give 0.
TEST(BundleVersion, IsThatOfTheFirstEntryOfTheFullNameAndElse0) {
    const AssetBundleConfigJson table{.assets = {{.name = "chan_scene", .version = 3},
                                                 {.name = "chan_assets", .version = 5},
                                                 {.name = "chan_scene", .version = 9}}};
    EXPECT_EQ(table.versionOf("chan_scene"), 3);
    EXPECT_EQ(table.versionOf("chan_assets"), 5);
    for (const char* other : {"chan", "chan_scene ", "CHAN_SCENE", ""})
        EXPECT_EQ(table.versionOf(other), 0) << other;
}

} // namespace
} // namespace orvex
