/*
 * Registers the sandbox's areas on one Area and creates the two objects that several of them
 * share, the tournament tables and the history desk.
 */
#include "sandbox/areas/Areas.h"
#include "sandbox/areas/Tables.h"

namespace orvex::sandbox {

void addAreas(Area& area) {
    addBootstrap(area);
    addBundles(area);
    addAccount(area);
    addAccountDialogs(area);
    // Each table game with a script of its own adds it here.
    auto tournamentTables = std::make_shared<TournamentTables>();
    addTables(area,
              {samlocScript(area), chanScript(area), maubinhScript(area), liengScript(area), pokerScript(area),
               baucuaScript(area)},
              tournamentTables);
    addTournament(area, tournamentTables);
    addLobbyBoxes(area);
    addLobbyGames(area);
    // The next four areas borrow the desk by reference; addSicbo takes the shared_ptr, so it can
    // keep the desk alive after this function returns.
    auto desk = std::make_shared<HistoryDesk>();
    addSlots(area, *desk);
    addPokerMini(area, *desk);
    addReels(area, *desk);
    addTransfers(area, *desk);
    addSicbo(area, desk);
    addWallet(area);
    addLobbyNews(area);
    addProviders(area);
    addHighLow(area);
    addLottery(area);
    addXocDia(area);
    addVezIzoZur(area);
}

} // namespace orvex::sandbox
