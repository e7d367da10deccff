#include "framework/settings/ClientSettings.h"

#include "engine/base/Hex.h"
#include "engine/base/RunLocal.h"
#include "engine/services/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace orvex {
namespace {

using nlohmann::json;

/// A setting that failed; its text is the whole error line but for the file's name.
struct Wrong {
    std::string what;
};

bool isHex(std::string_view text, std::size_t length) {
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return hexDigit(c).has_value(); });
}

bool isDigits(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLetters(std::string_view text, std::size_t length, bool digitsToo) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [digitsToo](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (digitsToo && c >= '0' && c <= '9');
           });
}

bool isWebAddress(std::string_view text, bool plaintext) {
    return (plaintext && text.starts_with("http://") && text.size() > 7) ||
           (text.starts_with("https://") && text.size() > 8);
}

bool isSocketAddress(std::string_view text, bool plaintext) {
    return (plaintext && text.starts_with("ws://") && text.size() > 5) ||
           (text.starts_with("wss://") && text.size() > 6);
}

/// Reads the members of the settings object, each once, and names the first fault.
class Reader {
public:
    explicit Reader(const json& object) : object(object) {}

    const json* optional(const char* key) {
        known.emplace_back(key);
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const json& required(const char* key) {
        const json* value = optional(key);
        if (!value)
            throw Wrong{fmt::format("\"{}\" is missing", key)};
        return *value;
    }

    std::string text(const json& value, const char* key, const char* form,
                     const std::function<bool(std::string_view)>& valid) {
        if (!value.is_string() || !valid(value.get_ref<const std::string&>()))
            throw Wrong{fmt::format("\"{}\" must be {}", key, form)};
        return value.get<std::string>();
    }

    std::string requiredText(const char* key, const char* form, const std::function<bool(std::string_view)>& valid) {
        return text(required(key), key, form, valid);
    }

    std::string optionalText(const char* key, const char* form, const std::function<bool(std::string_view)>& valid) {
        const json* value = optional(key);
        return value ? text(*value, key, form, valid) : std::string();
    }

    bool flag(const char* key) {
        const json* value = optional(key);
        if (value && !value->is_boolean())
            throw Wrong{fmt::format("\"{}\" must be true or false", key)};
        return value && value->get<bool>();
    }

    std::int64_t integer(const char* key, std::int64_t min, std::int64_t max) {
        return integer(required(key), key, min, max);
    }

    std::int64_t optionalInteger(const char* key, std::int64_t min, std::int64_t max, std::int64_t otherwise) {
        const json* value = optional(key);
        return value ? integer(*value, key, min, max) : otherwise;
    }

    std::int64_t integer(const json& value, const char* key, std::int64_t min, std::int64_t max) {
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(max)) ||
            value.get<std::int64_t>() < min || value.get<std::int64_t>() > max)
            throw Wrong{fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max)};
        return value.get<std::int64_t>();
    }

    void refuseUnknown() const {
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                throw Wrong{fmt::format("\"{}\" is not a setting", key)};
    }

private:
    const json& object;
    std::vector<std::string> known;
};

const auto anyText = [](std::string_view) { return true; };
const auto someText = [](std::string_view text) { return !text.empty(); };

