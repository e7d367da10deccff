#include "shell/start/Launcher.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/LocalBundles.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/types/SceneFile.h"
#include "engine/values/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/settings/ClientSettings.h"
#include "framework/tween/TweenStyleDatbase.h"
#include "framework/util/BundleMount.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/Request.h"
#include "net/session/SupportScripts.h"
#include "net/session/UserInfo.h"
#include "shell/notify/Notification.h"
#include "shell/scenes/SceneManageState.h"

#include <chrono>
#include <functional>
#include <limits>
#include <vector>

namespace orvex {

const std::array<Launcher::BaseBundle, 7> Launcher::baseBundles = {{
    {"core", "launcher/core"},
    {"asset_lobby", "launcher/asset_lobby"},
    {"asset_main", "launcher/asset_main"},
    {"asset_sound", "launcher/asset_sound"},
    {"common", "launcher/common"},
    {"comon_card", "launcher/comon_card"},
    {"common_scene", "launcher/common_scene"},
}};

void Launcher::describe(Type<Launcher>& type) {
    type.field("isTest", &Launcher::isTest).field("loadingPref", &Launcher::loadingPref);
}
ORVEX_TYPE(Launcher, Component);

namespace {

constexpr std::string_view prefUrl = "UrlCn";
constexpr std::string_view prefBundleVersion = "assetsBundleVersion";
constexpr std::string_view prefContent = "content";
constexpr std::string_view prefPlayingCard = "isPlayingCard";
constexpr std::string_view sceneBundle = "common_scene";

constexpr std::string_view noEndpoints = "launcher/no_endpoints";
constexpr std::string_view noLoginScene = "launcher/no_login_scene";

Preferences& preferences() {
    return *services().preferences;
}

void loadTweenStyles() {
    SceneFiles files(assets());
    std::vector<SceneError> errors;
    if (!TweenStyleDatbase::load(files, errors))
        for (const SceneError& fault : errors)
            logError("{}", fault.text());
}

/// The bootstrap answer's "data", read whole before anything is applied, so that a malformed answer changes
/// nothing. A member that is absent leaves its field as it was; null gives "" or 0.
class BootstrapData {
public:
    explicit BootstrapData(const Json& data) : data(data) {}

    /// False when an integer member is no JSON integer of 32 bits, or a block is neither an object nor null.
    [[nodiscard]] bool wellFormed() const {
        for (std::string_view key : {"themeId", "assetsBundleVersion"})
            if (const Json* value = member(data, key); value && !value->is_null() && !isInt32(*value))
                return false;
        for (std::string_view key : {"liveCasinoConnection", "paymentVNDConnection", "_3rdMasterConnect"})
            if (const Json* value = member(data, key); value && !value->is_null() && !value->is_object())
                return false;
        return true;
    }

    void text(std::string_view key, std::string& into) const { text(data, key, into); }
    void integer(std::string_view key, std::int32_t& into) const {
        if (const Json* value = member(data, key))
            into = value->is_null() ? 0 : static_cast<std::int32_t>(value->get<std::int64_t>());
    }
    /// Runs `fill` with the block `key` when it is an object; a null or absent block is skipped.
    void block(std::string_view key, const std::function<void(const Json&)>& fill) const {
        if (const Json* value = member(data, key); value && value->is_object())
            fill(*value);
    }

    static void text(const Json& object, std::string_view key, std::string& into) {
        if (const Json* value = member(object, key))
            into = jsonText(*value);
    }

private:
    static bool isInt32(const Json& value) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
        return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    }

    static const Json* member(const Json& object, std::string_view key) {
        const auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }

    const Json& data;
};

} // namespace

void Launcher::start() {
    preferences().setInt(prefPlayingCard, 0);
    nConnectLink = 0;
    isTest = isTest || clientSettings().testOs;
    ConnectManager& manager = ConnectManager::Instance();
    if (const std::string last = preferences().getString(prefUrl); !last.empty())
        manager._lstUrlGetCnMB.insert(manager._lstUrlGetCnMB.begin(), last);
    UserInfo::Instance().reset();
    // Reminders are posted on this channel when the app goes to the background; it must exist by then.
    Notification::Init(Notification::channelId);
    // The style database comes with the theme; when the installation carries it, it is there from the start.
    if (assets().contains(TweenStyleDatbase::file))
        loadTweenStyles();
    (void)startRoutine(LoadConnectGame());
}

void Launcher::onEnable() {
    messages = ConnectManager::onServerMessage(*this, &Launcher::executeMess);
    ConnectManager::Instance().clearHoldMess();
}

void Launcher::onDisable() {
    messages.reset();
}

void Launcher::executeMess(const KxMessagePtr& message) {
    if (message->msgType() == MSG_LOAD_CONFIG_ACK)
        executeLoadConfig(*message);
}

