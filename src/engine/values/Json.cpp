#include "engine/values/Json.h"

#include <charconv>

namespace orvex {
namespace {

/// Builds the tree as the library does, but hands decimals over as their text.
class KeepDecimals : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool number_float(number_float_t, const string_t& written) {
        string_t text = written;
        return string(text);
    }
};

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    Json result;
    KeepDecimals builder(result, false);
    if (!Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, true) || result.is_discarded())
        return std::nullopt;
    return result;
}

std::string toJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string jsonText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number() || value.is_boolean())
        return value.dump();
    return {};
}

std::string jsonText(const Json& object, std::string_view key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found == object.end() ? std::string() : jsonText(*found);
}

std::optional<std::int64_t> jsonInteger(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return std::int64_t(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (!value.is_string())
        return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || first == end)
        return std::nullopt;
    return number;
}

std::optional<Decimal> jsonDecimal(const Json& value) {
    if (value.is_number_integer())
        return Decimal::parse(value.dump());
    if (value.is_string())
        return Decimal::parse(value.get_ref<const std::string&>());
    return std::nullopt;
}

} // namespace orvex
