#include "engine/services/Localization.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>

namespace orvex {

std::string Localization::load(std::string_view jsonText) {
    const nlohmann::json table = nlohmann::json::parse(jsonText, nullptr, false);
    if (!table.is_object())
        return "the texts are not a JSON object";
    for (const auto& [key, value] : table.items())
        if (!value.is_string())
            return fmt::format("the text of \"{}\" is not a string", key);
    for (const auto& [key, value] : table.items())
        texts.insert_or_assign(key, value.get<std::string>());
    return {};
}

void Localization::clear() {
    texts.clear();
    reported.clear();
}

std::optional<std::string> Localization::find(std::string_view key) const {
    const auto found = texts.find(key);
    if (found == texts.end())
        return std::nullopt;
    return found->second;
}

std::string Localization::text(std::string_view key) const {
    if (auto found = find(key))
        return std::move(*found);
    if (reported.insert(std::string(key)).second)
        logError("No text for the key \"{}\"", key);
    return std::string(key);
}

std::string localized(std::string_view key) {
    return services().texts.find(key).value_or(std::string());
}

} // namespace orvex
