/*
 * Lists the font files to install and brings a folder of copies up to date with them. Each font is
 * handled by itself: one that is missing or cannot be copied adds a line to the returned problems,
 * and the rest still go on.
 */
#include "pack/FontStep.h"

#include "platform/SdlGlyphSource.h"

#include <fmt/format.h>

#include <set>
#include <system_error>

namespace orvex::pack {

std::vector<FontFile> debianFonts() {
    std::vector<FontFile> files;
    std::set<std::string> seen;
    // Several standard fonts may name one file; the insert succeeds for the first of them, so the
    // list keeps its order.
    for (const SdlGlyphSource::StandardFont& font : SdlGlyphSource::standardFonts())
        if (seen.insert(font.file).second)
            files.push_back({std::filesystem::path(font.systemDir) / font.file, font.file});
    return files;
}

std::vector<std::string> shipFonts(const std::filesystem::path& folder, const std::vector<FontFile>& fonts) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::error_code error;
    fs::create_directories(folder, error);
    for (const FontFile& font : fonts) {
        if (!fs::is_regular_file(font.source, error)) {
            problems.push_back(fmt::format("{}: the font is missing; install the font packages that packages.txt lists",
                                           font.source.string()));
            continue;
        }
        const fs::path copy = folder / font.name;
        // Equal size and time of change count as the same font; the contents are not compared.
        if (fs::is_regular_file(copy, error) && fs::file_size(copy, error) == fs::file_size(font.source, error) &&
            fs::last_write_time(copy, error) == fs::last_write_time(font.source, error))
            continue;
        // Through a temporary file, so that a stopped build leaves no half font under the real name.
        const fs::path temporary = folder / (font.name + ".part");
        if (!fs::copy_file(font.source, temporary, fs::copy_options::overwrite_existing, error)) {
            problems.push_back(fmt::format("{}: cannot copy the font: {}", copy.string(), error.message()));
            continue;
        }
        // The copy takes its source's time, since the test above compares times; otherwise the
        // font would be copied again at each build.
        fs::last_write_time(temporary, fs::last_write_time(font.source, error), error);
        fs::rename(temporary, copy, error);
        if (error)
            problems.push_back(fmt::format("{}: cannot copy the font: {}", copy.string(), error.message()));
    }
    return problems;
}

} // namespace orvex::pack
