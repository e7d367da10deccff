/*
 * Cuts the text of a journey into steps, one for each line that holds a verb, and keeps the line's
 * number and source with the step. Lines are read in order and stand alone, so no quote or brace
 * reaches past its line. The first fault ends the reading, and the steps gathered so far are
 * dropped.
 */
#include "journey/Script.h"

#include <fmt/format.h>

namespace orvex::journey {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::optional<std::vector<Step>> parseJourney(std::string_view file, std::string_view text, std::string& error) {
    std::vector<Step> steps;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline has `end` at npos: the whole rest is the line, and the
        // emptied `text` ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;

        Step step{std::string(file), number, {}, {}, std::string(line)};
        std::size_t at = 0;
        const auto fail = [&](std::string_view why) {
            error = fmt::format("{}:{}: {}", file, number, why);
            return std::nullopt;
        };
        while (true) {
            while (at < line.size() && isSpace(line[at]))
                ++at;
            // A # opens a comment only where an argument could start: `tap a#b # note` has the one
            // argument a#b, and a # inside quotes stays text.
            if (at >= line.size() || line[at] == '#')
                break;
            Argument argument;
            if (line[at] == '"') {
                argument.kind = Argument::Kind::Text;
                ++at;
                bool closed = false;
                while (at < line.size()) {
                    const char c = line[at++];
                    // A backslash takes the next character as it stands, so \" gives a quote and
                    // \n gives the letter n.
                    if (c == '\\' && at < line.size()) {
                        argument.value += line[at++];
                    } else if (c == '"') {
                        closed = true;
                        break;
                    } else {
                        argument.value += c;
                    }
                }
                if (!closed)
                    return fail("a text is not closed with \"");
            } else if (line[at] == '{') {
                argument.kind = Argument::Kind::Json;
                // Braces inside quoted strings do not count, so {"a": "}"} ends at its last brace.
                // The value keeps its outer braces as written.
                int depth = 0;
                bool quoted = false;
                const std::size_t start = at;
                for (; at < line.size(); ++at) {
                    const char c = line[at];
                    if (quoted) {
                        if (c == '\\')
                            ++at;
                        else if (c == '"')
                            quoted = false;
                    } else if (c == '"') {
                        quoted = true;
                    } else if (c == '{' || c == '[') {
                        ++depth;
                    } else if (c == '}' || c == ']') {
                        if (--depth == 0) {
                            ++at;
                            break;
                        }
                    }
                }
                if (depth != 0)
                    return fail("a { is not closed");
                argument.value = std::string(line.substr(start, at - start));
            } else {
                const std::size_t start = at;
                while (at < line.size() && !isSpace(line[at]))
                    ++at;
                argument.value = std::string(line.substr(start, at - start));
            }
            if (step.verb.empty() && argument.kind == Argument::Kind::Word)
                step.verb = std::move(argument.value);
            else if (step.verb.empty())
                return fail("a line starts with its verb");
            else
                step.arguments.push_back(std::move(argument));
        }
        // Blank and comment lines make no step but have been counted, so a step's `line` is its
        // place in the whole file.
        if (!step.verb.empty())
            steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace orvex::journey
