/*
 * Checks that a settings file is either accepted whole or refused with a single line naming the
 * file and the first wrong value. Each test starts from the example in the docs folder, changes
 * members of the parsed JSON and lets load() write it to a temporary folder and read it back.
 * Using the shipped example as the base also means that it must stay valid for these tests to
 * pass.
 */
#include "framework/settings/ClientSettings.h"
#include "engine/services/AtomicFile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

namespace orvex {
namespace {

class ClientSettingsTest : public testing::Test {
protected:
    ClientSettingsTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / fmt::format("orvex-settings-{}", ::getpid());
        std::filesystem::create_directories(folder);
        const auto example = readWholeFile(std::filesystem::path(ORVEX_SOURCE_DIR) / "docs/settings.example.json");
        EXPECT_TRUE(example);
        // Falls back to an empty object when the example could not be read, so the constructor can
        // finish and the failed expectation above is what gets reported.
        settings = nlohmann::json::parse(example.value_or("{}"));
        // Has to exist before any load, because a caFile that cannot be read is an error. Its
        // content here is just a header line.
        EXPECT_TRUE(writeFileAtomically(folder / "sandbox-ca.pem", "-----BEGIN CERTIFICATE-----\n"));
    }
    ~ClientSettingsTest() override { std::filesystem::remove_all(folder); }

    std::optional<ClientSettings> load(std::string& error) const {
        // Written anew on each call, so changes a test makes to settings take effect with the next
        // load.
        EXPECT_TRUE(writeFileAtomically(folder / "settings.json", settings.dump()));
        return ClientSettings::load(folder / "settings.json", error);
    }

    std::filesystem::path folder;
    nlohmann::json settings;
};

TEST_F(ClientSettingsTest, TheExampleLoadsWhole) {
    std::string error;
    const auto loaded = load(error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->bootstrapEndpoints.size(), 2u);
    EXPECT_EQ(loaded->versionCode, 102);
    EXPECT_EQ(loaded->versionLabel, "1.0.2");
    EXPECT_EQ(loaded->server, ClientSettings::Server::Real);
    EXPECT_EQ(loaded->historyServiceKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(loaded->signatureAddend, 7919);
    // The file is given relative to the settings file's folder, not to the working directory.
    EXPECT_EQ(loaded->caFile, folder / "sandbox-ca.pem");

    // Optional members may be left out.
    for (const char* key :
         {"beta", "testOs", "offline", "server", "testSocketUrl", "localSocketUrl", "lotteryServiceUrl", "caFile"})
        settings.erase(key);
    const auto minimal = load(error);
    ASSERT_TRUE(minimal) << error;
    EXPECT_FALSE(minimal->beta);
    EXPECT_TRUE(minimal->caFile.empty());
}

// Each case breaks one member of a good file. Several values are nearly right, so that one rule
// alone refuses them: the lotteryKey has 32 characters but ends in "g", the vipLevelSignature has
// four characters but one is a digit, and the recoverySalt has five digits but is a number instead
// of a string. A misspelt key is refused as well, not ignored.
TEST_F(ClientSettingsTest, OneLineNamesTheFirstWrongValue) {
    struct Case {
        const char* key;
        nlohmann::json value; // null removes the member
        const char* says;
    };
    // A braced single string becomes a JSON array with one element, which is how the endpoint
    // lists are written here.
    const std::vector<Case> cases{
        {"versionCode", nullptr, "\"versionCode\" is missing"},
        {"versionCode", "102", "\"versionCode\" must be a whole number"},
        {"versionCode", 1.5, "\"versionCode\" must be a whole number"},
        {"bootstrapEndpoints", nlohmann::json::array(), "\"bootstrapEndpoints\" must be a list"},
        {"bootstrapEndpoints", {"ftp://127.0.0.1/"}, "\"bootstrapEndpoints\" must be a list"},
        {"historyServiceKey", "0123456789abcdef", "\"historyServiceKey\" must be 32 hexadecimal digits"},
        {"lotteryKey", "0123456789abcdef0123456789abcdeg", "\"lotteryKey\" must be 32 hexadecimal digits"},
        {"recoverySalt", 12345, "\"recoverySalt\" must be 5 decimal digits"},
        {"vipLevelSignature", "ab1d", "\"vipLevelSignature\" must be 4 letters"},
        {"paymentSigningKey", "short", "\"paymentSigningKey\" must be 16 letters and digits"},
        {"vipServiceUrl", "127.0.0.1/vip", "\"vipServiceUrl\" must be an https address"},
        {"vipServiceUrl", "http://127.0.0.1/vip", "\"vipServiceUrl\" must be an https address (http needs"},
        {"bootstrapEndpoints", {"http://127.0.0.1/"}, "must be a list of https addresses (http needs"},
        {"localSocketUrl", "ws://127.0.0.1:9080/ws", "\"localSocketUrl\" must be a wss address (ws needs"},
        {"maxReplyBytes", 100, "\"maxReplyBytes\" must be a whole number from 65536"},
        {"server", "staging", "\"server\" must be \"real\", \"test\" or \"local\""},
        {"beta", "yes", "\"beta\" must be true or false"},
        {"caFile", "missing.pem", "\"caFile\" cannot be read"},
        {"versonCode", 3, "\"versonCode\" is not a setting"},
    };
    const nlohmann::json good = settings;
    for (const Case& c : cases) {
        // Restored before each change, since a fault left from an earlier case could be the one
        // reported.
        settings = good;
        if (c.value.is_null())
            settings.erase(c.key);
        else
            settings[c.key] = c.value;
        std::string error;
        EXPECT_FALSE(load(error)) << c.key;
        // The message begins with the full path, so a reader knows which file to correct.
        EXPECT_THAT(error, testing::StartsWith((folder / "settings.json").string() + ": ")) << c.key;
        EXPECT_THAT(error, testing::HasSubstr(c.says));
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }

    settings = good;
    settings["server"] = "test";
    // This member may be left out while another server is chosen, as the minimal file shows, but
    // "test" makes it required.
    settings.erase("testSocketUrl");
    std::string error;
    EXPECT_FALSE(load(error));
    EXPECT_THAT(error, testing::HasSubstr("\"testSocketUrl\" is missing"));

    // Plain http and ws only on purpose; the limits have defaults.
    settings = good;
    // The same http and ws addresses are refused in the table above; this switch alone makes them
    // acceptable.
    settings["allowPlaintext"] = true;
    settings["vipServiceUrl"] = "http://127.0.0.1/vip";
    settings["localSocketUrl"] = "ws://127.0.0.1:9080/ws";
    settings["maxMessageBytes"] = 1 << 20;
    const auto plain = load(error);
    ASSERT_TRUE(plain) << error;
    EXPECT_TRUE(plain->allowPlaintext);
    EXPECT_EQ(plain->maxMessageBytes, 1u << 20);
    // Not set in this file, so the default of 8 MiB (8388608) applies. Only maxMessageBytes was
    // changed.
    EXPECT_EQ(plain->maxReplyBytes, 8u << 20);

    EXPECT_FALSE(ClientSettings::load(folder / "absent.json", error));
    EXPECT_THAT(error, testing::HasSubstr("absent.json: the settings file cannot be read"));
    // Takes the text directly, and the second argument serves only as the name put before the
    // message.
    EXPECT_FALSE(ClientSettings::parse("{\"versionCode\": ", "cli.json", error));
    EXPECT_EQ(error, "cli.json: not valid JSON");
}

} // namespace
} // namespace orvex
