/*
 * Turns each folder of assets into a zip bundle with a manifest, skipping those whose stamp of
 * sizes and times is unchanged. The sources of all folders are listed first; then, folder by
 * folder, the files are read into memory, passed through the steps, zipped, read back and
 * described in the manifest. The steps share the build's file map and its problem list, and a
 * problem ends that folder's build but not the others'. The stamp is written last, so it marks a
 * finished build.
 */
#include "pack/Packer.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleHash.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/FolderSource.h"
#include "engine/services/AtomicFile.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/TextStyles.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>
#include <set>
#include <sys/stat.h>
#include <system_error>

namespace orvex::pack {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view bundleSuffix = ".bundle";
constexpr std::string_view manifestSuffix = ".bundle.manifest";
constexpr std::string_view stampFolder = ".stamps";
constexpr std::string_view cacheFolder = ".cache";
// Every entry gets the same date, so that the same files always make the same bytes and the same hash.
constexpr time_t entryTime = 946'684'800; // 2000-01-01

// Writes beside the target and renames, so that a stopped write leaves the old file in place. The
// inner block closes the stream before the rename.
bool writeFile(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may first meet a full disk here. The stream also keeps an earlier failure
        // to open or write, so this one test covers all three.
        if (!out.flush())
            return false;
    }
    std::error_code error;
    fs::rename(temporary, file, error);
    return !error;
}

// Looks at each part of the path, so "a/.git/b" is hidden too. It needs a path relative to the
// bundle folder: a dotted folder further up would otherwise hide everything.
bool hidden(const fs::path& relative) {
    return std::ranges::any_of(relative, [](const fs::path& part) { return part.native().starts_with('.'); });
}

/// The regular files of a bundle folder, hidden ones aside, by path in the bundle.
std::map<std::string, fs::path> sourceFiles(const fs::path& folder, std::vector<std::string>& problems) {
    std::map<std::string, fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path relative = entry->path().lexically_relative(folder);
        if (hidden(relative)) {
            // Files below a hidden folder would be skipped anyway, as their paths hold its dotted
            // part; this saves walking them.
            if (entry->is_directory(error))
                entry.disable_recursion_pending();
            continue;
        }
        // The status of the entry itself, not of what it points to, so that a link to a file or
        // folder is reported rather than followed.
        const fs::file_status status = entry->symlink_status(error);
        if (fs::is_directory(status))
            continue;
        if (fs::is_symlink(status) || !fs::is_regular_file(status))
            problems.push_back(
                fmt::format("{}: {}", entry->path().string(),
                            fs::is_symlink(status) ? "a link cannot go into a bundle" : "not a plain file"));
        else if (!isSafeAssetPath(relative.generic_string()))
            problems.push_back(fmt::format("{}: this name cannot go into a bundle", entry->path().string()));
        else
            files.emplace(relative.generic_string(), entry->path());
    }
    // A failed walk ends the loop early. The problem keeps the folder from being packed with only
    // part of its files.
    if (error)
        problems.push_back(fmt::format("{}: {}", folder.string(), error.message()));
    return files;
}

// One line of a stamp. A file that cannot be looked up gets size 0 and the library's smallest
// time, so a missing input has a steady line that changes once the file appears.
std::string fileStamp(std::string_view name, const fs::path& source) {
    std::error_code error;
    const auto size = fs::file_size(source, error);
    const auto time = fs::last_write_time(source, error).time_since_epoch().count();
    return fmt::format("{}\t{}\t{}\n", name, error ? 0 : size, static_cast<long long>(time));
}

/// Templates and data are shared between bundles, so that a change to one bundle's may break another's scenes.
bool shared(std::string_view path) {
    return path.starts_with("templates/") || path.starts_with("data/");
}

/// Names the state of the sources, the shared files of the other bundles, the steps' outside inputs and the tool,
/// by size and time of change.
std::string stampOf(const std::map<std::string, fs::path>& files,
                    const std::map<std::string, std::map<std::string, fs::path>>& others, std::string_view self,
                    const PackOptions& options) {
    // The maps are sorted, so the same files give the same text. Each line carries a name, so
    // adding, removing or renaming a file changes the hash just as an edit does.
    std::string text = fmt::format("{}\n", options.toolStamp);
    for (const auto& [path, source] : files)
        text += fileStamp(path, source);
    // The bundle's name goes in front of the path, as in "base:data/a.xml", to keep equal paths of
    // two bundles apart.
    for (const auto& [name, theirs] : others)
        if (name != self)
            for (const auto& [path, source] : theirs)
                if (shared(path))
                    text += fileStamp(fmt::format("{}:{}", name, path), source);
    for (const PackStep& step : options.steps)
        for (const fs::path& input : step.inputs)
            text += fileStamp(input.string(), input);
    return BundleHash::of(text).text();
}

