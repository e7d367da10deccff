#pragma once

#include "pack/Packer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvex::pack {

/// A font file of the system that goes into a bundle as "fonts/NAME".
struct FontFile {
    std::filesystem::path source;
    std::string name;
};

/// Roboto (regular, medium, bold, italic), Noto Color Emoji and WenQuanYi Micro Hei, where Debian's font
/// packages install them.
[[nodiscard]] std::vector<FontFile> debianFonts();

/// Copies `fonts` into the bundle named `bundle` at every pack, so that no font is kept in the sources. A font
/// that is missing fails the bundle, naming the package that holds it.
[[nodiscard]] PackStep fontsStep(std::string bundle, std::vector<FontFile> fonts = debianFonts());

} // namespace orvex::pack
