#pragma once

#include "engine/assets/SceneCheck.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

/// One bundle on its way from its folder under assets/ to NAME.bundle: the files that will go in, by their path
/// in the bundle, and what went wrong so far.
struct BundleBuild {
    std::string name;
    std::filesystem::path folder;
    std::map<std::string, std::string> files;
    /// "file:line: cause" or "file: cause"; any problem keeps the bundle from being written.
    std::vector<std::string> problems;

    /// The source file behind a path in the bundle, for messages.
    [[nodiscard]] std::string sourceOf(std::string_view path) const;
    void problem(std::string_view path, int line, std::string_view cause);
};

/// A stage of packing. It may replace, add or drop files and report problems. Steps run in order over the files
/// read from the bundle's folder; the bundle is written after the last one.
struct PackStep {
    std::string name;
    std::function<void(BundleBuild&)> run;
};

/// Runs `check` over every XML file of the bundle; problems name the source file under assets/.
[[nodiscard]] PackStep checkScenesStep(SceneCheck check);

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
