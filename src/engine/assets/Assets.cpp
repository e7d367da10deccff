/*
 * Looks files up by path, either in an in-memory map or across the mounted sources, kept in mount
 * order. Reads walk them newest first, so a later mount hides an earlier file with the same path,
 * while listings merge them all.
 */
#include "engine/assets/Assets.h"

#include "engine/base/RunLocal.h"

#include <algorithm>
#include <set>

namespace orvex {

bool MemorySource::contains(std::string_view path) const {
    return files.contains(path);
}

std::optional<std::string> MemorySource::read(std::string_view path) const {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::vector<std::string> MemorySource::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    // The map is sorted, so the matching paths lie together and the first miss ends the walk.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

void Assets::mount(std::shared_ptr<const AssetSource> source) {
    if (!source || std::ranges::find(sourceList, source) != sourceList.end())
        return;
    // Added before the signal fires, so that listeners already find it in `sources()`.
    sourceList.push_back(source);
    mounted(source);
}

bool Assets::contains(std::string_view path) const {
    return std::ranges::any_of(sourceList, [&](const auto& source) { return source->contains(path); });
}

std::optional<std::string> Assets::read(std::string_view path) const {
    // The newest source that contains the path decides: when its read fails, older ones are not
    // tried.
    for (auto source = sourceList.rbegin(); source != sourceList.rend(); ++source)
        if ((*source)->contains(path))
            return (*source)->read(path);
    return std::nullopt;
}

std::vector<std::string> Assets::list(std::string_view prefix) const {
    std::set<std::string> paths;
    for (const auto& source : sourceList)
        for (std::string& path : source->list(prefix))
            paths.insert(std::move(path));
    return {paths.begin(), paths.end()};
}

Assets& assets() {
    return runLocal<Assets>();
}

} // namespace orvex
