/*
 * Checks how the bundle cache downloads, stores, finds again and clears bundles, with a fake HTTP
 * client, a temporary folder and a clock the tests move. A request goes to the cache, which sends
 * a call when it has no usable copy; the test then answers that call by hand and reads the
 * request. Files under the folder are listed to see what was really stored. Nothing touches the
 * network or waits for real time.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/ZipFixture.h"
#include "engine/base/Log.h"
#include "engine/services/Http.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace orvex::testing;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A call whose outcome the test decides. Its methods merely set fields and notify nobody, so a
// request finds the answer when it is next asked.
class FakeCall : public HttpCall {
public:
    void cancel() override {}
    void arrive(float part) { fraction = part; }
    void answer(int status, std::string body) {
        code = status;
        content = std::move(body);
        fraction = 1;
        finished = true;
    }
    // Sets no status and no body, so the failure text is what marks a transport error.
    void failWith(std::string why) {
        failure = std::move(why);
        finished = true;
    }
};

class FakeHttp : public HttpClient {
public:
    // The call is shared between the caller and the list, so a test can answer it after the
    // request was made.
    std::shared_ptr<HttpCall> send(HttpRequest request) override {
        urls.push_back(request.url);
        calls.push_back(std::make_shared<FakeCall>());
        return calls.back();
    }
    void pump() override {}
    bool busy() const override { return false; }

    std::vector<std::string> urls;
    std::vector<std::shared_ptr<FakeCall>> calls;
};

/// Every file under the folder, relative to it.
std::vector<std::string> filesUnder(const fs::path& folder) {
    // The iterator throws if the folder does not exist, and its order is unspecified, so a
    // comparison of several names would need sorting first. Forward slashes keep the expected
    // paths the same on each platform.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder).generic_string());
    return files;
}

class BundleCacheTest : public ::testing::Test {
protected:
    const std::string url = "https://127.0.0.1/bundles/Android/core";
    const std::string zip = makeZip({{.name = "scenes/login.xml", .bytes = "<scene/>"}});
    const BundleHash hash = BundleHash::of(zip);

    // The cache reads this through the callback from makeCache, so adding to it moves the time of
    // a cache that already exists.
    std::chrono::system_clock::time_point now{std::chrono::hours(500'000)};
    TempFolder folder;
    FakeHttp http;
    // Declared last because makeCache uses the folder, the client and the clock; it is also
    // destroyed before them.
    std::unique_ptr<BundleCache> cache = makeCache();

    std::unique_ptr<BundleCache> makeCache() {
        return std::make_unique<BundleCache>(folder / "bundles", http, [this] { return now; });
    }

    /// Downloads `bytes` as `url` with `hash` and leaves it stored.
    void store(const std::string& address, const std::string& bytes) {
        // Use this for content that is not stored yet. A cached copy sends no call, and the answer
        // below would go to an older one.
        const auto request = cache->request(address + "?r=1", BundleHash::of(bytes));
        http.calls.back()->answer(200, bytes);
        ASSERT_TRUE(request->done());
        ASSERT_THAT(request->error(), IsEmpty());
    }
};

TEST_F(BundleCacheTest, DownloadsOnceThenDeliversTheCachedCopy) {
    EXPECT_TRUE(cache->ready());
    EXPECT_FALSE(cache->isCached(url, hash));

    const auto first = cache->request(url + "?r=1234.5", hash);
    ASSERT_EQ(http.urls, std::vector<std::string>{url + "?r=1234.5"});
    EXPECT_FALSE(first->done());
    http.calls[0]->arrive(0.25f);
    EXPECT_FLOAT_EQ(first->progress(), 0.25f);
    http.calls[0]->answer(200, zip);
    ASSERT_TRUE(first->done());
    EXPECT_THAT(first->error(), IsEmpty());
    ASSERT_TRUE(first->bundle());
    EXPECT_EQ(first->bundle()->name(), "core");
    EXPECT_EQ(first->bundle()->read("scenes/login.xml"), "<scene/>");
    EXPECT_FLOAT_EQ(first->progress(), 1);
    EXPECT_FALSE(first->fromCache());

    // Stored under the digests of the address and the content, and found again whatever the query.
    EXPECT_EQ(filesUnder(folder / "bundles"),
              std::vector<std::string>{BundleHash::of(url).text() + "/" + hash.text() + ".bundle"});
    EXPECT_TRUE(cache->isCached(url + "?r=99", hash));
    // Unlike a query, a longer path is a different address and must miss.
    EXPECT_FALSE(cache->isCached(url + "_assets", hash));

    // A new cache over the same folder can know the bundle only from disk. It is gone after this
    // statement, and the request must still deliver.
    const auto second = makeCache()->request(url + "?r=99", hash);
    EXPECT_TRUE(second->done());
    EXPECT_TRUE(second->fromCache());
    ASSERT_TRUE(second->bundle());
    EXPECT_EQ(second->bundle()->read("scenes/login.xml"), "<scene/>");
    EXPECT_EQ(http.urls.size(), 1u);
}

TEST_F(BundleCacheTest, AFailedDownloadStoresNothing) {
    const std::string other = makeZip({{.name = "scenes/lobby.xml", .bytes = "<scene/>"}});
    const std::string html = "<html>Not found</html>";
    struct Case {
        std::string label;
        std::function<void(FakeCall&)> outcome;
        BundleHash asked;
        std::string error;
    };
    // Each case gets past the checks before the one it aims at. The 404 carries the right bytes,
    // so only its status can reject it; the HTML page is asked for by its own hash, so it fails
    // only when opened as a bundle.
    const std::vector<Case> cases = {
        {"transport", [](FakeCall& call) { call.failWith("time-out"); }, hash, "time-out"},
        {"status", [&](FakeCall& call) { call.answer(404, zip); }, hash, "HTTP 404"},
        {"other build", [&](FakeCall& call) { call.answer(200, other); }, hash, "does not match its hash"},
        {"not a bundle", [&](FakeCall& call) { call.answer(200, html); }, BundleHash::of(html), "cut short"},
    };
    for (const Case& test : cases) {
        const auto request = cache->request(url, test.asked);
        // Failures are not remembered: the same address sends a new call each time, so the last
        // call belongs to this request.
        test.outcome(*http.calls.back());
        ASSERT_TRUE(request->done()) << test.label;
        EXPECT_THAT(request->error(), HasSubstr(test.error)) << test.label;
        EXPECT_FALSE(request->bundle()) << test.label;
        EXPECT_THAT(filesUnder(folder / "bundles"), IsEmpty()) << test.label;
    }
    EXPECT_THAT(cache->request(url, BundleHash())->error(), HasSubstr("no valid hash"));
}

TEST_F(BundleCacheTest, DistrustsWhatAKilledOrDamagedRunLeft) {
    store(url, zip);
    const fs::path file = folder / "bundles" / BundleHash::of(url).text() / (hash.text() + ".bundle");
    // A download killed while it was written, and a stored file that the disk lost the end of.
    writeFile(file.string() + ".4242.part", zip.substr(0, 10));
    // Losing five bytes keeps the file's name but not its content, so the name alone must not
    // count as a hit.
    writeFile(file, zip.substr(0, zip.size() - 5));

    std::vector<std::string> errors;
    const Subscription log = captureLog([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    // A new cache has to meet the leftovers as it would after a restart.
    cache = makeCache();
    EXPECT_FALSE(cache->isCached(url, hash));
    const auto request = cache->request(url, hash);
    ASSERT_FALSE(request->done());
    http.calls.back()->answer(200, zip);
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->bundle());
    EXPECT_EQ(readFile(file), zip);
    // One file means that the partial download was removed as well.
    EXPECT_EQ(filesUnder(folder / "bundles").size(), 1u);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("damaged")));
}

TEST_F(BundleCacheTest, PlainRequestsAreNotStored) {
    // Without a hash there is nothing to store the bundle under or compare it with, so it is just
    // delivered.
    const auto request = cache->request(url + "?v=2");
    EXPECT_EQ(http.urls.back(), url + "?v=2");
    http.calls.back()->answer(200, zip);
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->bundle());
    EXPECT_THAT(filesUnder(folder / "bundles"), IsEmpty());
}

TEST_F(BundleCacheTest, ClearsAllOrWhatWasNotUsedLately) {
    const std::string lobby = makeZip({{.name = "pictures/a.png", .bytes = "a"}});
    const std::string sound = makeZip({{.name = "sounds/a.wav", .bytes = "a"}});
    store(url, zip);
    now += 60s;
    store(url + "_lobby", lobby);
    store(url + "_sound", sound);
    now += 20s;
    EXPECT_TRUE(cache->request(url, hash)->fromCache()); // a use keeps it
    now += 20s;

    // At this point, 100 s in, the first bundle was last used 20 s ago and stays, while the two
    // stored at 60 s are 40 s old and go.
    cache->clearUnused(30s);
    EXPECT_TRUE(cache->isCached(url, hash));
    EXPECT_FALSE(cache->isCached(url + "_lobby", BundleHash::of(lobby)));
    EXPECT_FALSE(cache->isCached(url + "_sound", BundleHash::of(sound)));
    EXPECT_EQ(filesUnder(folder / "bundles").size(), 1u);

    // Held across the clearing: an open bundle must stay readable after its file is deleted.
    const auto open = cache->request(url, hash)->bundle();
    EXPECT_TRUE(cache->clear());
    EXPECT_FALSE(cache->isCached(url, hash));
    EXPECT_THAT(filesUnder(folder / "bundles"), IsEmpty());
    EXPECT_EQ(open->read("scenes/login.xml"), "<scene/>");
}

} // namespace
} // namespace orvex
