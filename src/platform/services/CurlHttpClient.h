#pragma once

#include "engine/services/Http.h"

#include <filesystem>
#include <memory>

namespace orvex {

/// The HTTP client on libcurl's multi interface. One worker thread moves every exchange; the main thread only
/// hands requests over and, in `pump`, takes results back, so a frame never waits on the network. TLS peers are
/// always verified, against the system's authorities and an optional extra CA file.
class CurlHttpClient final : public HttpClient {
public:
    /// Throws std::runtime_error when `extraCaFile` is given but holds no certificate.
    explicit CurlHttpClient(const std::filesystem::path& extraCaFile = {});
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
