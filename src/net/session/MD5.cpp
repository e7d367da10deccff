/*
 * Hashes with OpenSSL's one-shot digest call and writes each byte as two digits, high half first,
 * so 0x0f becomes "0f". The call can fail, for instance where MD5 is disabled, and then throws.
 */
#include "net/session/MD5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace orvex {

std::string MD5::ComputeHash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr))
        throw std::runtime_error("the MD5 digest failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xf];
    }
    return hex;
}

} // namespace orvex
