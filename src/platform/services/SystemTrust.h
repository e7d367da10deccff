#pragma once
/// Where the system keeps the certificate authorities it trusts, for the TLS clients. The authorities come as one
/// file of them all and as a folder of one certificate a file, named by the hash of its subject. OpenSSL reads the
/// whole file when a connection's settings are made (about 150 certificates: tens of milliseconds, which the
/// first secure connection of a start waits for), and the folder one certificate at a time, as a handshake
/// needs it. So the folder is used when there is one; the file otherwise. Any thread.

#include <filesystem>
#include <string>

namespace orvex {

struct SystemTrust {
    /// A folder of hashed certificate names, or empty.
    std::string folder;
    /// True when the folder is empty and the system's default locations (the file among them) apply.
    [[nodiscard]] bool defaults() const { return folder.empty(); }
};

/// The folder `folder` when it holds certificates under hashed names ("5ad8a5d6.0"); the defaults otherwise.
[[nodiscard]] SystemTrust trustIn(const std::filesystem::path& folder);

/// The system's trust, looked at once: the folder that `SSL_CERT_DIR` or OpenSSL names, or OpenSSL's defaults
/// (which follow the same settings) when `SSL_CERT_FILE` names a file other than the system's own, or the folder
/// has no hashed names.
[[nodiscard]] const SystemTrust& systemTrust();

} // namespace orvex
