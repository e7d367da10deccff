#pragma once
// A game's table scene as its bundles build it, over the overlay, with the own player "Minh Anh" (user
// "nguoichoi1") at table 101.
#include "shell/overlay/OverlayFixture.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::testing {

class TableSceneFixture : public OverlayFixture {
public:
    /// Mounts the game's `bundles` and seats the own player at table 101 of game `gameId`.
    static void atTable(std::int32_t gameId, std::initializer_list<const char*> bundles) {
        for (const char* bundle : bundles)
            assets().mount(FolderSource::open(std::string(ORVEX_SOURCE_DIR "/assets/") + bundle));
        UserInfo::Instance().setUsername("nguoichoi1");
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setGameId(gameId);
        UserInfo::Instance().setTableId(101);
    }

    /// Loads the table scene `name` with `held` waiting for it, as the join leaves them, and runs its first
    /// frames; false when the scene does not load.
    [[nodiscard]] static bool openHeld(std::string_view name, const std::vector<KxMessagePtr>& held) {
        ConnectManager::Instance().registerHoldMess(true);
        for (const KxMessagePtr& message : held)
            ConnectManager::Instance().addHoldMess(message);
        if (!loadScene(name))
            return false;
        frames(3);
        return true;
    }
};

} // namespace orvex::testing