ClientSettings read(const json& object, const std::filesystem::path& origin) {
    if (!object.is_object())
        throw Wrong{"the settings are not a JSON object"};
    Reader reader(object);
    ClientSettings settings;

    // Plain http and ws carry passwords, codes and payment tokens readable on the way: refused unless wanted.
    settings.allowPlaintext = reader.flag("allowPlaintext");
    const bool plaintext = settings.allowPlaintext;
    const char* const webForm =
        plaintext ? "an http or https address" : "an https address (http needs \"allowPlaintext\")";
    const char* const listForm =
        plaintext ? "a list of http or https addresses" : "a list of https addresses (http needs \"allowPlaintext\")";
    const char* const socketForm = plaintext ? "a ws or wss address" : "a wss address (ws needs \"allowPlaintext\")";
    const auto isWebAddress = [plaintext](std::string_view text) { return orvex::isWebAddress(text, plaintext); };
    const auto isSocketAddress = [plaintext](std::string_view text) { return orvex::isSocketAddress(text, plaintext); };
    settings.maxReplyBytes = std::size_t(reader.optionalInteger("maxReplyBytes", 1 << 16, 1 << 30, 8 << 20));
    settings.maxMessageBytes = std::size_t(reader.optionalInteger("maxMessageBytes", 1 << 16, 1 << 30, 4 << 20));

    const json& endpoints = reader.required("bootstrapEndpoints");
    if (!endpoints.is_array() || endpoints.empty())
        throw Wrong{fmt::format("\"bootstrapEndpoints\" must be {}", listForm)};
    for (const json& endpoint : endpoints)
        settings.bootstrapEndpoints.push_back(reader.text(endpoint, "bootstrapEndpoints", listForm, isWebAddress));

    settings.versionCode = std::int32_t(reader.integer("versionCode", 0, INT32_MAX));
    settings.versionLabel = reader.requiredText("versionLabel", "a text", someText);
    settings.beta = reader.flag("beta");
    settings.applicationId = reader.requiredText("applicationId", "a text", someText);
    settings.testOs = reader.flag("testOs");
    settings.offline = reader.flag("offline");

    settings.assetVersion = reader.requiredText("assetVersion", "a text", someText);
    settings.rulesPath = reader.requiredText("rulesPath", "a text", anyText);
    settings.downloadPath = reader.requiredText("downloadPath", "a text", anyText);
    settings.historyPath = reader.requiredText("historyPath", "a text", anyText);

    const std::string server =
        reader.optionalText("server", "\"real\", \"test\" or \"local\"",
                            [](std::string_view text) { return text == "real" || text == "test" || text == "local"; });
    settings.server = server == "test"    ? ClientSettings::Server::Test
                      : server == "local" ? ClientSettings::Server::Local
                                          : ClientSettings::Server::Real;
    settings.testSocketUrl = reader.optionalText("testSocketUrl", socketForm, isSocketAddress);
    settings.localSocketUrl = reader.optionalText("localSocketUrl", socketForm, isSocketAddress);
    if (settings.server == ClientSettings::Server::Test && settings.testSocketUrl.empty())
        throw Wrong{"\"testSocketUrl\" is missing, and \"server\" is \"test\""};
    if (settings.server == ClientSettings::Server::Local && settings.localSocketUrl.empty())
        throw Wrong{"\"localSocketUrl\" is missing, and \"server\" is \"local\""};

    const auto hex32 = [](std::string_view text) { return isHex(text, 32); };
    settings.historyServiceKey = reader.requiredText("historyServiceKey", "32 hexadecimal digits", hex32);
    settings.historyDeleteSalt = reader.requiredText("historyDeleteSalt", "32 hexadecimal digits", hex32);
    settings.recoverySalt = reader.requiredText("recoverySalt", "5 decimal digits",
                                                [](std::string_view text) { return isDigits(text, 5); });
    settings.signatureAddend = reader.integer("signatureAddend", INT32_MIN, INT32_MAX);
    settings.lotteryKey = reader.requiredText("lotteryKey", "32 hexadecimal digits", hex32);
    settings.lotteryServiceUrl = reader.optionalText("lotteryServiceUrl", webForm, isWebAddress);
    settings.vipServiceUrl = reader.requiredText("vipServiceUrl", webForm, isWebAddress);
    settings.vipLevelSignature = reader.requiredText("vipLevelSignature", "4 letters",
                                                     [](std::string_view text) { return isLetters(text, 4, false); });
    settings.profileSigningKey = reader.requiredText("profileSigningKey", "18 letters and digits",
                                                     [](std::string_view text) { return isLetters(text, 18, true); });
    settings.paymentSigningKey = reader.requiredText("paymentSigningKey", "16 letters and digits",
                                                     [](std::string_view text) { return isLetters(text, 16, true); });
    settings.qrServiceUrl = reader.requiredText("qrServiceUrl", webForm, isWebAddress);
    settings.md5CheckPageUrl = reader.requiredText("md5CheckPageUrl", webForm, isWebAddress);

    if (const std::string caFile = reader.optionalText("caFile", "a path", someText); !caFile.empty()) {
        settings.caFile =
            std::filesystem::path(caFile).is_absolute() ? std::filesystem::path(caFile) : origin.parent_path() / caFile;
        if (!std::ifstream(settings.caFile))
            throw Wrong{fmt::format("\"caFile\" cannot be read at {}", settings.caFile.string())};
    }
    reader.refuseUnknown();
    return settings;
}

} // namespace

std::optional<ClientSettings> ClientSettings::parse(std::string_view jsonText, const std::filesystem::path& origin,
                                                    std::string& error) {
    const json object = json::parse(jsonText, nullptr, false);
    if (object.is_discarded()) {
        error = fmt::format("{}: not valid JSON", origin.string());
        return std::nullopt;
    }
    try {
        return read(object, origin);
    } catch (const Wrong& wrong) {
        error = fmt::format("{}: {}", origin.string(), wrong.what);
        return std::nullopt;
    }
}

std::optional<ClientSettings> ClientSettings::load(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        error = fmt::format("{}: the settings file cannot be read", path.string());
        return std::nullopt;
    }
    return parse(*content, path, error);
}

const ClientSettings& clientSettings() {
    return runLocal<ClientSettings>();
}

void setClientSettings(ClientSettings settings) {
    runLocal<ClientSettings>() = std::move(settings);
}

} // namespace orvex
