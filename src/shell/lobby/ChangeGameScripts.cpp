/*
 * Fills the lobby's grid with one tile per entry of the game list kept in the shared `UserInfo`,
 * and answers the category tabs. At start-up the built-in list is stored and built first and a
 * service answer may replace it later, so the grid has tiles while the request runs and keeps them
 * when it fails. A fetch runs from `OnLoadLobby` to `ExcuteLoadGame`, which rewrites the stored
 * list and may then call `initGameEnable`. That build discards the old tiles and reads the stored
 * list alone, so a changed list shows once something builds again.
 */
#include "shell/lobby/ChangeGameScripts.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/services/Http.h"
#include "engine/values/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "framework/util/Texts.h"
#include "net/connection/ConnectManager.h"
#include "net/ids/GameConfig.h"
#include "net/session/SupportScripts.h"
#include "shell/lobby/BtnGame.h"
#include "shell/lobby/MainScene.h"
#include "shell/overlay/ShellHooks.h"
#include "shell/overlay/TopLayer.h"
#include "shell/scenes/SceneManageState.h"
#include "ui/widgets/NimoGroupTabWidget.h"

#include <limits>

namespace orvex {

void ChangeGameScripts::describe(Type<ChangeGameScripts>& type) {
    type.field("GameArena", &ChangeGameScripts::GameArena)
        .field("_ObjGridGames", &ChangeGameScripts::_ObjGridGames)
        .field("_PrefGame", &ChangeGameScripts::_PrefGame)
        .field("fetchOnStart", &ChangeGameScripts::fetchOnStart)
        .field("categoryTabs", &ChangeGameScripts::categoryTabs)
        .action("OnLoadLb", &ChangeGameScripts::OnLoadLb)
        .action("initGameEnable", &ChangeGameScripts::initGameEnable)
        .action("OnLoadListGameNotLobby", &ChangeGameScripts::OnLoadListGameNotLobby)
        .action("OnChangeListGame", &ChangeGameScripts::OnChangeListGame);
}
ORVEX_TYPE(ChangeGameScripts, Component);

namespace {

constexpr std::string_view lobbyGamePath = "/api/v1/Public/GetLobbyGame";
constexpr std::string_view maintenance = "lobby/maintenance_support";

/// A member of an entry: absent gives the default, null gives 0, and a value that is no whole number of the
/// field's size the default too.
template <class Number>
Number numberOf(const Json& entry, std::string_view key, Number fallback) {
    const auto found = entry.find(key);
    if (found == entry.end())
        return fallback;
    if (found->is_null())
        return 0;
    const std::optional<std::int64_t> value = jsonInteger(*found);
    // The range is tested on the 64-bit value before the cast: 3000000000 for a 32-bit field gives
    // the fallback, where the cast alone would give -1294967296.
    if (!value || *value < std::numeric_limits<Number>::min() || *value > std::numeric_limits<Number>::max())
        return fallback;
    return static_cast<Number>(*value);
}

void refuse(std::string_view text) {
    TopLayer::dialog(text);
}

} // namespace

std::vector<InfoGame> ChangeGameScripts::builtInGames() {
    // The last four rows carry types 0, 1, 3 and 7, the same types that `OnChangeListGame` derives
    // for tabs 1 to 4. The loop below gives each row provider 1 and an empty name.
    const struct {
        std::int64_t id;
        std::int32_t type;
        std::int32_t anim;
    } rows[] = {{GameConfig::GMINI_LONGSHORT, 100, 1},
                {GameConfig::GAME_XOSO, 100, 1},
                {GameConfig::GMINI_SICBO, 100, 1},
                {GameConfig::GAME_MAUBINH, 100, 0},
                {GameConfig::GAME_POKER, 100, 0},
                {GameConfig::GMINI_POKER, 100, 1},
                {GameConfig::GAME_LIENG, 100, 0},
                {GameConfig::GAME_SAM, 100, 0},
                {GameConfig::GAME_3x3, 100, 1},
                {GameConfig::GAME_200, 100, 1},
                {GameConfig::GAME_250, 100, 1},
                {2000, 0, 1},
                {2001, 1, 1},
                {2002, 3, 1},
                {2003, 7, 1}};
    std::vector<InfoGame> games;
    for (const auto& row : rows)
        games.emplace_back(row.id, row.type, 1, "", row.anim);
    return games;
}

void ChangeGameScripts::start() {
    (void)startRoutine(startUp());
}

void ChangeGameScripts::onEnable() {
    Component::onEnable();
    chooseAllTab();
}

void ChangeGameScripts::chooseAllTab() {
    if (!categoryTabs)
        return;
    const std::vector<Toggle*> tabs = categoryTabs->getAllInChildren<Toggle>(true);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i]->setValueSilently(i == 0);
}

