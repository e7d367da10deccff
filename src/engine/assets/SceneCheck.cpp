/*
 * Parses the text with pugixml and, on failure, turns the parser's byte offset into a line number.
 * The result holds one error at most, as parsing stops at the first.
 */
#include "engine/assets/SceneCheck.h"

#include <pugixml.hpp>

#include <algorithm>

namespace orvex {

std::vector<SceneError> checkXml(const AssetSource&, std::string_view path, std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result)
        return {};
    const std::size_t offset =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
    return {{.file = std::string(path), .line = line, .cause = result.description()}};
}

} // namespace orvex
