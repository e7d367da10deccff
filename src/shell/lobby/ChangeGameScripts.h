#pragma once
/// The lobby's grid of game tiles, built from the player's game list (`UserInfo::_lstGameBase`), and the category
/// tabs. The list is the built-in one, or the answer of the lobby-game service. In the login scene's home page the
/// tabs open the login form instead. Main thread.

#include "engine/base/Ref.h"
#include "engine/core/Routine.h"
#include "engine/types/Type.h"
#include "net/session/UserInfo.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvex {

class Node;

class ChangeGameScripts : public Component {
public:
    static void describe(Type<ChangeGameScripts>& type);

    /// The fifteen built-in entries, in their order.
    [[nodiscard]] static std::vector<InfoGame> builtInGames();

    /// Replaces the game list with the built-in one and builds the grid.
    void OnLoadLb();
    /// Builds the grid from the current list: a tile per entry, and after each double tile an inactive
    /// placeholder that takes its second cell.
    void initGameEnable();
    /// Fetches the list from the lobby-game service; the grid is rebuilt from the answer when `isShowGame` is 1.
    Routine OnLoadLobby(std::int32_t isShowGame);
    /// Applies an answer of the service: a refusal or an answer without "data" shows a dialog and changes nothing.
    void ExcuteLoadGame(std::string_view content, std::int32_t isShowGame);
    void OnLoadListGameNotLobby();
    /// The category tabs: 0 all games, 1 sports, 2 live casino, 3 fishing, 4 slots, then the type index - 1.
    void OnChangeListGame(std::int32_t index);

    /// The tiles of the last build, in list order.
    [[nodiscard]] const std::vector<Ref<Node>>& tiles() const { return _lstBtnGame; }

    Ref<Node> GameArena;
    /// The grid and its tile; a list without them (the login scene's) keeps the player's games and builds no tiles.
    Ref<Node> _ObjGridGames;
    Ref<Node> _PrefGame;
    /// Asks the service as the component starts, after the built-in list: -1 not, else the `isShowGame` to ask with.
    std::int32_t fetchOnStart = -1;
    /// The category tabs (toggles, "all" first), put back on "all" whenever the grid is in sight, which always shows
    /// every game: as it comes back from a category's arena, and when that arena does not open.
    Ref<Node> categoryTabs;

protected:
    void start() override;
    void onEnable() override;

private:
    Routine startUp();
    void chooseAllTab();

    std::vector<Ref<Node>> _lstBtnGame;
};

} // namespace orvex
