#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvex::pack {

/// A line of a description file without its comment: a '#' starts one that runs to the end of the line.
[[nodiscard]] inline std::string_view withoutComment(std::string_view line) {
    const auto hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

/// The words of a line, split at spaces, tabs and carriage returns.
[[nodiscard]] inline std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t from = line.find_first_not_of(" \t\r", at);
        if (from == std::string_view::npos)
            break;
        const std::size_t to = std::min(line.find_first_of(" \t\r", from), line.size());
        words.push_back(line.substr(from, to - from));
        at = to;
    }
    return words;
}

} // namespace orvex::pack
