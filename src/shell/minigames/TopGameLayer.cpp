#include "shell/minigames/TopGameLayer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "net/connection/ConnectManager.h"
#include "net/session/UserInfo.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

#include <string_view>
#include <utility>

namespace orvex {
namespace {

constexpr std::string_view comingSoon = "Game này sẽ được ra mắt trong thời gian sớm nhất.";
constexpr std::string_view notOpen = "Chức năng này chưa được mở. Mời bạn quay lại sau.";

/// The template of each bundle-made overlay, and the child of its copy that is the overlay.
struct BundleOverlay {
    std::int64_t gameId;
    std::string_view templateName;
    std::string_view kept;
};
constexpr BundleOverlay bundleOverlays[] = {
    {TopGameLayer::GAME_POKER_MINI, "GamePoker", "Container"},
    {TopGameLayer::GAME_LONGSHORT, "LongShort", "ContainerLongShort"},
    {TopGameLayer::GAME_ROLL3X3, "layer3x3", "roll3x3"},
};

const BundleOverlay* bundleOverlay(std::int64_t gameId) {
    for (const BundleOverlay& overlay : bundleOverlays)
        if (overlay.gameId == gameId)
            return &overlay;
    return nullptr;
}

/// A game's bundle first, then everything mounted, so that its templates may use the theme's.
class BundleFirst : public AssetSource {
public:
    explicit BundleFirst(const AssetSource& bundle) : bundle(bundle) {}
    bool contains(std::string_view path) const override { return bundle.contains(path) || assets().contains(path); }
    std::optional<std::string> read(std::string_view path) const override {
        if (auto text = bundle.read(path))
            return text;
        return assets().read(path);
    }
    std::vector<std::string> list(std::string_view prefix) const override { return bundle.list(prefix); }

private:
    const AssetSource& bundle;
};

void dialog(std::string_view text) {
    TopLayer::Instance().ShowDialogFromClient(ERR_LOCAL_DEFAULT, text);
}

} // namespace

void TopGameLayer::describe(Type<TopGameLayer>& type) {
    type.field("sicbo", &TopGameLayer::sicbo)
        .field("sicboMD5", &TopGameLayer::sicboMD5)
        .field("poker", &TopGameLayer::poker)
        .field("longshort", &TopGameLayer::longshort)
        .field("razedivAvev", &TopGameLayer::razedivAvev)
        .field("attachMent", &TopGameLayer::attachMent)
        .required()
        .field("particalSnow", &TopGameLayer::particalSnow)
        .field("particalTet", &TopGameLayer::particalTet)
        .field("builtIn", &TopGameLayer::builtIn)
        .action("showGame", &TopGameLayer::showGame);
}
ORVEX_TYPE(TopGameLayer, Component);

std::map<std::int64_t, std::shared_ptr<const AssetSource>>& TopGameLayer::gameAsset() {
    struct Bundles {
        std::map<std::int64_t, std::shared_ptr<const AssetSource>> byGame;
    };
    return runLocal<Bundles>().byGame;
}

namespace {

/// The game asked for before a host was up; 0 for none.
struct Pending {
    std::int64_t gameId = 0;
};

} // namespace

void TopGameLayer::openWhenReady(std::int64_t gameId) {
    const Ref<TopGameLayer> host = _instance();
    if (host && host->activeAndEnabled()) {
        host->showGame(gameId);
        return;
    }
    runLocal<Pending>().gameId = gameId;
}

void TopGameLayer::start() {
    if (_instance().get() != this)
        return;
    if (const std::int64_t pending = std::exchange(runLocal<Pending>().gameId, 0); pending != 0)
        showGame(pending);
}

void TopGameLayer::awake() {
    const std::int32_t theme = ConnectManager::Instance().nThemeId;
    if (particalSnow)
        particalSnow->setActive(theme == 1);
    if (particalTet)
        particalTet->setActive(theme == 2);
    if (const Ref<TopGameLayer> registered = _instance(); registered && registered.get() != this) {
        // The host of the run goes on; this one stays passive.
        if (sicbo)
            sicbo->node().setActive(false);
        return;
    }
    _instance() = this;
    makeBuiltIn();
}

void TopGameLayer::makeBuiltIn() {
    for (const std::string& name : builtIn) {
        if (!assets().contains("templates/" + name + ".xml"))
            continue;
        std::vector<SceneError> errors;
        auto made = SceneFiles(assets()).instantiate(name, errors);
        for (const SceneError& error : errors)
            logError("{}", error.text());
        if (made)
            node().adopt(std::move(made));
    }
    const auto element = [this](std::string_view path) -> UIElement* {
        Node* found = node().find(path);
        return found ? found->get<UIElement>() : nullptr;
    };
    if (!sicbo)
        sicbo = element("sicbo");
    if (!sicboMD5)
        sicboMD5 = element("sicboMD5");
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw()) {
        if (Node* badge = node().find("badges/timeSicbo"))
            top->boxTimeSicbo = badge;
        if (Node* badge = node().find("badges/timeMD5"))
            top->boxTimeMD5 = badge;
    }
}