Routine ChangeGameScripts::startUp() {
    // The grid lays its children out as it starts, which may come after this start: the first build waits for it,
    // so that the double tiles keep their place between the rows.
    co_await nextFrame();
    OnLoadLb();
    // With 0 the answer is stored but the built-in tiles stay in sight; with 1 they are rebuilt
    // from it.
    if (fetchOnStart >= 0)
        co_await OnLoadLobby(fetchOnStart);
}

// Drops whatever list was stored, a fetched one included, which is why `OnChangeListGame` calls it
// only when the stored list is empty.
void ChangeGameScripts::OnLoadLb() {
    UserInfo::Instance()._lstGameBase = builtInGames();
    initGameEnable();
}

void ChangeGameScripts::initGameEnable() {
    if (!_ObjGridGames || !_PrefGame)
        return; // a list without a grid, as the login scene's: it keeps the list and shows no tiles
    for (Node* tile : _ObjGridGames->children())
        tile->destroy();
    _lstBtnGame.clear();
    // A copy, so the loop does not depend on the shared list staying unchanged while tiles are set
    // up. An empty list ends the build here, after the old tiles were given up, and so leaves an
    // empty grid.
    const std::vector<InfoGame> games = UserInfo::Instance()._lstGameBase;
    if (games.empty())
        return;

    std::vector<Node*> doubles;
    for (const InfoGame& game : games) {
        Node& tile = _PrefGame->cloneUnder(_ObjGridGames.get());
        tile.setName("game_" + std::to_string(game._nGameId));
        tile.setActive(true);
        if (BtnGame* view = tile.get<BtnGame>()) {
            view->initGame(game._nGameId, game._nGameType, game._sProvider, game._sGameName, game._nAniType);
            // The handler is named by text and gets this entry's id as its argument. A rename of
            // the class or method has to be carried over here, as the compiler does not check the
            // strings.
            if (Button* button = tile.getInChildren<Button>(true))
                button->click.push_back({"BtnGame", "onClickBtnGame", {Value(game._nGameId)}, view});
        }
        // Entries with animation types 1, 0, 1 give the children tile, placeholder, tile, tile,
        // placeholder. `_lstBtnGame` gets the three tiles only, so its indexes match the game list
        // but not the grid's children.
        if (game._nAniType == 1) {
            Node& placeholder = _PrefGame->cloneUnder(_ObjGridGames.get());
            placeholder.setName("placeholder");
            placeholder.setActive(false);
            doubles.push_back(&tile);
        }
        _lstBtnGame.emplace_back(&tile);
    }
    // The layout has to run before the loop below: it places the children, and the loop then sets
    // the double tiles' y to 0 while keeping the x and z they were given. In the other order the
    // layout would place them anew.
    if (Layout* grid = _ObjGridGames->get<Layout>())
        grid->reposition();
    for (Node* tile : doubles) {
        const Vec3 at = tile->localPosition();
        tile->setLocalPosition(Vec3(at.x, 0, at.z));
    }
    if (GameArena)
        if (ScrollView* scroll = GameArena->getInChildren<ScrollView>(true))
            scroll->resetPosition();
}

