#include "engine/services/LaunchAddress.h"

#include <vector>

namespace orvex {
namespace {

std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

} // namespace

std::map<std::string, std::string> queryParameters(std::string_view url) {
    std::map<std::string, std::string> parameters;
    if (const std::size_t mark = url.find('?'); mark != std::string_view::npos)
        url.remove_prefix(mark + 1);
    for (const std::string_view piece : splitDroppingEmpty(url, '&')) {
        const auto parts = splitDroppingEmpty(piece, '=');
        if (parts.size() == 2)
            parameters.insert_or_assign(std::string(parts[0]), std::string(parts[1]));
        else
            parameters.insert_or_assign(std::string(piece), std::string());
    }
    return parameters;
}

} // namespace orvex