Routine Launcher::LoadConnectGame() {
    ConnectManager& manager = ConnectManager::Instance();
    if (manager._lstUrlGetCnMB.empty()) {
        logError("No bootstrap endpoint is configured");
        showFault(noEndpoints);
        co_return;
    }
    while (true) {
        if (nConnectLink < 0 || std::size_t(nConnectLink) >= manager._lstUrlGetCnMB.size())
            nConnectLink = 0;
        const Json body = {{"language", 0},
                           {"os", isTest ? "Test" : "Android"},
                           {"bundleId", services().device.applicationId},
                           {"version", std::to_string(manager.nVersionCode)}};
        std::shared_ptr<HttpCall> call;
        try {
            call = SupportScripts::callApi(
                SupportScripts::baseSendApi(manager._lstUrlGetCnMB[std::size_t(nConnectLink)], toJsonText(body)));
        } catch (const std::exception& wrong) {
            logInfo("WWW Error: {}", wrong.what());
        }
        if (!call) {
            // An address that cannot be asked at all counts as a dead endpoint; a frame passes before the next.
            ++nConnectLink;
            co_await nextFrame();
            continue;
        }
        // The time-out runs on the frame clock, so that an endpoint that never answers is left after the same
        // time whatever the transport does.
        const double began = frameClock().unscaledTime;
        co_await until([&] { return call->done() || frameClock().unscaledTime - began >= bootstrapTimeout; });
        if (!call->done())
            call->cancel();
        if (!call->ok()) {
            logInfo("WWW Error: {}",
                    call->done() ? call->error().empty() ? fmt::format("HTTP {}", call->status()) : call->error()
                                 : std::string("time-out"));
            ++nConnectLink;
            continue;
        }
        if (executeGetConnect(call->body()))
            co_return;
        ++nConnectLink;
    }
}

bool Launcher::executeGetConnect(std::string_view answer) {
    ConnectManager& manager = ConnectManager::Instance();
    preferences().setString(prefUrl, manager._lstUrlGetCnMB[std::size_t(nConnectLink)]);

    const std::optional<Json> parsed = parseJson(answer);
    if (!parsed || !parsed->is_object()) {
        logInfo("The bootstrap answer is no JSON object");
        return false;
    }
    const auto code = parsed->find("errorCode");
    const std::optional<std::int64_t> errorCode = code == parsed->end() ? std::nullopt : jsonInteger(*code);
    const auto data = parsed->find("data");
    if (!errorCode || *errorCode != 0 || data == parsed->end()) {
        logInfo("The bootstrap answer is refused: {}", toJsonText(*parsed).substr(0, 200));
        return false;
    }
    if (!data->is_object()) {
        logInfo("The bootstrap answer's data is no object");
        return false;
    }
    const BootstrapData from(*data);
    if (!from.wellFormed()) {
        logInfo("The bootstrap answer's data is malformed");
        return false;
    }

    from.text("websocketUrl", manager.uri_real);
    if (data->contains("assetsBundleUrl")) {
        std::string bundles;
        from.text("assetsBundleUrl", bundles);
        SetPath(bundles);
    }
    from.text("promotionUrl", manager.url_promotion);
    from.text("apiUrl", manager.url_connect);
    from.text("gameHighLowUrl", manager.url_longshort);
    from.integer("themeId", manager.nThemeId);
    from.integer("assetsBundleVersion", assetsBundleVersion);
    from.block("liveCasinoConnection", [&](const Json& block) {
        BootstrapData::text(block, "url", manager.url_live_casino);
        BootstrapData::text(block, "apiGetGameWallet", manager.api_get_game_wallet);
        BootstrapData::text(block, "apiTransferMoney", manager.api_transfer_money);
        BootstrapData::text(block, "apiLaunchGame", manager.api_launch_game);
        BootstrapData::text(block, "apiWalletTransactionHistory", manager.api_history_provider);
        BootstrapData::text(block, "apiGetGameWalletName", manager.api_list_provider);
    });
    from.block("paymentVNDConnection", [&](const Json& block) {
        BootstrapData::text(block, "url", manager.url_payment);
        BootstrapData::text(block, "apiGetBanks", manager.api_get_bank);
        BootstrapData::text(block, "apiRequestDeposit", manager.api_request_deposit);
        BootstrapData::text(block, "getAccountBank", manager.api_get_bank_acc);
    });
    from.block("_3rdMasterConnect", [&](const Json& block) {
        BootstrapData::text(block, "url", manager.url_3rd_master_connect);
        BootstrapData::text(block, "apiGetWithdrawCondition", manager.api_get_withdraw_condition);
        BootstrapData::text(block, "activeGoogleAuthen", manager.api_active_google_authen);
        BootstrapData::text(block, "verifyGoogleAuthen", manager.api_verify_google_authen);
        BootstrapData::text(block, "disableGoogleAuthen", manager.api_disable_google_authen);
        BootstrapData::text(block, "getGameByCategory", manager.api_get_game_by_category);
        BootstrapData::text(block, "getGameProviderByCategory", manager.api_get_game_provider_by_category);
    });

    if (preferences().getInt(prefBundleVersion, 0) < assetsBundleVersion && !manager.offline)
        if (BundleCache* cache = bundleCache())
            cache->clearUnused(std::chrono::seconds(30));
    loadNotice();
    return true;
}

