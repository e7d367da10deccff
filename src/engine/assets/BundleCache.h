#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleHash.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class HttpCall;
class HttpClient;

namespace detail {
struct BundleStore;
}

/// One bundle asked of `BundleCache`. A routine waits until `done()`, then reads `error()` or `bundle()`.
/// The download goes on when the handle is dropped, but nothing is stored then.
class BundleRequest {
public:
    /// True once the bundle is open or the request has failed. The work that follows a download (checking the
    /// hash, storing, opening) runs inside the first call that sees the download finished.
    [[nodiscard]] bool done() const;
    /// From 0 to 1 while the bundle downloads; 1 once it is open.
    [[nodiscard]] float progress() const;
    /// Empty unless the request failed: the transport's error, "HTTP 404", a wrong hash or a refused bundle.
    [[nodiscard]] const std::string& error() const;
    /// The open bundle once done without error; null otherwise.
    [[nodiscard]] std::shared_ptr<Bundle> bundle() const;
    /// True when the bundle was delivered from the cache without a download.
    [[nodiscard]] bool fromCache() const { return cached; }

private:
    friend class BundleCache;

    void settle() const;
    void finish(std::shared_ptr<Bundle> bundle) const;
    void fail(std::string why) const;

    std::shared_ptr<detail::BundleStore> store;
    std::string name;
    std::string key;
    BundleHash hash;
    bool cached = false;
    mutable std::shared_ptr<HttpCall> call;
    mutable bool finished = false;
    mutable std::string failure;
    mutable std::shared_ptr<Bundle> opened;
};

/// The downloaded bundles kept on disk between runs, each under the address it came from (without its query) and
/// its content hash. A file is named by its hash and written whole or not at all, and it is checked against its
/// name again whenever it is used, so a download cut short or a damaged disk never yields a wrong bundle.
/// Main thread only.
class BundleCache {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Keeps its files under `folder`, creating it, and drops what an interrupted run left half written.
    /// `http` outlives the cache; `now` dates each use of a bundle.
    BundleCache(std::filesystem::path folder, HttpClient& http, Clock now = std::chrono::system_clock::now);

    /// True once the folder is set up and requests can be made.
    [[nodiscard]] bool ready() const { return prepared; }

    /// True when a sound copy of `url` with `hash` is on disk.
    [[nodiscard]] bool isCached(std::string_view url, const BundleHash& hash) const;

    /// The bundle at `url` with content `hash`: the cached copy when there is one, else a download that must
    /// match the hash and is then stored. An invalid hash fails the request.
    [[nodiscard]] std::shared_ptr<BundleRequest> request(std::string_view url, const BundleHash& hash);
    /// The bundle at `url`, downloaded without a hash and not stored.
    [[nodiscard]] std::shared_ptr<BundleRequest> request(std::string_view url);

    /// Removes every stored bundle. False when some could not be removed. Open bundles stay usable.
    bool clear();
    /// Removes the stored bundles that were not used within `age` before now.
    void clearUnused(std::chrono::seconds age);

private:
    std::shared_ptr<BundleRequest> download(std::string_view url, std::string key, const BundleHash& hash);

    std::shared_ptr<detail::BundleStore> store;
    HttpClient& http;
    bool prepared = false;
};

/// The address without its query or fragment: what the cache keys a bundle by.
[[nodiscard]] std::string bundleCacheKey(std::string_view url);

/// The cache of this run, or null before the app has installed one.
[[nodiscard]] BundleCache* bundleCache();
void setBundleCache(std::unique_ptr<BundleCache> cache);

} // namespace orvex
