#include "framework/util/BundleMount.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/services/Services.h"

#include <fmt/format.h>

namespace orvex {

bool mountBundle(const std::shared_ptr<const Bundle>& bundle, std::string& error) {
    assets().mount(bundle);
    bool sound = true;
    for (const std::string& path : bundle->list("texts/")) {
        if (!path.ends_with(".json"))
            continue;
        const std::string fault = services().texts.load(bundle->read(path).value_or(""));
        if (!fault.empty()) {
            error = fmt::format("{}: {}: {}", bundle->name(), path, fault);
            sound = false;
        }
    }
    return sound;
}

} // namespace orvex
