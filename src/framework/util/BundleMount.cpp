#include "framework/util/BundleMount.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "framework/util/Texts.h"

#include <fmt/format.h>

namespace orvex {

bool mountBundle(const std::shared_ptr<const Bundle>& bundle, std::string& error) {
    assets().mount(bundle);
    if (const std::string fault = loadTextTables(*bundle); !fault.empty()) {
        error = fmt::format("{}: {}", bundle->name(), fault);
        return false;
    }
    return true;
}

} // namespace orvex
