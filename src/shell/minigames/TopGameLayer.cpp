/*
 * Creates the floating mini-game overlays, opens them and decides which one stands in front. The
 * first instance to wake becomes the run's host, and any later one stays passive while that host
 * lives. A request goes through `showGame`, which finds the overlay or has `addGameID` make it
 * from a remembered bundle, then opens it and restacks. Load events reach `addGameID` as well. The
 * resulting order of windows sets both the panel depths and the receiver of the back key, while
 * the bundles and one waiting request are kept outside the host.
 */
#include "shell/minigames/TopGameLayer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/core/Node.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Panel.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "shell/games/GameRegistry.h"
#include "shell/overlay/PanelMotion.h"
#include "shell/overlay/TopLayer.h"
#include "ui/widgets/UIElement.h"

#include <algorithm>
#include <climits>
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
    // Lists the bundle's own files only, unlike `contains` and `read`, which fall back to what is
    // mounted.
    std::vector<std::string> list(std::string_view prefix) const override { return bundle.list(prefix); }

private:
    // Not an owner: the bundle must outlive this object, which `addGameID` ensures by holding its
    // shared pointer while the template is instantiated.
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
    // There is a single slot, so a later request replaces one still waiting.
    runLocal<Pending>().gameId = gameId;
}

void TopGameLayer::start() {
    // A passive instance leaves the waiting request for the real host.
    if (_instance().get() != this)
        return;
    // The slot is emptied before the game opens, so the request is served once and a host started
    // later does not open it again.
    if (const std::int64_t pending = std::exchange(runLocal<Pending>().gameId, 0); pending != 0)
        showGame(pending);
}

void TopGameLayer::awake() {
    // Theme 1 shows the first effect, theme 2 the second, and any other theme neither. This runs
    // before the host check, so a passive instance sets its effects too.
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
        // Errors are logged but do not discard the result: whatever node was made is still
        // adopted.
        auto made = SceneFiles(assets()).instantiate(name, errors);
        for (const SceneError& error : errors)
            logError("{}", error.text());
        if (made)
            node().adopt(std::move(made));
    }
    // Looks up a path under the host, so it has to run after the templates above were adopted. A
    // reference already set in the scene is kept and not looked up.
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
    // Only the registered host listens; otherwise a passive instance would also answer load events
    // and the back key.
    if (_instance().get() != this)
        return;
    NmEventManager::AddListener<LoadGameEvent>(*this);
    TopLayer::Instance().addListenerBack(*this);
}

void TopGameLayer::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
    // The overlay may already be gone when the host is disabled, so its absence is accepted here.
    if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
        top->removeLisnterBack(*this);
}

Ref<Node>* TopGameLayer::slotOf(const GameEntry& game) {
    for (const auto& [field, member] : heldBy)
        if (game.hostField == field)
            return &(this->*member);
    // The first request for a game creates an empty slot. A `std::map` does not move its elements,
    // so the pointer stays valid while `addGameID` builds the overlay and fills it.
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
    // Uses `find` rather than `[]`, so that asking about a game leaves no empty slot behind.
    const auto made = bundleMade.find(gameId);
    return made == bundleMade.end() ? nullptr : made->second.get();
}

void TopGameLayer::open(Node& overlay) {
    if (UIElement* element = overlay.get<UIElement>())
        element->show();
    else
        overlay.setActive(true);
    // Must follow the activation above: `restack` works on shown windows only, and a window still
    // hidden would get no depth.
    bringToFront(overlay);
}

// --- Stacking and the back key ---

std::vector<Node*> TopGameLayer::windows() const {
    std::vector<Node*> all;
    // Skips empty references and counts a node reachable through two of them once, or it would
    // take two places in the stack.
    const auto add = [&all](Node* window) {
        if (window && std::find(all.begin(), all.end(), window) == all.end())
            all.push_back(window);
    };
    add(sicbo ? &sicbo->node() : nullptr);
    add(sicboMD5 ? &sicboMD5->node() : nullptr);
    for (const auto& [field, member] : heldBy)
        add((this->*member).get());
    for (const auto& [gameId, made] : bundleMade)
        add(made.get());
    return all;
}

// For example, with A then B raised earlier and C shown but never raised, the order is C, A, B, so
// B is in front.
std::vector<Node*> TopGameLayer::shownWindows() const {
    const auto shown = [](const Node& window) { return window.activeInScene() && panelShown(window); };
    std::vector<Node*> order;
    // Those brought to the front before, in their order, after any shown window that never was.
    for (Node* window : windows())
        if (shown(*window) && std::none_of(stacking.begin(), stacking.end(),
                                           [window](const Ref<Node>& known) { return known.get() == window; }))
            order.push_back(window);
    for (const Ref<Node>& window : stacking)
        if (window && shown(*window))
            order.push_back(window.get());
    return order;
}

