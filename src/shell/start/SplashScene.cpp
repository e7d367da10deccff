/*
 * Reads a JSON table of bundle names and versions, looks versions up in it, and fetches it over
 * HTTP into a shared variable. `initGame` suspends until the request ends, hands the body to
 * `fromJson` and stores the result as its last step, so the variable never receives a half-read
 * table. The `describe` functions bind members to the names that data and scenes use for them.
 */
#include "shell/start/SplashScene.h"

#include "engine/base/Log.h"
#include "engine/services/Http.h"
#include "engine/services/Services.h"
#include "engine/values/Json.h"

#include <limits>

namespace orvex {

std::optional<AssetBundleConfigJson> AssetBundleConfigJson::fromJson(std::string_view text) {
    const auto json = parseJson(text);
    if (!json || !json->is_object())
        return std::nullopt;
    AssetBundleConfigJson table;
    const auto list = json->find("assets");
    // An object without "assets" counts as an empty table and not as a failure: `{}` passed
    // through `initGame` replaces the former table, and `versionOf` then gives 0 for every name.
    if (list == json->end())
        return table;
    if (!list->is_array())
        return std::nullopt;
    // One malformed entry rejects the whole table, while an entry that merely lacks a name or a
    // version is kept with that member's default.
    for (const Json& entry : *list) {
        if (!entry.is_object())
            return std::nullopt;
        AssetVerionMap map;
        if (const auto name = entry.find("name"); name != entry.end()) {
            if (!name->is_string())
                return std::nullopt;
            map.name = name->get<std::string>();
        }
        if (const auto version = entry.find("version"); version != entry.end()) {
            const auto number = jsonInteger(*version);
            // The range is tested before the narrowing cast: 2147483647 passes, 2147483648 rejects
            // the table.
            if (!version->is_number_integer() || !number || *number < std::numeric_limits<std::int32_t>::min() ||
                *number > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            map.version = static_cast<std::int32_t>(*number);
        }
        table.assets.push_back(std::move(map));
    }
    return table;
}

ORVEX_TYPE(AssetBundleConfigJson, AssetBundleConfigJson);

// The match is exact and case-sensitive, and a result of 0 can also be a listed version 0.
std::int32_t AssetBundleConfigJson::versionOf(std::string_view fullName) const {
    for (const AssetVerionMap& entry : assets)
        if (entry.name == fullName)
            return entry.version;
    return 0;
}

void StringVariable::describe(Type<StringVariable>& type) {
    // `current` is inherited, so its member pointer has the base's type; the cast turns it into
    // one of this class.
    type.field("value", static_cast<std::string StringVariable::*>(&StringVariable::current));
}
ORVEX_TYPE(StringVariable, DataAsset);

void AssetBundleConfigJsonVariable::describe(Type<AssetBundleConfigJsonVariable>& type) {
    type.field("value", static_cast<AssetBundleConfigJson AssetBundleConfigJsonVariable::*>(
                            &AssetBundleConfigJsonVariable::current));
}
ORVEX_TYPE(AssetBundleConfigJsonVariable, DataAsset);

void SplashScene::describe(Type<SplashScene>& type) {
    type.field("uri_config_asset", &SplashScene::uri_config_asset)
        .field("currentAssetVersion", &SplashScene::currentAssetVersion)
        .action("StartLoadSplash", &SplashScene::StartLoadSplash);
}
ORVEX_TYPE(SplashScene, Component);
ORVEX_TYPE(OverrideResolution, Component);

Routine SplashScene::initGame() {
    // The copy lives in the coroutine's frame, so the log lines after the wait can still use it.
    const std::string address = uri_config_asset ? uri_config_asset->value() : std::string();
    const auto call = services().http->send({.url = address});
    co_await call;
    if (!call->ok()) {
        logError("The bundle versions could not be fetched from {}: {}", address,
                 call->error().empty() ? "status " + std::to_string(call->status()) : call->error());
        co_return;
    }
    auto table = AssetBundleConfigJson::fromJson(call->body());
    if (!table) {
        logError("The bundle versions from {} are no version table", address);
        co_return;
    }
    if (currentAssetVersion)
        currentAssetVersion->setValue(std::move(*table));
}

} // namespace orvex
