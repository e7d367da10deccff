#include "engine/assets/BundleHash.h"

#include "engine/base/Hex.h"

#include <openssl/evp.h>

#include <algorithm>

namespace orvex {

BundleHash BundleHash::parse(std::string_view hex) {
    BundleHash hash;
    if (hex.size() != 32)
        return hash;
    for (std::size_t i = 0; i < 16; ++i) {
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
