#include "engine/assets/SceneCheck.h"

#include <pugixml.hpp>

#include <algorithm>

namespace orvex {

std::vector<SceneProblem> checkXml(std::string_view, std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result)
        return {};
    const std::size_t offset =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0)), text.size());
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
    return {{.line = line, .cause = result.description()}};
}

} // namespace orvex
