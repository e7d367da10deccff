#include "framework/util/Texts.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/values/CompositeFormat.h"

#include <fmt/format.h>

#include <stdexcept>

namespace orvex {

std::string uiText(std::string_view key) {
    return services().texts.text(key);
}

std::string uiText(std::string_view key, std::initializer_list<std::string_view> arguments) {
    std::string format = uiText(key);
    try {
        return formatComposite(format, arguments);
    } catch (const std::invalid_argument& fault) {
        logError("The text {} does not fit its {} values: {}", key, arguments.size(), fault.what());
        return format;
    }
}

std::string loadTextTables(const AssetSource& source) {
    std::string faults;
    for (const std::string& path : source.list("texts/")) {
        if (!path.ends_with(".json"))
            continue;
        if (const std::string fault = services().texts.load(source.read(path).value_or("")); !fault.empty())
            faults += fmt::format("{}{}: {}", faults.empty() ? "" : "; ", path, fault);
    }
    return faults;
}

} // namespace orvex
