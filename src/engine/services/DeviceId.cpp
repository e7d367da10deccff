#include "engine/services/DeviceId.h"

#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"

#include <algorithm>
#include <random>

namespace orvex {
namespace {

bool isDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string loadDeviceId(const std::filesystem::path& file) {
    if (const auto stored = readWholeFile(file)) {
        const std::string_view id = std::string_view(*stored).substr(0, stored->find_first_of("\r\n"));
        if (isDeviceId(id))
            return std::string(id);
        logError("The device id in {} is damaged; making a new one", file.string());
    }
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", device());
    std::string why;
    if (!writeFileAtomically(file, id + "\n", &why))
        logError("The device id is not kept: {}", why);
    return id;
}

} // namespace orvex
