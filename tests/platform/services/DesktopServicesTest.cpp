/*
 * Tests the desktop services against the real system, with their surroundings replaced: programs
 * to start, environment variables and data folders are set up for each case. ScopedEnvironment and
 * freshFolder provide that isolation, and captured log lines show what a service reports when it
 * can't do its work. The last test goes through two runs on one profile folder, with endRun()
 * between them, to see what survives a restart.
 */
#include "platform/services/DesktopServices.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Services.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/SdlClipboard.h"
#include "platform/services/SecretCredentialStore.h"

#include <gmock/gmock.h>

#include <SDL.h>

#include <fstream>
#include <thread>
#include <unistd.h>

namespace orvex {
namespace {

using namespace std::chrono_literals;

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    // Keeps the `name` pointer without copying the text, so the name has to outlive the object; a
    // string literal does.
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // Copied into a string before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            before = old;
        ::setenv(name, value, 1);
    }
    // A variable that was not set is removed again instead of being left empty, since programs can
    // treat the two differently.
    ~ScopedEnvironment() { before ? ::setenv(name, before->c_str(), 1) : ::unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

// The process id keeps parallel runs apart, and removing the folder first clears what an aborted
// run with the same id left behind.
std::filesystem::path freshFolder(std::string_view name) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("orvex-{}-{}", name, ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(DesktopLinkOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    const auto folder = freshFolder("links");
    // After `-c` and the script, sh takes the next word as $0 and the one after it as $1: this
    // path becomes the target, and the address that open() appends becomes the text.
    const auto written = folder / "argument";
    // The stand-in opener writes its last argument to a file; a shell would have run the "$(...)" in the address.
    DesktopLinkOpener opener({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", written.string()});
    const std::string url = "https://127.0.0.1/pay?a=1;touch${IFS}x&b=$(id)|`id`";
    ASSERT_TRUE(opener.open(url));
    std::string argument;
    // The program runs on its own after open() returns, so the file is polled, up to 400 times 5
    // ms, about 2 seconds. Comparing the whole text also rides out a half-written file.
    for (int i = 0; i < 400 && argument != url; ++i) {
        std::this_thread::sleep_for(5ms);
        std::ifstream(written) >> argument;
    }
    EXPECT_EQ(argument, url);

    const Subscription quiet = captureLog([](LogLevel, std::string_view) {});
    // With the old file gone, its reappearance would show that the refused address was passed to
    // the program after all.
    std::filesystem::remove(written);
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(DesktopLinkOpener({"no-such-opener-program"}).open("tel:0912345678"));
    // Gives a program started by mistake time to write before its absence is checked.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(std::filesystem::exists(written));
    std::filesystem::remove_all(folder);
}

TEST(DesktopServicesWithoutABus, NothingIsRememberedAndNothingIsWritten) {
    const auto home = freshFolder("home");
    // Points at a socket that does not exist, so the services find no session bus even on a
    // desktop that has one.
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvex-test-bus");
    // Both places where a fallback might write lead into the empty folder, so the is_empty check
    // at the end would notice a password saved to a file.
    const ScopedEnvironment homeFolder("HOME", home.c_str());
    const ScopedEnvironment data("XDG_DATA_HOME", (home / "data").c_str());
    std::vector<std::string> lines;
    const Subscription log = captureLog([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    SecretCredentialStore credentials;
    EXPECT_FALSE(credentials.store("nguoichoi1", "Matkhau9"));
    EXPECT_FALSE(credentials.lookup("nguoichoi1"));
    credentials.clear("nguoichoi1");
    // Store, lookup and clear all fail for the same reason, yet leave one line between them.
    ASSERT_EQ(lines.size(), 1u); // reported once
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr("Matkhau9")));

    DesktopNotifications notifications;
    // An empty `fireAt` sets no later time, so a single pump is enough for the failure to be
    // logged under id 4.
    notifications.post(4, {.title = "Giải đấu", .fireAt = {}});
    notifications.pump(std::chrono::system_clock::now());
    EXPECT_THAT(lines.back(), testing::HasSubstr("Notification 4 not shown"));
    notifications.cancelAll();

    EXPECT_TRUE(std::filesystem::is_empty(home));
    std::filesystem::remove_all(home);
}

TEST(SdlClipboard, RoundTripsUtf8) {
    // Set before SDL starts video, which is when the driver is chosen; the dummy one needs no
    // display.
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SdlClipboard clipboard;
    clipboard.setText("Mã: ĐỨC-2024 😀");
    EXPECT_EQ(clipboard.text(), "Mã: ĐỨC-2024 😀");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DesktopServices, InstallsFileBackedPreferencesAndAStableDeviceId) {
    const auto profile = freshFolder("profile");
    setDataFolder(profile);
    installDesktopServices({.applicationId = "org.orvex.client", .launchAddress = "orvex://open?cpid=dl42"});
    services().preferences->setString("CPID", "dl42");
    // A copy, because it is compared after endRun() has closed the run it came from.
    const std::string deviceId = services().device.deviceId;
    EXPECT_EQ(services().device.applicationId, "org.orvex.client");
    EXPECT_FALSE(services().http->busy());
    endRun();

    // Second run on the same folder: the preference and the device id can now come only from what
    // the first one saved there.
    setDataFolder(profile);
    installDesktopServices({});
    EXPECT_EQ(services().preferences->getString("CPID"), "dl42");
    EXPECT_EQ(services().device.deviceId, deviceId);
    // An `extraCaFile` that yields no certificate stops the installation instead of being passed
    // over.
    EXPECT_THROW(installDesktopServices({.extraCaFile = profile / "device-id"}), std::runtime_error);
    endRun();
    std::filesystem::remove_all(profile);
}

} // namespace
} // namespace orvex
