#include "framework/util/BundleMount.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClips.h"
#include "engine/services/Services.h"
#include "engine/widgets/Pictures.h"

#include <fmt/format.h>

namespace orvex {

bool mountBundle(const std::shared_ptr<const Bundle>& bundle, std::string& error) {
    assets().mount(bundle);
    // Sounds of an earlier bundle under the same name give way to this one's.
    audioClips().forget();
    bool sound = pictures().mount(*bundle, error);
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
