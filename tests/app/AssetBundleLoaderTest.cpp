/*
 * Runs the bundle loader against a real HTTP client, a loopback server and a cache in a temporary
 * folder, and judges it mostly by which paths the server was asked for. The fixture packs a zip
 * together with its manifest, and tests change the answers through publish() and two flags. load()
 * drives one loader to its end by pumping HTTP and stepping the world by hand, then returns the
 * paths requested meanwhile. The last test bypasses load() and lets a scene component start its
 * own downloads.
 */
#include "../engine/assets/ZipFixture.h"
#include "support/Fresh.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/base/Log.h"
#include "engine/services/Preferences.h"
#include "engine/services/Services.h"
#include "framework/util/AssetBundleLoader.h"
#include "platform/services/CurlHttpClient.h"
#include "shell/lobby/GameBundleLoader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace orvex {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Host : public Component {};

/// A bundle server on loopback: "/b/core" and "/b/core.manifest", whose answers a test can change.
class BundleLoader : public testing::Fresh {
protected:
    // The cache is built on the HTTP service, so the client has to be installed before it. The
    // server member already exists when this body runs, so publish() gives it something to answer
    // with before the first request.
    BundleLoader() {
        services().http.install(std::make_unique<CurlHttpClient>());
        services().preferences.install(std::make_unique<FilePreferences>());
        setBundleCache(std::make_unique<BundleCache>(folder / "cache", *services().http));
        publish("one");
    }
    // The body of a destructor runs before the members are destroyed, so the cache is gone before
    // the temporary folder it was opened on.
    ~BundleLoader() override { setBundleCache(nullptr); }

    /// A new build of the bundle, holding one text.
    void publish(const std::string& text) {
        // The request handler takes the same lock, so a request never reads strings that are being
        // replaced. Size and hash come from the very bytes stored above them, which keeps the
        // manifest and the bundle a matching pair.
        std::lock_guard hold(lock);
        bundleBytes = testing::makeZip({{"texts/hello.txt", text}});
        BundleManifest manifest{"core", bundleBytes.size(), BundleHash::of(bundleBytes)};
        manifestText = manifest.write();
    }

    /// Runs the loader to its end and gives what the server saw.
    std::vector<std::string> load(AssetBundleLoader& loader, std::int32_t version) {
        // The server's list keeps growing over a test, so only the entries after this index belong
        // to this run.
        const std::size_t before = server.requests().size();
        auto& host = world().createRoot().add<Host>();
        const auto running = host.startRoutine(loader.DownloadAndCache(server.url("/b/core"), "core", version));
        // The limit is wall-clock time because the answers come over a real socket, while each
        // world frame below advances a fixed 0.01 however long it takes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (running.running() && std::chrono::steady_clock::now() < deadline) {
            services().http->pump();
            world().frame(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(running.running()) << "the loader never ended";
        // Each call makes its own host, so it is removed again and repeated loads in one test
        // leave no extra roots.
        host.node().destroyImmediate();
        std::vector<std::string> paths;
        const auto seen = server.requests();
        // The query is cut off, so "/b/core?x=1" is listed as "/b/core". With no '?' find() gives
        // npos and substr() keeps the whole path.
        for (std::size_t i = before; i < seen.size(); ++i)
            paths.push_back(seen[i].path.substr(0, seen[i].path.find('?')));
        return paths;
    }

    // A missing result and a missing text both give "", so a comparison with the expected text
    // fails in either case without a null being followed.
    static std::string helloOf(const AssetBundleLoader& loader) {
        return loader.result ? loader.result->read("texts/hello.txt").value_or("") : "";
    }

    // The handler uses the lock, strings and flags through this, so they are declared before the
    // server. Members are destroyed in reverse order, which takes the server down first.
    testing::TempFolder folder;
    std::mutex lock;
    std::string bundleBytes, manifestText;
    // badManifest turns the manifest's answer into a 404. cutBundle announces the full
    // Content-Length but sends only half of the bytes, so the client sees a body that ends too
    // early.
    bool badManifest = false, cutBundle = false;
    testing::LoopbackServer server{[this](int socket, const testing::ServedRequest& request) {
        std::lock_guard hold(lock);
        // The manifest is tested by prefix, so a query may follow its name. Any other path gets
        // the bundle, which is why "/b/extra" works in the last test.
        if (request.path.starts_with("/b/core.manifest"))
            testing::LoopbackServer::writeAll(
                socket,
                testing::LoopbackServer::reply(badManifest ? 404 : 200, badManifest ? "Not here" : manifestText));
        else if (cutBundle)
            testing::LoopbackServer::writeAll(socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                                                  bundleBytes.size(),
                                                                  bundleBytes.substr(0, bundleBytes.size() / 2)));
        else
            testing::LoopbackServer::writeAll(socket, testing::LoopbackServer::reply(200, bundleBytes));
    }};
};

