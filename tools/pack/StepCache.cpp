/*
 * Stores what packing steps made, one folder per entry, with a key file beside the results.
 * Finding an entry compares that key before any result is read, and keeping one writes the key
 * after all the results. Every failure ends as a miss, so callers must always be able to make the
 * files again.
 */
#include "pack/StepCache.h"

#include "engine/assets/BundleHash.h"
#include "engine/services/AtomicFile.h"

#include <fmt/format.h>

#include <fstream>

namespace orvex::pack {

namespace fs = std::filesystem;

namespace {

// Lookup skips this file name at any depth, so a step cannot get back a result of the same name.
constexpr std::string_view keyFile = ".key";

// A folder that cannot be created needs no check of its own: the open then fails, and so does the
// final flush test.
bool spill(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}

} // namespace

fs::path StepCache::entryFolder(std::string_view entry) const {
    // The entry's name may hold anything; its hash makes a safe folder name.
    return folder / BundleHash::of(entry).text();
}

std::optional<std::map<std::string, std::string>> StepCache::find(std::string_view entry, std::string_view key) const {
    if (folder.empty())
        return std::nullopt;
    const fs::path at = entryFolder(entry);
    if (readWholeFile(at / keyFile) != key)
        return std::nullopt;
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator file(at, error), end; !error && file != end; file.increment(error)) {
        if (!file->is_regular_file() || file->path().filename() == keyFile)
            continue;
        auto bytes = readWholeFile(file->path());
        if (!bytes)
            return std::nullopt;
        // Forward slashes on every platform, so the paths match those the step handed in.
        files.emplace(file->path().lexically_relative(at).generic_string(), std::move(*bytes));
    }
    // A walk cut short would give only some of the files, so it counts as a miss.
    if (error)
        return std::nullopt;
    return files;
}

void StepCache::keep(std::string_view entry, std::string_view key,
                     const std::map<std::string, std::string>& files) const {
    if (folder.empty())
        return;
    const fs::path at = entryFolder(entry);
    std::error_code error;
    // Clearing first removes the old key, and files that the new result no longer has.
    fs::remove_all(at, error);
    for (const auto& [path, bytes] : files)
        if (!spill(at / path, bytes))
            return fs::remove_all(at, error), void();
    // The key goes last, so that an entry cut short is never taken for whole.
    spill(at / keyFile, key);
}

// The size before each part keeps the borders apart: "ab", "c" gives "2:ab" and "1:c", while "a",
// "bc" gives "1:a" and "2:bc". Joined plainly, both would be "abc".
std::string StepCache::keyOf(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += fmt::format("{}:{}\n", part.size(), part);
    return BundleHash::of(text).text();
}

} // namespace orvex::pack
