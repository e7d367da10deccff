/*
 * Runs CurlHttpClient against small servers on the loopback interface, so that real sockets,
 * redirects and TLS handshakes are exercised. send() hands back a call handle, and pumpUntilDone
 * drives the client that made it until that handle is done; the test then reads status, body and
 * error from the handle. serve() picks the server's behaviour from the request path, so a test
 * chooses a slow, cut, silent or redirecting reply through its URL. The TLS test brings its own
 * handler, because there a handshake has to come before the request can be read.
 */
#include "support/LoopbackServer.h"

#include "platform/services/CurlHttpClient.h"

#include <gmock/gmock.h>

#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvex {
namespace {

using namespace std::chrono_literals;
using orvex::testing::LoopbackServer;
using orvex::testing::ServedRequest;

/// Pumps as a frame loop would, until the call ends or `limit` passes.
bool pumpUntilDone(HttpClient& client, const HttpCall& call, std::chrono::milliseconds limit = 10s,
                   const std::function<void()>& eachFrame = {}) {
    // The steady clock keeps the limit right even if the wall clock is set during a test.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!call.done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        client.pump();
        // Runs after the pump, so the callback sees the progress that this very frame brought.
        if (eachFrame)
            eachFrame();
    }
    // Asks the call again instead of reporting a time-out, so a call that finished in the last
    // frame before the deadline still counts as done.
    return call.done();
}

// Holds a handler back for up to `limit`, but looks every 5 ms whether the server is stopping.
// Without that check, a handler on /silent could hold up the end of a test for its full 20
// seconds.
void waitWhileServing(const LoopbackServer& server, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!server.stopping() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
}

