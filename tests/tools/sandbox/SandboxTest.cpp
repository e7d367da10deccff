/*
 * Tests the sandbox at three depths: a SandboxServer reached over real TLS connections, a bare
 * Sandbox whose clock the test moves by hand, and the built program run as a child process. The
 * server tests share a fixture that packs a small bundle, starts the server and keeps its
 * authority for the client to trust. They send HTTPS requests or socket frames, steer the server
 * through control lines and compare what comes back. Smaller tests cover player tokens and the
 * wire codec, on which the socket tests rely.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "framework/settings/ClientSettings.h"
#include "net/ids/MainMessages.h"
#include "pack/Packer.h"
#include "sandbox/Certificates.h"
#include "sandbox/Players.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/SandboxSettings.h"
#include "sandbox/WireCodec.h"
#include "sandbox/areas/Areas.h"
#include "support/TempFolder.h"
#include "tools/sandbox/LoopbackClient.h"
#include "tools/sandbox/RecordingPeer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvex::sandbox {
namespace {

using namespace orvex::testing;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets its own server and folder, so mutes, scripted answers and recorded requests do
// not pass from one test to the next.
class SandboxTest : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last, after the server that was given its bundles
    // folder.
    TempFolder folder;
    std::unique_ptr<SandboxServer> server;
    Trust trust;

    // The bundles are packed before the server is given their folder, and the trust is filled last
    // because the authority comes from the running server. A failed assertion here keeps the test
    // body from running without a server.
    void SetUp() override {
        writeFile(folder / "assets/core/scenes/splash.xml", "<scene/>");
        writeFile(folder / "assets/core/texts/vi.txt", "Xin chào");
        ASSERT_TRUE(pack::packAll({.assets = folder / "assets", .output = folder / "bundles", .toolStamp = "1"}).ok());
        server = std::make_unique<SandboxServer>(folder / "bundles");
        trust.authorityPem = server->authorityPem();
    }

    // Opens a new connection each time, so requests share no connection state. A short `wait` is
    // for paths that are expected to stay silent.
    HttpsReply request(const std::string& method, const std::string& target, const std::string& body = {},
                       std::chrono::milliseconds wait = 5s) {
        return httpsRequest(server->port(), trust, method, target, body, wait);
    }

    // Posts what a client would send at its start and parses the answer; the JSON error code is
    // left to the caller.
    json bootstrap() {
        const HttpsReply reply =
            request("POST", std::string(bootstrapPath),
                    R"({"language":0,"os":"Android","bundleId":"org.orvex.client","version":"102"})");
        EXPECT_EQ(reply.status, 200);
        return json::parse(reply.body);
    }

    ControlAnswer::Outcome control(const std::string& line) { return server->control(line).outcome; }

    static std::string frame(std::uint16_t type, std::map<std::uint8_t, Value> fields = {}) {
        return encodeMessage(Message{.type = type, .fields = std::move(fields)});
    }

    /// The next message on `socket`; a frame holds one here, as the sandbox sends them.
    static Message next(SocketClient& socket, std::chrono::milliseconds wait = 5s) {
        // Throws when nothing came, which ends the test before an absent frame is decoded.
        const std::optional<std::string> bytes = socket.receive(wait);
        if (!bytes)
            throw std::runtime_error("no message came");
        const Decoded decoded = decodeMessage(*bytes);
        EXPECT_EQ(decoded.status, Decoded::Status::Message);
        // Bytes left over would mean a second message in the frame, which this helper would lose.
        EXPECT_EQ(decoded.consumed, bytes->size());
        return decoded.message;
    }
};

// Takes the settings through the whole way: written by the sandbox, then loaded by the client's
// own ClientSettings.
TEST_F(SandboxTest, WritesSettingsThatTheClientReadsAndThatPointAtItself) {
    std::string why;
    const fs::path settingsFile = folder / "run/settings.json";
    ASSERT_TRUE(
        writeClientSettings(settingsFile, authorityFileFor(settingsFile), server->site(), server->authorityPem(), why))
        << why;
    const std::optional<ClientSettings> settings = ClientSettings::load(settingsFile, why);
    ASSERT_TRUE(settings) << why;
    EXPECT_EQ(settings->bootstrapEndpoints,
              (std::vector<std::string>{fmt::format("https://127.0.0.1:{}{}", server->port(), bootstrapPath),
                                        fmt::format("https://127.0.0.1:{}{}", server->port(), backupBootstrapPath)}));
    // The authority's file stands beside the settings and takes its name from them: settings.json
    // gives settings-ca.pem.
    EXPECT_EQ(settings->caFile, folder / "run/settings-ca.pem");
    EXPECT_EQ(readFile(settings->caFile), server->authorityPem());
    for (const std::string& address : {settings->vipServiceUrl, settings->qrServiceUrl, settings->lotteryServiceUrl})
        EXPECT_THAT(address, StartsWith(server->site().web + "/"));
}

TEST_F(SandboxTest, BootstrapAnswersWithTheAddressesOfThisSandbox) {
    const json answer = bootstrap();
    // The default of -1 makes a missing errorCode fail the check instead of passing for success.
    ASSERT_EQ(answer.value("errorCode", -1), 0) << answer.dump();
    const json& data = answer.at("data");
    const std::string web = fmt::format("https://127.0.0.1:{}", server->port());
    EXPECT_EQ(data.at("websocketUrl"), fmt::format("wss://127.0.0.1:{}/ws", server->port()));
    EXPECT_EQ(data.at("assetsBundleUrl"), web + "/bundles");
    EXPECT_EQ(data.at("apiUrl"), web);
    EXPECT_TRUE(data.at("themeId").is_number_integer());
    EXPECT_TRUE(data.at("assetsBundleVersion").is_number_integer());
    for (const char* text : {"promotionUrl", "gameHighLowUrl"})
        EXPECT_THAT(data.at(text).get<std::string>(), StartsWith(web + "/")) << text;
    for (const char* block : {"liveCasinoConnection", "paymentVNDConnection", "_3rdMasterConnect"}) {
        EXPECT_THAT(data.at(block).at("url").get<std::string>(), StartsWith(web + "/")) << block;
        // Each member of these blocks has to be a string with something in it, whatever its name.
        for (const auto& [member, value] : data.at(block).items())
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << block << "." << member;
    }

    // The body is not JSON. Here the default is 0, so an answer without an errorCode fails as
    // well.
    const json refused = json::parse(request("POST", std::string(bootstrapPath), "language=0").body);
    EXPECT_NE(refused.value("errorCode", 0), 0);
}

TEST_F(SandboxTest, ABundleDownloadVerifiesAgainstItsManifest) {
    // Addresses as the loader builds them: the bundle address, the version folder, "/Android/", the name, and a
    // random query that is ignored.
    const std::string base =
        bootstrap().at("data").at("assetsBundleUrl").get<std::string>().substr(server->site().web.size());
    // httpsRequest takes a path, so `base` is the bundle address with the server's own part cut
    // off, which leaves /bundles.
    const HttpsReply manifest = request("GET", base + "/v102/Android/core.manifest?r=1234567");
    ASSERT_EQ(manifest.status, 200);
    ASSERT_THAT(manifest.body, HasSubstr(BundleManifest::marker));
    const HttpsReply bundle = request("GET", base + "/v102/Android/core?r=0.5");
    ASSERT_EQ(bundle.status, 200);
    // The manifest's hash has to fit the bytes that were sent, and those bytes have to equal the
    // packed file. Opening the archive then shows that its paths start below the bundle's own
    // folder.
    EXPECT_EQ(manifestHash(manifest.body), BundleHash::of(bundle.body));
    EXPECT_EQ(bundle.body, readFile(folder / "bundles/core.bundle"));
    const auto opened = Bundle::fromZip("core", bundle.body);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->read("texts/vi.txt"), "Xin chào");

    // In turn: a bundle that was not packed, a name with the file's extension, an encoded slash
    // that would step out of the folder, no name at all, and a manifest without a name.
    for (const char* missing : {"/v102/Android/lobby", "/v102/Android/core.bundle", "/v102/Android/..%2Fcore",
                                "/v102/Android/", "/v102/Android/.manifest"})
        EXPECT_EQ(request("GET", base + missing).status, 404) << missing;
}

// The accepted cases come first, to show that the server does answer; the refusals below then
// differ from them in one thing each, the authority or the host name.
TEST_F(SandboxTest, OnlyAClientThatTrustsThisRunsAuthorityConnects) {
    EXPECT_EQ(request("POST", std::string(bootstrapPath), "{}").status, 200);

    const Trust localhost{.authorityPem = server->authorityPem(), .host = "localhost"};
    EXPECT_EQ(httpsRequest(server->port(), localhost, "POST", std::string(bootstrapPath), "{}").status, 200);

    // Another call of make gives another authority, so the host name fits but the chain does not
    // end in a trusted root.
    const Trust stranger{.authorityPem = Certificates::make().authorityPem};
    EXPECT_THROW((void)httpsRequest(server->port(), stranger, "POST", std::string(bootstrapPath), "{}"),
                 std::runtime_error);
    EXPECT_THROW(SocketClient(server->port(), stranger), std::runtime_error);

    const Trust otherHost{.authorityPem = server->authorityPem(), .host = "sandbox.example.org"};
    EXPECT_THROW((void)httpsRequest(server->port(), otherHost, "POST", std::string(bootstrapPath), "{}"),
                 std::runtime_error);
}

TEST_F(SandboxTest, TheGameSocketAnswersConfigurationAndPingHoweverTheFramesAreCut) {
    SocketClient socket(server->port(), trust);
    // Two messages in one frame.
    socket.send(frame(272) + frame(64, {{0, "session"}}));
    // The answers come in the order of the requests within the frame: 273 for 272, then 65 for 64.
    const Message config = next(socket);
    EXPECT_EQ(config.type, 273);
    EXPECT_EQ(config.number(0), 0);
    EXPECT_FALSE(config.text(3).empty());
    const Message pong = next(socket);
    EXPECT_EQ(pong.type, 65);
    EXPECT_TRUE(pong.has(0));
    EXPECT_EQ(pong.number(0), 0);

    // One message over three frames.
    const std::string ping = frame(64, {{0, "session"}});
    // The message is cut after 2 and after 7 bytes, and the sandbox has to keep the pieces until
    // the rest arrives.
    socket.send(ping.substr(0, 2));
    socket.send(ping.substr(2, 5));
    // Silence shows that a partial message is not answered. The read begun here stays pending
    // inside the client and delivers the pong to the next call.
    EXPECT_FALSE(socket.receive(200ms));
    socket.send(ping.substr(7));
    EXPECT_EQ(next(socket).type, 65);

    // A malformed message is skipped and the stream goes on behind it.
    socket.send(std::string("\0\0\0\2\xc1\xc1", 6) + ping);
    // The one answer belongs to the whole ping that follows the six malformed bytes in the same
    // frame.
    EXPECT_EQ(next(socket).type, 65);
}

TEST_F(SandboxTest, ControlsMuteSendScriptRecordAndDrop) {
    SocketClient socket(server->port(), trust);

    EXPECT_EQ(control("mute 64"), ControlAnswer::Outcome::Done);
    // The muted request goes first, so an answer to it would arrive ahead of 273.
    socket.send(frame(64) + frame(272));
    EXPECT_EQ(next(socket).type, 273) << "only the muted request goes unanswered";
    EXPECT_FALSE(socket.receive(200ms));

    EXPECT_EQ(control(R"(send 161 {"2": 5, "3": "Lan", "4": [1, null, "b"], "5": {"rows": [[1, "a"], [2]]}})"),
              ControlAnswer::Outcome::Done);
    const Message pushed = next(socket);
    EXPECT_EQ(pushed.type, 161);
    EXPECT_EQ(pushed.at(2), Value(5));
    EXPECT_EQ(pushed.at(3), Value("Lan"));
    // A JSON null becomes an empty Value, inside a list as well.
    EXPECT_EQ(pushed.at(4), Value::vector({1, Value(), "b"}));
    // Without "columns" the table gets as many unnamed columns as its widest row, here two, and
    // the short row [2] is filled up with an empty Value.
    EXPECT_EQ(pushed.at(5), Value::table({std::nullopt, std::nullopt}, {{1, "a"}, {2, Value()}}));

    // Nothing of type 9996 has been sent yet, so `expect` is unmet and `expect-no` holds. The same
    // lines give the opposite results after the send below.
    EXPECT_EQ(control(R"(expect 9996 {"1": "nguoichoi1"})"), ControlAnswer::Outcome::Unmet);
    EXPECT_EQ(control("expect-no 9996"), ControlAnswer::Outcome::Done);
    socket.send(frame(9996, {{1, "nguoichoi1"}, {2, "Matkhau9"}, {8, 102}}));
    EXPECT_FALSE(socket.receive(200ms)); // waits for the sandbox to have read it; no area answers 9996
    // Only the fields that are named have to match: field 2 was recorded as well and is left out
    // here.
    EXPECT_EQ(control(R"(expect 9996 {"1": "nguoichoi1", "8": 102})"), ControlAnswer::Outcome::Done);
    EXPECT_EQ(control(R"(expect 9996 {"1": "nguoichoi2"})"), ControlAnswer::Outcome::Unmet);
    EXPECT_EQ(control("expect-no 9996"), ControlAnswer::Outcome::Unmet);
    // The detail lists the recorded messages of that type in full, including the fields that no
    // expectation named.
    EXPECT_EQ(server->control("expect 9996").detail,
              json::parse(R"([{"1": "nguoichoi1", "2": "Matkhau9", "8": 102}])"));

    const std::string path(bootstrapPath);
    // Scripts the status and the body for the next request to this path.
    EXPECT_EQ(control("answer " + path + R"( 503 {"errorCode": 7})"), ControlAnswer::Outcome::Done);
    const HttpsReply scripted = request("POST", path, R"({"os":"Android"})");
    EXPECT_EQ(scripted.status, 503);
    EXPECT_EQ(json::parse(scripted.body), json::parse(R"({"errorCode": 7})"));
    EXPECT_EQ(json::parse(request("POST", path, "{}").body).value("errorCode", -1), 0) << "only the next answer";
    // A request is recorded even when a scripted answer served it. One match is enough, although
    // the later request had an empty object as its body.
    EXPECT_EQ(control("expect " + path + R"( {"os": "Android"})"), ControlAnswer::Outcome::Done);
    EXPECT_EQ(control("expect " + path + R"( {"os": "Test"})"), ControlAnswer::Outcome::Unmet);

    EXPECT_EQ(control("mute " + path), ControlAnswer::Outcome::Done);
    EXPECT_THROW((void)request("POST", path, "{}", 300ms), std::runtime_error) << "a muted path never answers";
    // A mute without a star covers that exact path, so the backup address still answers.
    EXPECT_EQ(json::parse(request("POST", std::string(backupBootstrapPath), "{}").body).value("errorCode", -1), 0);
    EXPECT_EQ(control("mute /backup/*"), ControlAnswer::Outcome::Done);
    EXPECT_THROW((void)request("POST", std::string(backupBootstrapPath), "{}", 300ms), std::runtime_error)
        << "a muted prefix silences every path under it";

    // Counts game sockets only; the muted HTTPS requests do not add to the 1.
    EXPECT_EQ(server->control("drop").detail, json::parse(R"({"sockets": 1})"));
    EXPECT_THROW((void)socket.receive(2s), std::runtime_error);
    // Sending with no socket open is no error; the detail reports that it reached none.
    EXPECT_EQ(server->control(R"(send 161 {"2": 5})").detail, json::parse(R"({"sockets": 0})"));
}

TEST_F(SandboxTest, RefusesLinesThatAreNoControls) {
    // Several lines sit just outside a range: type 70000 exceeds 16 bits, field 256 exceeds 8 bits
    // and status 99 is below the three-digit codes. Others have the wrong shape, such as a
    // fraction, a boolean, a row wider than its columns or a path without its leading slash.
    for (const char* line :
         {"", "wave", "mute", "mute 70000", "mute 4 5", "send", "send x {}", "send 161 [1]", R"(send 161 {"2": 1.5})",
          R"(send 161 {"2": true})", R"(send 161 {"256": 1})",
          R"(send 161 {"5": {"columns": ["a"], "rows": [[1, 2]]}})", "answer /x", "answer /x 99 {}", "answer x 200 {}",
          "expect", "expect 9996 nonsense", R"(expect-no 9996 {"1": 2})", "drop 1"})
        EXPECT_EQ(control(line), ControlAnswer::Outcome::Refused) << line;
}

TEST_F(SandboxTest, TheControlChannelIsAPostedLineOverHttps) {
    // The same control lines as in the direct calls, sent as the body of a POST. The answer
    // carries the outcome in lower case, and a detail only where there is one.
    const HttpsReply done = request("POST", std::string(controlPath), "mute 64");
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(json::parse(done.body), json::parse(R"({"outcome": "done"})"));
    const HttpsReply unmet = request("POST", std::string(controlPath), "expect 9996");
    // An unmet expectation is still a valid control, so it gives an outcome with an empty list of
    // matches, unlike the line below, which is refused with 400.
    EXPECT_EQ(json::parse(unmet.body), json::parse(R"({"outcome": "unmet", "detail": []})"));
    const HttpsReply refused = request("POST", std::string(controlPath), "wave");
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(json::parse(refused.body).value("outcome", ""), "refused");
    EXPECT_EQ(request("GET", std::string(controlPath)).status, 400);
    EXPECT_EQ(control("expect-no " + std::string(controlPath)), ControlAnswer::Outcome::Done)
        << "controls are not recorded as the client's requests";
}

// Leaves one of each thing behind before the reset: a mute, a scripted answer not yet used, a
// recorded message, a request left hanging and an open socket. The checks after it go through what
// should be gone.
TEST_F(SandboxTest, ResetForgetsWhatTheLastJourneyDid) {
    SocketClient before(server->port(), trust);
    const std::string path(bootstrapPath);
    for (const std::string& line :
         std::vector<std::string>{"mute 64", "mute " + path + "x", "answer " + path + " 500 {}"})
        ASSERT_EQ(control(line), ControlAnswer::Outcome::Done) << line;
    before.send(frame(9996, {{1, "nguoichoi1"}}));
    // The path with the added x is the muted one. The request to it times out and leaves the
    // scripted 500 for `path` unused.
    EXPECT_THROW((void)request("POST", path + "x", "{}", 300ms), std::runtime_error);

    server->reset();
    EXPECT_THROW((void)before.receive(2s), std::runtime_error) << "the old socket is cut";
    EXPECT_EQ(control("expect-no 9996"), ControlAnswer::Outcome::Done);
    // An errorCode of 0 shows that the waiting answer, whose body was an empty object, has been
    // forgotten.
    EXPECT_EQ(json::parse(request("POST", path, "{}").body).value("errorCode", -1), 0);
    SocketClient after(server->port(), trust);
    // Type 64 was muted before the reset, so a pong shows that the mute is gone.
    after.send(frame(64));
    EXPECT_EQ(next(after).type, 65);
}

TEST_F(SandboxTest, AfterAResetTheOneTimeCodesCountFromTheFirstAgain) {
    const std::string security = "/providers/api/v1/AccountSecurity/";
    // Asks for a code and then tries the fixed 123457 with the account id from that answer. True
    // means that the code just issued was this one.
    const auto codeWorks = [&] {
        const json sent = json::parse(request("POST", security + "RequestOTPEmailForgetPassword",
                                              R"({"language":"vi","email":"minhanh@example.org"})")
                                          .body);
        const json check = {{"language", "vi"}, {"accountUuid", sent["data"]["accountUuid"]}, {"code", "123457"}};
        return json::parse(request("POST", security + "GetAuthToChangePassword", check.dump()).body)
                   .value("errorCode", -1) == 0;
    };
    EXPECT_TRUE(codeWorks());
    EXPECT_FALSE(codeWorks()) << "the second code is another";
    server->reset();
    // The same fixed code works again, so the reset has put the sequence back to its start.
    EXPECT_TRUE(codeWorks());
}

TEST_F(SandboxTest, BusyWhileAConnectionIsHalfWayButNotForAMutedRequest) {
    // The server notices connections in its own time, so the state is polled: 100 tries 10 ms
    // apart, about a second at most.
    const auto settles = [this](bool wanted) {
        for (int i = 0; i < 100; ++i) {
            if (server->busy() == wanted)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    };
    EXPECT_TRUE(settles(false));
    // A connection that never finishes its TLS handshake.
    const int raw = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The TCP connection stands but no TLS bytes follow, and this alone has to count as busy.
    EXPECT_TRUE(settles(true));
    close(raw);
    EXPECT_TRUE(settles(false));

    ASSERT_EQ(control("mute " + std::string(bootstrapPath)), ControlAnswer::Outcome::Done);
    EXPECT_THROW((void)request("POST", std::string(bootstrapPath), "{}", 300ms), std::runtime_error);
    // The client has given up on a request that gets no answer. Such a request must not keep the
    // server busy, or waiting for it to become idle would not end.
    EXPECT_TRUE(settles(false));
}

/// The client end of a socket, for a sandbox without its network.

TEST(SandboxClockTest, TimersRunInOrderAsTheClockMoves) {
    Sandbox sandbox(Site{});
    std::vector<std::string> ran;
    // Registered first but due last, so the order of `ran` shows that the due time decides.
    sandbox.after(2, [&] { ran.push_back("two"); });
    sandbox.after(1, [&] {
        ran.push_back(fmt::format("one at {}", sandbox.now()));
        // Set from within a timer at 1, this one is due at 1.5 and still runs in the same advance
        // to 1.6. During a callback now() gives the time the timer was due, not the end of the
        // advance.
        sandbox.after(0.5, [&] { ran.push_back(fmt::format("half later at {}", sandbox.now())); });
    });
    sandbox.advance(1.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"one at 1", "half later at 1.5"}));
    EXPECT_DOUBLE_EQ(sandbox.now(), 1.6);
    // Brings the clock to 2, and a timer due at exactly that moment runs.
    sandbox.advance(0.4);
    EXPECT_EQ(ran.back(), "two");

    // The control channel resets the clock's timers with the rest.
    sandbox.after(1, [&] { ran.push_back("forgotten"); });
    EXPECT_EQ(sandbox.control("reset").outcome, ControlAnswer::Outcome::Done);
    sandbox.advance(5);
    // The timer set before the reset would have added "forgotten" by now.
    EXPECT_EQ(ran.back(), "two");

    // The sandbox still takes sockets and answers them after the reset.
    RecordingPeer peer;
    sandbox.opened(peer);
    sandbox.message(Message{.type = MSG_PING_REQ}, peer);
    ASSERT_EQ(peer.sent.size(), 1u);
    EXPECT_EQ(peer.sent[0].type, MSG_PING_ACK);
    sandbox.closed(peer);
}

TEST(SandboxClockTest, ALateReplyReachesOnlyASocketStillOpenWhenItIsDue) {
    Sandbox sandbox(Site{});
    Area area(sandbox);
    RecordingPeer stays, leaves;
    sandbox.opened(stays);
    sandbox.opened(leaves);
    const Message request{.type = MSG_PING_REQ};
    // The reply takes its type from the request, so a ping request gives MSG_PING_ACK. Both
    // replies are due at 1.5.
    area.replyAfter(1.5, stays, request, {{1, 7}});
    area.replyAfter(1.5, leaves, request, {{1, 7}});
    sandbox.advance(1);
    EXPECT_TRUE(stays.sent.empty()) << "not yet due";
    // Closed at 1, between the request and the due time, so the reply must not touch this peer at
    // 1.5.
    sandbox.closed(leaves);
    sandbox.advance(1);
    ASSERT_EQ(stays.sent.size(), 1u);
    EXPECT_EQ(stays.sent[0].type, MSG_PING_ACK);
    EXPECT_TRUE(leaves.sent.empty());
    sandbox.closed(stays);
}

TEST(PlayersTest, APartnerTokenNamesItsOwnAccountAndNothingElseDoes) {
    Players players;
    Player* demo = players.find(Players::demoUsername);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(players.byToken(Players::token(*demo)), demo);
    const std::string id = std::to_string(demo->id);
    // Near misses that a loose parser might accept: characters after the id, no id, a space before
    // it, an id that belongs to no account, a capital in the prefix, the bare id and nothing.
    const std::string wrongs[] = {"sandbox-3rd-" + id + "x",
                                  "sandbox-3rd-",
                                  "sandbox-3rd- " + id,
                                  "sandbox-3rd-99999",
                                  "Sandbox-3rd-" + id,
                                  id,
                                  ""};
    for (const std::string& wrong : wrongs)
        EXPECT_EQ(players.byToken(wrong), nullptr) << wrong;
}

TEST(WireCodecTest, EveryKindOfValueGoesThereAndBack) {
    // Covers text with a zero byte, whose explicit length of 15 keeps the part behind it, a number
    // beyond 32 bits, nested lists, empty values, an unnamed column, and the lowest and highest
    // field index.
    const Message message{.type = 4711,
                          .fields = {{0, std::string("bytes \0\xff inside", 15)},
                                     {1, std::int64_t(-9'000'000'000'000)},
                                     {2, Value::vector({1, Value(), Value::vector({"deep"})})},
                                     {7, Value::table({"name", std::nullopt}, {{"Lan", 3}, {Value(), 4}})},
                                     {255, 0}}};
    const std::string bytes = encodeMessage(message);
    // The trailing bytes check that decoding stops at the message's own end and reports its
    // length, as a stream of several messages needs.
    const Decoded whole = decodeMessage(bytes + "more");
    ASSERT_EQ(whole.status, Decoded::Status::Message);
    EXPECT_EQ(whole.consumed, bytes.size());
    EXPECT_EQ(whole.message, message);
    // Each shorter prefix, from the empty one on, has to ask for more bytes instead of being taken
    // for a malformed message.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_EQ(decodeMessage(std::string_view(bytes).substr(0, cut)).status, Decoded::Status::Incomplete) << cut;
    // Four bytes are enough to refuse the message, so a receiver need not wait for a body of the
    // announced size.
    EXPECT_EQ(decodeMessage(std::string("\x7f\0\0\0", 4)).status, Decoded::Status::TooLarge);
}

TEST(SandboxProgramTest, WritesTheSettingsServesAndEndsCleanlyOnSigterm) {
    TempFolder folder;
    // The program is looked for beside the running test binary, so the working directory does not
    // matter.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "orvex-sandbox";
    const std::string settingsFile = (folder / "settings.json").string();
    const std::string bundles = folder.path().string();
    // posix_spawn expects a list that ends in a null pointer. The entries point into the strings
    // above, which have to stay alive and unchanged until the call.
    std::vector<const char*> arguments = {program.c_str(), "--settings",    settingsFile.c_str(),
                                          "--bundles",     bundles.c_str(), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number, not -1, so 0 is the value to compare with.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments.data()), environ), 0);

    std::optional<ClientSettings> settings;
    std::string why;
    // Waits up to 200 times 25 ms, about five seconds. The file may exist before it is complete; a
    // failed load leaves `settings` empty and is tried again.
    for (int i = 0; i < 200 && !settings; ++i) {
        std::this_thread::sleep_for(25ms);
        if (fs::exists(settingsFile))
            settings = ClientSettings::load(settingsFile, why);
    }
    // A plain condition instead of an assertion: leaving the test here would skip the signal and
    // the wait below and leave the child running.
    if (settings) {
        const std::string endpoint = settings->bootstrapEndpoints.at(0);
        const std::uint16_t port = std::uint16_t(std::stoi(endpoint.substr(endpoint.rfind(':') + 1)));
        const HttpsReply reply = httpsRequest(port, Trust{.authorityPem = readFile(settings->caFile)}, "POST",
                                              endpoint.substr(endpoint.find('/', 8)), "{}");
        EXPECT_EQ(json::parse(reply.body).value("errorCode", -1), 0);
    }
    kill(child, SIGTERM);
    int status = 0;
    // Collects the child before the settings are asserted, so that no process remains even when
    // they never appeared.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(settings) << why;
    // A child ended by the signal itself would not count as exited, so the program has to handle
    // SIGTERM and return 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(SandboxTest, AnswersLoginsAndRegistrations) {
    SocketClient socket(server->port(), trust);
    using T = mLoginACKParam;
    // All logins go over one socket, one after the other. Each waits for its reply, so the next
    // message belongs to the request just sent.
    const auto login = [&](std::string user, std::string password) {
        socket.send(frame(MSG_LOGIN_REQ, {{mLoginREQParam::USERNAME, user}, {mLoginREQParam::PASSWORD, password}}));
        return next(socket);
    };
    const Message good = login("nguoichoi1", "Matkhau9");
    EXPECT_EQ(good.type, MSG_LOGIN_ACK);
    EXPECT_EQ(good.number(mACKBaseParam::ERRCODE), 0);
    EXPECT_EQ(good.text(T::TAG_FULLNAME), "Minh Anh");
    EXPECT_EQ(good.number(T::TAG_GOLD), 25'000'000);
    // The field is absent for a player who sits at no table; the rejoining account below has it,
    // with table 7.
    EXPECT_FALSE(good.has(T::TAG_TABLEID));
    EXPECT_EQ(login("nguoichoi1", "sai").number(mACKBaseParam::ERRCODE), mLoginErrCode::PASSWORD_INVALID);
    EXPECT_EQ(login("khongco99", "Matkhau9").number(mACKBaseParam::ERRCODE), mLoginErrCode::USERNAME_INVALID);
    const Message required = login("batbuoc01", "Matkhau9");
    EXPECT_EQ(required.number(mACKBaseParam::ERRCODE), 509);
    EXPECT_FALSE(required.has(T::TAG_TOKENID)) << "a required update fills no session";
    EXPECT_NE(required.text(T::TAG_URL_NEW_VERSION), "");
    const Message offered = login("capnhat01", "Matkhau9");
    // Code 508 comes with a session token although it is not 0, whereas 509 above comes without
    // one.
    EXPECT_EQ(offered.number(mACKBaseParam::ERRCODE), 508);
    EXPECT_NE(offered.text(T::TAG_TOKENID), "");
    const Message rejoin = login("vaolai01", "Matkhau9");
    EXPECT_EQ(rejoin.number(T::TAG_GAMEID), 1);
    EXPECT_EQ(rejoin.number(T::TAG_TABLEID), 7);

    const auto registration = [&](std::string user, std::string password) {
        socket.send(
            frame(MSG_REGISTER_REQ, {{mRegisterREQParam::USERNAME, user}, {mRegisterREQParam::PASSWORD, password}}));
        const Message reply = next(socket);
        EXPECT_EQ(reply.type, MSG_REGISTER_ACK);
        return reply.number(mACKBaseParam::ERRCODE);
    };
    // The order matters: the first registration creates the account, the second meets it as a
    // duplicate, and the login at the end shows that it can be used with its password.
    EXPECT_EQ(registration("banmoi01", "matkhau123"), 0);
    EXPECT_EQ(registration("banmoi01", "matkhau123"), mRegisterErrCode::USERNAME_EXIST);
    EXPECT_EQ(registration("ab", "matkhau123"), mRegisterErrCode::USERNAME_INVALID);
    EXPECT_EQ(login("banmoi01", "matkhau123").number(mACKBaseParam::ERRCODE), 0);
}

} // namespace
} // namespace orvex::sandbox