void Launcher::SetPath(std::string_view url) {
    ConnectManager& manager = ConnectManager::Instance();
    manager.uri_asset_bundle = std::string(url) + "/" + manager.asset_ver + "/Android/";
}

void Launcher::loadNotice() {
    ConnectManager& manager = ConnectManager::Instance();
    if (manager.isOpen()) {
        progressLoadNotice();
    } else {
        // A failed socket is no reason to stop: the login opens its own.
        try {
            manager.initConnect(&Launcher::progressLoadNotice);
        } catch (const std::exception& wrong) {
            logInfo("The game socket cannot be opened: {}", wrong.what());
        }
    }
    if (manager.offline) {
        SceneManageState::Instance().setCurrentScene("login");
        (void)world().loadSceneInBackground("login");
        return;
    }
    (void)startRoutine(LoadAsset());
}

void Launcher::progressLoadNotice() {
    ConnectManager::Instance().sendMess(request(MSG_LOAD_CONFIG_REQ));
}

void Launcher::executeLoadConfig(const KxMessage& message) {
    preferences().setString(prefContent, ConnectSupoort::getString(message.getAt(mLoadConfigACK::TAG_CONTENT_NOTICE)));
}

std::shared_ptr<Bundle> Launcher::GetAssetBundleLocal(std::string_view name) {
    return openLocalBundle(name);
}

float Launcher::barFill(std::string_view bundle, float percent) {
    return bundle == "common" ? percent * 0.7f : percent + 0.7f;
}

void Launcher::update() {
    if (process && loader)
        process->setFillAmount(barFill(loader->id, loader->percent()));
}

void Launcher::mount(const std::shared_ptr<Bundle>& bundle) {
    std::string why;
    if (!mountBundle(bundle, why))
        logError("The bundle {} is damaged: {}", bundle->name(), why);
    if (bundle->contains(TweenStyleDatbase::file))
        loadTweenStyles();
}

void Launcher::showFault(std::string_view key) {
    if (!textLd && loadingPref) {
        Node& screen = loadingPref->cloneUnder(loadingPref->parent());
        screen.setActive(true);
        if (Node* caption = screen.findInSubtree("caption"))
            textLd = caption->get<Label>();
    }
    if (textLd)
        textLd->setText(uiText(key));
}

Routine Launcher::LoadAsset() {
    ConnectManager& manager = ConnectManager::Instance();
    if (loadingPref) {
        Node& screen = loadingPref->cloneUnder(loadingPref->parent());
        screen.setActive(true);
        if (Node* bar = screen.findInSubtree("bar"))
            process = bar->get<Sprite>();
        if (Node* caption = screen.findInSubtree("caption"))
            textLd = caption->get<Label>();
    }
    std::shared_ptr<Bundle> scenes;
    for (const BaseBundle& base : baseBundles) {
        loader = std::make_unique<AssetBundleLoader>();
        loader->id = std::string(base.name);
        std::shared_ptr<Bundle> bundle = GetAssetBundleLocal(base.name);
        if (textLd)
            textLd->setText(uiText(base.caption));
        if (!bundle) {
            AssetBundleLoader& loading = *loader;
            co_await loading.DownloadAndCache(manager.uri_asset_bundle + std::string(base.name), "",
                                              assetsBundleVersion);
            bundle = loading.result;
            if (!bundle) {
                logError("The bundle {} could not be loaded: {}", base.name,
                         loading.wwwError().empty() ? "no usable manifest" : loading.wwwError());
                continue;
            }
            logInfo("{} not null", base.name);
            if (base.name == sceneBundle)
                preferences().setInt(prefBundleVersion, assetsBundleVersion);
        }
        mount(bundle);
        if (base.name == sceneBundle)
            scenes = bundle;
    }
    const std::vector<std::string> paths = scenes ? scenes->scenePaths() : std::vector<std::string>();
    if (!scenes || paths.empty()) {
        logError("GetAllScenePaths returned null.");
        showFault(noLoginScene);
        co_return;
    }
    for (const std::string& path : paths) {
        if (path.find("login") == std::string::npos)
            continue;
        logInfo("find scene");
        // Opened directly, not through the switcher, which must still know the scene it is in.
        SceneManageState::Instance().setCurrentScene(path);
        (void)world().loadSceneInBackground(path);
        co_return;
    }
    logError("No scene containing 'login' found in the paths.");
    showFault(noLoginScene);
}

} // namespace orvex
