/*
 * Turns bytes in memory, a file or hexadecimal text into a 16-byte MD5 value, and that value back
 * into text. The hashing is OpenSSL's, in one call for memory and through a streaming context for
 * a file. The all-zero value is also what a failed parse gives.
 */
#include "engine/assets/BundleHash.h"

#include "engine/base/Hex.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace orvex {

BundleHash BundleHash::parse(std::string_view hex) {
    BundleHash hash;
    if (hex.size() != 32)
        return hash;
    for (std::size_t i = 0; i < 16; ++i) {
        // A bad digit returns a fresh hash, not the partly filled one, so that the result counts
        // as invalid.
        const std::optional<int> byte = hexByte(hex[2 * i], hex[2 * i + 1]);
        if (!byte)
            return {};
        hash.bytes[i] = static_cast<std::uint8_t>(*byte);
    }
    return hash;
}

BundleHash BundleHash::of(std::string_view bytes) {
    BundleHash hash;
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), hash.bytes.data(), &length, EVP_md5(), nullptr);
    return hash;
}

std::optional<BundleHash> BundleHash::ofFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!digest || EVP_DigestInit_ex(digest.get(), EVP_md5(), nullptr) != 1)
        return std::nullopt;
    std::array<char, 64 * 1024> chunk;
    // The last, short read fails the stream but still delivers bytes, so `gcount()` is tested too:
    // 100000 bytes arrive as 65536, then 34464, then 0, which ends the loop.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        EVP_DigestUpdate(digest.get(), chunk.data(), std::size_t(in.gcount()));
    if (in.bad())
        return std::nullopt;
    BundleHash hash;
    unsigned int length = 0;
    EVP_DigestFinal_ex(digest.get(), hash.bytes.data(), &length);
    return hash;
}

bool BundleHash::valid() const {
    return std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte != 0; });
}

std::string BundleHash::text() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

} // namespace orvex
