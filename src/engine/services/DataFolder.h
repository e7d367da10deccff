#pragma once

#include <filesystem>

namespace orvex {

/// The folder in which this installation keeps what it writes: preferences, the device id, downloaded bundles.
/// It is $XDG_DATA_HOME/orvex, else ~/.local/share/orvex, unless a profile or a test has set another.
[[nodiscard]] const std::filesystem::path& dataFolder();

/// Uses `folder` for the rest of the run; an empty path goes back to the default.
void setDataFolder(std::filesystem::path folder);

} // namespace orvex