// These formats are compressed already, so the zip stores them as they are. The match minds case:
// "A.PNG" gets the default compression.
bool compressed(std::string_view path) {
    for (std::string_view suffix : {".png", ".jpg", ".jpeg", ".webp", ".ogg", ".mp3"})
        if (path.ends_with(suffix))
            return true;
    return false;
}

/// Writes the zip; libzip builds it beside `file` and renames it into place on success.
bool writeZip(const fs::path& file, const std::map<std::string, std::string>& files, std::string& why) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    for (const auto& [path, bytes] : files) {
        // The last argument, 0, leaves the bytes with the caller: libzip borrows them and reads
        // them in zip_close, so `files` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            if (source)
                zip_source_free(source);
            // The message belongs to the archive, so it is copied out before the archive is
            // discarded.
            why = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(archive, entry, entryTime, 0);
        // Unix modes sit in the upper 16 bits: a plain file with 0644 is 0x81A4, stored as
        // 0x81A40000. Fixed here, they do not vary with the modes of the source files.
        zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, (S_IFREG | 0644u) << 16);
        if (compressed(path))
            zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
    }
    // The file is written only now. A failed close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        why = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

/// True when the bundle and its manifest on disk agree with each other.
bool intact(const fs::path& bundle, const fs::path& manifestFile) {
    const std::optional<std::string> bytes = readWholeFile(bundle);
    const std::optional<std::string> text = readWholeFile(manifestFile);
    if (!bytes || !text)
        return false;
    const std::optional<BundleManifest> manifest = BundleManifest::parse(*text);
    // The hash is taken over the whole file, so a bundle that was cut short or changed by hand is
    // built again even when its stamp matches.
    return manifest && manifest->hash == BundleHash::of(*bytes) && manifest->bytes == bytes->size();
}

// Clears all that a build leaves under this name, the steps' cache folder included. Errors are
// ignored: some of these may not exist.
void removeOutputs(const fs::path& output, std::string_view name) {
    std::error_code error;
    fs::remove(output / fmt::format("{}{}", name, bundleSuffix), error);
    fs::remove(output / fmt::format("{}{}", name, manifestSuffix), error);
    fs::remove(output / stampFolder / name, error);
    fs::remove_all(output / cacheFolder / name, error);
}

/// Outputs whose folder under assets/ is gone.
void removeStale(const fs::path& output, const std::set<std::string>& names) {
    std::error_code error;
    std::set<std::string> stale;
    for (fs::directory_iterator entry(output, error), end; !error && entry != end; entry.increment(error)) {
        const std::string file = entry->path().filename().string();
        for (std::string_view suffix : {manifestSuffix, bundleSuffix})
            if (file.ends_with(suffix)) {
                // Both "base.bundle.manifest" (20 - 16 letters) and "base.bundle" (11 - 7) give
                // "base", and the set keeps it once. Either file alone is enough to find the name.
                const std::string name = file.substr(0, file.size() - suffix.size());
                if (!names.contains(name))
                    stale.insert(name);
                break;
            }
    }
    // Removal waits until the walk is over, so that the folder does not change under the iterator.
    for (const std::string& name : stale)
        removeOutputs(output, name);
}

} // namespace

std::string BundleBuild::sourceOf(std::string_view path) const {
    return (folder / path).string();
}

// A line of 0 or less means the whole file: the text is then "FILE: CAUSE" rather than "FILE:12:
// CAUSE".
void BundleBuild::problem(std::string_view path, int line, std::string_view cause) {
    problems.push_back(line > 0 ? fmt::format("{}:{}: {}", sourceOf(path), line, cause)
                                : fmt::format("{}: {}", sourceOf(path), cause));
}

namespace {

/// The files of a build, seen as a source, for checks that look up other files of the bundle.
class BuildFiles : public AssetSource {
public:
    // Keeps a reference, not a copy: it shows the map as it stands at each call, and the map must
    // outlive it.
    explicit BuildFiles(const std::map<std::string, std::string>& files) : files(files) {}

    bool contains(std::string_view path) const override { return files.contains(std::string(path)); }
    std::optional<std::string> read(std::string_view path) const override {
        const auto file = files.find(std::string(path));
        return file == files.end() ? std::nullopt : std::optional(file->second);
    }
    std::vector<std::string> list(std::string_view prefix) const override {
        std::vector<std::string> paths;
        // Paths with one prefix lie side by side in a sorted map, so the walk starts at the first
        // that is not below the prefix and stops at the first without it.
        for (auto file = files.lower_bound(std::string(prefix)); file != files.end() && file->first.starts_with(prefix);
             ++file)
            paths.push_back(file->first);
        return paths;
    }

private:
    const std::map<std::string, std::string>& files;
};

/// The files of a build over those of every bundle folder.
class Layered : public AssetSource {
public:
    // `below` may be null, which leaves `top` alone. Where both have a path, `top` answers, so a
    // file that a step has changed hides its source.
    Layered(const AssetSource& top, const AssetSource* below) : top(top), below(below) {}

