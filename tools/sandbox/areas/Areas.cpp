#include "sandbox/areas/Areas.h"

namespace orvex::sandbox {

void addAreas(Area& area) {
    addBootstrap(area);
    addBundles(area);
    addAccount(area);
    addLobbyGames(area);
}

} // namespace orvex::sandbox
