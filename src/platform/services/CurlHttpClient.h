#pragma once

#include "engine/services/Http.h"

#include <filesystem>
#include <memory>

namespace orvex {

/// The HTTP client on libcurl's multi interface. One worker thread moves every exchange; the main thread only
/// hands requests over and, in `pump`, takes results back, so a frame never waits on the network. TLS peers are
/// always verified, against the system's authorities and an optional extra CA file. A redirect is followed only
/// for a GET, never from https to http, and our own headers go only to the host they were made for; a reply body
/// past its limit ends the exchange as a failure.
class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        /// Trusted besides the system's authorities; empty for none.
        std::filesystem::path extraCaFile;
        /// Whether http addresses may be used at all. Off, only https is spoken, and an http address fails at once.
        bool allowPlaintext = false;
        /// The longest reply body, counted after decompression, of a request that sets no limit of its own.
        std::size_t maxReplyBytes = 8u << 20;
    };

    /// Throws std::runtime_error when `extraCaFile` is given but holds no certificate.
    explicit CurlHttpClient(Options options);
    /// Plaintext allowed: for loopback tests.
    CurlHttpClient() : CurlHttpClient(Options{.allowPlaintext = true}) {}
    /// Ends every exchange still in flight with the error "cancelled".
    ~CurlHttpClient() override;

    [[nodiscard]] std::shared_ptr<HttpCall> send(HttpRequest request) override;
    void pump() override;
    [[nodiscard]] bool busy() const override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

} // namespace orvex