    bool contains(std::string_view path) const override {
        return top.contains(path) || (below && below->contains(path));
    }
    std::optional<std::string> read(std::string_view path) const override {
        if (auto found = top.read(path))
            return found;
        return below ? below->read(path) : std::nullopt;
    }
    std::vector<std::string> list(std::string_view prefix) const override {
        // The set drops paths that both layers have and gives the rest in order.
        std::set<std::string> paths;
        for (auto& path : top.list(prefix))
            paths.insert(std::move(path));
        if (below)
            for (auto& path : below->list(prefix))
                paths.insert(std::move(path));
        return {paths.begin(), paths.end()};
    }

private:
    const AssetSource& top;
    const AssetSource* below;
};

} // namespace

// The map is rebuilt with a transparent comparison, so that lookups take a string_view without
// making a string.
void AllBundles::add(std::string bundle, std::map<std::string, fs::path> files) {
    bundles.emplace_back(std::move(bundle), std::map<std::string, fs::path, std::less<>>(files.begin(), files.end()));
}

// The preferred bundle's file wins; otherwise the last added bundle that has the path does. With
// the path in "a" and "b" but not in the preferred "c", the loop runs to its end and gives the one
// in "b".
const fs::path* AllBundles::find(std::string_view path) const {
    const fs::path* found = nullptr;
    for (const auto& [name, files] : bundles)
        if (const auto file = files.find(path); file != files.end()) {
            found = &file->second;
            if (name == preferred)
                break;
        }
    return found;
}

// Reads the source from disk at each call, so what a step made or changed in another bundle is not
// seen here.
std::optional<std::string> AllBundles::read(std::string_view path) const {
    const fs::path* file = find(path);
    return file ? readWholeFile(*file) : std::nullopt;
}

std::vector<std::string> AllBundles::list(std::string_view prefix) const {
    std::set<std::string> paths;
    for (const auto& [name, files] : bundles)
        for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
            paths.insert(file->first);
    return {paths.begin(), paths.end()};
}

std::string AllBundles::sourceOf(std::string_view path) const {
    const fs::path* file = find(path);
    return file ? file->string() : std::string(path);
}

PackStep checkScenesStep(SceneCheck check) {
    return {.name = "check scenes", .run = [check = std::move(check)](BundleBuild& build) {
                // Looks at the files as the earlier steps left them, so the place of this step in
                // the list decides what it checks.
                const BuildFiles own(build.files);
                const Layered bundle(own, build.everything);
                // A template's fault shows in every scene that uses it; it is told once.
                std::set<std::string> told;
                for (const auto& [path, text] : build.files) {
                    if (!path.ends_with(".xml"))
                        continue;
                    for (const SceneError& error : check(bundle, path, text)) {
                        // An empty file name means that the fault lies in the checked text itself.
                        const std::string file = error.file.empty() ? path : error.file;
                        if (!told.insert(fmt::format("{}:{}:{}", file, error.line, error.cause)).second)
                            continue;
                        // A fault in another bundle's file is told by that bundle's own check, which runs too
                        // since the file changed.
                        if (build.files.contains(file) || !build.everything || !build.everything->contains(file))
                            build.problem(file, error.line, error.cause);
                    }
                }
            }};
}

PackStep themeStylesStep() {
    return {.name = "theme styles", .run = [](BundleBuild& build) {
                // Other bundles are left alone, and a sheet that the bundle already has is kept.
                // `everything` may be null, and then there is nowhere to take one from.
                if (build.name != "resources" || !build.everything ||
                    build.files.contains(std::string(TextStyles::file)))
                    return;
                if (std::optional<std::string> sheet = build.everything->read(TextStyles::file))
                    build.files.emplace(TextStyles::file, std::move(*sheet));
                else
                    build.problem(TextStyles::file, 0, "the theme's text styles are missing");
            }};
}

std::vector<SceneError> checkScene(const AssetSource& bundle, std::string_view path, std::string_view text) {
    // The folder decides how deep the check goes: these three are validated as scene files against
    // the bundle, any other XML by checkXml alone.
    if (path.starts_with("scenes/") || path.starts_with("templates/") || path.starts_with("data/"))
        return SceneFiles(bundle).validate(path, text);
    return checkXml(bundle, path, text);
}

