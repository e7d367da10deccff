#include "table/tournament/rooms/ShownTournament.h"

#include "engine/base/RunLocal.h"

namespace orvex {

ShownTournament& shownTournament() {
    return runLocal<ShownTournament>();
}

} // namespace orvex
