#include "engine/values/CompositeFormat.h"

#include "engine/values/Utf8.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orvex {
namespace {

[[noreturn]] void refuse(std::string_view format, std::string_view why) {
    throw std::invalid_argument(fmt::format("Composite format \"{}\": {}", format, why));
}

void skipSpaces(std::string_view format, std::size_t& at) {
    while (at < format.size() && format[at] == ' ')
        ++at;
}

/// Reads digits at `at`; -1 when there are none. Stops growing at a million, which no format needs.
int readNumber(std::string_view format, std::size_t& at) {
    int number = -1;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at)
        number = std::min(1'000'000, std::max(number, 0) * 10 + (format[at] - '0'));
    return number;
}

} // namespace

std::string formatComposite(std::string_view format, std::span<const std::string_view> arguments) {
    std::string out;
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 >= format.size() || format[at + 1] != '}')
                refuse(format, "a '}' without its '{'");
            out += '}';
            at += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            out += '{';
            at += 2;
            continue;
        }
        ++at;
        const int index = readNumber(format, at);
        if (index < 0)
            refuse(format, "a format item without an index");
        if (std::size_t(index) >= arguments.size())
            refuse(format, fmt::format("index {} with {} arguments", index, arguments.size()));
        skipSpaces(format, at);
        int width = 0;
        bool left = false;
        if (at < format.size() && format[at] == ',') {
            ++at;
            skipSpaces(format, at);
            left = at < format.size() && format[at] == '-';
            at += left ? 1 : 0;
            width = readNumber(format, at);
            if (width < 0)
                refuse(format, "an alignment without a number");
            skipSpaces(format, at);
        }
        if (at >= format.size() || format[at] != '}')
            refuse(format, at < format.size() && format[at] == ':' ? "format strings are not supported"
                                                                   : "a format item that does not end with '}'");
        ++at;

        const std::string_view argument = arguments[std::size_t(index)];
        const std::size_t length = utf16Length(argument);
        const std::size_t padding = std::size_t(width) > length ? std::size_t(width) - length : 0;
        if (!left)
            out.append(padding, ' ');
        out += argument;
        if (left)
            out.append(padding, ' ');
    }
    return out;
}

std::string formatComposite(std::string_view format, std::initializer_list<std::string_view> arguments) {
    return formatComposite(format, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

} // namespace orvex
