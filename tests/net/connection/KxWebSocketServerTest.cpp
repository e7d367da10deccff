// The game socket over the real WebSocket client, against a server that we did not write: Debian's
// python3-websockets, which only Debian's own Python can import. The server obeys the text frames that the test
// sends it and echoes binary frames.
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/Services.h"
#include "net/connection/KxWebSocket.h"
#include "net/message/ConnectSupoort.h"
#include "platform/services/BeastWebSocketClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>

// POSIX leaves this declaration to the program. run() passes it on, so a child gets the test's own
// environment.
extern char** environ;

namespace orvex {
namespace {

// Binds to port 0, so the system picks a free port, and prints that port as its first line, which
// PythonServer reads. The print is flushed because output to a pipe is buffered and would
// otherwise stay in the script. The keys of one order are obeyed from top to bottom: send,
// fragments, ping, close, abort. A list given to one ws.send goes out as fragments of a single
// message, while "send" makes a frame of each part. Two arguments, certificate and key, turn TLS
// on.
constexpr const char* serverScript = R"py(
import asyncio, json, ssl, sys
import websockets

async def handler(ws, path=None):
    async for frame in ws:
        if isinstance(frame, bytes):
            await ws.send(frame)
            continue
        order = json.loads(frame)
        if "send" in order:
            for part in order["send"]:
                await ws.send(bytes.fromhex(part))
        if "fragments" in order:
            await ws.send([bytes.fromhex(part) for part in order["fragments"]])
        if "ping" in order:
            await ws.ping(b"p")
            await ws.send(b"")
        if "close" in order:
            await ws.close(order["close"][0], order["close"][1])
        if "abort" in order:
            ws.transport.abort()

async def main():
    context = None
    if len(sys.argv) > 2:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[1], sys.argv[2])
    async with websockets.serve(handler, "127.0.0.1", 0, ssl=context) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()

asyncio.run(main())
)py";

