#pragma once
/// The TLS identity that the sandbox makes at each start: a fresh certificate authority, and a server certificate
/// for 127.0.0.1 and localhost signed by it. Only the client that trusts this run's authority accepts the server.

#include <string>

namespace orvex::sandbox {

struct Certificates {
    std::string authorityPem; ///< the authority's certificate, for the client's "caFile"
    std::string serverPem;    ///< the server's certificate
    std::string serverKeyPem; ///< the server's private key, unencrypted

    /// Makes both, valid from an hour ago for 30 days. Throws std::runtime_error when OpenSSL fails.
    [[nodiscard]] static Certificates make();
};

} // namespace orvex::sandbox
