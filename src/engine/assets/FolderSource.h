#pragma once

#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace orvex {

/// The files under a folder on disk, read-only, as one source: an unpacked bundle or the resources that ship with
/// the program. The list of files is taken when it opens; their bytes are read when asked for.
class FolderSource : public AssetSource {
public:
    /// Nothing, and the reason in `why`, when the folder cannot be read or holds a link or a special file.
    [[nodiscard]] static std::shared_ptr<FolderSource> open(const std::filesystem::path& folder,
                                                            std::string* why = nullptr);

    bool contains(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    FolderSource() = default;

    std::filesystem::path root;
    std::map<std::string, std::filesystem::path, std::less<>> files;
};

/// True for a path that stays inside its bundle: relative, "/"-separated, with no empty, "." or ".." part and no
/// backslash. A trailing "/" (a folder entry) is allowed.
[[nodiscard]] bool isSafeAssetPath(std::string_view path);

} // namespace orvex