TEST_F(BundleLoader, ColdThenCachedThenNewVersions) {
    AssetBundleLoader cold;
    EXPECT_EQ(load(cold, 0), (std::vector<std::string>{"/b/core.manifest", "/b/core"}))
        << "version 0 with nothing remembered still reads the manifest";
    EXPECT_EQ(helloOf(cold), "one");
    // The remembered version is kept under the address plus "_vs". The fallback of -1 tells a
    // stored 0 from nothing stored at all.
    EXPECT_EQ(services().preferences->getInt(server.url("/b/core") + "_vs", -1), 0);

    AssetBundleLoader again;
    EXPECT_TRUE(load(again, 0).empty()) << "same version: no manifest, and the cache has the bundle";
    EXPECT_EQ(helloOf(again), "one");

    // The capture writes into this list by reference, so the list is declared first and outlives
    // it.
    std::vector<std::string> lines;
    const auto capture = captureLog([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    AssetBundleLoader sameBuild;
    // The version moved from 0 to 1 but the bytes did not change. The manifest is therefore read
    // again, its hash is found in the cache, and the bundle itself is not requested.
    EXPECT_EQ(load(sameBuild, 1), (std::vector<std::string>{"/b/core.manifest"}));
    EXPECT_THAT(lines, Contains("Bundle with this hash is already cached!"));

    publish("two");
    AssetBundleLoader newBuild;
    EXPECT_EQ(load(newBuild, 2), (std::vector<std::string>{"/b/core.manifest", "/b/core"}));
    EXPECT_EQ(helloOf(newBuild), "two");
    EXPECT_FLOAT_EQ(newBuild.percent(), 0) << "nothing in flight at the end";
}

TEST_F(BundleLoader, ABadManifestLeavesItsRequestAndTheRememberedKeys) {
    AssetBundleLoader first;
    load(first, 1);
    badManifest = true;
    AssetBundleLoader bad;
    // Without a manifest there is no hash to go by, so the bundle is never asked for. The stored
    // version stays at 1, as the last check shows, and does not move to 2.
    EXPECT_EQ(load(bad, 2), (std::vector<std::string>{"/b/core.manifest"}));
    EXPECT_EQ(bad.result, nullptr);
    EXPECT_TRUE(bad.hasWww());
    EXPECT_THAT(bad.wwwError(), HasSubstr("404"));
    EXPECT_EQ(services().preferences->getInt(server.url("/b/core") + "_vs"), 1);
}

TEST_F(BundleLoader, ACutDownloadFailsAndTheNextTryAsksTheSameHash) {
    publish("three");
    cutBundle = true;
    AssetBundleLoader cut;
    // The manifest arrives whole here and only the bundle is cut, so version 5 and its hash are
    // remembered although no bundle comes out.
    load(cut, 5);
    EXPECT_EQ(cut.result, nullptr);
    // Unlike after a bad manifest, the loader holds no request once the bundle's download has
    // failed.
    EXPECT_FALSE(cut.hasWww());

    cutBundle = false;
    AssetBundleLoader retry;
    EXPECT_EQ(load(retry, 5), (std::vector<std::string>{"/b/core"})) << "the hash was remembered";
    EXPECT_EQ(helloOf(retry), "three");
}

TEST_F(BundleLoader, AFixedListOfBundlesComesInOrderAndServesTheAssetLookups) {
    Node& holder = world().createRoot("bundles");
    // The holder stays inactive while the component is filled in, so that it does not start before
    // it has its address and list.
    holder.setActive(false);
    LoadAssetBundle& list = holder.add<LoadAssetBundle>();
    list.uri = server.url("/b/");
    list.listAsset = {"core", "extra"};
    holder.setActive(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (GameBundleLoader::bundle().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        services().http->pump();
        world().frame(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // This check is fatal because the lookup on the next line needs "extra" to be present.
    ASSERT_EQ(GameBundleLoader::bundle().size(), 2u);
    EXPECT_EQ(GameBundleLoader::bundle().at("extra")->read("texts/hello.txt"), "one");
    std::vector<std::string> paths;
    for (const auto& seen : server.requests())
        paths.push_back(seen.path);
    // The paths are compared whole, not cut at '?' as in load(), so this also shows that no query
    // was added and no manifest was read.
    EXPECT_EQ(paths, (std::vector<std::string>{"/b/core", "/b/extra"})) << "by address alone, one after the other";
}

} // namespace
} // namespace orvex
