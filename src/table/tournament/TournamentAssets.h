#pragma once
/// The shared values of the tournament screens, kept in the tournament bundle's data file and named by the scenes
/// with "@name", so that the screens bound to one value see each other's writes; and the per-game setup of the
/// tournament screens ("GameConfig"). Main thread.

#include "engine/base/Ref.h"
#include "engine/types/DataAsset.h"
#include "engine/types/Type.h"
#include "table/tournament/TournamentProtocol.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// A `TournamentState`.
class TournamentStateVariable : public VariableAsset<std::int32_t> {
public:
    static void describe(Type<TournamentStateVariable>& type);
};
/// A 64-bit value: a table id, a game id.
class LongVariable : public VariableAsset<std::int64_t> {
public:
    static void describe(Type<LongVariable>& type);
};
/// A page of tournament players: the ranking, the rewards.
class PlayerTournDatasVariable : public VariableAsset<PlayerTournDatas> {
public:
    static void describe(Type<PlayerTournDatasVariable>&) {}
};
/// A page of levels.
class MatchTourInfoContainerVariable : public VariableAsset<MatchTourInfoContainer> {
public:
    static void describe(Type<MatchTourInfoContainerVariable>&) {}
};
/// The rows of the tournament list.
class ItemTournamentsInfoCollection : public CollectionAsset<ItemTournamentsInfo> {
public:
    static void describe(Type<ItemTournamentsInfoCollection>&) {}
};

/// How a game's tournament goes on after its group rounds.
enum class TouramentType : std::int32_t {
    /// A knockout bracket.
    NORMAL = 0,
    /// Group rounds until the final, and no bracket.
    UNLIMIT = 1,
};

/// The tournament screens' setup for one game.
class GameData : public DataAsset {
public:
    static void describe(Type<GameData>& type);

    std::int64_t gameid = 0;
    /// Template names of the game's tile and of its animated tournament icon.
    std::string btnGame;
    std::string iconRigTourament;
    /// Read through `type()`: a value the code does not know is taken as `NORMAL`.
    std::int32_t typeTourament = 0;
    /// The waiting room's tabs shown for the game, as their indexes.
    std::vector<std::string> tabshowTouremant;

    [[nodiscard]] TouramentType type() const;
    /// The tab indexes that read as whole numbers from 0; the others are left out.
    [[nodiscard]] std::vector<std::int32_t> tabs() const;
};

/// The asset "GameConfig": one `GameData` per game.
class SceneNodeConfig : public DataAsset {
public:
    static void describe(Type<SceneNodeConfig>& type);

    /// The data file that holds it.
    static constexpr std::string_view dataFile = "data/tournament.xml";
    /// The asset, read from the mounted bundles on first use; null when the app runs offline or no bundle holds it.
    [[nodiscard]] static SceneNodeConfig* Instance();
    /// The entry of that game, or null.
    [[nodiscard]] const GameData* find(std::int64_t gameId) const;

    std::vector<Ref<GameData>> datas;
};

} // namespace orvex
