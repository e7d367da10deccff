/*
 * Turns an address and a content hash into an open bundle, from disk when a matching file is there
 * and by download otherwise. `BundleCache` answers a hit at once with a finished request; on a
 * miss it starts the HTTP call and returns a request to poll. The request's getters all run
 * `settle()`, which does nothing until the call is done and then checks, stores and opens the
 * download inside that getter. Cache and downloads share one `BundleStore`, which fixes the file
 * names and dates each use, and `clearUnused()` goes by those dates.
 */
#include "engine/assets/BundleCache.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/Http.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace orvex {

namespace fs = std::filesystem;

namespace detail {

/// What the cache and its requests share, so that a request still stores its download after the cache is gone.
struct BundleStore {
    fs::path folder;
    BundleCache::Clock now;
    // Settled once, when the cache is built. While false, downloads are still opened, from memory.
    bool writable = false;

    [[nodiscard]] fs::path fileFor(std::string_view key, const BundleHash& hash) const {
        // One folder per address, named by the hash of the address, with one file per content hash
        // inside. Two versions of the bundle at one address therefore lie side by side.
        return folder / BundleHash::of(key).text() / (hash.text() + ".bundle");
    }

    // The file's write time serves as the date of its last use. An error is ignored: the file then
    // merely looks older to `clearUnused()`.
    void touch(const fs::path& file) const {
        std::error_code error;
        fs::last_write_time(file, std::chrono::file_clock::from_sys(now()), error);
    }

    /// True when the file's bytes match `hash`. A file that does not is removed: it can only be damage.
    [[nodiscard]] bool trusted(const fs::path& file, const BundleHash& hash) const {
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            return false;
        // Reads and hashes the whole file on each call, so `isCached()` followed by `request()`
        // does that work twice, and even `isCached()` can remove a file.
        if (BundleHash::ofFile(file) != hash) {
            logError("Dropping the damaged cached bundle {}", file.string());
            fs::remove(file, error);
            return false;
        }
        return true;
    }
};

} // namespace detail

