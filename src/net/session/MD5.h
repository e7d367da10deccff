#pragma once
/// The MD5 digest of a text, as the service expects it for hashed passwords, PINs and request signatures.

#include <string>
#include <string_view>

namespace orvex {

class MD5 {
public:
    MD5() = delete;

    /// The 32 lower-case hexadecimal digits of the digest of the UTF-8 bytes of `text`.
    [[nodiscard]] static std::string ComputeHash(std::string_view text);
};

} // namespace orvex
