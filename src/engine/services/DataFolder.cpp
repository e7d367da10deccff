#include "engine/services/DataFolder.h"

#include "engine/base/RunLocal.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace orvex {
namespace {

struct Chosen {
    std::filesystem::path folder;
};

std::filesystem::path defaultFolder() {
    // XDG asks for an absolute path here and says to ignore a relative one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "orvex";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / ".local" / "share" / "orvex";
}

} // namespace

const std::filesystem::path& dataFolder() {
    Chosen& chosen = runLocal<Chosen>();
    if (chosen.folder.empty())
        chosen.folder = defaultFolder();
    return chosen.folder;
}

void setDataFolder(std::filesystem::path folder) {
    runLocal<Chosen>().folder = std::move(folder);
}

} // namespace orvex
