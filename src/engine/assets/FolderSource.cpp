/*
 * Serves the files under a disk folder by their "/"-separated relative paths. Opening walks the
 * whole tree once and fills a sorted map from relative path to disk path; lookups, reads and
 * listings then go by that map alone, so a file added later is not seen. The path check stands
 * apart from the class and works on text only, without touching the disk.
 */
#include "engine/assets/FolderSource.h"

#include "engine/services/AtomicFile.h"

#include <fmt/format.h>

#include <system_error>

namespace orvex {

namespace fs = std::filesystem;

bool isSafeAssetPath(std::string_view path) {
    // Only one trailing slash is dropped, so "a//" still ends in an empty part and fails, as does
    // "/" alone. A leading slash fails the same way, its first part being empty.
    if (path.ends_with('/'))
        path.remove_suffix(1);
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t start = 0;;) {
        const auto end = path.find('/', start);
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

std::shared_ptr<FolderSource> FolderSource::open(const fs::path& folder, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why)
            *why = std::move(reason);
        return nullptr;
    };
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return fail(fmt::format("{} is not a folder", folder.string()));

    std::shared_ptr<FolderSource> source(new FolderSource());
    source->root = folder;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // `symlink_status` looks at the link itself; `status` would follow it and report the
        // target, and the link test below would never hold.
        const fs::file_status status = entry->symlink_status(error);
        if (error)
            break;
        const std::string path = entry->path().lexically_relative(folder).generic_string();
        if (fs::is_symlink(status))
            return fail(fmt::format("{}: {} is a link", folder.string(), path));
        if (fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status))
            return fail(fmt::format("{}: {} is not a plain file", folder.string(), path));
        source->files.emplace(path, entry->path());
    }
    // A failed step ends the walk just as the last entry does, so without this test a partly read
    // folder would pass for a whole one.
    if (error)
        return fail(fmt::format("{}: {}", folder.string(), error.message()));
    return source;
}

bool FolderSource::contains(std::string_view path) const {
    return files.contains(path);
}

std::optional<std::string> FolderSource::read(std::string_view path) const {
    const auto file = files.find(path);
    if (file == files.end())
        return std::nullopt;
    return readWholeFile(file->second);
}

std::vector<std::string> FolderSource::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so the paths with one prefix stand together and the walk can stop at the
    // first that differs. An empty prefix lists every file.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

} // namespace orvex
