/*
 * Writes a bundle's manifest as text and reads it back in two ways. The strict way checks the six
 * header lines by position, then collects the scene and file lists, and stops at the first line
 * that does not fit. The loose way takes only the hash from the sixth line. Both split the text
 * into views of the caller's buffer, so that buffer must outlive the parsing.
 */
#include "engine/assets/BundleManifest.h"

#include <fmt/format.h>

#include <charconv>

namespace orvex {

namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Gives at least one line, and a final "\n" adds an empty one: "a\nb\n" becomes "a", "b" and "".
// The "\r" of a "\r\n" ending stays on the line until `trim` takes it off.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

/// Reads "Key: value" into value, or says why not.
bool field(std::string_view line, std::string_view key, std::string_view& value, std::string* why, int number) {
    line = trim(line);
    // The colon must follow the key directly, so "Bundles: x" does not pass for "Bundle". The
    // `substr` calls cannot throw, since `starts_with` has shown that the line is at least as long
    // as the key.
    if (!line.starts_with(key) || line.substr(key.size(), 1) != ":") {
        if (why)
            *why = fmt::format("line {}: expected \"{}:\"", number, key);
        return false;
    }
    value = trim(line.substr(key.size() + 1));
    return true;
}

} // namespace

std::string BundleManifest::write() const {
    // `parse` and `manifestHashText` find these header lines by index, so their order and number
    // must change in all three together.
    std::string text = fmt::format("{}: {}\nBundle: {}\nFormat: zip\nBytes: {}\nContent:\n  Hash: {}\nScenes:\n",
                                   marker, formatVersion, name, bytes, hash.text());
    for (const std::string& scene : scenes)
        text += fmt::format("  - {}\n", scene);
    text += "Files:\n";
    for (const std::string& file : files)
        text += fmt::format("  - {}\n", file);
    return text;
}

std::optional<BundleManifest> BundleManifest::parse(std::string_view text, std::string* why) {
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.size() < 7) {
        if (why)
            *why = "too short for a manifest";
        return std::nullopt;
    }
    BundleManifest manifest;
    std::string_view value;
    if (!field(lines[0], marker, value, why, 1))
        return std::nullopt;
    int version = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), version).ec != std::errc() ||
        version != formatVersion) {
        if (why)
            *why = fmt::format("line 1: unknown manifest version \"{}\"", value);
        return std::nullopt;
    }
    if (!field(lines[1], "Bundle", value, why, 2))
        return std::nullopt;
    manifest.name = value;
    if (!field(lines[2], "Format", value, why, 3))
        return std::nullopt;
    if (value != "zip") {
        if (why)
            *why = fmt::format("line 3: unknown format \"{}\"", value);
        return std::nullopt;
    }
    if (!field(lines[3], "Bytes", value, why, 4))
        return std::nullopt;
    if (std::from_chars(value.data(), value.data() + value.size(), manifest.bytes).ec != std::errc()) {
        if (why)
            *why = fmt::format("line 4: \"{}\" is not a size", value);
        return std::nullopt;
    }
    if (!field(lines[4], "Content", value, why, 5) || !field(lines[5], "Hash", value, why, 6))
        return std::nullopt;
    manifest.hash = BundleHash::parse(value);
    // Thirty-two zeros are refused here as well, since that value stands for "no hash".
    if (!manifest.hash.valid()) {
        if (why)
            *why = fmt::format("line 6: \"{}\" is not a hash", value);
        return std::nullopt;
    }

    // The list that items go to, null until a heading is met, so an item before the first heading
    // is an error. Headings may come in either order, and a repeated one adds to its list.
    std::vector<std::string>* list = nullptr;
    for (std::size_t i = 6; i < lines.size(); ++i) {
        // Trimming also cuts the blank after a lone dash, so an item with no text becomes "-" and
        // is refused as unexpected.
        const std::string_view line = trim(lines[i]);
        if (line.empty())
            continue;
        if (line == "Scenes:")
            list = &manifest.scenes;
        else if (line == "Files:")
            list = &manifest.files;
        else if (list && line.starts_with("- "))
            list->emplace_back(trim(line.substr(2)));
        else {
            if (why)
                *why = fmt::format("line {}: unexpected \"{}\"", i + 1, line);
            return std::nullopt;
        }
    }
    return manifest;
}

std::string manifestHashText(std::string_view manifest) {
    if (manifest.find(BundleManifest::marker) == std::string_view::npos)
        return {};
    const std::vector<std::string_view> lines = splitLines(manifest);
    if (lines.size() < 6)
        return {};
    const std::string_view line = lines[5];
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return {};
    // A second colon ends the piece: "Hash: ab:cd" gives "ab". The key before the first colon is
    // not checked.
    const std::string_view piece = line.substr(colon + 1);
    return std::string(trim(piece.substr(0, piece.find(':'))));
}

BundleHash manifestHash(std::string_view manifest) {
    return BundleHash::parse(manifestHashText(manifest));
}

} // namespace orvex