void TopGameLayer::OnNmEvent(const LoadGameEvent& event) {
    if (event.process == ProcessLoadGame::COMPLETE && event.bundle && bundleOverlay(event._gameID))
        addGameID(event._gameID, event.bundle);
}

void TopGameLayer::onEnable() {
    if (_instance().get() == this)
        NmEventManager::AddListener<LoadGameEvent>(*this);
}

void TopGameLayer::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
}

Ref<Node>* TopGameLayer::slotOf(std::int64_t gameId) {
    switch (gameId) {
    case GAME_POKER_MINI: return &poker;
    case GAME_LONGSHORT: return &longshort;
    case GAME_ROLL3X3: return &razedivAvev;
    default: return nullptr;
    }
}

Node* TopGameLayer::overlayOf(std::int64_t gameId) const {
    switch (gameId) {
    case GAME_SICBO: return sicbo ? &sicbo->node() : nullptr;
    case GAME_SICBO_MD5: return sicboMD5 ? &sicboMD5->node() : nullptr;
    default:
        if (Ref<Node>* slot = const_cast<TopGameLayer*>(this)->slotOf(gameId))
            return slot->get();
        return nullptr;
    }
}

void TopGameLayer::open(Node& overlay) {
    if (UIElement* element = overlay.get<UIElement>())
        element->show();
    else
        overlay.setActive(true);
}

void TopGameLayer::showGame(std::int64_t gameId) {
    switch (gameId) {
    case GAME_SICBO:
        if (sicbo)
            sicbo->show();
        else
            dialog(notOpen);
        return;
    case GAME_SICBO_MD5:
        if (UserInfo::Instance().IsHaveMD5() != 1)
            dialog(comingSoon);
        else if (sicboMD5)
            sicboMD5->show();
        else
            dialog(notOpen);
        return;
    case GAME_XOCDIA: dialog(comingSoon); return;
    default: break;
    }
    Ref<Node>* slot = slotOf(gameId);
    if (!slot)
        return;
    if (!*slot && !ConnectManager::Instance().offline)
        if (const auto found = gameAsset().find(gameId); found != gameAsset().end())
            addGameID(gameId, found->second);
    if (*slot)
        open(**slot);
    else
        dialog(notOpen);
}

void TopGameLayer::addGameID(std::int64_t gameId, std::shared_ptr<const AssetSource> bundle) {
    const BundleOverlay* made = bundleOverlay(gameId);
    Ref<Node>* slot = slotOf(gameId);
    if (!made || !slot || *slot || !bundle)
        return;
    gameAsset().try_emplace(gameId, bundle);
    BundleFirst files(*bundle);
    std::vector<SceneError> errors;
    auto copy = SceneFiles(files).instantiate(made->templateName, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    if (!copy || !attachMent)
        return;
    Node& placed = attachMent->adopt(std::move(copy));
    *slot = placed.find(made->kept);
    if (!*slot)
        logError("The overlay of game {} lacks its node {}", gameId, made->kept);
}

} // namespace orvex
