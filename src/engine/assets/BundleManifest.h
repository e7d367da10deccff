#pragma once

#include "engine/assets/BundleHash.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// The text file published beside a bundle, as NAME.bundle.manifest, that tells a downloader which build of the
/// bundle is current. Its form, line by line:
///
///     ManifestFileVersion: 1
///     Bundle: core
///     Format: zip
///     Bytes: 48213
///     Content:
///       Hash: 0f1e2d3c4b5a69788796a5b4c3d2e1f0
///     Scenes:
///       - login
///     Files:
///       - scenes/login.xml
///
/// Downloaders read only the marker and the sixth line, so those two stay where they are in every version.
struct BundleManifest {
    static constexpr std::string_view marker = "ManifestFileVersion";
    static constexpr int formatVersion = 1;

    std::string name;
    std::uint64_t bytes = 0;
    BundleHash hash;
    /// Bare scene names, as `Bundle::scenePaths` gives them.
    std::vector<std::string> scenes;
    /// Every path in the bundle, sorted.
    std::vector<std::string> files;

    [[nodiscard]] std::string write() const;
    /// Reads the whole form back; nothing, and the reason in `why`, when the text is not one.
    [[nodiscard]] static std::optional<BundleManifest> parse(std::string_view text, std::string* why = nullptr);
};

/// What a downloader takes for the hash: when the text contains the marker anywhere, the piece of its sixth line
/// after the first ":", without surrounding white space. Empty when there is no marker, no sixth line or no ":".
[[nodiscard]] std::string manifestHashText(std::string_view manifest);

/// `manifestHashText` parsed; the invalid hash when it is not 32 hexadecimal digits.
[[nodiscard]] BundleHash manifestHash(std::string_view manifest);

} // namespace orvex
