/*
 * Opens a bundle from zip bytes, a zip file or a folder and serves its files by path. Both ways
 * into a zip meet in `start()`, which checks entry after entry and fills a map from path to entry
 * index; one refused entry refuses the whole zip. The map does not change after that, so lookups
 * and listings go without the lock, while reads through libzip take it. `Bundle` adds the name and
 * the scene naming and forwards the rest to its source. Refusal reasons travel up as half
 * sentences, which the opening functions complete with the bundle's name.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/FolderSource.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace orvex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view sceneFolder = "scenes/";
constexpr std::string_view sceneSuffix = ".xml";

/// The entries of one zip held in memory. zip_t is not safe to share between threads, hence the lock.
class ZipSource : public AssetSource {
public:
    ~ZipSource() override {
        // Null when the archive could not be opened. This body runs before the members are
        // destroyed, so the `bytes` that the archive reads from are still there.
        if (archive)
            zip_discard(archive);
    }

    /// Opens `bytes` and reads every entry once, so that damage shows now rather than in the middle of a scene.
    static std::shared_ptr<ZipSource> open(std::string bytes, std::string& why) {
        // libzip takes no bytes at all for a new, empty archive.
        if (bytes.empty()) {
            why = "is not a whole zip file: it is empty";
            return nullptr;
        }
        std::shared_ptr<ZipSource> source(new ZipSource());
        // Moved in before libzip sees them: it reads the buffer in place, and the 0 passed below
        // leaves the ownership here. The string must not change or move while the archive is open.
        source->bytes = std::move(bytes);
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* buffer = zip_source_buffer_create(source->bytes.data(), source->bytes.size(), 0, &error);
        return source->start(buffer, error, why) ? source : nullptr;
    }

    /// Opens the zip file at `path` in the same way. Its entries are read from the file, which stays open, when
    /// they are asked for: only what is in use takes memory, and the file may be removed or renamed meanwhile.
    static std::shared_ptr<ZipSource> openFile(const fs::path& path, std::string& why, Bundle::Check check) {
        std::error_code failed;
        if (fs::file_size(path, failed) == 0) {
            why =
                failed ? fmt::format("cannot be read from {}", path.string()) : "is not a whole zip file: it is empty";
            return nullptr;
        }
        std::shared_ptr<ZipSource> source(new ZipSource());
        // Set before `start()`, because `check()` looks at it for every entry.
        source->readThrough = check == Bundle::Check::Whole;
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* file = zip_source_file_create(path.c_str(), 0, -1, &error);
        return source->start(file, error, why) ? source : nullptr;
    }

    bool contains(std::string_view path) const override { return entries.contains(path); }

    std::optional<std::string> read(std::string_view path) const override {
        const auto entry = entries.find(path);
        if (entry == entries.end())
            return std::nullopt;
        // Held from opening the entry to closing it, since each of these steps uses the shared
        // archive. The map lookup above does not need it.
        std::lock_guard lock(mutex);
        std::string content;
        // A read that fails halfway gives nothing rather than the part that was unpacked.
        if (!readEntry(entry->second, content))
            return std::nullopt;
        return content;
    }

    // Stops after `count` bytes instead of unpacking the whole entry. A read that stops before the
    // end does not reach the point where libzip checks the CRC.
    std::optional<std::string> readStart(std::string_view path, std::size_t count) const override {
        const auto entry = entries.find(path);
        if (entry == entries.end())
            return std::nullopt;
        std::lock_guard lock(mutex);
        zip_file_t* file = zip_fopen_index(archive, entry->second, 0);
        if (!file)
            return std::nullopt;
        std::string content(count, '\0');
        const zip_int64_t got = zip_fread(file, content.data(), count);
        zip_fclose(file);
        if (got < 0)
            return std::nullopt;
        // Cuts the buffer to what was there: for a 10-byte entry and a `count` of 64, it shrinks
        // from 64 to 10.
        content.resize(std::size_t(got));
        return content;
    }

    std::vector<std::string> list(std::string_view prefix) const override {
        std::vector<std::string> paths;
        for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
             ++entry)
            paths.push_back(entry->first);
        return paths;
    }

private:
    ZipSource() = default;

    /// Opens the archive over `from` (which it takes, even when it fails) and checks every entry.
    bool start(zip_source_t* from, zip_error_t& error, std::string& why) {
        // When `from` is null, its creation has failed and `error` already holds the reason, so
        // the branch below reports that one.
        if (from)
            archive = zip_open_from_source(from, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive) {
            // libzip takes over the source only when the open succeeds; after a failure it is
            // still ours to free.
            if (from)
                zip_source_free(from);
            const int code = zip_error_code_zip(&error);
            why = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS
                      ? "is not a whole zip file: it is cut short or damaged"
                      : fmt::format("cannot be opened: {}", zip_error_strerror(&error));
            // Comes after the message is formatted, because the text from `zip_error_strerror`
            // belongs to `error`.
            zip_error_fini(&error);
            return false;
        }
        zip_error_fini(&error);
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t index = 0; index < count; ++index)
            if (!check(static_cast<zip_uint64_t>(index), why))
                return false;
        return true;
    }

    // Checks one entry and adds it to the map. The name comes first because the later reasons
    // quote it, and the contents come last because reading them costs the most.
    bool check(zip_uint64_t index, std::string& why) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            why = fmt::format("has an unreadable entry {}", index);
            return false;
        }
        const std::string name = stat.name;
        if (!isSafeAssetPath(name)) {
            why = fmt::format("has the entry \"{}\", which leaves the bundle", name);
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // Zips made on Unix keep the file mode in the upper 16 bits. For attributes 0xA1FF0000
            // the shift gives 0xA1FF, octal 0120777, and the mask leaves 0120000, a link. A type
            // of 0 means that none was recorded, and it is accepted.
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type == S_IFLNK) {
                why = fmt::format("has the entry \"{}\", which is a link", name);
                return false;
            }
            if (type != 0 && type != S_IFREG && type != S_IFDIR) {
                why = fmt::format("has the entry \"{}\", which is not a plain file", name);
                return false;
            }
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            why = fmt::format("has the entry \"{}\", which is encrypted", name);
            return false;
        }
        // Folder entries have passed the checks above but stay out of the map, so `contains()` and
        // `list()` know files only.
        if (name.ends_with('/'))
            return true;
        // The map holds one index per path, so a second entry of the same name would leave it
        // unclear which contents are meant.
        if (entries.contains(name)) {
            why = fmt::format("has the entry \"{}\" twice", name);
            return false;
        }
        std::string content;
        // With `Check::Layout` the contents are not unpacked here, and damage shows only when the
        // entry is read. The size comparison catches an entry that unpacks to another length than
        // the zip records.
        if (readThrough &&
            (!readEntry(index, content) || ((stat.valid & ZIP_STAT_SIZE) && content.size() != stat.size))) {
            why = fmt::format("has the entry \"{}\", which is damaged", name);
            return false;
        }
        entries.emplace(name, index);
        return true;
    }

    /// Reads the whole entry; libzip checks its CRC as the end is reached.
    bool readEntry(zip_uint64_t index, std::string& content) const {
        // Takes no lock itself: `read()` already holds the mutex, which cannot be locked twice,
        // and `check()` runs before the source is handed to anyone.
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (!file)
            return false;
        std::array<char, 64 * 1024> chunk;
        zip_int64_t got = 0;
        while ((got = zip_fread(file, chunk.data(), chunk.size())) > 0)
            content.append(chunk.data(), static_cast<std::size_t>(got));
        const bool closed = zip_fclose(file) == 0;
        // The loop ends with 0 at the end of the entry and with a negative value on an error.
        // After a failure `content` may hold the first part, so callers drop it.
        return got == 0 && closed;
    }

    // Stays empty for a zip opened from a file.
    std::string bytes;
    bool readThrough = true; // every entry is read as the zip opens
    zip_t* archive = nullptr;
    std::map<std::string, zip_uint64_t, std::less<>> entries;
    mutable std::mutex mutex;
};

// A path that ends in a slash has an empty filename, so the folder above it gives the name:
// "packs/main.bundle/" becomes "main". Other extensions stay, so "v1.2" remains "v1.2".
std::string bundleNameOf(const fs::path& path) {
    fs::path file = path.filename();
    if (file.empty())
        file = path.parent_path().filename();
    return file.extension() == ".bundle" ? file.stem().string() : file.string();
}

} // namespace

Bundle::Bundle(std::string name, std::shared_ptr<const AssetSource> files)
    : bundleName(std::move(name)), files(std::move(files)) {}

std::shared_ptr<Bundle> Bundle::fromZip(std::string name, std::string bytes, std::string* why) {
    std::string reason;
    std::shared_ptr<const AssetSource> files = ZipSource::open(std::move(bytes), reason);
    if (!files) {
        if (why)
            *why = fmt::format("bundle \"{}\" {}", name, reason);
        return nullptr;
    }
    // `name` is moved only here, after the failure message that needs it.
    return std::shared_ptr<Bundle>(new Bundle(std::move(name), std::move(files)));
}

std::shared_ptr<Bundle> Bundle::fromZipFile(std::string name, const fs::path& path, std::string* why, Check check) {
    std::string reason;
    std::shared_ptr<const AssetSource> files = ZipSource::openFile(path, reason, check);
    if (!files) {
        if (why)
            *why = fmt::format("bundle \"{}\" {}", name, reason);
        return nullptr;
    }
    return std::shared_ptr<Bundle>(new Bundle(std::move(name), std::move(files)));
}

std::shared_ptr<Bundle> Bundle::open(const fs::path& path, std::string* why) {
    std::string name = bundleNameOf(path);
    std::error_code error;
    // False for a path that does not exist too, which then goes the zip way and fails there with a
    // reason.
    if (fs::is_directory(path, error)) {
        std::string reason;
        std::shared_ptr<const AssetSource> files = FolderSource::open(path, &reason);
        if (!files) {
            if (why)
                *why = fmt::format("bundle \"{}\": {}", name, reason);
            return nullptr;
        }
        return std::shared_ptr<Bundle>(new Bundle(std::move(name), std::move(files)));
    }
    // Uses the default check, so every entry is read through.
    return fromZipFile(std::move(name), path, why);
}

bool Bundle::holdsScenes() const {
    return !scenePaths().empty();
}

// Keeps the order of the source's listing. "scenes/login.xml" gives "login";
// "scenes/old/login.xml" is passed over for its inner slash, and "scenes/.xml" because no name is
// left.
std::vector<std::string> Bundle::scenePaths() const {
    std::vector<std::string> names;
    for (const std::string& path : files->list(sceneFolder)) {
        std::string_view name = std::string_view(path).substr(sceneFolder.size());
        if (name.ends_with(sceneSuffix) && name.find('/') == std::string_view::npos) {
            name.remove_suffix(sceneSuffix.size());
            if (!name.empty())
                names.emplace_back(name);
        }
    }
    return names;
}

bool Bundle::contains(std::string_view path) const {
    return files->contains(path);
}

std::optional<std::string> Bundle::read(std::string_view path) const {
    return files->read(path);
}

// Forwarded as well, so that a zip unpacks just the start; the inherited version would read the
// whole file first.
std::optional<std::string> Bundle::readStart(std::string_view path, std::size_t count) const {
    return files->readStart(path, count);
}

std::vector<std::string> Bundle::list(std::string_view prefix) const {
    return files->list(prefix);
}

// The way back from a name given by `scenePaths()`: "login" becomes "scenes/login.xml".
std::string sceneFile(std::string_view sceneName) {
    return fmt::format("{}{}{}", sceneFolder, sceneName, sceneSuffix);
}

} // namespace orvex
