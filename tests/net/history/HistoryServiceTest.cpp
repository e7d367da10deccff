/*
 * Checks the two halves of HistoryService that need no network: building a signed request from the
 * settings and the API address, and parsing a reply into rows.
 */
#include "support/Fresh.h"

#include "engine/services/Services.h"
#include "framework/settings/ClientSettings.h"
#include "net/connection/ConnectManager.h"
#include "net/history/HistoryService.h"
#include "net/session/MD5.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class HistoryServiceTest : public testing::Fresh {};

TEST_F(HistoryServiceTest, SignsEachRequestWithTheTimeAndTheKeyOfTheSettings) {
    // The token is the MD5 of the time's digits directly followed by the key, as 32 hex digits.
    // The time is returned as the very text that was signed.
    const auto [time, token] = HistoryService::signature(1'700'000'000, "5a6e7d8c9b0a1f2e3d4c5b6a79880716");
    EXPECT_EQ(time, "1700000000");
    EXPECT_EQ(token, MD5::ComputeHash("17000000005a6e7d8c9b0a1f2e3d4c5b6a79880716"));
    EXPECT_EQ(token.size(), 32u);

    ClientSettings settings;
    settings.historyServiceKey = "00112233445566778899aabbccddeeff";
    // build() reads the key and the address from here, so both are set before it is called.
    setClientSettings(settings);
    ConnectManager::Instance().url_api = "https://127.0.0.1/api";
    const nlohmann::ordered_json body = {
        {"username", "nguoichoi1"}, {"limit", 50}, {"page", 1}, {"request_msg_type", 4}};
    const HttpRequest request = HistoryService::build(body);
    EXPECT_EQ(request.url, "https://127.0.0.1/api");
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_EQ(request.body, R"({"username":"nguoichoi1","limit":50,"page":1,"request_msg_type":4})")
        << "the keys go in the caller's order";
    EXPECT_EQ(request.timeout, std::chrono::seconds(5));
    ASSERT_EQ(request.headers.size(), 3u);
    EXPECT_THAT(request.headers[0], Pair("Content-Type", "applicatopn/json")) << "byte for byte, as the service wants";
    // The time differs from run to run, so the token is recomputed from the time header that was
    // actually sent.
    EXPECT_EQ(request.headers[2].second,
              MD5::ComputeHash(request.headers[1].second + "00112233445566778899aabbccddeeff"));
}

TEST_F(HistoryServiceTest, ReadsTheRowsOfDataAndNothingFromOtherText) {
    // A reply without "data" is a success with no rows, not a failure.
    EXPECT_TRUE(HistoryService::parse("{}").ok);
    EXPECT_TRUE(HistoryService::parse("{}").rows.empty());
    const HistoryReply reply = HistoryService::parse(R"({"data": [{"a": 1}, 7, {"a": 2}], "total_page": 3})");
    EXPECT_EQ(reply.rows.size(), 2u) << "elements that are no objects are skipped";
    EXPECT_EQ(reply.body["total_page"], 3);
    EXPECT_FALSE(HistoryService::parse("<html>").ok);
    // Valid JSON, but the top level has to be an object.
    EXPECT_FALSE(HistoryService::parse("[1, 2]").ok);
}

} // namespace
} // namespace orvex
