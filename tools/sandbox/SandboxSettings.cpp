/*
 * Builds the JSON that points a client at a running sandbox and puts it on disk with the
 * certificate authority it names. writeClientSettings settles how the authority file is named,
 * then passes that name and the site to clientSettingsJson; authorityFileFor only computes a path
 * and touches no file.
 */
#include "sandbox/SandboxSettings.h"

#include "engine/services/AtomicFile.h"
#include "sandbox/areas/Areas.h"

#include <nlohmann/json.hpp>

namespace orvex::sandbox {

std::string clientSettingsJson(const Site& site, const std::filesystem::path& caFile) {
    const std::string& web = site.web;
    // An ordered_json keeps the keys in the order written here, where a plain json would sort
    // them. The two bootstrap addresses become an array, since neither is itself a key and value
    // pair.
    const nlohmann::ordered_json settings = {
        {"bootstrapEndpoints", {web + std::string(bootstrapPath), web + std::string(backupBootstrapPath)}},
        {"versionCode", 102},
        {"versionLabel", "1.0.2"},
        {"beta", false},
        {"applicationId", "org.orvex.client"},
        {"testOs", false},
        {"offline", false},
        {"assetVersion", "v102"},
        {"rulesPath", "/rules/"},
        {"downloadPath", "/download"},
        {"historyPath", "/history"},
        {"server", "real"},
        {"historyServiceKey", std::string(historyServiceKey)},
        {"historyDeleteSalt", "0f1e2d3c4b5a69788796a5b4c3d2e1f0"},
        {"recoverySalt", "24680"},
        {"signatureAddend", 7919},
        {"lotteryKey", "a1b2c3d4e5f60718293a4b5c6d7e8f90"},
        {"lotteryServiceUrl", web + "/lottery"},
        {"vipServiceUrl", web + "/vip"},
        {"vipLevelSignature", "sbox"},
        {"profileSigningKey", "SandboxProfileKey1"},
        {"paymentSigningKey", "SandboxPayKey016"},
        {"qrServiceUrl", web + "/qr"},
        {"md5CheckPageUrl", web + "/md5"},
        {"caFile", caFile.string()},
    };
    return settings.dump(2) + "\n";
}

std::filesystem::path authorityFileFor(const std::filesystem::path& settingsFile) {
    // Only the last extension goes: "run/client.json" gives "run/client-ca.pem", and "a.b.json"
    // gives "a.b-ca.pem".
    return settingsFile.parent_path() / (settingsFile.stem().string() + "-ca.pem");
}

bool writeClientSettings(const std::filesystem::path& settingsFile, const std::filesystem::path& caFile,
                         const Site& site, const std::string& authorityPem, std::string& why) {
    // A failure here returns before the settings are touched.
    if (!writeFileAtomically(caFile, authorityPem, &why))
        return false;
    // The folders are compared as written, so "run" and "./run" count as different and the
    // absolute path is used.
    const std::filesystem::path named =
        caFile.parent_path() == settingsFile.parent_path() ? caFile.filename() : std::filesystem::absolute(caFile);
    return writeFileAtomically(settingsFile, clientSettingsJson(site, named), &why);
}

} // namespace orvex::sandbox
