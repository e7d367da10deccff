#include "platform/services/SystemTrust.h"

#include <openssl/x509.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace orvex {
namespace {

/// "5ad8a5d6.0": eight hexadecimal digits, a dot and a sequence number.
bool hashedName(const std::string& name) {
    const auto dot = name.find('.');
    if (dot != 8 || dot + 1 == name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool digit = c >= '0' && c <= '9';
        if (i < 8 ? !(digit || (c >= 'a' && c <= 'f')) : i > 8 && !digit)
            return false;
    }
    return true;
}

} // namespace

SystemTrust trustIn(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (hashedName(entry->path().filename().string()))
            return {.folder = folder.string()};
    return {};
}

const SystemTrust& systemTrust() {
    static const SystemTrust trust = [] {
        // A file of authorities other than the system's own is read as OpenSSL reads it, whole.
        if (const char* file = std::getenv(X509_get_default_cert_file_env()); file && *file) {
            std::error_code error;
            if (!std::filesystem::equivalent(file, X509_get_default_cert_file(), error))
                return SystemTrust{};
        }
        const char* folder = std::getenv(X509_get_default_cert_dir_env());
        if (!folder || !*folder)
            folder = X509_get_default_cert_dir();
        // A list of folders is OpenSSL's to search.
        return std::string_view(folder).find(':') == std::string_view::npos ? trustIn(folder) : SystemTrust{};
    }();
    return trust;
}

} // namespace orvex