// Without `output` it waits for the program and returns its exit code, or -1 if a signal ended it.
// With `output` it returns 0 at once and hands over the read end of the program's stdout and,
// through `started`, its pid. `started` must then be given too, and the caller has to close the
// one and reap the other.
int run(const std::vector<std::string>& arguments, int* output = nullptr, pid_t* started = nullptr) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn finds the end of the arguments by this null. The other pointers borrow from
    // `arguments`, which outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output) {
        EXPECT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << argv[0];
    if (output) {
        // The parent must drop its write end. While it stays open, a reader sees no end of file
        // when the child dies without printing, and the fgets in PythonServer would block for
        // good.
        close(pipeEnds[1]);
        *output = pipeEnds[0];
        *started = pid;
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The server, running for one test. It listens on 127.0.0.1 only.
class PythonServer {
public:
    // Returns once the port has been read. The script prints it after it has begun to listen, so a
    // test can connect straight away without retrying.
    explicit PythonServer(const std::filesystem::path& folder, bool secure) {
        const auto script = folder / "server.py";
        std::ofstream(script) << serverScript;
        std::vector<std::string> arguments = {"/usr/bin/python3", script.string()};
        if (secure) {
            arguments.push_back((folder / "cert.pem").string());
            arguments.push_back((folder / "key.pem").string());
        }
        int output = -1;
        run(arguments, &output, &pid);
        FILE* lines = fdopen(output, "r");
        char line[32] = {};
        // Blocks until a line or the end of the output arrives. If the script ends without
        // printing, the buffer keeps its zeros and atoi below makes the port 0.
        if (!std::fgets(line, sizeof line, lines))
            ADD_FAILURE() << "the server did not start";
        // Closes the pipe as well, since fdopen took the descriptor over.
        std::fclose(lines);
        port = std::atoi(line);
    }
    ~PythonServer() {
        // The wait after the signal reaps the child, so no server outlives its test and no zombie
        // is left.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

    int port = 0;

private:
    pid_t pid = 0;
};

/// What the socket's events told, in order, gathered from the socket's thread.
class Recorder {
public:
    void add(std::string event) {
        std::lock_guard hold(lock);
        events.push_back(std::move(event));
        changed.notify_all();
    }
    /// Waits until an event starts with `prefix`, and gives every event so far.
    std::vector<std::string> waitFor(std::string_view prefix) {
        std::unique_lock hold(lock);
        // The condition is checked before sleeping, so an event that came before the call counts
        // too. After ten seconds it gives up and returns what there is, so a missing event shows
        // up as a failed comparison in the test and not as a hang.
        changed.wait_for(hold, std::chrono::seconds(10), [&] {
            return std::any_of(events.begin(), events.end(),
                               [&](const std::string& e) { return e.starts_with(prefix); });
        });
        // A copy, with the list left as it was: a second wait for the same prefix succeeds at once
        // unless take() has emptied the list in between.
        return events;
    }
    std::vector<std::string> take() {
        std::lock_guard hold(lock);
        return std::exchange(events, {});
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> events;
};

enum Tag : std::uint8_t { TEXT = 1 };

// An empty text leaves the field out altogether. The recorder then reads it as "", which gives
// "message 65 " with its trailing space.
std::vector<std::uint8_t> encoded(std::uint16_t type, std::string_view text = {}) {
    KxMessage message(type);
    if (!text.empty())
        message.setAt(TEXT, KxObject::fromString(text));
    return message.encode();
}

// Two digits for each byte, so that 0x0a becomes "0a", as the script's bytes.fromhex needs.
std::string hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

// The parameter chooses the transport: true is wss, false is ws. Each test runs once with either.
class KxWebSocketServerTest : public testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folders.
        // The certificate is made once and shared by the suite.
        folder = std::filesystem::temp_directory_path() / fmt::format("kxsocket-{}", getpid());
        std::filesystem::create_directories(folder);
        const int made =
            run({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                 (folder / "key.pem").string(), "-out", (folder / "cert.pem").string()});
        ASSERT_EQ(made, 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

    // Listeners are connected before any socket exists, so not even the first event is missed.
    void SetUp() override {
        server = std::make_unique<PythonServer>(folder, secure());
        trust(true);
        subscriptions += KxWebSocket::onOpen().connect([this](auto&) { recorder.add("open"); });
        subscriptions += KxWebSocket::onError().connect([this](auto&, const std::string&) { recorder.add("error"); });
        subscriptions += KxWebSocket::onClose().connect([this](auto&, std::uint16_t code, const std::string& reason) {
            recorder.add(fmt::format("close {} {}", code, reason));
        });
        subscriptions += KxWebSocket::onMessage().connect([this](auto&, const KxMessagePtr& message) {
            recorder.add(
                fmt::format("message {} {}", message->msgType(), ConnectSupoort::getString(message->getAt(TEXT))));
        });
        // A ping raises no event of its own. The log line is its only trace, so it is recorded
        // among the events.
        subscriptions += captureLog([this](LogLevel, std::string_view line) {
            if (line.starts_with("onMessage"))
                recorder.add(std::string(line));
        });
    }
    // The socket goes first, while the listeners and the server it talks to still exist. The
    // listeners hold `this`, so they are dropped before the fixture is destroyed.
    void TearDown() override {
        socket.reset();
        subscriptions.reset();
        server.reset();
        endRun();
    }

    [[nodiscard]] bool secure() const { return GetParam(); }

    // Replaces the installed client, so call it before creating the socket that should use it. The
    // empty path leaves the test's own certificate out of what is accepted.
    void trust(bool ours) {
        services().webSockets.install<BeastWebSocketClient>(ours ? folder / "cert.pem" : std::filesystem::path());
    }

    void open(std::string_view host = "127.0.0.1") {
        socket = KxWebSocket::create(fmt::format("{}://{}:{}/game", secure() ? "wss" : "ws", host, server->port));
        socket->Connect();
        // Compares the whole list, so an error ahead of the opening fails here. The list is then
        // emptied and the test starts from nothing.
        ASSERT_EQ(recorder.waitFor("open"), std::vector<std::string>{"open"});
        recorder.take();
    }

    // The string_view overload sends a text frame, which the script obeys. A KxMessage goes as a
    // binary frame, which it echoes.
    void order(const std::string& json) { ASSERT_TRUE(socket->Send(std::string_view(json))); }

    static inline std::filesystem::path folder;
    std::unique_ptr<PythonServer> server;
    Recorder recorder;
    Subscription subscriptions;
    KxWebSocket::Pointer socket;
};

TEST_P(KxWebSocketServerTest, SendsAndReceivesMessages) {
    open();
    KxMessage ping(64);
    ping.setAt(TEXT, KxObject::fromString("xin chào"));
    ASSERT_TRUE(socket->Send(ping));
    EXPECT_EQ(recorder.waitFor("message"), std::vector<std::string>{"message 64 xin chào"});
}

TEST_P(KxWebSocketServerTest, CutsMessagesFromAStreamSplitAtEveryOffset) {
    open();
    std::vector<std::uint8_t> stream;
    for (const auto& one : {encoded(64, "một"), encoded(65), encoded(66, "hai"), encoded(67)})
        stream.insert(stream.end(), one.begin(), one.end());
    const std::vector<std::string> expected = {"message 64 một", "message 65 ", "message 66 hai", "message 67 "};

    // Both parts hold at least one byte at every cut. The cuts fall inside length prefixes, inside
    // bodies and exactly between two messages.
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        order(fmt::format(R"({{"send": ["{}", "{}"]}})", hex(std::span(stream).first(cut)),
                          hex(std::span(stream).subspan(cut))));
        // Messages arrive in stream order, so the last type marks the end of a round. Without
        // take() below, the next round's wait would match this round's message.
        recorder.waitFor("message 67");
        ASSERT_EQ(recorder.take(), expected) << cut;
    }
    // All in one frame, then in fragments of one frame.
    order(fmt::format(R"({{"send": ["{}"]}})", hex(stream)));
    recorder.waitFor("message 67");
    EXPECT_EQ(recorder.take(), expected);
    // The fragments hold bytes 0-2, 3-12 and the rest. The first break falls inside the first
    // message's four-byte length prefix, the second inside its text.
    order(fmt::format(R"({{"fragments": ["{}", "{}", "{}"]}})", hex(std::span(stream).first(3)),
                      hex(std::span(stream).subspan(3, 10)), hex(std::span(stream).subspan(13))));
    recorder.waitFor("message 67");
    EXPECT_EQ(recorder.take(), expected);
}

TEST_P(KxWebSocketServerTest, AnswersAPingAndLogsIt) {
    open();
    order(R"({"ping": true})");
    EXPECT_EQ(recorder.waitFor("onMessage(Ping)"), std::vector<std::string>{"onMessage(Ping)"});
}

TEST_P(KxWebSocketServerTest, ReportsAnOrderlyCloseByTheServer) {
    open();
    order(R"({"close": [4000, "tạm biệt"]})");
    EXPECT_EQ(recorder.waitFor("close"), std::vector<std::string>{"close 4000 tạm biệt"});
    EXPECT_EQ(socket->readyState(), WebSocketState::Closed);
    EXPECT_FALSE(socket->Send(KxMessage(64)));
}

TEST_P(KxWebSocketServerTest, ClosesOrderlyWhenAsked) {
    open();
    socket->Close();
    // 1005 is the protocol's code for a close frame that carried no status. The reason is empty,
    // hence the trailing space.
    EXPECT_EQ(recorder.waitFor("close"), std::vector<std::string>{"close 1005 "});
}

TEST_P(KxWebSocketServerTest, ReportsAnAbruptEnd) {
    open();
    order(R"({"abort": true})");
    // 1006 stands for a connection that ended without a close frame. The error is raised before
    // the close.
    EXPECT_EQ(recorder.waitFor("close"), (std::vector<std::string>{"error", "close 1006 "}));
}

TEST_P(KxWebSocketServerTest, LettingGoOfAnOpenSocketNeitherWaitsNorReports) {
    open();
    order(fmt::format(R"({{"send": ["{}"]}})", hex(encoded(64, "muộn"))));
    socket.reset();
    // Gives a late event time to be recorded. The message may have arrived before the reset, so
    // both outcomes pass, but a close or an error does not.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto late = recorder.take();
    EXPECT_TRUE(late.empty() || late == std::vector<std::string>{"message 64 muộn"});
}

TEST_P(KxWebSocketServerTest, RefusesAnUntrustedCertificateAndAWrongHostName) {
    if (!secure())
        GTEST_SKIP() << "plain ws has no certificate";
    std::mutex lock;
    std::vector<std::string> why;
    // The fixture's recorder keeps no error text, so this listener gathers it, under a lock
    // because the socket's thread calls it.
    const Subscription errors = KxWebSocket::onError().connect([&](auto&, const std::string& text) {
        std::lock_guard hold(lock);
        why.push_back(text);
    });
    trust(false);
    socket = KxWebSocket::create(fmt::format("wss://127.0.0.1:{}/game", server->port));
    socket->Connect();
    EXPECT_EQ(recorder.waitFor("close"), (std::vector<std::string>{"error", "close 1006 "}));
    // Otherwise the next wait would find this attempt's close and return too early.
    recorder.take();

    trust(true);
    socket = KxWebSocket::create(fmt::format("wss://localhost:{}/game", server->port));
    socket->Connect();
    EXPECT_EQ(recorder.waitFor("close"), (std::vector<std::string>{"error", "close 1006 "}));
    std::lock_guard hold(lock);
    ASSERT_EQ(why.size(), 2u);
    for (const std::string& text : why)
        EXPECT_NE(text.find("certificate verify failed"), std::string::npos) << text;
}

TEST_P(KxWebSocketServerTest, AMessagePastTheLimitClosesTheConnectionAsALostOne) {
    // Takes the place of the client from SetUp. Plaintext has to be allowed here for the ws run.
    // The first message is 15 bytes long and passes; the second, with 2000 bytes of text, exceeds
    // the limit of 1000.
    services().webSockets.install<BeastWebSocketClient>(BeastWebSocketClient::Options{
        .extraCaFile = folder / "cert.pem", .allowPlaintext = true, .maxMessageBytes = 1000});
    open();
    order(fmt::format(R"({{"send": ["{}"]}})", hex(encoded(64, "vừa"))));
    EXPECT_EQ(recorder.waitFor("message"), std::vector<std::string>{"message 64 vừa"});
    recorder.take();
    order(fmt::format(R"({{"send": ["{}"]}})", hex(encoded(65, std::string(2000, 'x')))));
    EXPECT_EQ(recorder.waitFor("close"), (std::vector<std::string>{"error", "close 1006 "}));
}

TEST_P(KxWebSocketServerTest, PlainWsIsRefusedUnlessAllowed) {
    // allowPlaintext keeps its default here. The refusal comes as an error and a close event, not
    // as an exception from Connect, and wss still opens.
    services().webSockets.install<BeastWebSocketClient>(
        BeastWebSocketClient::Options{.extraCaFile = folder / "cert.pem"});
    socket = KxWebSocket::create(fmt::format("{}://127.0.0.1:{}/game", secure() ? "wss" : "ws", server->port));
    socket->Connect();
    if (secure()) {
        EXPECT_EQ(recorder.waitFor("open"), std::vector<std::string>{"open"});
    } else {
        EXPECT_EQ(recorder.waitFor("close"), (std::vector<std::string>{"error", "close 1006 "}));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, KxWebSocketServerTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "wss" : "ws"; });

} // namespace
} // namespace orvex
