#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// Replaces the file at `path` with `bytes` so that a reader, even after a crash or a power cut in the middle,
/// finds either the whole old file or the whole new one. Makes the folder when needed. On failure returns false
/// and, when `why` is given, says why.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       std::string* why = nullptr);

/// The whole content of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace orvex
