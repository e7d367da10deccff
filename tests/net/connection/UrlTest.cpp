/*
 * Checks how an absolute URL is split and written back, which texts are refused with
 * UrlFormatError, and that a socket is created for ws and wss URLs only.
 */
#include "net/connection/Url.h"
#include "net/connection/KxWebSocket.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(Url, SplitsAnAbsoluteUrl) {
    struct Case {
        const char* text;
        Url url;
    };
    // Scheme and host come out in lower case, and a missing port becomes 80 for ws or 443 for wss.
    // The user part, the fragment and the brackets of an IPv6 host are dropped. A query without a
    // path gets a slash in front.
    const Case cases[] = {
        {"ws://127.0.0.1:8080/game?x=1#top", {"ws", "127.0.0.1", 8080, "/game?x=1"}},
        {"WSS://Game.Example.VN", {"wss", "game.example.vn", 443, "/"}},
        {"ws://user@host/", {"ws", "host", 80, "/"}},
        {"ws://[::1]:9000/a", {"ws", "::1", 9000, "/a"}},
        {"wss://host?q", {"wss", "host", 443, "/?q"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Url::parse(c.text), c.url) << c.text;
    // Writing restores the brackets and omits a port that is the scheme's default.
    EXPECT_EQ(Url::parse("ws://[::1]:9000/a").text(), "ws://[::1]:9000/a");
    EXPECT_EQ(Url::parse("WSS://host:443/p").text(), "wss://host/p");
}

TEST(Url, RefusesWhatIsNoAbsoluteUrl) {
    for (const char* text : {"", "127.0.0.1:80", "://host", "ws://", "ws://:80/", "ws://host:99999/", "ws://host:8x/",
                             "ws://ho st/", "ws://[::1/", "1ws://host/", "ws://host/a b"})
        EXPECT_THROW((void)Url::parse(text), UrlFormatError) << text;
}

TEST(KxWebSocket, AcceptsOnlyWsAndWss) {
    try {
        (void)KxWebSocket::create("http://127.0.0.1/");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unsupported protocol: http");
    }
    // Creating does not connect, so no server is needed here.
    const auto socket = KxWebSocket::create("WSS://127.0.0.1:1/");
    EXPECT_EQ(socket->uri().scheme, "wss");
    EXPECT_EQ(socket->readyState(), WebSocketState::Closed);
    EXPECT_FALSE(socket->Send(std::string_view("x")));
    EXPECT_THROW((void)KxWebSocket::create("not a url"), UrlFormatError);
}

} // namespace
} // namespace orvex
