#pragma once

#include "engine/assets/Assets.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvex {

/// A named, read-only set of data files (scenes, templates, pictures, sounds, texts, fonts) that came as one
/// download or ships beside the program: a zip file, or the same files unpacked in a folder.
///
/// A zip is checked whole as it opens: one that is cut short, has a damaged entry, or holds a link, a special
/// file or a path that leaves the bundle ("..", "/x") does not open. A zip opened from bytes keeps them; one opened
/// from a file reads its entries from it as they are asked for, through the file it opened, so that file may be
/// replaced or removed (not rewritten in place) and only what is read takes memory. Reading is safe from any thread.
class Bundle : public AssetSource {
public:
    /// How much of a zip file is checked as it opens.
    enum class Check {
        Whole,  ///< every entry is read through, so that a damaged one shows now
        Layout, ///< the entries' names and kinds only, for a file whose bytes have just matched their digest
    };

    /// Opens zip bytes. Nothing, and the reason in `why`, when they are not a sound bundle.
    [[nodiscard]] static std::shared_ptr<Bundle> fromZip(std::string name, std::string bytes,
                                                         std::string* why = nullptr);
    /// Opens the zip file at `path` as the bundle `name`, read from the file as its entries are asked for.
    [[nodiscard]] static std::shared_ptr<Bundle> fromZipFile(std::string name, const std::filesystem::path& path,
                                                             std::string* why = nullptr, Check check = Check::Whole);
    /// Opens a zip file or an unpacked folder; the name is the file's name without ".bundle".
    [[nodiscard]] static std::shared_ptr<Bundle> open(const std::filesystem::path& path, std::string* why = nullptr);

    [[nodiscard]] const std::string& name() const { return bundleName; }
    /// True when the bundle holds at least one scene.
    [[nodiscard]] bool holdsScenes() const;
    /// The bare names of its scenes ("login" for "scenes/login.xml"), in path order. Only files directly in
    /// "scenes/" are scenes.
    [[nodiscard]] std::vector<std::string> scenePaths() const;

    bool contains(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    std::optional<std::string> readStart(std::string_view path, std::size_t count) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    Bundle(std::string name, std::shared_ptr<const AssetSource> files);

    std::string bundleName;
    std::shared_ptr<const AssetSource> files;
};

/// The path in a bundle of the scene with this bare name: "scenes/NAME.xml".
[[nodiscard]] std::string sceneFile(std::string_view sceneName);

} // namespace orvex
