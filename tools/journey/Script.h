#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::journey {

/// One argument of a journey line: a bare word, a text in double quotes, or a JSON object.
struct Argument {
    enum class Kind { Word, Text, Json };
    Kind kind = Kind::Word;
    std::string value;
};

/// One line of a journey file, as "tap \"ĐĂNG NHẬP\"" or "expect 4 {\"1\": \"nguoichoi1\"}".
struct Step {
    std::string file;
    int line = 0;
    std::string verb;
    std::vector<Argument> arguments;
    std::string source;
};

/// Reads a journey file's text. A fault (an unclosed quote or brace) names its line in `error`.
[[nodiscard]] std::optional<std::vector<Step>> parseJourney(std::string_view file, std::string_view text,
                                                            std::string& error);

} // namespace orvex::journey
