#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvex::pack {

/// A font file that the app installs beside its built-in bundles, as `name`.
struct FontFile {
    std::filesystem::path source;
    std::string name;
};

/// The app's standard fonts (Roboto's faces, Noto Color Emoji, WenQuanYi Micro Hei) where Debian's font packages
/// install them, each file once.
[[nodiscard]] std::vector<FontFile> debianFonts();

/// Copies `fonts` into `folder` where a copy is missing or differs, so that no font is kept in the sources and none
/// is downloaded. Gives a problem for each font that is missing, naming it and what to install.
[[nodiscard]] std::vector<std::string> shipFonts(const std::filesystem::path& folder,
                                                 const std::vector<FontFile>& fonts = debianFonts());

} // namespace orvex::pack
