#pragma once

#include <filesystem>
#include <string>

namespace orvex {

/// The device's unique identifier: 32 lower-case hexadecimal digits, made at random the first time and kept in
/// `file` from then on. When the file cannot be written the id holds for this run only, and the failure is
/// logged.
[[nodiscard]] std::string loadDeviceId(const std::filesystem::path& file);

} // namespace orvex
