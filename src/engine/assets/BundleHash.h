#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// The 128-bit content hash of a bundle: the MD5 of its bytes. All zero means "no hash".
class BundleHash {
public:
    BundleHash() = default;

    /// Exactly 32 hexadecimal digits, in either case; anything else gives the invalid (all-zero) hash.
    [[nodiscard]] static BundleHash parse(std::string_view hex);
    [[nodiscard]] static BundleHash of(std::string_view bytes);
    /// The hash of the file at `path`, read in pieces; nothing when it cannot be read to its end.
    [[nodiscard]] static std::optional<BundleHash> ofFile(const std::filesystem::path& path);

    [[nodiscard]] bool valid() const;
    /// 32 lower-case hexadecimal digits.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const BundleHash&, const BundleHash&) = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

} // namespace orvex
