#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvex::pack {

/// What a step made from some inputs, kept between runs in a folder, so that inputs that have not changed are not
/// made again. An entry is named by the step ("atlas ui") and holds files by path; it is found only when its key,
/// a hash of everything it was made from, is the same.
class StepCache {
public:
    /// Keeps nothing when `folder` is empty.
    explicit StepCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    [[nodiscard]] std::optional<std::map<std::string, std::string>> find(std::string_view entry,
                                                                         std::string_view key) const;
    /// Replaces the entry; a failure to write only costs the next run the work.
    void keep(std::string_view entry, std::string_view key, const std::map<std::string, std::string>& files) const;

    /// The key of some inputs: a hash of their texts, each told apart from the next.
    [[nodiscard]] static std::string keyOf(std::initializer_list<std::string_view> parts);

private:
    [[nodiscard]] std::filesystem::path entryFolder(std::string_view entry) const;

    std::filesystem::path folder;
};

} // namespace orvex::pack