PackReport packAll(const PackOptions& options) {
    PackReport report;
    std::error_code error;
    std::set<std::string> names;
    std::vector<fs::path> folders;
    for (fs::directory_iterator entry(options.assets, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_directory() && !hidden(entry->path().filename()))
            folders.push_back(entry->path());
    // The file system gives folders in no set order. Sorting keeps the reports steady, and also
    // the choice in AllBundles::find, where a later bundle wins.
    std::ranges::sort(folders);

    fs::create_directories(options.output / stampFolder, error);
    if (error) {
        report.problems.push_back(fmt::format("{}: {}", options.output.string(), error.message()));
        return report;
    }

    // Every folder's files first, since scenes of one bundle use templates of another.
    std::map<std::string, std::map<std::string, fs::path>> allSources;
    // Kept aside until each folder's own turn, where they become the first problems of its build.
    std::map<std::string, std::vector<std::string>> listingProblems;
    AllBundles everything;
    for (const fs::path& folder : folders) {
        const std::string name = folder.filename().string();
        allSources[name] = sourceFiles(folder, listingProblems[name]);
        everything.add(name, allSources[name]);
    }

    for (const fs::path& folder : folders) {
        BundleBuild build{.name = folder.filename().string(),
                          .folder = folder,
                          .cache = options.output / cacheFolder / folder.filename(),
                          .everything = &everything};
        build.problems = std::move(listingProblems[build.name]);
        const std::map<std::string, fs::path>& sources = allSources[build.name];
        // An empty folder is no bundle; whatever it made before goes with the stale outputs.
        if (sources.empty() && build.problems.empty())
            continue;
        // Entered before the build, so a folder whose build fails still counts as present and its
        // earlier outputs are not swept away as stale.
        names.insert(build.name);
        // `everything` is shared by all builds, so the preference must move on before this
        // folder's steps look anything up.
        everything.prefer(build.name);
        const fs::path bundleFile = options.output / (build.name + std::string(bundleSuffix));
        const fs::path manifestFile = options.output / (build.name + std::string(manifestSuffix));
        const fs::path stampFile = options.output / stampFolder / build.name;
        const std::string stamp = stampOf(sources, allSources, build.name, options);
        // A missing stamp file reads as nothing, which equals no stamp, so a first build is never
        // skipped.
        if (build.problems.empty() && readWholeFile(stampFile) == stamp && intact(bundleFile, manifestFile)) {
            report.unchanged.push_back(build.name);
            continue;
        }
        // Goes before any work: a build that fails or is stopped then leaves no stamp, and the
        // next run tries again.
        fs::remove(stampFile, error);

        for (const auto& [path, source] : sources) {
            if (std::optional<std::string> bytes = readWholeFile(source))
                build.files.emplace(path, std::move(*bytes));
            else
                build.problem(path, 0, "cannot be read");
        }
        // Tested before each step, so that the first one to report a problem also keeps the later
        // ones from running on its unfinished files.
        for (const PackStep& step : options.steps)
            if (build.problems.empty())
                step.run(build);
        // Steps may take files out as well as add them, so a folder with sources can still end up
        // empty.
        if (build.problems.empty() && build.files.empty())
            build.problems.push_back(fmt::format("{}: the steps left no files", folder.string()));

        std::string why;
        if (build.problems.empty() && !writeZip(bundleFile, build.files, why))
            build.problems.push_back(fmt::format("{}: {}", bundleFile.string(), why));
        if (!build.problems.empty()) {
            std::ranges::move(build.problems, std::back_inserter(report.problems));
            continue;
        }

        // Read back what was written, through the engine's own reader, so that a bundle that would be refused
        // is caught here.
        const std::optional<std::string> bytes = readWholeFile(bundleFile);
        const std::shared_ptr<Bundle> bundle = bytes ? Bundle::fromZip(build.name, *bytes, &why) : nullptr;
        if (!bundle) {
            report.problems.push_back(fmt::format("{}: {}", bundleFile.string(), bytes ? why : "cannot be read"));
            continue;
        }
        // Size and hash come from the bytes read back from disk, the same ones that intact() will
        // compare on the next run.
        const BundleManifest manifest{.name = build.name,
                                      .bytes = bytes->size(),
                                      .hash = BundleHash::of(*bytes),
                                      .scenes = bundle->scenePaths(),
                                      .files = bundle->list("")};
        // The order matters: the stamp is written only once the manifest is in place, so a
        // matching stamp stands for a complete pair.
        if (!writeFile(manifestFile, manifest.write()) || !writeFile(stampFile, stamp)) {
            report.problems.push_back(fmt::format("{}: cannot be written", manifestFile.string()));
            continue;
        }
        report.packed.push_back(build.name);
    }
    // Waits for the loop to end, since only then does `names` hold each folder that still makes a
    // bundle.
    removeStale(options.output, names);
    return report;
}

} // namespace orvex::pack
