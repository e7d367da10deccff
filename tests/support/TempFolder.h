#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvex::testing {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return root; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view part) const { return root / part; }

private:
    std::filesystem::path root;
};

/// Writes `bytes` to `file`, making its folder.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
[[nodiscard]] std::string readFile(const std::filesystem::path& file);

} // namespace orvex::testing
