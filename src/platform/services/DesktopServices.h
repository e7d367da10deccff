#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace orvex {

struct DesktopServiceOptions {
    std::filesystem::path extraCaFile; ///< trusted besides the system's authorities; empty for none
    std::string applicationId;
    std::string launchAddress;
    /// Whether http and ws addresses may be used; off, only https and wss are spoken.
    bool allowPlaintext = false;
    /// The longest reply body of a web request, after decompression, and the longest game message.
    std::size_t maxReplyBytes = 8u << 20;
    std::size_t maxMessageBytes = 4u << 20;
};

/// Installs the desktop's implementation of every service into `services()`: HTTP, WebSocket, keyring, clipboard,
/// links, notifications, preferences and the device id in `dataFolder()`. Call it once at start, after SDL's video is
/// up and the data folder is chosen. Throws std::runtime_error when the extra CA file holds no certificate.
void installDesktopServices(const DesktopServiceOptions& options);

} // namespace orvex
