/*
 * Finds bundles that ship with the program in one folder, whose path is kept as run-local state.
 * That folder must be set before anything is opened or mounted, since an empty path finds nothing.
 */
#include "engine/assets/LocalBundles.h"

#include "engine/assets/FolderSource.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"

#include <system_error>

namespace orvex {

namespace fs = std::filesystem;

namespace {

struct LocalFolder {
    fs::path path;
};

} // namespace

const fs::path& readOnlyDataFolder() {
    return runLocal<LocalFolder>().path;
}

void setReadOnlyDataFolder(fs::path folder) {
    runLocal<LocalFolder>().path = std::move(folder);
}

std::shared_ptr<Bundle> openLocalBundle(std::string_view name) {
    const fs::path& folder = readOnlyDataFolder();
    // `isSafeAssetPath` allows inner and trailing slashes, so "core/" would pass it; the extra
    // test keeps the name to one plain part.
    if (folder.empty() || !isSafeAssetPath(name) || name.find('/') != std::string_view::npos)
        return nullptr;
    for (const fs::path& candidate : {folder / name, folder / (std::string(name) + ".bundle")}) {
        std::error_code error;
        if (!fs::exists(candidate, error))
            continue;
        // The first candidate that exists decides: if "core" is there but does not open,
        // "core.bundle" is not tried.
        std::string why;
        if (std::shared_ptr<Bundle> bundle = Bundle::open(candidate, &why))
            return bundle;
        logError("{}", why);
        return nullptr;
    }
    return nullptr;
}

bool mountBuiltInResources() {
    std::shared_ptr<Bundle> resources = openLocalBundle("resources");
    if (!resources) {
        logError("No built-in resources in \"{}\"", readOnlyDataFolder().string());
        return false;
    }
    assets().mount(std::move(resources));
    return true;
}

} // namespace orvex
