#pragma once

#include "shell/overlay/OverlayFixture.h"

#include "engine/assets/FolderSource.h"
#include "engine/services/Services.h"
#include "shell/lobby/ChangeGameScripts.h"
#include "shell/lobby/MainScene.h"

namespace orvex::testing {

/// The lobby scene of the lobby bundle over the overlay, with an open game connection and a signed-in player.
class LobbyFixture : public OverlayFixture {
public:
    LobbyFixture() {
        assets().mount(FolderSource::open(ORVEX_SOURCE_DIR "/assets/asset_lobby"));
        UserInfo::Instance().setFullname("Minh Anh");
        UserInfo::Instance().setMoney(1250000);
        // 1 March 2024, 09:30 in UTC+7; the daily banner was put away that day, so that it covers nothing.
        services().clock.install<ManualClock>().setUnixSeconds(1709260200);
        services().timeZone.install<FixedTimeZone>(7 * 3600);
        services().preferences->setInt("BDay", 1);
        services().preferences->setInt("isNotShow", 1);
    }

    /// Builds the lobby scene now and runs its first frames; the grid is built from the built-in list.
    void openLobby() {
        ASSERT_TRUE(loadScene("main"));
        frames(3);
    }

    static MainScene& lobby() { return *MainScene::InstanceRaw(); }
    static ChangeGameScripts& grid() { return *world().findObject<ChangeGameScripts>(); }
    /// The messages sent since the connection opened, by type.
    std::vector<std::uint16_t> sent() { return socket().sentTypes(); }
};

} // namespace orvex::testing