void TopGameLayer::bringToFront(Node& overlay) {
    // Removes the window's earlier place, so that reopening moves it to the end, and clears out
    // references whose node has gone.
    std::erase_if(stacking, [&overlay](const Ref<Node>& known) { return !known || known.get() == &overlay; });
    stacking.emplace_back(&overlay);
    restack();
}

// Works from the front window backwards, giving each the highest depths still free. Say the front
// window has panels at 10 and 12 and no shift yet: it is raised by 199 - 12 = 187, to 197 and 199,
// which leaves 196 as the next top. A window behind it with one panel at 5 is then raised by 191,
// to 196. One shift applies to all panels of a window, so their order among themselves is kept.
void TopGameLayer::restack() {
    const std::vector<Node*> order = shownWindows();
    int top = highestDepth;
    for (auto window = order.rbegin(); window != order.rend(); ++window) {
        std::vector<Panel*> panels = (*window)->getAllInChildren<Panel>(true);
        // The window's own panel is added if the search did not return it, so that it moves
        // together with its children.
        if (Panel* own = (*window)->get<Panel>(); own && std::find(panels.begin(), panels.end(), own) == panels.end())
            panels.push_back(own);
        if (panels.empty())
            continue;
        // Starts at 0 for a window not moved before.
        int& shift = lifted[*window];
        int low = INT_MAX, high = INT_MIN;
        for (const Panel* panel : panels) {
            // Taking off the previous shift gives the depth the panel had in its scene; without
            // this, each restack would add to the last.
            low = std::min(low, panel->depth() - shift);
            high = std::max(high, panel->depth() - shift);
        }
        // Past the band the windows at the back share its lowest depth rather than sink under the screen.
        const int wanted = std::max(top - high, lowestDepth - low);
        for (Panel* panel : panels)
            panel->setDepth(panel->depth() - shift + wanted);
        shift = wanted;
        top = low + wanted - 1;
    }
}

bool TopGameLayer::onBack() {
    const std::vector<Node*> order = shownWindows();
    if (order.empty())
        return false;
    Node& front = *order.back();
    // A window with its own answer may decide to stay open. The key counts as used either way and
    // does not reach the screen beneath.
    if (IMiniGameWindow* window = front.get<IMiniGameWindow>())
        window->backPressed();
    else
        closePanel(front);
    return true;
}

void TopGameLayer::showGame(std::int64_t gameId) {
    // Answered before the registry is asked, so this id gets the dialog whether or not it is
    // registered as an overlay.
    if (gameId == GAME_XOCDIA) {
        dialog(uiText(comingSoon));
        return;
    }
    const GameEntry* game = overlayGame(gameId);
    if (!game)
        return;
    // The test is optional and is asked at each opening, so its answer may change during the run.
    if (game->comingSoon && game->comingSoon()) {
        dialog(uiText(comingSoon));
        return;
    }
    // A bundle-made overlay comes back from the bundle seen earlier in the run, once its root has gone.
    if (!overlayOf(gameId) && !game->overlayTemplate.empty() && !ConnectManager::Instance().offline)
        if (const auto found = gameAsset().find(gameId); found != gameAsset().end())
            addGameID(gameId, found->second);
    // Looked up afresh, because `addGameID` may have made nothing, for instance when the template
    // could not be instantiated or there is no `attachMent`.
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
    // An overlay that still exists is never made twice; the slot reads empty again once its node
    // has gone.
    if (*slot)
        return;
    // Remembered before the template is built, so the bundle is kept even if building fails. The
    // first bundle of a game stays; a later one does not replace it.
    gameAsset().try_emplace(gameId, bundle);
    BundleFirst files(*bundle);
    std::vector<SceneError> errors;
    auto copy = SceneFiles(files).instantiate(made->overlayTemplate, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    if (!copy || !attachMent)
        return;
    // The whole template hangs under `attachMent`, but the slot refers to the named node inside
    // it, which is the one opened, stacked and closed.
    Node& placed = attachMent->adopt(std::move(copy));
    *slot = placed.find(made->overlayNode);
    if (!*slot)
        logError("The overlay of game {} lacks its node {}", gameId, made->overlayNode);
}

} // namespace orvex