Routine ChangeGameScripts::OnLoadLobby(std::int32_t isShowGame) {
    const ConnectManager& manager = ConnectManager::Instance();
    const Json body = {{"username", UserInfo::Instance().Username()}, {"versionCode", manager.nVersionCode}};
    std::shared_ptr<HttpCall> call;
    try {
        // Building or sending the request may throw. That is logged like a failed answer, and both
        // leave the stored list and the tiles as they were, without a dialog.
        call = SupportScripts::callApi(
            SupportScripts::baseSendApi(manager.url_connect + std::string(lobbyGamePath), toJsonText(body)));
    } catch (const std::exception& wrong) {
        logInfo("WWW Error: {}", wrong.what());
        co_return;
    }
    co_await call;
    if (!call->ok()) {
        // A call that failed without an error text is logged by its status, such as "HTTP 503".
        logInfo("WWW Error: {}", call->error().empty() ? "HTTP " + std::to_string(call->status()) : call->error());
        co_return;
    }
    ExcuteLoadGame(call->body(), isShowGame);
}

void ChangeGameScripts::ExcuteLoadGame(std::string_view content, std::int32_t isShowGame) {
    // An answer that is no JSON object, or whose "errorCode" is missing or no whole number, is
    // dropped without a dialog. The stored list is first touched after all the checks have passed.
    const std::optional<Json> answer = parseJson(content);
    if (!answer || !answer->is_object() || !answer->contains("errorCode"))
        return;
    const std::optional<std::int64_t> code = jsonInteger((*answer)["errorCode"]);
    if (!code)
        return;
    if (*code != 0) {
        refuse(jsonText(*answer, "msg"));
        return;
    }
    const auto data = answer->find("data");
    if (data == answer->end() || !data->is_array()) {
        refuse(uiText(maintenance));
        return;
    }
    UserInfo& user = UserInfo::Instance();
    user._lstGameBase.clear();
    // An empty array leaves the stored list empty and returns before the rebuild, so the tiles in
    // sight stay even when `isShowGame` is 1. The next choice of tab 0 then falls back to the
    // built-in list.
    if (data->empty())
        return;
    for (const Json& entry : *data) {
        if (!entry.is_object())
            continue;
        // An entry {"gameId": 2001, "animType": null} becomes id 2001, type 1, provider -1 and
        // animation type 0, which is a single tile.
        InfoGame game(numberOf<std::int64_t>(entry, "gameId", -1), numberOf<std::int32_t>(entry, "gameTypeId", 1),
                      numberOf<std::int32_t>(entry, "gameProviderId", -1), jsonText(entry, "gameName"),
                      numberOf<std::int32_t>(entry, "animType", 0));
        // The id is read before the entry is moved into the list below.
        if (game._nGameId == GameConfig::GMINI_SICBO_MD5)
            user.setIsHaveMD5(1);
        user._lstGameBase.push_back(std::move(game));
    }
    if (isShowGame == 1)
        initGameEnable();
}

// Passes 0, so the answer replaces the stored list and no tiles are built.
void ChangeGameScripts::OnLoadListGameNotLobby() {
    (void)startRoutine(OnLoadLobby(0));
}

void ChangeGameScripts::OnChangeListGame(std::int32_t index) {
    if (SceneManageState::currentName() == "login") {
        if (shellHooks().openLogin)
            shellHooks().openLogin();
        return;
    }
    if (index == 0) {
        if (UserInfo::Instance().GameId() == 0)
            if (const Ref<MainScene> lobby = MainScene::InstanceRaw(); lobby && lobby->tabArena)
                lobby->tabArena->changeTab(0);
        // Builds from the list already stored; choosing this tab sends no request.
        if (!UserInfo::Instance()._lstGameBase.empty())
            initGameEnable();
        else
            OnLoadLb();
        return;
    }
    // Tabs 1, 2, 3 and 4 give types 0, 1, 3 and 7; from tab 5 on the type is the index less one,
    // so 5 gives 4.
    const std::int32_t type = index == 1 ? 0 : index == 2 ? 1 : index == 3 ? 3 : index == 4 ? 7 : index - 1;
    const Ref<MainScene> lobby = MainScene::InstanceRaw();
    if (!lobby)
        return;
    // Whether the arena opened is read back afterwards: tab 2 of `tabArena` counts as open, and a
    // lobby without a `tabArena` as not opened.
    lobby->goGameLiveArena(0, type);
    // An arena that did not open leaves the grid in sight, so its tab comes back on.
    if (!(lobby->tabArena && lobby->tabArena->CurrentTab() == 2))
        chooseAllTab();
}

} // namespace orvex
