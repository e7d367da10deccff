/*
 * Keeps one tournament record per run and gives the message layer a port that reads the game id
 * from it.
 */
#include "table/tournament/rooms/ShownTournament.h"

#include "engine/base/RunLocal.h"
#include "net/connection/ShellPorts.h"

#include <memory>

namespace orvex {

ShownTournament& shownTournament() {
    return runLocal<ShownTournament>();
}

namespace {

class ShownTournamentPort final : public TournamentPort {
public:
    // Looks the record up at each call, so a change of game is seen at once.
    [[nodiscard]] std::int64_t GameID() const override { return shownTournament().GameID; }
};

} // namespace

void installTournamentPort() {
    shellPorts().tournaments = std::make_unique<ShownTournamentPort>();
}

} // namespace orvex
