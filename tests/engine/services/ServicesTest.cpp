/*
 * Covers the per-run service registry and the small helpers around it: clocks and time zones,
 * random numbers, texts, link checks, the device id and the data folder. Tests that install
 * services or set the data folder use a fixture that ends the run afterwards, because that state
 * is global to the process. The remaining tests build their objects directly. Where an environment
 * variable is changed, the old value is copied first and put back at the end.
 */
#include "engine/services/Services.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DeviceId.h"
#include "engine/services/LaunchAddress.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <unistd.h>

namespace orvex {
namespace {

class ServicesTest : public testing::Test {
protected:
    // Ending the run drops installed services and a data folder that was set, so nothing carries
    // over into the next test.
    ~ServicesTest() override { endRun(); }
};

struct RecordingClipboard final : Clipboard {
    std::string text() override { return held; }
    void setText(std::string_view text) override { held = text; }
    std::string held;
};

TEST_F(ServicesTest, MissingPlatformServiceNamesItself) {
    try {
        (void)services().http->busy();
        // Using a service that was never installed has to throw, and the message has to name the
        // interface so that the gap can be found.
        FAIL() << "no exception";
    } catch (const std::logic_error& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("orvex::HttpClient"));
    }
}

TEST_F(ServicesTest, InstalledFakesLastForTheRun) {
    // The slot owns the fake and hands out a reference for looking inside it. That reference is
    // used only before endRun, which empties the slot.
    auto& clipboard = services().clipboard.install<RecordingClipboard>();
    services().clipboard->setText("0912345678");
    EXPECT_EQ(clipboard.held, "0912345678");
    services().preferences->setInt("isRemember", 0);

    endRun();
    EXPECT_FALSE(services().clipboard);
    // Preferences work without an install, but they too start afresh with the new run.
    EXPECT_FALSE(services().preferences->hasKey("isRemember"));
}

TEST_F(ServicesTest, LocalNowFollowsTheInstalledClockAndZone) {
    services().clock.install<ManualClock>().setUnixSeconds(1'700'000'000); // 2023-11-14 22:13:20 UTC
    services().timeZone.install<FixedTimeZone>(7 * 3600);
    // 22:13:20 UTC plus 7 hours is 05:13:20 on the next day. The last two fields are the weekday,
    // counted from Sunday as 0 (3 is Wednesday), and the offset in seconds.
    EXPECT_EQ(localNow(), (LocalDateTime{2023, 11, 15, 5, 13, 20, 3, 25200}));
}

TEST(TimeZone, FixedZoneAcrossDayAndYearEdges) {
    // One second before the epoch belongs to the day before it. Division that rounds towards zero
    // would put it on 1 January 1970.
    EXPECT_EQ(FixedTimeZone(0).local(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59, 3, 0}));
    // This is 17:00 UTC on 31 December 2023; seven hours more reach midnight and change day, month
    // and year together.
    EXPECT_EQ(FixedTimeZone(7 * 3600).local(1'704'042'000), (LocalDateTime{2024, 1, 1, 0, 0, 0, 1, 25200}));
    // This is midnight UTC on 29 February 2000, so going back one hour must land on the 28th.
    EXPECT_EQ(FixedTimeZone(-3600).local(951'782'400), (LocalDateTime{2000, 2, 28, 23, 0, 0, 1, -3600}));
}

TEST(TimeZone, ATimeBeyondTheCalendarReadsAsItsEnd) {
    // Adding the zone's 25200 seconds to the largest value would overflow 64 bits, so the time has
    // to be limited before the offset is applied.
    for (const std::int64_t beyond : {std::numeric_limits<std::int64_t>::min(), std::int64_t(-106'751'991'167'301),
                                      std::numeric_limits<std::int64_t>::max()}) {
        const LocalDateTime fixed = FixedTimeZone(7 * 3600).local(beyond);
        const LocalDateTime system = SystemTimeZone().local(beyond);
        EXPECT_TRUE(fixed.year >= 1 && fixed.year <= 10000) << beyond;
        EXPECT_TRUE(system.year >= 1 && system.year <= 10000) << beyond;
    }
}

TEST(TimeZone, SystemZoneFollowsTz) {
    const char* saved = std::getenv("TZ");
    // The pointer from getenv may go stale once the variable changes, so the text is copied.
    // Afterwards the pointer only tells whether the variable was set at all.
    const std::string before = saved ? saved : "";
    ::setenv("TZ", "ICT-7", 1);
    ::tzset();
    // tzset made the C library read TZ again. POSIX counts offsets west of Greenwich as positive,
    // so "ICT-7" means 7 hours ahead of UTC.
    const LocalDateTime local = SystemTimeZone().local(1'700'000'000);
    saved ? ::setenv("TZ", before.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    EXPECT_EQ(local, (LocalDateTime{2023, 11, 15, 5, 13, 20, 3, 25200}));
}

TEST(Random, SeedGivesTheSequenceAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const int whole = a.intIn(1000, 9999);
        EXPECT_EQ(whole, b.intIn(1000, 9999));
        EXPECT_GE(whole, 1000);
        // The upper end of an integer range is exclusive, while floatIn below may return its upper
        // end.
        EXPECT_LT(whole, 9999);
        const float real = a.floatIn(-2.5f, 2.5f);
        EXPECT_EQ(real, b.floatIn(-2.5f, 2.5f));
        EXPECT_GE(real, -2.5f);
        EXPECT_LE(real, 2.5f);
        // Both generators must make the same calls in the same order. If b skipped this draw, the
        // comparisons in the next round would no longer match.
        EXPECT_LE(glm::length(a.insideUnitSphere()), 1.0f);
        (void)b.insideUnitSphere();
    }
    // An empty range gives its lower end, and a reversed one gives its first argument, instead of
    // failing.
    EXPECT_EQ(a.intIn(5, 5), 5);
    EXPECT_EQ(a.floatIn(3, 1), 3);
    // Both ends of an integer range come up.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(a.intIn(0, 3));
    // The 3 is excluded, so 0, 1 and 2 are the complete range.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Localization, MissingKeyReportsItselfOnce) {
    Localization texts;
    // load returns an empty string on success and a message otherwise.
    EXPECT_EQ(texts.load(R"({"tovark/txt_errsv_12": "Sai mật khẩu", "pell/btn_ok": "ĐỒNG Ý"})"), "");
    EXPECT_EQ(texts.text("tovark/txt_errsv_12"), "Sai mật khẩu");
    EXPECT_FALSE(texts.find("tovark/txt_errsv_13"));

    int errors = 0;
    const Subscription log = captureLog([&](LogLevel level, std::string_view line) {
        // Adds 1 only for an error line that names the key, so unrelated log lines do not disturb
        // the count.
        errors += level == LogLevel::Error && line.find("tovark/txt_errsv_13") != std::string_view::npos;
    });
    EXPECT_EQ(texts.text("tovark/txt_errsv_13"), "tovark/txt_errsv_13");
    EXPECT_EQ(texts.text("tovark/txt_errsv_13"), "tovark/txt_errsv_13");
    EXPECT_EQ(errors, 1);

    // One value that is not a string rejects the whole document: "a" is not taken over either,
    // while the texts loaded earlier stay.
    EXPECT_THAT(texts.load(R"({"a": "x", "b": 3})"), testing::HasSubstr("\"b\""));
    EXPECT_THAT(texts.load("[1"), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(texts.has("a"));
    EXPECT_TRUE(texts.has("pell/btn_ok"));
}

TEST(LaunchAddress, QueryParameters) {
    using Map = std::map<std::string, std::string>;
    // Everything up to the question mark is dropped, a repeated key keeps its last value, and a
    // part without a single clean split, such as "c=2=3", becomes a key with an empty value.
    EXPECT_EQ(queryParameters("x?a=1&b&c=2=3&a=4"), (Map{{"a", "4"}, {"b", ""}, {"c=2=3", ""}}));
    // The empty part between the two ampersands is skipped, and "x=" with nothing after it stays
    // whole as a key.
    EXPECT_EQ(queryParameters("orvex://open?cpid=dl42&&x="), (Map{{"cpid", "dl42"}, {"x=", ""}}));
    // Without a question mark the whole text is read as the query.
    EXPECT_EQ(queryParameters("cpid=7"), (Map{{"cpid", "7"}}));
    EXPECT_EQ(queryParameters(""), Map{});
}

TEST(LinkOpener, OnlyWholeWebAndTelephoneAddresses) {
    for (const char* allowed :
         {"https://127.0.0.1/pay?id=1&x=2", "HTTP://example.org", "tel:0912345678", "tel://0912345678"})
        EXPECT_TRUE(isOpenableLink(allowed)) << allowed;
    // The scheme must be the very first thing, must be a web or telephone one, and needs something
    // after it. Spaces and line breaks are refused anywhere.
    for (const char* refused : {"", "https://", "tel:", "file:///etc/passwd", "javascript:alert(1)", "ftp://a",
                                "https://a b", "https://a\n--help", " https://a", "-https://a", "intent://x"})
        EXPECT_FALSE(isOpenableLink(refused)) << refused;
}

TEST(DeviceId, MadeOnceThenKept) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("orvex-device-{}", ::getpid()) / "id";
    std::filesystem::remove_all(file.parent_path());
    const std::string first = loadDeviceId(file);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(loadDeviceId(file), first);

    // Content that does not have the form of an id is replaced by a new id, which is stored in
    // turn.
    std::ofstream(file) << "garbage";
    const Subscription quiet = captureLog([](LogLevel, std::string_view) {});
    const std::string remade = loadDeviceId(file);
    EXPECT_NE(remade, first);
    EXPECT_EQ(loadDeviceId(file), remade);
    std::filesystem::remove_all(file.parent_path());
}

TEST_F(ServicesTest, DataFolderFollowsXdgUnlessSet) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/var/tmp/xdg", 1);
    // The variable names the shared parent, so "orvex" is appended; a folder set by hand is used
    // exactly as given.
    EXPECT_EQ(dataFolder(), "/var/tmp/xdg/orvex");
    setDataFolder("/tmp/profile-2");
    EXPECT_EQ(dataFolder(), "/tmp/profile-2");
    endRun();
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    // endRun forgot the folder set above. A relative path in the variable is ignored, and the
    // default ending in share/orvex applies.
    EXPECT_EQ(dataFolder().filename(), "orvex");
    EXPECT_EQ(dataFolder().parent_path().filename(), "share");
    saved ? ::setenv("XDG_DATA_HOME", before.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace orvex