namespace {

// Keeps its leading dot because the cleanup in the constructor compares it with `extension()`.
constexpr std::string_view partSuffix = ".part";
// A bundle is far larger than an API answer, so it gets longer than the client's default.
constexpr std::chrono::minutes downloadTimeout{10};

// "packs/main.bundle" gives "main". Without a slash the search returns `npos`, and adding 1 wraps
// to 0, so the whole key is used.
std::string nameOf(std::string_view key) {
    std::string_view name = key.substr(key.find_last_of('/') + 1);
    if (name.ends_with(".bundle"))
        name.remove_suffix(7);
    return std::string(name);
}

/// Writes `bytes` to `file` through a temporary file beside it, flushed before it takes the final name, so that
/// the name only ever holds a whole file.
bool writeWhole(const fs::path& file, std::string_view bytes, std::string& why) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing, opening the temporary file fails
    // next and gives the reason.
    fs::create_directories(file.parent_path(), error);
    // Main thread only, so one name per process is enough.
    const fs::path temporary = file.string() + fmt::format(".{}{}", getpid(), partSuffix);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool good = true;
    for (std::size_t written = 0; good && written < bytes.size();) {
        // One call may take fewer bytes than offered. If 6 of 10 are written, the next round
        // offers the last 4; an interrupted call is repeated from the same place.
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        good = step > 0;
        written += good ? static_cast<std::size_t>(step) : 0;
    }
    good = good && ::fsync(fd) == 0;
    if (!good)
        why = std::strerror(errno);
    // `close` stands first so that it runs even when `good` is already false; the other order
    // would leak the descriptor.
    good = ::close(fd) == 0 && good;
    // Both names are in one folder, so the rename swaps the file in as one step and replaces an
    // older one.
    if (good && ::rename(temporary.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        good = false;
    }
    if (!good) {
        fs::remove(temporary, error);
        return false;
    }
    // Flushing the folder makes the new name itself survive a power loss. Failure here is ignored,
    // since the file is already complete.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace

// ---- BundleRequest

bool BundleRequest::done() const {
    settle();
    return finished;
}

float BundleRequest::progress() const {
    settle();
    if (opened)
        return 1;
    // A failed request has given up its call, so its progress falls back to 0.
    return call ? call->progress() : 0;
}

const std::string& BundleRequest::error() const {
    settle();
    return failure;
}

std::shared_ptr<Bundle> BundleRequest::bundle() const {
    settle();
    return opened;
}

void BundleRequest::finish(std::shared_ptr<Bundle> bundle) const {
    opened = std::move(bundle);
    finished = true;
}

void BundleRequest::fail(std::string why) const {
    failure = std::move(why);
    finished = true;
}

// Const, with mutable fields behind it, so that each getter can move the request on. It does its
// work once: later calls return at the first check, as do requests that were finished when they
// were made.
void BundleRequest::settle() const {
    if (finished || !call || !call->done())
        return;
    // Taken out of the member so that the answer, with its whole body, can be freed when this
    // function returns.
    const std::shared_ptr<HttpCall> answer = std::move(call);
    if (!answer->error().empty())
        return fail(answer->error());
    if (answer->status() < 200 || answer->status() >= 300)
        return fail(fmt::format("HTTP {}", answer->status()));
    if (hash.valid() && BundleHash::of(answer->body()) != hash)
        return fail(fmt::format("the download of {} does not match its hash {}", key, hash.text()));

    std::string why;
    // A stored bundle is read from its file, so that its bytes need not stay in memory.
    if (hash.valid() && store->writable) {
        const fs::path file = store->fileFor(key, hash);
        if (writeWhole(file, answer->body(), why)) {
            store->touch(file);
            // The hash proves only that these are the expected bytes, not that they form a usable
            // zip, so every entry is read here. The file is removed on failure because a later
            // request would find its hash right and check its layout alone.
            std::shared_ptr<Bundle> bundle = Bundle::fromZipFile(name, file, &why);
            if (!bundle) {
                std::error_code error;
                fs::remove(file, error);
                return fail(why);
            }
            return finish(std::move(bundle));
        }
        logError("Cannot store the bundle {} in the cache: {}", key, why);
    }
    // Reached without a hash, without a usable folder or after a failed write. This bundle keeps
    // its bytes in memory.
    std::shared_ptr<Bundle> bundle = Bundle::fromZip(name, answer->body(), &why);
    if (!bundle)
        return fail(why);
    finish(std::move(bundle));
}

// ---- BundleCache

BundleCache::BundleCache(fs::path folder, HttpClient& http, Clock now)
    : store(std::make_shared<detail::BundleStore>()), http(http) {
    store->folder = std::move(folder);
    store->now = std::move(now);
    std::error_code error;
    fs::create_directories(store->folder, error);
    store->writable = fs::is_directory(store->folder, error);
    if (!store->writable)
        logError("Bundles cannot be cached in {}: {}", store->folder.string(), error.message());

    // A run that ended in the middle of a download leaves a temporary file; its bytes are never trusted.
    for (fs::recursive_directory_iterator entry(store->folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->path().extension() == partSuffix) {
            // A code of its own, so that one file that cannot be removed does not end the walk.
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    prepared = true;
}

bool BundleCache::isCached(std::string_view url, const BundleHash& hash) const {
    return hash.valid() && store->trusted(store->fileFor(bundleCacheKey(url), hash), hash);
}

std::shared_ptr<BundleRequest> BundleCache::request(std::string_view url, const BundleHash& hash) {
    std::string key = bundleCacheKey(url);
    if (!hash.valid()) {
        auto request = std::make_shared<BundleRequest>();
        // Finished before it is returned, so `settle()` never reaches for the store or the call,
        // which this request lacks.
        request->fail(fmt::format("no valid hash for {}", key));
        return request;
    }
    const fs::path file = store->fileFor(key, hash);
    if (store->trusted(file, hash)) {
        std::string why;
        // The bytes are those that were checked whole when they were downloaded.
        if (std::shared_ptr<Bundle> bundle = Bundle::fromZipFile(nameOf(key), file, &why, Bundle::Check::Layout)) {
            store->touch(file);
            auto request = std::make_shared<BundleRequest>();
            request->cached = true;
            request->finish(std::move(bundle));
            return request;
        }
        logError("Dropping the cached bundle {}: {}", file.string(), why);
        std::error_code error;
        // Removed before the download below, which stores a fresh copy under the same name.
        fs::remove(file, error);
    }
    return download(url, std::move(key), hash);
}

std::shared_ptr<BundleRequest> BundleCache::request(std::string_view url) {
    return download(url, bundleCacheKey(url), BundleHash());
}

std::shared_ptr<BundleRequest> BundleCache::download(std::string_view url, std::string key, const BundleHash& hash) {
    auto request = std::make_shared<BundleRequest>();
    request->store = store;
    // Must come before the next line, which moves `key` away.
    request->name = nameOf(key);
    request->key = std::move(key);
    request->hash = hash;
    // Sends the full address with its query; only the cache key goes without it.
    request->call = http.send({.url = std::string(url), .timeout = downloadTimeout});
    return request;
}

bool BundleCache::clear() {
    std::error_code error;
    bool cleared = true;
    for (fs::directory_iterator entry(store->folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code failed;
        fs::remove_all(entry->path(), failed);
        // Goes on after a failure, so that as much as possible is removed, and remembers it for
        // the result.
        cleared = cleared && !failed;
    }
    return cleared && !error;
}

void BundleCache::clearUnused(std::chrono::seconds age) {
    // Uses the same clock as `touch()`. With now at 1000 s and an age of 300 s the limit is 700 s:
    // a bundle last used at 650 s goes, one used at exactly 700 s stays.
    const auto oldest = std::chrono::file_clock::from_sys(store->now() - age);
    std::error_code error;
    for (fs::directory_iterator address(store->folder, error), end; !error && address != end;
         address.increment(error)) {
        std::error_code failed;
        for (fs::directory_iterator file(address->path(), failed); !failed && file != end; file.increment(failed)) {
            std::error_code ignored;
            // The extension test passes over temporary files, which end in the part suffix.
            if (file->path().extension() == ".bundle" && fs::last_write_time(file->path(), ignored) < oldest)
                fs::remove(file->path(), ignored);
        }
        std::error_code ignored;
        // The folder test comes first because `is_empty` is also true for a plain file of no
        // bytes.
        if (fs::is_directory(address->path(), ignored) && fs::is_empty(address->path(), ignored))
            fs::remove(address->path(), ignored);
    }
}

std::string bundleCacheKey(std::string_view url) {
    // "packs/main.bundle?v=2#top" gives "packs/main.bundle". With neither mark the search returns
    // `npos`, and the whole address is kept.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

namespace {

struct InstalledCache {
    std::unique_ptr<BundleCache> cache;
};

} // namespace

BundleCache* bundleCache() {
    return runLocal<InstalledCache>().cache.get();
}

// Destroys the cache installed before, so pointers from `bundleCache()` end here. Requests already
// under way hold the store themselves and can still save their downloads.
void setBundleCache(std::unique_ptr<BundleCache> cache) {
    runLocal<InstalledCache>().cache = std::move(cache);
}

} // namespace orvex
