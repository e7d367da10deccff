/*
 * Runs one game tile of the lobby: its model, its download state, its jackpot labels and the way
 * into the game. initGame sets the ids and places a model, either a built-in template or one
 * loaded from a bundle. A click either starts a download, whose progress comes back as
 * LoadGameEvent, or goes straight to goInGame, which picks the destination. Jackpot amounts come
 * from server messages or OnLoadBingoByApi, are remembered in a map shared between tiles, and
 * reach the labels through showAmount, which may start a count.
 */
#include "shell/lobby/BtnGame.h"

#include "engine/base/RunLocal.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/types/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtils.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/MainMessages.h"
#include "net/message/ConnectSupoort.h"
#include "net/message/KxObject.h"
#include "shell/games/GameRegistry.h"
#include "shell/lobby/MainScene.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/visual/FillColor.h"

#include <algorithm>
#include <cmath>

namespace orvex {

void BtnGame::describe(Type<BtnGame>& type) {
    type.field("scaleFactor", &BtnGame::scaleFactor)
        .field("_sizes", &BtnGame::_sizes)
        .field("templateModel", &BtnGame::templateModel)
        .field("labels", &BtnGame::labels)
        .field("progress", &BtnGame::progress)
        .field("SprItem", &BtnGame::SprItem)
        .field("button", &BtnGame::button)
        .field("onStartLoad", &BtnGame::onStartLoad)
        .field("onComplete", &BtnGame::onComplete)
        .action("onClickBtnGame", &BtnGame::onClickBtnGame)
        .action("OnResetLoad", &BtnGame::OnResetLoad);
}
ORVEX_TYPE(BtnGame, GameBundleLoader);
ORVEX_TYPE(TileSize, TileSize);

namespace {

/// Where a label goes for anchor `anchor`: its world position, lowered a little.
Vec3 underAnchor(const Node& anchor) {
    return anchor.position() - Vec3(0, 0.005f, 0);
}

/// Whether the scene `name` can be loaded now.
bool sceneThere(std::string_view name) {
    // For example, "lobby" is looked up as "scenes/lobby.xml".
    return assets().contains("scenes/" + std::string(name) + ".xml");
}

} // namespace

void BtnGame::onEnable() {
    // With isFirst set, amounts are written directly instead of counting up from the zeros below.
    // This must precede showRemembered, which may clear it.
    isFirst = true;
    cacheMoneyHu = {};
    shownMoneyHu = {};
    for (const Ref<Label>& slot : labels)
        if (slot)
            slot->node().setActive(false);
    NmEventManager::AddListener<LoadGameEvent>(*this);
    messages = ConnectManager::onServerMessage(*this, &BtnGame::onMessage);
    showRemembered();
}

// One map serves the tiles together, keyed by game id with three optional amounts each, so a tile
// can show figures that another tile received.
BtnGame::LastJackpots& BtnGame::lastJackpots() {
    struct Kept {
        LastJackpots amounts;
    };
    return runLocal<Kept>().amounts;
}

void BtnGame::showRemembered() {
    // Both the game id and the anchors are needed, and either may be missing when the tile is
    // enabled, so initGame calls this again after placing a built-in model. An early return leaves
    // isFirst set.
    const auto found = lastJackpots().find(_nGameID);
    if (found == lastJackpots().end() || childs.empty())
        return;
    for (std::size_t i = 0; i < 3 && i < childs.size(); ++i)
        if (found->second[i])
            showAmount(i, *found->second[i]);
    // The remembered amounts are now the starting point, so the next different amount counts from
    // them.
    isFirst = false;
}

void BtnGame::onDisable() {
    NmEventManager::RemoveListener<LoadGameEvent>(*this);
    messages.reset();
}

void BtnGame::initGame(std::int64_t nGameID, std::int32_t nGameTyp, std::int32_t sProvider, std::string sGameName,
                       std::int32_t nAniType) {
    nGameType = nGameTyp;
    _sGameName = std::move(sGameName);
    _nAnitype = nAniType;
    _sProvider = sProvider;
    _nGameID = nGameID;
    // Looked up before the model is cloned under this node, so that the search cannot return a
    // sprite of the model instead of the tile's own.
    spriteModel = node().getInChildren<Sprite>(true);
    if (const GameEntry* game = gameRegistry().find(nGameID); game && game->tileMade && nGameTyp == 100)
        game->tileMade(node());

    // Game id 7 looks for a template child called "model_7".
    const std::string name = "model_" + std::to_string(nGameID);
    const Node* builtIn = nullptr;
    if (templateModel)
        for (const Node* candidate : templateModel->children())
            if (candidate && candidate->name() == name) {
                builtIn = candidate;
                break;
            }
    // With no built-in template the model comes from a bundle and is placed later without anchors,
    // so there are no remembered amounts to show here.
    if (!builtIn) {
        (void)startRoutine(loadModel(name));
        return;
    }
    placeModel(*builtIn, true);
    showRemembered();
}

void BtnGame::placeModel(const Node& modelTemplate, bool withAnchors) {
    if (SprItem)
        SprItem->node().setActive(false);
    // The sprite is made nearly transparent rather than deactivated; its place in the tree is
    // still used below to position the model.
    if (spriteModel)
        spriteModel->setAlpha(0.01f);

    // The animation type comes from the server; one without a size keeps the template's.
    if (Widget* tile = node().get<Widget>(); tile && _nAnitype >= 0 && std::size_t(_nAnitype) < _sizes.size()) {
        const Vec2 size = _sizes[std::size_t(_nAnitype)].size;
        // Fractions are cut off: a width of 101 with a factor of 0.5 becomes 50, not 50.5.
        tile->setSize(Vec2(std::trunc(size.x * scaleFactor.x), std::trunc(size.y * scaleFactor.y)));
        if (Collider* collider = node().get<Collider>())
            collider->fitWidget = true;
    }

    Node& made = modelTemplate.cloneUnder(&node());
    made.setActive(true);
    made.setLocalPosition(modelTemplate.localPosition());
    // The model is scaled evenly by the x factor, while the tile size above uses x and y
    // separately.
    made.setLocalScale(modelTemplate.localScale() * scaleFactor.x);
    // The model draws under the tile's own pieces (cover, labels, percentage), which follow it in the tree.
    made.setSiblingIndex(spriteModel ? spriteModel->node().siblingIndex() + 1 : 0);
    _model = &made;

    // Anchors are the model's direct children named "bingo", in tree order: the first belongs to
    // labels[0]. Without anchors the list stays empty, which showRemembered and onBingoFund take
    // to mean that this tile shows no jackpots.
    childs.clear();
    if (withAnchors)
        for (Node* child : made.children())
            if (child->name() == "bingo")
                childs.emplace_back(child);
    for (std::size_t i = 0; i < labels.size() && i < 3; ++i)
        if (labels[i] && i < childs.size())
            labels[i]->node().setPosition(childs[i]->position());
}

// The name is taken by value so that it lives in the coroutine across its waits. A local bundle is
// preferred, and the download runs only when there is none.
Routine BtnGame::loadModel(std::string name) {
    std::shared_ptr<Bundle> source = GetAssetBundleLocal(name);
    if (!source) {
        AssetBundleLoader loader;
        loader.id = name;
        co_await loader.DownloadAndCache(getPath(ConnectManager::Instance().uri_asset_bundle) + name, "",
                                         bundleVersion(name));
        source = loader.result;
    }
    if (!source)
        co_return; // the placeholder stays
    co_await nextFrame();
    SceneFiles files(*source);
    std::vector<SceneError> errors;
    // This node is only a prototype: placeModel clones it, and the original is destroyed when the
    // routine ends. Errors are logged, but a node that was still made is used.
    std::unique_ptr<Node> made = files.instantiate(name, errors);
    for (const SceneError& error : errors)
        logError("{}", error.text());
    if (made)
        placeModel(*made, false);
}

void BtnGame::onClickBtnGame(std::int64_t nGameID) {
    if (SceneManageState::currentName() == "login") {
        if (shellHooks().openLogin)
            shellHooks().openLogin();
        return;
    }
    // A game that is not open here downloads nothing: its tile says so.
    if (nGameType == 100 && !gameRegistry().isOpen(nGameID)) {
        showNotOpen();
        return;
    }
    const std::string name = getAssetBundleName(nGameID);
    if (!name.empty() && !ConnectManager::Instance().offline) {
        auto& flags = loadAsset();
        // try_emplace keeps a flag that is already there. A name flagged true falls through to
        // goInGame; a new name starts as false and takes the download path.
        const auto [entry, added] = flags.try_emplace(name, false);
        if (!entry->second) {
            if (isDownloading)
                return; // this tile's own download is on its way
            // Sent before the routine starts, so the button is disabled and the cover drawn before
            // any loading work begins.
            NmEventManager::TriggerEvent(LoadGameEvent(nGameID, 0, ProcessLoadGame::START));
            (void)startRoutine(InstantiateObject(name));
            return;
        }
    }
    goInGame(nGameID, "");
}

void BtnGame::bundlesIn(const std::string& name, const std::shared_ptr<Bundle>& assets,
                        const std::shared_ptr<Bundle>& scene) {
    (void)name;
    loaderMain.reset();
    NmEventManager::TriggerEvent(LoadGameEvent(_nGameID, 1, ProcessLoadGame::COMPLETE, assets));
    const std::vector<std::string> paths = scene ? scene->scenePaths() : std::vector<std::string>();
    // The first scene path in the bundle is the one opened. An empty string makes goInGame fall
    // back on the scene named in the registry.
    goInGame(_nGameID, paths.empty() ? std::string() : paths.front());
}

void BtnGame::goInGame(std::int64_t nGameID, std::string sceneToLoad) {
    const Ref<MainScene> lobby = MainScene::InstanceRaw();
    // Types other than 100 never consult the registry: the lobby opens them by provider and type.
    if (nGameType != 100) {
        if (lobby)
            lobby->goGameLiveArena(_sProvider, nGameType);
        return;
    }
    const GameEntry* game = gameRegistry().find(nGameID);
    if (!game) {
        showNotOpen();
        return;
    }
    switch (game->opens) {
    case GameOpening::Table:
        if (lobby)
            lobby->goTableArena(nGameID);
        return;
    case GameOpening::Overlay:
        if (shellHooks().showGame)
            shellHooks().showGame(nGameID);
        else
            showNotOpen();
        return;
    case GameOpening::Scene:
        if (sceneToLoad.empty())
            sceneToLoad = game->scene;
        // Checked before the progress overlay appears, so a missing scene ends in the notice
        // rather than under a progress display with nothing loading.
        if (!sceneThere(sceneToLoad)) {
            showNotOpen();
            return;
        }
        if (const Ref<TopLayer> top = TopLayer::InstanceRaw())
            top->OnShowProgress();
        SceneManageState::Instance().loadScene(sceneToLoad);
        return;
    case GameOpening::LobbyBox:
        if (game->openBox)
            game->openBox();
        else
            showNotOpen();
        return;
    }
}

void BtnGame::OnNmEvent(const LoadGameEvent& event) {
    // The event reaches every listening tile, so each one picks out its own game.
    if (event._gameID != _nGameID)
        return;
    switch (event.process) {
    case ProcessLoadGame::START:
        onStartLoad.raise(node());
        if (button)
            button->setIsEnabled(false);
        if (progress)
            progress->setText("0%");
        fillAll(0.6f);
        break;
    case ProcessLoadGame::LOAD:
        // The percentage is cut, not rounded: 0.456 shows as 45%.
        if (progress)
            progress->setText(std::to_string(static_cast<int>(event._percent * 100)) + "%");
        break;
    case ProcessLoadGame::COMPLETE:
        onComplete.raise(node());
        if (button)
            button->setIsEnabled(true);
        fillAll(0);
        break;
    case ProcessLoadGame::SAVE: break;
    }
}

void BtnGame::OnResetLoad() {
    loaderMain.reset();
    // Clearing the flag lets the next click start a download again; while it is set,
    // onClickBtnGame returns early. The labels come back only on a model with anchors.
    isDownloading = false;
    if (button)
        button->setIsEnabled(true);
    if (progress)
        progress->setText("");
    fillAll(0);
    for (const Ref<Label>& slot : labels)
        if (slot && !childs.empty())
            slot->node().setActive(true);
}

void BtnGame::fillAll(float alpha) {
    for (FillColor* cover : node().getAllInChildren<FillColor>(true))
        cover->fill(alpha);
}

void BtnGame::onMessage(const KxMessagePtr& message) {
    if (message->msgType() == MSG_LOAD_BINGO_FUNC_ACK)
        onBingoFund(*message);
}

void BtnGame::onBingoFund(const KxMessage& message) {
    // On a failed reply, or before a model is placed, the labels and remembered amounts stay as
    // they are.
    if (ConnectSupoort::getLong(message.getAt(mACKBaseParam::ERRCODE)) != 0 || !_model)
        return;
    // A tile without anchors returns before reading the table, so it does not add to the shared
    // map either.
    if (childs.empty()) {
        for (const Ref<Label>& slot : labels)
            if (slot)
                slot->node().setActive(false);
        return;
    }
    const KxValue field = message.getAt(mLoadBingoFundACK::LIST_BINGO_FUND);
    if (field && field->getType() == KX_TABLE) {
        const auto& table = static_cast<const KxTable&>(*field);
        for (const auto& [row, cells] : table.table()) {
            (void)cells;
            const std::int64_t game = ConnectSupoort::getLong(table.getAt(row, 0));
            // Column 0 is the game id, and columns 3, 2, 1 fill slots 0, 1, 2. A row of 7, 100,
            // 500, 1000 gives game 7 the amounts 1000, 500, 100. Rows of other games are stored
            // too, for their tiles to show.
            for (std::size_t i = 0; i < 3; ++i)
                lastJackpots()[game][i] = ConnectSupoort::getLong(table.getAt(row, std::uint32_t(3 - i)));
            if (game != _nGameID)
                continue;
            for (std::size_t i = 0; i < 3 && i < childs.size(); ++i)
                showAmount(i, ConnectSupoort::getLong(table.getAt(row, std::uint32_t(3 - i))));
        }
    }
    // Cleared after the loop because showAmount reads it for each slot: clearing it earlier would
    // make the later slots of a first reply count up from zero.
    isFirst = false;
}

// Here the list order is the slot order, unlike the reversed columns of the server table. Storing
// is a separate loop so that amounts are remembered even when the tile has no anchors to show
// them.
void BtnGame::OnLoadBingoByApi(const std::vector<CacheBetInfo>& lstInfo) {
    for (std::size_t i = 0; i < 3 && i < lstInfo.size(); ++i)
        lastJackpots()[_nGameID][i] = lstInfo[i].value;
    for (std::size_t i = 0; i < 3 && i < lstInfo.size() && i < childs.size(); ++i)
        showAmount(i, lstInfo[i].value);
}

void BtnGame::showAmount(std::size_t i, std::int64_t amount) {
    if (i >= labels.size() || !labels[i])
        return;
    Label& label = *labels[i];
    // A count still running would go on overwriting the label, so it is stopped before either
    // branch. If it stood at 1300 and 1200 arrives, the new count goes down from 1300.
    counting[i].stop();
    // An amount that has not moved since the last reply is already shown: a count would only step frames.
    if (isFirst || amount == shownMoneyHu[i]) {
        label.setText(StringUtils::addDotMoney(amount));
        shownMoneyHu[i] = amount;
    } else {
        // From what the label shows: a reply in mid-count turns the count without a jump.
        counting[i] = startRoutine(countUp(i, shownMoneyHu[i], amount));
    }
    // cacheMoneyHu holds the latest target, while shownMoneyHu holds what the label displays and
    // lags behind during a count.
    cacheMoneyHu[i] = amount;
    if (i < childs.size() && childs[i])
        label.node().setPosition(underAnchor(*childs[i]));
    label.node().setActive(true);
}

Routine BtnGame::countUp(std::size_t i, std::int64_t from, std::int64_t to) {
    // In 64-bit steps from a long double fraction, ending on the amount itself: jackpots pass what 32 bits or a
    // float can hold exactly. A count of fewer steps than frames waits for its next step rather than a frame.
    Label& label = *labels[i];
    // Both ends are widened before the subtraction, so the difference cannot overflow 64 bits. It
    // is never zero, as showAmount starts a count only for a changed amount; the division by steps
    // below relies on that.
    const long double span = static_cast<long double>(to) - static_cast<long double>(from);
    const long double steps = span < 0 ? -span : span;
    float passed = 0;
    while (passed < countSeconds) {
        const long double fraction = passed / countSeconds;
        // The cast cuts toward zero, so rising and falling counts behave alike. From 1000 to 1500,
        // halfway through, the step is 250 and the label shows 1250.
        const std::int64_t step = static_cast<std::int64_t>(span * fraction);
        shownMoneyHu[i] = from + step;
        label.setText(StringUtils::addDotMoney(shownMoneyHu[i]));
        // The moment when the figure next changes. With a span of 4 and step 0, that is a quarter
        // of countSeconds; if it is more than two frames away, the routine sleeps until then
        // instead of rewriting the same text.
        const float next = float(static_cast<long double>(step < 0 ? -step : step) + 1) / float(steps) * countSeconds;
        if (next - passed > 2 * frameClock().deltaTime) {
            const double begun = frameClock().time;
            co_await seconds(std::min(next, countSeconds) - passed);
            // The time that really passed is added, since a wait can end later than asked.
            passed += float(frameClock().time - begun);
        } else {
            co_await nextFrame();
            passed += frameClock().deltaTime;
        }
    }
    // The loop ends without ever reaching a fraction of 1, so the exact target is written here.
    shownMoneyHu[i] = to;
    label.setText(StringUtils::addDotMoney(to));
}

} // namespace orvex
