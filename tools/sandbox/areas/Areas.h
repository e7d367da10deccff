#pragma once
/// The areas of the sandbox, each in its own file here, and the addresses that the client's settings name.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvex::sandbox {

class Area;
struct Player;

/// Where the client's settings send the bootstrap request.
inline constexpr std::string_view bootstrapPath = "/api/v1/Public/GetConfig";
/// The second bootstrap endpoint of the settings, tried when the first gives no good answer.
inline constexpr std::string_view backupBootstrapPath = "/backup/api/v1/Public/GetConfig";
/// Where the bootstrap answer puts the bundles: this + "/" + the asset version + "/Android/" + NAME.
inline constexpr std::string_view bundlesPath = "/bundles";
/// The game socket's path.
inline constexpr std::string_view socketPath = "/ws";
/// The control channel's path (README.md).
inline constexpr std::string_view controlPath = "/_control";

/// The lobby's game list.
inline constexpr std::string_view lobbyGamesPath = "/api/v1/Public/GetLobbyGame";
/// The history service (the login reply's history address), and the key its requests are signed with.
inline constexpr std::string_view historyServicePath = "/api";
inline constexpr std::string_view historyServiceKey = "5a6e7d8c9b0a1f2e3d4c5b6a79880716";
/// The history service's answers for games whose areas keep their own records, by game id, and for requests that
/// name no game by minus their request kind; the route is the Sicbo area's.
using HistoryDesk = std::map<std::int64_t, std::function<nlohmann::json(const nlohmann::json& body)>>;

/// The key of an account's two-factor codes, and the one code the sandbox takes for it (it prints both with the
/// setup).
[[nodiscard]] std::string twoFactorKey(const Player& player);
[[nodiscard]] std::string twoFactorCode(const Player& player);

/// Registers every area below.
void addAreas(Area& area);

void addBootstrap(Area& area);
void addBundles(Area& area);
void addAccount(Area& area);
void addAccountDialogs(Area& area);
void addLobbyBoxes(Area& area);
void addLobbyGames(Area& area);
/// The tournaments, whose round tables the table host serves (areas/Tables.h).
struct TournamentTables;
void addTournament(Area& area, std::shared_ptr<TournamentTables> tables);
void addSicbo(Area& area, std::shared_ptr<const HistoryDesk> desk);
void addSlots(Area& area, HistoryDesk& desk);
void addPokerMini(Area& area, HistoryDesk& desk);
void addReels(Area& area, HistoryDesk& desk);
void addWallet(Area& area);
void addTransfers(Area& area, HistoryDesk& desk);
void addLobbyNews(Area& area);
void addProviders(Area& area);
void addHighLow(Area& area);
void addLottery(Area& area);
void addXocDia(Area& area);
void addVezIzoZur(Area& area);

} // namespace orvex::sandbox
