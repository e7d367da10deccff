// The bundle server: NAME and NAME.manifest anywhere under the bundles path, from the packer's output folder.
#include "engine/services/AtomicFile.h"
#include "sandbox/Area.h"
#include "sandbox/areas/Areas.h"

#include <algorithm>

namespace orvex::sandbox {
namespace {

constexpr std::string_view manifestSuffix = ".manifest";

bool isBundleName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

void addBundles(Area& area) {
    // The loader adds "?r=" and a random number to defeat caches; the router has dropped the query already.
    area.get(std::string(bundlesPath) + "/*", [&area](const WebRequest& request) {
        std::string_view name = std::string_view(request.path).substr(request.path.rfind('/') + 1);
        const bool manifest = name.ends_with(manifestSuffix);
        if (manifest)
            name.remove_suffix(manifestSuffix.size());
        if (!isBundleName(name))
            return WebAnswer::text(404, "no such bundle");
        const std::string file = std::string(name) + (manifest ? ".bundle.manifest" : ".bundle");
        std::optional<std::string> content = readWholeFile(area.site().bundles / file);
        if (!content)
            return WebAnswer::text(404, "no such bundle");
        return manifest ? WebAnswer::text(200, std::move(*content)) : WebAnswer::bytes(std::move(*content));
    });
}

} // namespace orvex::sandbox
