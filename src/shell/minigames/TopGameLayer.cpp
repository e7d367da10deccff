#include "shell/minigames/TopGameLayer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "shell/games/GameRegistry.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

#include <string_view>
#include <utility>

namespace orvex {
namespace {

constexpr std::string_view comingSoon = "game/coming_soon";
constexpr std::string_view notOpen = "game/not_open";

/// The registered game that opens as an overlay, or null.
const GameEntry* overlayGame(std::int64_t gameId) {
    const GameEntry* game = gameRegistry().find(gameId);
    return game && game->opens == GameOpening::Overlay ? game : nullptr;
}

/// The host's own references of the bundle-made overlays it has always known, by the name an entry gives them.
const std::pair<std::string_view, Ref<Node> TopGameLayer::*> heldBy[] = {
    {"poker", &TopGameLayer::poker},
    {"longshort", &TopGameLayer::longshort},
    {"razedivAvev", &TopGameLayer::razedivAvev},
};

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
    if (event.process == ProcessLoadGame::COMPLETE && event.bundle && overlayGame(event._gameID))
        addGameID(event._gameID, event.bundle);
}

void TopGameLayer::onEnable() {
    if (_instance().get() == this)
        NmEventManager::AddListener<LoadGameEvent>(*this);
}

void TopGameLayer::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
}

Ref<Node>* TopGameLayer::slotOf(const GameEntry& game) {
    for (const auto& [field, member] : heldBy)
        if (game.hostField == field)
            return &(this->*member);
    return &bundleMade[game.id];
}

Node* TopGameLayer::overlayOf(std::int64_t gameId) const {
    const GameEntry* game = overlayGame(gameId);
    if (!game)
        return nullptr;
    if (game->hostField == "sicbo")
        return sicbo ? &sicbo->node() : nullptr;
    if (game->hostField == "sicboMD5")
        return sicboMD5 ? &sicboMD5->node() : nullptr;
    for (const auto& [field, member] : heldBy)
        if (game->hostField == field)
            return (this->*member).get();
    const auto made = bundleMade.find(gameId);
    return made == bundleMade.end() ? nullptr : made->second.get();
}

void TopGameLayer::open(Node& overlay) {
    if (UIElement* element = overlay.get<UIElement>())
        element->show();
    else
        overlay.setActive(true);
}

void TopGameLayer::showGame(std::int64_t gameId) {
    if (gameId == GAME_XOCDIA) {
        dialog(uiText(comingSoon));
        return;
    }
    const GameEntry* game = overlayGame(gameId);
    if (!game)
        return;
    if (game->comingSoon && game->comingSoon()) {
        dialog(uiText(comingSoon));
        return;
    }
    // A bundle-made overlay comes back from the bundle seen earlier in the run, once its root has gone.
    if (!overlayOf(gameId) && !game->overlayTemplate.empty() && !ConnectManager::Instance().offline)
        if (const auto found = gameAsset().find(gameId); found != gameAsset().end())
            addGameID(gameId, found->second);
    if (Node* overlay = overlayOf(gameId))
        open(*overlay);
    else
        dialog(uiText(notOpen));
}

void TopGameLayer::addGameID(std::int64_t gameId, std::shared_ptr<const AssetSource> bundle) {
    const GameEntry* made = overlayGame(gameId);
    if (!made || made->overlayTemplate.empty() || !bundle)
        return;
    Ref<Node>* slot = slotOf(*made);
    if (*slot)
        return;
    gameAsset().try_emplace(gameId, bundle);
    BundleFirst files(*bundle);
    std::vector<SceneError> errors;
    auto copy = SceneFiles(files).instantiate(made->overlayTemplate, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    if (!copy || !attachMent)
        return;
    Node& placed = attachMent->adopt(std::move(copy));
    *slot = placed.find(made->overlayNode);
    if (!*slot)
        logError("The overlay of game {} lacks its node {}", gameId, made->overlayNode);
}

} // namespace orvex
