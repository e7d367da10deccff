#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

/// Every value that differs between deployments of the client: where it starts, which version it claims, and the
/// keys and salts that it shares with the services. Read once at start from a JSON file (docs/settings.example.json
/// shows every member); nothing changes it afterwards.
struct ClientSettings {
    enum class Server { Real, Test, Local };

    std::vector<std::string> bootstrapEndpoints; ///< tried in turn at start
    std::int32_t versionCode = 0;                ///< sent in the bootstrap, lobby and login requests
    std::string versionLabel;                    ///< shown as "Version " + label
    bool beta = false;                           ///< adds " BETA" to the label
    std::string applicationId;                   ///< "bundleId" of the bootstrap request and the login's package
    bool testOs = false;                         ///< the bootstrap request names the operating system "Test"
    bool offline = false;                        ///< no bundles; scenes by name from the app itself

    std::string assetVersion; ///< version folder inside the asset-bundle address
    std::string rulesPath;    ///< joined to the web base address for the game-rules page
    std::string downloadPath; ///< ... for the app download page
    std::string historyPath;  ///< ... for the history page

    Server server = Server::Real; ///< which game-server address the socket uses
    std::string testSocketUrl;    ///< required when `server` is Test
    std::string localSocketUrl;   ///< required when `server` is Local

    std::string historyServiceKey;    ///< 32 hex digits: the "token_id" headers of the history service
    std::string historyDeleteSalt;    ///< 32 hex digits: the password digest of history deletions
    std::string recoverySalt;         ///< 5 decimal digits: the new-password digest of the recovery
    std::int64_t signatureAddend = 0; ///< added to the time stamp of lottery signatures
    std::string lotteryKey;           ///< 32 hex digits: the key of lottery signatures
    std::string lotteryServiceUrl;    ///< the lucky-number service; empty when the build has none
    std::string vipServiceUrl;        ///< base address of the VIP level rules
    std::string vipLevelSignature;    ///< 4 letters: the fixed "signature" of the level request
    std::string profileSigningKey;    ///< 18 letters and digits: the VIP profile request's digest key
    std::string paymentSigningKey;    ///< 16 letters and digits: the in-payment requests' digest key
    std::string qrServiceUrl;         ///< the outside QR-picture service
    std::string md5CheckPageUrl;      ///< the outside page that checks a Sicbo round's MD5

    std::filesystem::path caFile;           ///< trusted besides the system's authorities; empty for none
    bool allowPlaintext = false;            ///< whether http and ws addresses may be used; off, only https and wss
    std::size_t maxReplyBytes = 8u << 20;   ///< the longest reply body of a web request, after decompression
    std::size_t maxMessageBytes = 4u << 20; ///< the longest game message the socket takes

    /// Reads the file at `path`. A missing member, a value of the wrong form, an unknown member or an unreadable
    /// file gives nothing, and `error` gets one line naming the file and the value. A relative `caFile` is taken
    /// from the settings file's folder.
    [[nodiscard]] static std::optional<ClientSettings> load(const std::filesystem::path& path, std::string& error);
    /// As `load`, from JSON text; `origin` names it in errors and anchors a relative `caFile`.
    [[nodiscard]] static std::optional<ClientSettings> parse(std::string_view jsonText,
                                                             const std::filesystem::path& origin, std::string& error);
};

/// The settings of the present run; the app sets them at start, before anything reads them.
[[nodiscard]] const ClientSettings& clientSettings();
void setClientSettings(ClientSettings settings);

} // namespace orvex
