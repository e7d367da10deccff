#pragma once

#include <filesystem>
#include <string>

namespace orvex {

struct DesktopServiceOptions {
    std::filesystem::path extraCaFile; ///< trusted besides the system's authorities; empty for none
    std::string applicationId;
    std::string launchAddress;
};

/// Installs the desktop's implementation of every service into `services()`: HTTP, WebSocket, keyring, clipboard,
/// links, notifications, preferences and the device id in `dataFolder()`. Call it once at start, after SDL's video is
/// up and the data folder is chosen. Throws std::runtime_error when the extra CA file holds no certificate.
void installDesktopServices(const DesktopServiceOptions& options);

} // namespace orvex