// Answers one request according to its path. A path that matches no branch gets no bytes at all,
// so a mistyped path in a test shows up as a failed call and not as a 404.
void serve(int socket, const ServedRequest& request, const LoopbackServer& server) {
    if (request.path == "/echo") {
        // "X-Test: " is 8 characters long, so the value starts at `at + 8`; three characters are
        // enough for the "abc" the tests send. A request without the header echoes "-", which lets
        // a test tell a dropped header from an empty one.
        const std::size_t at = request.headers.find("X-Test: ");
        const std::string header = at == std::string::npos ? "-" : request.headers.substr(at + 8, 3);
        LoopbackServer::writeAll(socket,
                                 LoopbackServer::reply(200, request.method + " " + header + " " + request.body));
    } else if (request.path == "/missing") {
        LoopbackServer::writeAll(socket, LoopbackServer::reply(404, "không có"));
    } else if (request.path == "/slow-body") {
        // The length promises 1,000,000 bytes and half of them go out before the pause, so
        // progress rests near 500,000 / 1,000,000 = 0.5 for about 400 ms, long enough for a client
        // pumped every few milliseconds to see it.
        const std::string half(500'000, 'a');
        LoopbackServer::writeAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + half);
        waitWhileServing(server, 400ms);
        LoopbackServer::writeAll(socket, half);
    } else if (request.path == "/cut") {
        // Promises 1000 bytes and sends 10, so the reply breaks off in the middle of its body.
        LoopbackServer::writeAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly ten b");
    } else if (request.path == "/silent") {
        // Returns without having written anything, so the client sees neither a status line nor a
        // body.
        waitWhileServing(server, 20s);
    } else if (request.path == "/big") {
        LoopbackServer::writeAll(socket, LoopbackServer::reply(200, std::string(100'000, 'b')));
    } else if (request.path.starts_with("/to/")) {
        // "/to/301/http://..." answers with that status and address.
        const std::string rest = request.path.substr(4);
        LoopbackServer::writeAll(socket, LoopbackServer::reply(std::stoi(rest.substr(0, 3)), "moved",
                                                               "Location: " + rest.substr(4) + "\r\n"));
    }
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Declared before the client, so it is destroyed after it: calls still open at the end of a
    // test are ended by the client while their server is still there.
    LoopbackServer server{[this](int socket, const ServedRequest& request) { serve(socket, request, server); }};
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetAndPostWithHeadersAndStatus) {
    const auto post = client.send({.method = HttpRequest::Method::Post,
                                   .url = server.url("/echo"),
                                   .headers = {{"Content-Type", "application/json"}, {"X-Test", "abc"}},
                                   .body = R"({"language":0,"os":"Tết"})"});
    const auto missing = client.send({.url = server.url("/missing")});
    // Two calls are out and nothing has been pumped yet, so the client has to count them from
    // send() on.
    EXPECT_TRUE(client.busy());
    ASSERT_TRUE(pumpUntilDone(client, *post));
    // Both calls share one client, so pumping for the first has also moved this one along; the
    // order of the two waits does not matter.
    ASSERT_TRUE(pumpUntilDone(client, *missing));

    EXPECT_TRUE(post->ok()) << post->error();
    EXPECT_EQ(post->status(), 200);
    EXPECT_EQ(post->body(), R"(POST abc {"language":0,"os":"Tết"})");
    EXPECT_EQ(post->progress(), 1.0f);

    // An HTTP error status with a body is an answer, not a failure.
    EXPECT_TRUE(missing->error().empty());
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(missing->body(), "không có");
    EXPECT_FALSE(missing->ok());
    EXPECT_FALSE(client.busy());
}

TEST_F(CurlHttpClientTest, ProgressMovesWhileTheBodyArrives) {
    const auto call = client.send({.url = server.url("/slow-body")});
    float seenBetween = 0;
    ASSERT_TRUE(pumpUntilDone(client, *call, 10s, [&] {
        // Leaves out 0 and 1, which a client reporting no steps in between would show as well;
        // `seenBetween` then stays 0 and the check below fails.
        if (call->progress() > 0 && call->progress() < 1)
            seenBetween = call->progress();
    }));
    EXPECT_TRUE(call->ok());
    EXPECT_EQ(call->body().size(), 1'000'000u);
    EXPECT_NEAR(seenBetween, 0.5f, 0.1f);
}

TEST_F(CurlHttpClientTest, TimeOutCutConnectionRefusalAndCancel) {
    // The five calls run side by side in one client, and each has to end in its own way without
    // disturbing the others.
    const auto start = std::chrono::steady_clock::now();
    const auto timedOut = client.send({.url = server.url("/silent"), .timeout = 300ms});
    const auto cut = client.send({.url = server.url("/cut")});
    const auto cancelled = client.send({.url = server.url("/silent")});
    const auto refused = client.send({.url = "http://127.0.0.1:1/"});
    const auto notWeb = client.send({.url = "file:///etc/passwd"});
    // Handing requests over never waits for the network.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);

    ASSERT_TRUE(pumpUntilDone(client, *cut));
    EXPECT_FALSE(cut->error().empty());
    // The server did send a 200 line and ten bytes, yet a broken reply shows neither: a caller
    // can't mistake a part for the whole.
    EXPECT_EQ(cut->status(), 0);
    EXPECT_FALSE(cut->ok());
    EXPECT_EQ(cut->body(), "");

    ASSERT_TRUE(pumpUntilDone(client, *timedOut));
    EXPECT_EQ(timedOut->error(), "time-out");
    // The server would stay silent for 20 seconds, so ending within 5 shows that the call's own
    // 300 ms limit ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    // Same silent path as the timed-out call but without the short limit, so it is still open here
    // and there is something to cancel.
    EXPECT_FALSE(cancelled->done());
    cancelled->cancel();
    // Three seconds is well below the server's 20, so the end has to come from cancel() and not
    // from the connection closing.
    ASSERT_TRUE(pumpUntilDone(client, *cancelled, 3s));
    EXPECT_EQ(cancelled->error(), "cancelled");

    ASSERT_TRUE(pumpUntilDone(client, *refused));
    EXPECT_FALSE(refused->error().empty());
    ASSERT_TRUE(pumpUntilDone(client, *notWeb));
    EXPECT_FALSE(notWeb->error().empty());
}

TEST_F(CurlHttpClientTest, ARedirectTakesOurHeadersOnlyToTheirOriginAndNeverResendsABody) {
    // A second listener stands for a foreign origin, and its list of requests shows what a
    // redirect really carried there.
    LoopbackServer other{[this](int socket, const ServedRequest& request) { serve(socket, request, server); }};
    const std::vector<std::pair<std::string, std::string>> header = {{"X-Test", "abc"}};
    const auto same = client.send({.url = server.url("/to/302/" + server.url("/echo")), .headers = header});
    const auto away = client.send({.url = server.url("/to/301/" + other.url("/echo")), .headers = header});
    const auto post = client.send({.method = HttpRequest::Method::Post,
                                   .url = server.url("/to/307/" + other.url("/echo")),
                                   .headers = header,
                                   .body = "code=123456"});
    for (const auto& call : {same, away, post})
        ASSERT_TRUE(pumpUntilDone(client, *call));

    // The echo is method, header and body joined by spaces; the trailing space is followed by the
    // empty body of a GET.
    EXPECT_EQ(same->body(), "GET abc ");
    EXPECT_EQ(away->body(), "GET - "); // the header was made for the first host alone
    EXPECT_TRUE(away->ok());
    // A POST is not followed: its body (a payment token, a code) would go again, maybe to another host.
    EXPECT_EQ(post->status(), 307);
    EXPECT_FALSE(post->ok());
    // The followed GET did reach this server, so the list need not be empty; it just must not hold
    // the POST.
    for (const ServedRequest& seen : other.requests())
        EXPECT_EQ(seen.method, "GET");
}

TEST_F(CurlHttpClientTest, AReplyPastItsLimitFailsAndPlainHttpNeedsToBeAllowed) {
    const auto big = client.send({.url = server.url("/big"), .maxBody = 50'000});
    // The body is exactly 100,000 bytes, so this pins the edge: a reply as long as its limit still
    // fits.
    const auto fits = client.send({.url = server.url("/big"), .maxBody = 100'000});
    ASSERT_TRUE(pumpUntilDone(client, *big));
    ASSERT_TRUE(pumpUntilDone(client, *fits));
    EXPECT_THAT(big->error(), ::testing::HasSubstr("limit of 50000 bytes"));
    EXPECT_EQ(big->body(), "");
    EXPECT_FALSE(big->ok());
    EXPECT_TRUE(fits->ok());

    // Counted before the refused call and compared after it, which shows that the refusal comes
    // before a request reaches the server.
    const std::size_t served = server.requests().size();
    // Options made by hand leave plain http off, unlike the default-constructed client of the
    // fixture, which takes the server's http addresses.
    CurlHttpClient strict(CurlHttpClient::Options{});
    const auto plain = strict.send({.url = server.url("/echo")});
    ASSERT_TRUE(pumpUntilDone(strict, *plain));
    EXPECT_THAT(plain->error(), ::testing::HasSubstr("plain http is refused"));
    EXPECT_EQ(server.requests().size(), served);
}

TEST_F(CurlHttpClientTest, DroppedHandleStillReachesTheServer) {
    (void)client.send({.method = HttpRequest::Method::Post, .url = server.url("/echo"), .body = "bet=1"});
    // There is no handle to ask, so busy() is what tells when the request has gone through.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (client.busy() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        client.pump();
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "bet=1");
}

TEST_F(CurlHttpClientTest, EndingTheClientEndsCallsInFlight) {
    // Held by pointer so that the client can be destroyed while the call handle lives on.
    auto other = std::make_unique<CurlHttpClient>();
    const auto call = other->send({.url = server.url("/silent")});
    other.reset();
    // No pump can run any more, so the destructor itself has to settle the open call.
    EXPECT_TRUE(call->done());
    EXPECT_EQ(call->error(), "cancelled");
    call->cancel(); // harmless once the client has gone
}

/// A self-signed certificate for 127.0.0.1, made fresh for the test.
struct Certificate {
    // Both are owned here and freed in the destructor. X509_set_pubkey takes its own reference to
    // the key, so the two are released separately.
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    Certificate() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago until an hour from now; the early start keeps a small clock
        // difference from making it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which is what makes the certificate its own
        // authority.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        for (const auto& [id, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            // X509_add_ext stores a copy, so the extension made here is still ours to free; -1
            // appends it.
            X509_add_ext(certificate, extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Has to come last: the signature covers the fields and extensions set above, and changing
        // one afterwards would invalidate it.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Certificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    void writePem(const std::filesystem::path& file) const {
        BIO* out = BIO_new_file(file.c_str(), "w");
        PEM_write_bio_X509(out, certificate);
        // Closing writes out what is buffered, so the file is complete before a client loads it.
        BIO_free(out);
    }
};

TEST(CurlHttpClientTls, VerifiesThePeerAgainstTheExtraAuthority) {
    const Certificate made;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, made.certificate);
    SSL_CTX_use_PrivateKey(context, made.key);

    LoopbackServer plain([](int socket, const ServedRequest&) {
        LoopbackServer::writeAll(socket, LoopbackServer::reply(200, "plain"));
    });
    const std::string plainEcho = plain.url("/echo");
    LoopbackServer server(
        [context, plainEcho](int socket, const ServedRequest&) {
            SSL* tls = SSL_new(context);
            SSL_set_fd(tls, socket);
            // A client that rejects the certificate breaks the handshake off; the handler then
            // reads no request and just frees the session.
            if (SSL_accept(tls) == 1) {
                ServedRequest request;
                if (orvex::testing::readRequest(
                        [tls](char* buffer, std::size_t size) { return long(SSL_read(tls, buffer, int(size))); },
                        request)) {
                    const std::string answer = request.path == "/to-plain"
                                                   ? LoopbackServer::reply(302, "", "Location: " + plainEcho + "\r\n")
                                                   : LoopbackServer::reply(200, "secure " + request.path);
                    SSL_write(tls, answer.data(), int(answer.size()));
                }
                SSL_shutdown(tls);
            }
            SSL_free(tls);
        },
        false);
    const std::string url = fmt::format("https://127.0.0.1:{}/login", server.port());

    CurlHttpClient trustingOnlyTheSystem;
    const auto refused = trustingOnlyTheSystem.send({.url = url});
    ASSERT_TRUE(pumpUntilDone(trustingOnlyTheSystem, *refused));
    // Nothing in the system's store has signed this certificate, so the call ends before a reply
    // body is accepted.
    EXPECT_THAT(refused->error(), ::testing::HasSubstr("certificate"));
    EXPECT_EQ(refused->body(), "");

    const auto caFile = std::filesystem::temp_directory_path() / fmt::format("orvex-ca-{}.pem", ::getpid());
    made.writePem(caFile);
    CurlHttpClient trustingTheSandbox({.extraCaFile = caFile});
    const auto accepted = trustingTheSandbox.send({.url = url});
    ASSERT_TRUE(pumpUntilDone(trustingTheSandbox, *accepted));
    EXPECT_TRUE(accepted->ok()) << accepted->error();
    EXPECT_EQ(accepted->body(), "secure /login");

    // The same authority does not vouch for another host name.
    const auto otherName = trustingTheSandbox.send({.url = fmt::format("https://localhost:{}/", server.port())});
    ASSERT_TRUE(pumpUntilDone(trustingTheSandbox, *otherName));
    EXPECT_THAT(otherName->error(), ::testing::HasSubstr("localhost"));

    // A redirect may not leave https, even where plain http is allowed.
    const auto downgraded =
        trustingTheSandbox.send({.url = fmt::format("https://127.0.0.1:{}/to-plain", server.port())});
    ASSERT_TRUE(pumpUntilDone(trustingTheSandbox, *downgraded));
    EXPECT_THAT(downgraded->error(), ::testing::HasSubstr("https"));
    // The https client was given the address of this server by the redirect, but must not have
    // contacted it.
    EXPECT_TRUE(plain.requests().empty());

    // The client built earlier has already used the good file; this content is for the next
    // constructor, which must throw instead of leaving the bad file to show up at a first request.
    std::ofstream(caFile) << "not a certificate";
    EXPECT_THROW(CurlHttpClient({.extraCaFile = caFile}), std::runtime_error);
    std::filesystem::remove(caFile);
    SSL_CTX_free(context);
}

} // namespace
} // namespace orvex
