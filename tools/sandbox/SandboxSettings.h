#pragma once
/// The client's settings file that points at a running sandbox.

#include "sandbox/Area.h"

#include <filesystem>
#include <string>

namespace orvex::sandbox {

/// The settings text (the schema of the client's settings, docs/settings.example.json): the bootstrap endpoint,
/// every service address on `site`, and `caFile` as given.
[[nodiscard]] std::string clientSettingsJson(const Site& site, const std::filesystem::path& caFile);

/// Writes the authority to `caFile` first, then the settings to `settingsFile`, each whole or not at all, so that
/// a reader that sees the settings finds its authority too. The settings name `caFile` relative to their folder
/// when it is in the same one. False, with the reason in `why`, when a file cannot be written.
[[nodiscard]] bool writeClientSettings(const std::filesystem::path& settingsFile, const std::filesystem::path& caFile,
                                       const Site& site, const std::string& authorityPem, std::string& why);

/// Where the authority goes beside `settingsFile`: its name without the extension, followed by "-ca.pem".
[[nodiscard]] std::filesystem::path authorityFileFor(const std::filesystem::path& settingsFile);

} // namespace orvex::sandbox
