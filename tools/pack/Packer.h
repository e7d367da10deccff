#pragma once

#include "engine/assets/SceneCheck.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

/// The source files of every bundle folder, seen as one: of two files with one path, the one of the bundle
/// packed now wins, then the later folder in name order, as mounting does at run time.
class AllBundles : public AssetSource {
public:
    /// Adds a bundle's files by path in the bundle, with the file each comes from.
    void add(std::string bundle, std::map<std::string, std::filesystem::path> files);
    /// Lets `bundle`'s files win from now on.
    void prefer(std::string_view bundle) { preferred = bundle; }

    bool contains(std::string_view path) const override { return find(path) != nullptr; }
    std::optional<std::string> read(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;
    /// The file behind a path, for messages; the path itself when none has it.
    [[nodiscard]] std::string sourceOf(std::string_view path) const;

private:
    [[nodiscard]] const std::filesystem::path* find(std::string_view path) const;

    std::vector<std::pair<std::string, std::map<std::string, std::filesystem::path, std::less<>>>> bundles;
    std::string preferred;
};

/// One bundle on its way from its folder under assets/ to NAME.bundle: the files that will go in, by their path
/// in the bundle, and what went wrong so far.
struct BundleBuild {
    std::string name;
    std::filesystem::path folder;
    std::map<std::string, std::string> files;
    /// "file:line: cause" or "file: cause"; any problem keeps the bundle from being written.
    std::vector<std::string> problems;
    /// A folder that outlives the run, where steps keep what they made so that unchanged inputs are not made
    /// again; empty when there is none.
    std::filesystem::path cache;
    /// The files of every bundle folder as they stand in assets/, this one's included; null when not packing
    /// from folders. Scenes of one bundle use templates of another.
    const AllBundles* everything = nullptr;

    /// The source file behind a path in the bundle, for messages.
    [[nodiscard]] std::string sourceOf(std::string_view path) const;
    void problem(std::string_view path, int line, std::string_view cause);
};

/// A stage of packing. It may replace, add or drop files and report problems. Steps run in order over the files
/// read from the bundle's folder; the bundle is written after the last one.
struct PackStep {
    std::string name;
    std::function<void(BundleBuild&)> run;
    /// Files outside assets/ that the step reads (system fonts); a change to any of them repacks every bundle.
    std::vector<std::filesystem::path> inputs;
};

/// Runs `check` over every XML file of the bundle; problems name the source file under assets/. The check sees
/// the bundle's files over those of every other bundle folder.
[[nodiscard]] PackStep checkScenesStep(SceneCheck check);
/// The full check of scenes, templates and data: every node built through the type registry, with templates and
/// data from any bundle. Other XML files are checked for being well-formed.
[[nodiscard]] std::vector<SceneError> checkScene(const AssetSource& bundle, std::string_view path,
                                                 std::string_view text);

/// Gives the built-in bundle ("resources", which opens before any other) a copy of the theme's text styles, so
/// that its scene names the same styles as every other; they are written in the core bundle alone.
[[nodiscard]] PackStep themeStylesStep();

/// The steps of a real build, in order.
[[nodiscard]] std::vector<PackStep> standardSteps();

struct PackOptions {
    std::filesystem::path assets;
    std::filesystem::path output;
    std::vector<PackStep> steps;
    /// Changes whenever the packer itself changes, so that a new tool repacks everything.
    std::string toolStamp;
};

struct PackReport {
    std::vector<std::string> packed;
    std::vector<std::string> unchanged;
    std::vector<std::string> problems;

    [[nodiscard]] bool ok() const { return problems.empty(); }
};

/// Packs each folder under `assets` into `output`/NAME.bundle and NAME.bundle.manifest. A bundle whose files and
/// tool are as they were at its last good pack, and whose outputs are intact, is left alone. Outputs of folders
/// that are gone are removed. A missing `assets` folder packs nothing.
[[nodiscard]] PackReport packAll(const PackOptions& options);

} // namespace orvex::pack
