/*
 * Checks the key-value store through its file: values are set by one object and read back by a new
 * one on the same path, so only what reached the disk counts. Other cases spoil the file, kill a
 * writing process, or block the folder, and look at what is read back and logged. The fixture
 * gives each test a folder that does not exist yet, so the store also has to create it.
 */
#include "engine/services/Preferences.h"
#include "engine/base/Log.h"
#include "engine/services/AtomicFile.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace orvex {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Whatever an earlier process with the same id left behind is removed first.
        folder = std::filesystem::temp_directory_path() / fmt::format("orvex-preferences-{}", ::getpid());
        std::filesystem::remove_all(folder);
        file = folder / "profile" / "preferences.json";
    }
    ~PreferencesTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(PreferencesTest, KeepsBothKindsAcrossRuns) {
    {
        FilePreferences preferences(file);
        preferences.setInt("Sound", 0);
        preferences.setString("username", "nguoichoi1");
        preferences.setString("content", "Chào mừng \"bạn\"\n");
    }
    FilePreferences again(file);
    EXPECT_TRUE(again.hasKey("Sound"));
    EXPECT_EQ(again.getInt("Sound", 1), 0);
    EXPECT_EQ(again.getString("username"), "nguoichoi1");
    EXPECT_EQ(again.getString("content"), "Chào mừng \"bạn\"\n");
    // A key holds one kind; the other kind reads as the fallback.
    EXPECT_EQ(again.getInt("username", 7), 7);
    // Sound holds the integer 0, so reading it as a string gives the fallback "x" and not "0".
    EXPECT_EQ(again.getString("Sound", "x"), "x");
    EXPECT_FALSE(again.hasKey("Music"));
    EXPECT_EQ(again.getInt("Music", 1), 1);

    again.deleteAll();
    EXPECT_FALSE(FilePreferences(file).hasKey("username"));
}

TEST_F(PreferencesTest, CorruptFileIsLoggedAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(file.parent_path());
    // The text breaks off inside the second key. The whole file is rejected, so even the complete
    // Sound entry is absent below.
    std::ofstream(file) << "{\"Sound\": 1, \"usern";
    std::vector<std::string> errors;
    {
        const Subscription log = captureLog([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        FilePreferences preferences(file);
        EXPECT_FALSE(preferences.hasKey("Sound"));
        preferences.setInt("Music", 0);
    }
    // One error for opening the damaged file; the later setInt replaces it without logging
    // another.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("preferences.json"));
    EXPECT_EQ(FilePreferences(file).getInt("Music", 1), 0);
}

TEST_F(PreferencesTest, KillDuringWritesLeavesAWholeFile) {
    // A child rewrites the file as fast as it can and is killed at some moment; every time, the file must read
    // back as one of the versions that it wrote.
    const std::string large(200'000, 'x');
    for (const int delayMicroseconds : {0, 300, 1'000, 3'000, 7'000}) {
        {
            FilePreferences first(file);
            // The value -1 marks the version from before the child's first write. The read below
            // falls back to -2, so a missing or empty file fails the check that round is at least
            // -1.
            first.setInt("round", -1);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child stays in this endless loop until the signal ends it, so it never returns into
        // the test framework.
        if (child == 0) {
            FilePreferences preferences(file);
            for (int round = 0;; ++round) {
                preferences.setString("payload", large + std::to_string(round));
                preferences.setInt("round", round);
            }
        }
        ::usleep(useconds_t(delayMicroseconds));
        ::kill(child, SIGKILL);
        // kill only sends the signal. Waiting makes sure that the child has ended before the file
        // is opened, and leaves no zombie process.
        int status = 0;
        ::waitpid(child, &status, 0);

        const Subscription quiet = captureLog(
            [](LogLevel level, std::string_view line) { ADD_FAILURE() << "logged " << int(level) << ": " << line; });
        FilePreferences after(file);
        const std::int64_t round = after.getInt("round", -2);
        ASSERT_GE(round, -1);
        if (round >= 0) {
            const std::string payload = after.getString("payload");
            // Payload is written before round, so a kill between the two leaves the payload one
            // ahead: round 4 may stand beside a payload ending in 5.
            EXPECT_TRUE(payload == large + std::to_string(round) || payload == large + std::to_string(round + 1));
        }
    }
}

TEST_F(PreferencesTest, WriteFailureKeepsValuesInMemory) {
    std::filesystem::create_directories(folder);
    // A plain file now has the name of the parent folder, so the folder cannot be created and
    // every write fails.
    std::ofstream(folder / "profile") << "a file where the folder should be";
    const Subscription quiet = captureLog([](LogLevel, std::string_view) {});
    FilePreferences preferences(file);
    preferences.setInt("BDay", 12);
    EXPECT_EQ(preferences.getInt("BDay"), 12);
    std::string why;
    EXPECT_FALSE(writeFileAtomically(file, "{}", &why));
    EXPECT_THAT(why, testing::HasSubstr("profile"));
}

TEST(MemoryPreferences, WriteNothing) {
    // Without a path there is no file behind the store; values live as long as the object.
    FilePreferences preferences;
    preferences.setString("UrlCn", "https://127.0.0.1:1/");
    EXPECT_EQ(preferences.getString("UrlCn"), "https://127.0.0.1:1/");
}

} // namespace
} // namespace orvex
