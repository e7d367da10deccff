/*
 * Names the fields of the tournament data assets for the data file and looks up the per-game
 * setup. `SceneNodeConfig::Instance` loads the file and finds the asset, `find` picks a game's
 * entry, and `GameData` turns its raw values into a checked kind and tab list. Both lookups can
 * give null, so callers must test each step.
 */
#include "table/tournament/TournamentAssets.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/types/SceneFile.h"
#include "net/connection/ConnectManager.h"

#include <charconv>

namespace orvex {

void TournamentStateVariable::describe(Type<TournamentStateVariable>& type) {
    // `current` is inherited, so its plain member pointer belongs to the base class; the cast
    // makes it one of this class, as `field` is given elsewhere.
    type.field("value", static_cast<std::int32_t TournamentStateVariable::*>(&TournamentStateVariable::current));
}
void LongVariable::describe(Type<LongVariable>& type) {
    type.field("value", static_cast<std::int64_t LongVariable::*>(&LongVariable::current));
}

void GameData::describe(Type<GameData>& type) {
    type.field("gameid", &GameData::gameid)
        .field("btnGame", &GameData::btnGame)
        .field("iconRigTourament", &GameData::iconRigTourament)
        .field("typeTourament", &GameData::typeTourament)
        .field("tabshowTouremant", &GameData::tabshowTouremant);
}

TouramentType GameData::type() const {
    if (typeTourament == std::int32_t(TouramentType::UNLIMIT))
        return TouramentType::UNLIMIT;
    // An unknown value, say 7, is logged at each call and treated as `NORMAL`, so callers meet
    // just the two known kinds.
    if (typeTourament != std::int32_t(TouramentType::NORMAL))
        logInfo("tournament setup of game {}: unknown kind {}, taken as a bracket", gameid, typeTourament);
    return TouramentType::NORMAL;
}

std::vector<std::int32_t> GameData::tabs() const {
    std::vector<std::int32_t> out;
    for (const std::string& text : tabshowTouremant) {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "3" gives 3, while "3a", " 3", an empty text and a
        // value too big for 32 bits are dropped. "-1" parses but fails the range test. Order and
        // duplicates are kept.
        if (error == std::errc() && end == text.data() + text.size() && value >= 0)
            out.push_back(value);
    }
    return out;
}

void SceneNodeConfig::describe(Type<SceneNodeConfig>& type) {
    type.field("datas", &SceneNodeConfig::datas);
}

SceneNodeConfig* SceneNodeConfig::Instance() {
    if (ConnectManager::Instance().offline)
        return nullptr;
    // The lobby's bundle holds it; it is read once, the first time it is asked for, and kept for the run.
    std::vector<SceneError> errors;
    SceneFiles(assets()).loadData(dataFile, errors);
    // Load errors are logged and do not end the call; the lookup below decides whether the caller
    // gets an asset or null.
    for (const SceneError& error : errors)
        logInfo("tournament setup: {}", error.text());
    return dataAssets().find<SceneNodeConfig>("GameConfig");
}

// Empty references in the list are skipped, and the first entry wins if two share a game id.
const GameData* SceneNodeConfig::find(std::int64_t gameId) const {
    for (const Ref<GameData>& data : datas)
        if (data && data->gameid == gameId)
            return data.get();
    return nullptr;
}

ORVEX_TYPE(TournamentStateVariable, DataAsset);
ORVEX_TYPE(LongVariable, DataAsset);
ORVEX_TYPE(PlayerTournDatasVariable, DataAsset);
ORVEX_TYPE(MatchTourInfoContainerVariable, DataAsset);
ORVEX_TYPE(ItemTournamentsInfoCollection, DataAsset);
ORVEX_TYPE(GameData, DataAsset);
ORVEX_TYPE(SceneNodeConfig, DataAsset);

} // namespace orvex
